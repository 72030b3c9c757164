#pragma once
// Turns interleaved signed 16-bit samples of the array format into the output's rate and channel
// count, in bounded pieces. Stereo becomes mono as (L + R) / 2 and mono becomes stereo by
// duplication, without dither; other channel counts are mixed down by libswresample's default
// matrix. Rates are converted by libswresample.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/write/AudioWriter.h"

struct SwrContext;

namespace engine {

class SampleConverter {
 public:
  // Receives converted frames; returns false to stop.
  using Sink = std::function<bool(const std::int16_t* interleaved, std::int64_t frames)>;

  // Null when libswresample refuses the conversion, or when a rate lies beyond the 768 kHz that
  // audio files use at most.
  static std::unique_ptr<SampleConverter> create(const ArrayFormat& input, int outputRate,
                                                 int outputChannels);
  ~SampleConverter();
  SampleConverter(const SampleConverter&) = delete;
  SampleConverter& operator=(const SampleConverter&) = delete;

  bool convert(const std::int16_t* interleaved, std::int64_t frames, const Sink& sink);
  // Hands out what the resampler still holds; call once, after the last convert().
  bool flush(const Sink& sink);

 private:
  SampleConverter(const ArrayFormat& input, int outputChannels, SwrContext* resampler,
                  bool mixesItself);
  bool convertPiece(const std::int16_t* interleaved, std::int64_t frames, const Sink& sink);
  // Frames handed to the sink, or -1 on failure; null input drains the resampler.
  int resample(const std::int16_t* interleaved, int frames, const Sink& sink);

  ArrayFormat input_;
  int outputChannels_;
  SwrContext* resampler_;  // null when rates match and the channels are mixed here
  bool mixesItself_;
  std::vector<std::int16_t> mixed_;
  std::vector<std::int16_t> resampled_;
};

}  // namespace engine
