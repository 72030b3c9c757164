/*
 * Tests the RealMedia reader, which is created through COM after the server is registered once for
 * the whole suite. Each case encodes a fixture with ffmpeg and opens it. It checks the reported
 * rate, channels and length, then compares a seek and a read with ffmpeg's own decode of the same
 * file, sample for sample. A text link file must fail to open and leave the object refusing later
 * queries. Each test gets a fresh temporary folder.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/AudioEngine.h"
#include "tests/support/AudioFixtures.h"
#include "tests/support/AudioProbes.h"
#include "tests/support/RegisteredServer.h"
#include "tests/support/TemporaryFolder.h"
#include "winport/com/ComPtr.h"
#include "winport/com/ObjectCreation.h"

namespace engine {
namespace {

using tests::support::TemporaryFolder;
using winport::com::ComPtr;
using winport::com::kOk;

class RMFileTest : public ::testing::Test {
 protected:
  // Registration happens once for the whole suite, before any test creates an object from the
  // server.
  static void SetUpTestSuite() {
    tests::support::useTemporaryWindowsFolder();
    ASSERT_EQ(tests::support::registerServer(ENGINEREAL_PATH), kOk);
  }

  static ComPtr<IRMFile> newRMFile() {
    ComPtr<IRMFile> file;
    // EXPECT is used rather than ASSERT because ASSERT cannot be used in a function that returns a
    // value; on failure the empty pointer is returned.
    EXPECT_EQ(winport::com::createInstance(kClsidRMFile, kIidRMFile, file), kOk);
    return file;
  }

  TemporaryFolder folder_;
};

struct RealMediaCase {
  const char* fileName;
  const char* ffmpegArguments;
  int sourceRate;
  int sourceChannels;
};

// RealAudio 1.0 and AC-3 in RealMedia: a seek and a read give exactly the frames of ffmpeg's own
// full decode of the file.
TEST_F(RMFileTest, SeekAndReadMatchFfmpegFullDecode) {
  // Each source must come back with its own rate and channel count, and a length within 100 ms of
  // 3000.
  const RealMediaCase cases[] = {{"speech.ra", "-c:a real_144", 8000, 1},
                                 {"music.rm", "-c:a ac3 -b:a 192k", 48000, 2}};
  for (const RealMediaCase& c : cases) {
    SCOPED_TRACE(c.fileName);
    const auto wav = folder_ / "source.wav";
    tests::support::makeSweepWav(wav, c.sourceRate, c.sourceChannels, 3);
    const auto input = folder_ / c.fileName;
    tests::support::encodeWithFfmpeg(wav, input, c.ffmpegArguments);
    // The reference is ffmpeg's interleaved decode of the encoded file, not of the source WAV, so
    // only decoding differences can fail the comparison.
    const auto reference = tests::support::decode(input);

    auto file = newRMFile();
    ASSERT_EQ(file->OpenFile(input.c_str()), kOk);
    std::int32_t hertz = 0, channels = 0;
    std::int64_t milliseconds = 0;
    ASSERT_EQ(file->get_audioFrequency(&hertz), kOk);
    ASSERT_EQ(file->get_audioChannels(&channels), kOk);
    EXPECT_EQ(file->get_audioDuration(&milliseconds), kOk);
    EXPECT_EQ(hertz, c.sourceRate);
    EXPECT_EQ(channels, c.sourceChannels);
    EXPECT_NEAR(milliseconds, 3000, 100);

    // For example, at 8000 Hz mono the read starts at frame 8007 and covers reference samples 8007
    // to 16006; at 48000 Hz stereo it starts at sample index 96014.
    const std::int64_t start = hertz + 7;  // one second and seven frames in
    const std::int64_t frames = hertz;
    ASSERT_EQ(file->SeekToSample(start), kOk);
    std::vector<std::int16_t> samples(frames * channels);
    // capacityFrames tells ReadAudio how many frames the buffer holds; the read fills in frames,
    // rate and channels.
    SampleBlock block{.samples = samples.data(), .capacityFrames = frames};
    ASSERT_EQ(file->ReadAudio(frames, &block), kOk);
    ASSERT_EQ(block.frames, frames);
    EXPECT_EQ(block.rate, hertz);
    EXPECT_EQ(block.channels, channels);
    const auto from = reference.begin() + start * channels;
    EXPECT_EQ(samples, std::vector<std::int16_t>(from, from + frames * channels));
    EXPECT_EQ(file->CloseFile(), kOk);
    // After CloseFile the same object must refuse to read.
    EXPECT_NE(file->ReadAudio(frames, &block), kOk);
  }
}

TEST_F(RMFileTest, RamLinkFileFailsToOpen) {
  const auto ram = folder_ / "stream.ram";
  // The file holds only a one-line streaming link, with no media in it.
  std::ofstream(ram) << "rtsp://media.example.invalid/stream.rm\n";
  auto file = newRMFile();
  EXPECT_NE(file->OpenFile(ram.c_str()), kOk);
  std::int64_t milliseconds = 0;
  // A failed open leaves the object with nothing to report or seek in.
  EXPECT_NE(file->get_audioDuration(&milliseconds), kOk);
  EXPECT_NE(file->SeekToSample(0), kOk);
}

}  // namespace
}  // namespace engine
