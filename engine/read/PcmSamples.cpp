#include "engine/read/PcmSamples.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

std::int16_t clippedTo16(long value) {
  return static_cast<std::int16_t>(std::clamp<long>(value, INT16_MIN, INT16_MAX));
}

// A float sample scaled to 16 bits and rounded can lie beyond 32-bit integers (over 65536 times
// full scale, infinity, NaN). No ordinary audio comes near, and libswresample's result then
// depends on how it converts: 32-bit floats go through the processor's vector conversion, which
// gives the most negative 32-bit integer, kept by the clip (its scalar code, used for the last few
// samples of a call, wraps as for 64-bit floats); 64-bit floats go through scalar code that keeps
// the low 32 bits of the rounded value.
std::int16_t clippedThroughVector32Bits(long rounded) {
  return rounded < INT32_MIN || rounded > INT32_MAX ? INT16_MIN : clippedTo16(rounded);
}

std::int16_t clippedThroughWrapped32Bits(long rounded) {
  return clippedTo16(static_cast<std::int32_t>(static_cast<std::uint32_t>(rounded)));
}

// The two bytes at `bytes` as a little-endian signed 16-bit sample.
std::int16_t signed16At(const std::uint8_t* bytes) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8));
}

template <class Float>
Float floatAt(const std::uint8_t* bytes) {
  Float value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

}  // namespace

int bytesPerSample(PcmEncoding encoding) {
  switch (encoding) {
    case PcmEncoding::Unsigned8:
      return 1;
    case PcmEncoding::Signed16:
      return 2;
    case PcmEncoding::Signed24:
      return 3;
    case PcmEncoding::Signed32:
    case PcmEncoding::Float32:
      return 4;
    case PcmEncoding::Float64:
      return 8;
  }
  return 0;
}

void convertToSigned16(PcmEncoding encoding, const std::uint8_t* source, std::size_t count,
                       std::int16_t* target) {
  static_assert(std::endian::native == std::endian::little, "samples are read as stored");
  switch (encoding) {
    case PcmEncoding::Unsigned8:
      for (std::size_t i = 0; i < count; ++i)
        target[i] = static_cast<std::int16_t>((source[i] - 128) * 256);
      return;
    case PcmEncoding::Signed16:
      std::memcpy(target, source, count * 2);
      return;
    case PcmEncoding::Signed24:
      // FFmpeg widens to 32 bits (x << 8) and libswresample keeps the top 16: bytes 1 and 2.
      for (std::size_t i = 0; i < count; ++i) target[i] = signed16At(source + 3 * i + 1);
      return;
    case PcmEncoding::Signed32:
      for (std::size_t i = 0; i < count; ++i) target[i] = signed16At(source + 4 * i + 2);
      return;
    case PcmEncoding::Float32:
      for (std::size_t i = 0; i < count; ++i)
        target[i] =
            clippedThroughVector32Bits(std::lrintf(floatAt<float>(source + 4 * i) * 32768.0f));
      return;
    case PcmEncoding::Float64:
      for (std::size_t i = 0; i < count; ++i)
        target[i] =
            clippedThroughWrapped32Bits(std::lrint(floatAt<double>(source + 8 * i) * 32768.0));
      return;
  }
}

}  // namespace engine
