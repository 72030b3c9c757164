#pragma once
// Sample-frame count of a time span: milliseconds / 1000 x rate in double precision, rounded to
// the nearest integer with halves to even (the default rounding mode). Counted in 64 bits, so the
// span between any two 32-bit times at any 32-bit rate fits.

#include <cmath>
#include <cstdint>

namespace cutter {

inline std::int64_t MilliSecondsToSamplesS(std::int64_t NumMilliSeconds, std::int32_t SampleRate) {
  return static_cast<std::int64_t>(
      std::nearbyint(static_cast<double>(NumMilliSeconds) / 1000.0 * SampleRate));
}

}  // namespace cutter
