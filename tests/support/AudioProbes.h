#pragma once
// Gives a test an independent view of an audio file (ffmpeg, ffprobe and sox, never our own
// engine): its samples decoded, its frame count, its stream's format and its tags, and sox's own
// cut of a WAV as the reference for a cut.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tests::support {

// The file decoded by ffmpeg to interleaved signed 16-bit samples at its own rate and channels
// (8-bit WAV is widened by ffmpeg as usual: (u - 128) << 8).
std::vector<std::int16_t> decode(const std::filesystem::path& file);
// The same from a time on, as ffmpeg plays the file from there (`-ss` before the input).
std::vector<std::int16_t> decodeFrom(const std::filesystem::path& file, std::int64_t milliseconds);
// Frames an independent decoder gives for the file (ffmpeg; sox for Ogg Vorbis).
std::int64_t decodedFrames(const std::filesystem::path& file, int channels);

struct StreamInfo {
  std::string codec;
  int sampleRate = 0;
  int channels = 0;
  std::int64_t bitRate = 0;
  std::string sampleFormat;
  std::int64_t decodedFrames = 0;  // all frames ffprobe decodes from the stream
};
StreamInfo probeStream(const std::filesystem::path& file);

// The container's tags as ffprobe reports them, keys lower-cased.
std::map<std::string, std::string> probeTags(const std::filesystem::path& file);

// `frames` frames from `start` as sox cuts them out of a WAV file, interleaved.
std::vector<std::int16_t> trimWithSox(const std::filesystem::path& wav, std::int64_t start,
                                      std::int64_t frames);

}  // namespace tests::support
