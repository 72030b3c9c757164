// A WAV reads the same whichever way the engine opens it: every file below gives the same rate,
// channels, frame count, frames after each seek and output file through openAudioFileReader as
// through FFmpeg's reader opened on it explicitly, and each takes the way expected of it (plain
// PCM straight from the file, anything else through FFmpeg), so a fall back to the slower way
// shows.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/read/AudioReader.h"
#include "engine/read/FfmpegReader.h"
#include "engine/read/PcmWavReader.h"
#include "engine/write/AudioWriter.h"
#include "tests/engine/read/ReaderReads.h"
#include "tests/support/AudioFixtures.h"
#include "tests/support/Command.h"
#include "tests/support/FileContents.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

using readtests::readFrames;
using readtests::readToEnd;

namespace fs = std::filesystem;
using tests::support::TemporaryFolder;

constexpr int kRate = 44100;
constexpr double kSeconds = 5;

// A sweep of its own on each channel (up to six), written by sox with `outputOptions`.
void soxSweep(const fs::path& path, int channels, const std::string& outputOptions) {
  const char* sweeps[] = {"sine 200-5000",  "sine 7000-300", "sine 300-9000",
                          "sine 11000-100", "sine 500-700",  "sine 1000-20000"};
  std::string synth;
  for (int channel = 0; channel < channels; ++channel) synth += std::string(" ") + sweeps[channel];
  tests::support::runOrThrow("sox -n -r " + std::to_string(kRate) + " -c " +
                             std::to_string(channels) + " " + outputOptions + " " +
                             tests::support::quoted(path) + " synth " + std::to_string(kSeconds) +
                             synth + " vol 0.7");
}

void writeBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string le32(std::uint32_t value) {
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(value >> (8 * i));
  return bytes;
}

// A chunk with its pad byte when its size is odd.
std::string chunk(const std::string& id, const std::string& payload) {
  return id + le32(static_cast<std::uint32_t>(payload.size())) + payload +
         (payload.size() % 2 != 0 ? std::string(1, '\0') : std::string());
}

std::size_t dataChunkAt(const std::string& bytes) {
  const std::size_t at = bytes.find("data");
  if (at == std::string::npos) throw std::runtime_error("no data chunk");
  return at;
}

std::uint32_t dataSizeOf(const std::string& bytes) {
  std::uint32_t size = 0;
  for (int i = 3; i >= 0; --i)
    size = size << 8 | static_cast<unsigned char>(bytes[dataChunkAt(bytes) + 4 + i]);
  return size;
}

std::string withDataSize(std::string bytes, std::uint32_t size) {
  bytes.replace(dataChunkAt(bytes) + 4, 4, le32(size));
  return bytes;
}

// A file made by sox, then changed byte by byte where no tool writes the case.
using Edit = std::function<std::string(std::string)>;
using Maker = std::function<void(const TemporaryFolder&, const fs::path&)>;

Maker sox(int channels, std::string options, Edit edit = {}) {
  return [=](const TemporaryFolder& folder, const fs::path& path) {
    const fs::path made = folder / "sox.wav";
    soxSweep(made, channels, options);
    writeBytes(path,
               edit ? edit(tests::support::fileBytes(made)) : tests::support::fileBytes(made));
  };
}

// A sox sweep converted by ffmpeg with `arguments`.
Maker ffmpeg(int channels, std::string arguments) {
  return [=](const TemporaryFolder& folder, const fs::path& path) {
    const fs::path source = folder / "source.wav";
    soxSweep(source, channels, "-b 16");
    tests::support::encodeWithFfmpeg(source, path, arguments);
  };
}

// Chunks of odd size (with their pad bytes) before and after the data; the RIFF size is left as
// it was, as FFmpeg ignores it.
std::string oddChunksAround(std::string bytes) {
  const std::size_t data = dataChunkAt(bytes);
  bytes.insert(data, chunk("abcd", "xyz"));
  return bytes + chunk("note", "hello");
}

// The data cut to an odd number of bytes (whole 8-bit mono frames), its pad byte and a chunk.
std::string oddDataThenChunk(std::string bytes) {
  const std::size_t data = dataChunkAt(bytes);
  const std::uint32_t size = 150001;
  bytes.resize(data + 8 + size);
  return withDataSize(bytes, size) + std::string(1, '\0') +
         chunk("LIST", "INFOISFT" + le32(4) + "sox");
}

// The data ends inside a frame and a chunk follows.
std::string partFrameThenChunk(std::string bytes) {
  const std::size_t data = dataChunkAt(bytes);
  const std::uint32_t size = 100000 * 4 + 2;
  bytes.resize(data + 8 + size);
  return withDataSize(bytes, size) + chunk("note", "after");
}

std::string claimsMoreThanTheFile(std::string bytes) {
  return withDataSize(std::move(bytes), 0x7000'0000);
}

std::string sizesNotRecorded(std::string bytes) {
  return withDataSize(std::move(bytes), 0xFFFF'FFFF);
}

// Cut inside the last frame (three of its six bytes kept); the header still claims it all.
std::string lastFrameCut(std::string bytes) {
  bytes.resize(dataChunkAt(bytes) + 8 + dataSizeOf(bytes) - 3);
  return bytes;
}

// Samples that start like an IEC 61937 burst, which FFmpeg decodes as the stream inside.
std::string spdifSyncAtStart(std::string bytes) {
  bytes.replace(dataChunkAt(bytes) + 8, 8, std::string("\x72\xF8\x1F\x4E\x01\x00\x00\x30", 8));
  return bytes;
}

std::string secondDataChunk(std::string bytes) {
  return bytes + chunk("data", bytes.substr(dataChunkAt(bytes) + 8, 40000));
}

struct WavCase {
  const char* name;
  Maker make;
  bool direct;  // read straight from the file rather than through FFmpeg
};

void PrintTo(const WavCase& c, std::ostream* out) { *out << c.name; }

// The bytes of a 16-bit stereo PCM file the engine's writer makes from `frames` frames of the
// reader from `start`, read in blocks as the cutter reads them.
std::string cutThroughWriter(AudioReader& reader, const fs::path& target, std::int64_t start,
                             std::int64_t frames) {
  OutputFormat format;
  format.kind = OutputKind::Pcm;
  format.sampleRate = kRate;
  format.channels = 2;
  auto writer = createWriter(target, format, {reader.sampleRate(), reader.channels()}, nullptr);
  if (!writer || !reader.seek(start)) return {};
  while (frames > 0) {
    const auto block = readFrames(reader, std::min<std::int64_t>(frames, 44100));
    if (block.empty()) break;
    const std::int64_t got = static_cast<std::int64_t>(block.size()) / reader.channels();
    if (!writer->write(block.data(), got)) return {};
    frames -= got;
  }
  return writer->close() ? tests::support::fileBytes(target) : std::string();
}

class WavPaths : public ::testing::TestWithParam<WavCase> {};

TEST_P(WavPaths, ReadExactlyAsFfmpegReadsThem) {
  const WavCase& c = GetParam();
  TemporaryFolder folder;
  const fs::path wav = folder / "input.wav";
  c.make(folder, wav);

  const auto chosen = openAudioFileReader(wav, false);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(dynamic_cast<PcmWavReader*>(chosen.get()) != nullptr, c.direct);
  const auto ffmpeg = FfmpegReader::open(wav, "wav", nullptr);
  ASSERT_TRUE(ffmpeg);

  EXPECT_EQ(chosen->sampleRate(), ffmpeg->sampleRate());
  EXPECT_EQ(chosen->channels(), ffmpeg->channels());
  const std::int64_t frames = ffmpeg->frameCount();
  EXPECT_GT(frames, 0);
  EXPECT_EQ(chosen->frameCount(), frames);
  const auto all = readToEnd(*ffmpeg);
  EXPECT_EQ(static_cast<std::int64_t>(all.size()), frames * ffmpeg->channels());
  EXPECT_EQ(readToEnd(*chosen), all);

  // From the start, far ahead (FFmpeg seeks by timestamp there), near the end, back to the
  // start, past the end and back again.
  const std::int64_t places[] = {0, frames / 2, frames - 100, 3, frames + 5, frames + 100000, 1000};
  for (const std::int64_t place : places) {
    SCOPED_TRACE("from frame " + std::to_string(place));
    ASSERT_TRUE(ffmpeg->seek(place));
    ASSERT_TRUE(chosen->seek(place));
    EXPECT_EQ(readFrames(*chosen, 3000), readFrames(*ffmpeg, 3000));
  }

  const std::string output = cutThroughWriter(*ffmpeg, folder / "ffmpeg-cut.wav", 12345, 150000);
  ASSERT_FALSE(output.empty());
  EXPECT_EQ(cutThroughWriter(*chosen, folder / "chosen-cut.wav", 12345, 150000), output);
}

INSTANTIATE_TEST_SUITE_P(
    Files, WavPaths,
    ::testing::Values(
        WavCase{"Unsigned8Mono", sox(1, "-b 8"), true},
        WavCase{"Signed16Stereo", sox(2, "-b 16"), true},
        WavCase{"Signed16SixChannelsExtensible", sox(6, "-b 16"), true},
        WavCase{"Unsigned8SixChannels", ffmpeg(6, "-c:a pcm_u8"), true},
        WavCase{"Signed24StereoExtensible", ffmpeg(2, "-c:a pcm_s24le"), true},
        WavCase{"Signed24StereoPlainHeader", sox(2, "-t wavpcm -b 24"), true},
        WavCase{"Signed24SixChannels", sox(6, "-b 24"), true},
        WavCase{"Signed32Stereo", ffmpeg(2, "-c:a pcm_s32le"), true},
        WavCase{"Float32StereoWithFactChunk", sox(2, "-e floating-point -b 32"), true},
        WavCase{"Float32BeyondFullScale", ffmpeg(2, "-af volume=6 -c:a pcm_f32le"), true},
        WavCase{"Float64Mono", ffmpeg(1, "-c:a pcm_f64le"), true},
        WavCase{"Float64FarBeyondFullScale", ffmpeg(2, "-af volume=300000 -c:a pcm_f64le"), true},
        WavCase{"ListChunkBeforeData", ffmpeg(2, "-metadata title=Cut -c:a pcm_s16le"), true},
        WavCase{"OddChunksBeforeAndAfterData", sox(2, "-b 16", oddChunksAround), true},
        WavCase{"OddSizedDataThenChunk", sox(1, "-b 8", oddDataThenChunk), true},
        WavCase{"DataEndsInsideAFrameThenChunk", sox(2, "-b 16", partFrameThenChunk), true},
        WavCase{"DataClaimsMoreThanTheFile", sox(2, "-b 16", claimsMoreThanTheFile), true},
        WavCase{"SizesNotRecorded", sox(2, "-b 16", sizesNotRecorded), true},
        WavCase{"LastFrameCutShort", sox(2, "-t wavpcm -b 24", lastFrameCut), true},
        WavCase{"ImaAdpcm", ffmpeg(2, "-c:a adpcm_ima_wav"), false},
        WavCase{"ALaw", ffmpeg(2, "-c:a pcm_alaw"), false},
        WavCase{"Signed64", ffmpeg(2, "-c:a pcm_s64le"), false},
        WavCase{"SpdifSyncWordInTheData", sox(2, "-b 16", spdifSyncAtStart), false},
        WavCase{"SecondDataChunk", sox(2, "-b 16", secondDataChunk), false},
        WavCase{"FactChunkAndLengthNotRecorded",
                sox(2, "-e floating-point -b 32", claimsMoreThanTheFile), false}),
    [](const ::testing::TestParamInfo<WavCase>& test) { return std::string(test.param.name); });

// A file cut short while it is open ends where it now ends, with whole frames only, and a count
// taken afterwards is what remains.
TEST(PcmWavReader, InputThatShrinksWhileReadEndsWhereItNowEnds) {
  TemporaryFolder folder;
  const fs::path wav = folder / "shrinks.wav";
  soxSweep(wav, 2, "-b 24");
  const auto reference = FfmpegReader::open(wav, "wav", nullptr);
  ASSERT_TRUE(reference);
  const auto expected = readFrames(*reference, 5000);
  const auto reader = PcmWavReader::open(wav);
  ASSERT_TRUE(reader);
  auto frames = readFrames(*reader, 1000);

  const int bytesPerFrame = 6;
  fs::resize_file(wav, dataChunkAt(tests::support::fileBytes(wav)) + 8 + 5000 * bytesPerFrame + 4);
  EXPECT_EQ(reader->frameCount(), 5000);
  const auto rest = readToEnd(*reader);
  frames.insert(frames.end(), rest.begin(), rest.end());
  EXPECT_EQ(frames, expected);
  ASSERT_TRUE(reader->seek(4999));
  EXPECT_EQ(readFrames(*reader, 10).size(), 2u);
}

}  // namespace
}  // namespace engine
