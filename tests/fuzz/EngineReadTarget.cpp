// The engine's readers fed with any bytes as a file of every input kind they open: WAV, MP3, OGG,
// WMA (by the file name's extension) and RealMedia (by content). Each reader that opens is asked
// for its format, read from the start, moved to the places a cut moves to (the start, the middle,
// the last frame, past the end, a place taken from the input) and read again, a bounded amount
// each time. Only the sanitizers judge: whatever a header claims, nothing may read or write out
// of bounds, overflow, hang or allocate without bound.

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/read/AudioReader.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

// At most this many samples (all channels) are asked for in one read, and this many reads are
// made per reader, so an input costs a bounded time whatever its header claims.
constexpr std::int64_t kSamplesPerRead = 1 << 16;
constexpr std::int64_t kFramesPerRead = 4096;

const tests::support::TemporaryFolder& folder() {
  static const tests::support::TemporaryFolder instance;
  return instance;
}

void readSome(engine::AudioReader& reader, std::vector<std::int16_t>& buffer) {
  const int channels = reader.channels();
  if (channels <= 0) return;
  const std::int64_t frames = std::min(kFramesPerRead, kSamplesPerRead / channels);
  if (frames <= 0) return;
  buffer.resize(static_cast<std::size_t>(frames * channels));
  const auto got = reader.read(buffer.data(), frames);
  if (got < 0 || got > frames) std::abort();  // a count the caller would trust
}

void exercise(engine::AudioReader& reader, std::int64_t fromInput) {
  static_cast<void>(reader.sampleRate());
  // An unknown count (-1) is passed on as it is: the reader must refuse the places it gives.
  const std::int64_t frames = std::max<std::int64_t>(reader.frameCount(), -1);
  const std::int64_t pastTheEnd = std::min(frames, INT64_MAX - 1000) + 1000;
  std::vector<std::int16_t> buffer;
  readSome(reader, buffer);
  const std::array<std::int64_t, 6> places = {0,      frames / 2, frames - 1,
                                              frames, pastTheEnd, fromInput};
  for (const auto place : places) {
    if (reader.seek(place)) readSome(reader, buffer);
  }
}

void writeFile(const fs::path& path, const std::uint8_t* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A seek place taken from the input's last bytes, so the fuzzer can steer it too.
  std::uint64_t place = 0;
  for (std::size_t i = 0; i < std::min<std::size_t>(size, 8); ++i)
    place = place << 8 | data[size - 1 - i];
  const auto fromInput = static_cast<std::int64_t>(place);

  for (const char* extension : {".wav", ".mp3", ".ogg", ".wma"}) {
    const fs::path file = folder() / (std::string("input") + extension);
    writeFile(file, data, size);
    if (auto reader = engine::openAudioFileReader(file, true)) exercise(*reader, fromInput);
    fs::remove(file);
  }
  const fs::path file = folder() / "input.rm";
  writeFile(file, data, size);
  if (auto reader = engine::openRealMediaReader(file)) exercise(*reader, fromInput);
  fs::remove(file);
  return 0;
}
