#pragma once
// Whether a file that an output format's writer left under its final name is whole: what its
// container says of its own length holds (a WAV's RIFF size, an Ogg stream's last page, an ASF
// header's file size), and libavformat and libavcodec, in this process and independent of the
// engine's own readers, read and decode every packet with their error detection at its strictest.

#include <filesystem>
#include <string>

namespace tests::fuzz {

struct ExpectedOutput {
  const char* demuxer;  // libavformat's name: "wav", "mp3", "ogg" or "asf"
  int sampleRate;       // 0: any
  int channels;         // 0: any
};

// Empty when the file is whole, else what is wrong with it.
std::string outputProblem(const std::filesystem::path& file, const ExpectedOutput& expected);

}  // namespace tests::fuzz
