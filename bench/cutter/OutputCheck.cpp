/*
 * Checks a written audio file with ffprobe and ffmpeg, returning "" when it passes or a message
 * naming the first failure. The same input arguments feed both tools: ffprobe reports the first
 * audio stream's rate and channel count, then ffmpeg decodes that stream to raw 16-bit samples,
 * and the byte count of those samples gives the frame count.
 */
#include "bench/cutter/OutputCheck.h"

#include <cstdlib>
#include <sstream>

#include "bench/cutter/ChildProcess.h"

namespace bench {

std::string checkAudio(const std::filesystem::path& file, const ExpectedAudio& expected) {
  if (!std::filesystem::is_regular_file(file)) return file.string() + " was not written";
  // ffmpeg and ffprobe are told the layout of bare samples, which have no header to tell it.
  Command input;
  if (expected.headerless) {
    input = {"-f",  "s16le",
             "-ar", std::to_string(expected.sampleRate),
             "-ac", std::to_string(expected.channels)};
  }
  input.push_back("-i");
  input.push_back(file.string());
  Command probe = {"ffprobe",
                   "-v",
                   "error",
                   "-select_streams",
                   "a:0",
                   "-show_entries",
                   "stream=sample_rate,channels",
                   "-of",
                   "csv=p=0"};
  probe.insert(probe.end(), input.begin(), input.end());
  const std::string stream = outputOf(probe);
  std::istringstream fields(stream);
  int sampleRate = 0;
  int channels = 0;
  char comma = 0;
  // ffprobe prints "rate,channels", such as "44100,2"; the comma is read into a char and
  // discarded.
  if (!(fields >> sampleRate >> comma >> channels)) return file.string() + " is not readable audio";
  if (sampleRate != expected.sampleRate || channels != expected.channels) {
    return file.string() + " has " + std::to_string(sampleRate) + " Hz and " +
           std::to_string(channels) + " channels";
  }
  std::int64_t bytes = 0;
  // -xerror stops ffmpeg at the first decoding error, so a damaged file gives a failed exit
  // status.
  Command decode = {"ffmpeg", "-nostdin", "-v", "error", "-xerror"};
  decode.insert(decode.end(), input.begin(), input.end());
  decode.insert(decode.end(), {"-map", "0:a:0", "-f", "s16le", "-"});
  const ChildRun decoded = runChild(
      decode, [&](std::string_view piece) { bytes += static_cast<std::int64_t>(piece.size()); });
  if (!decoded.succeeded) return file.string() + " does not decode without errors";
  // Each frame holds one 2-byte sample per channel, so 1,764,000 bytes of stereo give 441,000
  // frames.
  const std::int64_t frames = bytes / (2 * channels);
  if (std::llabs(frames - expected.frames) > expected.framesTolerance) {
    return file.string() + " holds " + std::to_string(frames) + " frames, not " +
           std::to_string(expected.frames);
  }
  return {};
}

}  // namespace bench
