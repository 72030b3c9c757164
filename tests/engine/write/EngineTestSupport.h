#pragma once
// Shared by the engine's writer, tag, WMA and tag-object tests: temporary folders, generated
// signals, and independent tools (ffmpeg, ffprobe) that make fixtures and inspect outputs.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/winport/machine/TemporaryFolder.h"

namespace engine::testsupport {

// A fresh folder, removed with its content on destruction.
class TemporaryFolder : public winport::testing::TemporaryFolder {
 public:
  std::filesystem::path operator/(const std::string& name) const { return path() / name; }
};

// Runs a shell command; its standard output, and its exit status in *status when given.
std::string run(const std::string& command, int* status = nullptr);
// The text quoted for the shell.
std::string quoted(const std::filesystem::path& path);

// Interleaved 16-bit samples of a distinct sine per channel, at 0.5 of full scale.
std::vector<std::int16_t> sine(std::int64_t frames, int channels, int rate);

// The file decoded by ffmpeg to interleaved signed 16-bit samples at its own rate and channels
// (8-bit WAV is widened by ffmpeg as usual: (u - 128) << 8).
std::vector<std::int16_t> decode(const std::filesystem::path& file);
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

// Makes a short file with ffmpeg from a generated tone; `codecArguments` chooses the format.
void makeFixture(const std::filesystem::path& file, const std::string& codecArguments);

}  // namespace engine::testsupport
