#pragma once
// Each measured run's output checked by ffmpeg, an independent reader, so a job that writes
// nothing, too little or an unreadable file fails the bench instead of timing as fast.

#include <cstdint>
#include <filesystem>
#include <string>

namespace bench {

struct ExpectedAudio {
  int sampleRate = 0;
  int channels = 0;
  std::int64_t frames = 0;
  std::int64_t framesTolerance = 0;  // a lossy codec's priming and padding
  bool headerless = false;  // bare signed 16-bit little-endian samples at this rate and channels
};

// "" when ffprobe reads the file's rate and channel count as expected and ffmpeg decodes it whole,
// without an error, into the expected number of frames; otherwise what is wrong.
std::string checkAudio(const std::filesystem::path& file, const ExpectedAudio& expected);

}  // namespace bench
