/*
 * Tests createWriter for PCM WAV, MP3 and Ogg Vorbis output with no WMA library. Each format must
 * decode to exactly the frames written, and PCM must keep or convert samples to predictable
 * values. Differences in rate and channel count between the input array and the output must be
 * converted. Every file is written through writeFile in two unequal blocks and then closed, so
 * joins between blocks are exercised too. Further tests cover the MP3 tag frame, the target name
 * staying untouched until close, refusal of bad formats, targets and calls, and the names
 * formatString builds.
 */
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "engine/write/AudioWriter.h"
#include "tests/support/AudioFixtures.h"
#include "tests/support/AudioProbes.h"
#include "tests/support/TemporaryFolder.h"
#include "winport/machine/WritePieces.h"

namespace engine {
namespace {

// Builds a PCM output format; fields it does not set keep OutputFormat's defaults.
OutputFormat pcm(int hertz, int channels, int bits) {
  OutputFormat format;
  format.kind = OutputKind::Pcm;
  format.sampleRate = hertz;
  format.channels = channels;
  format.bitsPerSample = bits;
  return format;
}

// Sets kbps and vbrMaxKbps to the same value, so one helper serves constant rate MP3, variable
// rate MP3 and Ogg.
OutputFormat coded(OutputKind kind, int hertz, int channels, int kbps) {
  OutputFormat format;
  format.kind = kind;
  format.sampleRate = hertz;
  format.channels = channels;
  format.kbps = kbps;
  format.vbrMaxKbps = kbps;
  return format;
}

// Writes `samples` (in `array` format) in two blocks and closes.
void writeFile(const std::filesystem::path& target, const OutputFormat& format,
               const ArrayFormat& array, const std::vector<std::int16_t>& samples) {
  WriteFailure failure;
  auto writer = createWriter(target, format, array, nullptr, &failure);
  ASSERT_NE(writer, nullptr) << failure.reason;
  // The vector is interleaved, so its size divided by the array's channel count gives frames.
  const std::int64_t frames = static_cast<std::int64_t>(samples.size()) / array.channels;
  // The first block is a third of the frames and the second block is the rest, so writes must join
  // across an uneven split; 5 frames, for example, split as 1 and 4.
  const std::int64_t first = frames / 3;
  ASSERT_TRUE(writer->write(samples.data(), first));
  ASSERT_TRUE(writer->write(samples.data() + first * array.channels, frames - first));
  ASSERT_TRUE(writer->close());
}

struct RoundTrip {
  const char* name;
  OutputFormat format;
};

TEST(AudioWriter, EveryFormatDecodesToExactlyTheFramesWritten) {
  const RoundTrip cases[] = {
      {"out16.wav", pcm(44100, 2, 16)},
      {"out8.wav", pcm(22050, 1, 8)},
      {"cbr.mp3", coded(OutputKind::Mp3Cbr, 44100, 2, 128)},
      {"cbr-mono.mp3", coded(OutputKind::Mp3Cbr, 22050, 1, 64)},
      {"vbr.mp3", coded(OutputKind::Mp3Vbr, 48000, 2, 192)},
      {"stereo.ogg", coded(OutputKind::Ogg, 44100, 2, 128)},
      {"mono.ogg", coded(OutputKind::Ogg, 16000, 1, 48)},
  };
  tests::support::TemporaryFolder folder;
  for (const RoundTrip& c : cases) {
    const ArrayFormat array{c.format.sampleRate, c.format.channels};
    // At 44.1 kHz this gives 44100 + 1234 = 45334 frames.
    const std::int64_t frames = c.format.sampleRate + 1234;  // not a whole number of codec frames
    const auto target = folder / c.name;
    writeFile(target, c.format, array,
              tests::support::sine(frames, array.channels, array.sampleRate));
    // The count must match exactly, so any leading or trailing padding left by a codec fails here.
    EXPECT_EQ(tests::support::decodedFrames(target, c.format.channels), frames) << c.name;
    const tests::support::StreamInfo info = tests::support::probeStream(target);
    EXPECT_EQ(info.sampleRate, c.format.sampleRate) << c.name;
    EXPECT_EQ(info.channels, c.format.channels) << c.name;
  }
}

TEST(AudioWriter, PcmKeepsSamplesAndConvertsChannelsAndDepthWithoutDither) {
  tests::support::TemporaryFolder folder;
  const std::vector<std::int16_t> stereo = {100,    301,    -100, -301, 32767, 32767,
                                            -32768, -32768, 5,    -6,   255,   256};
  const std::vector<std::int16_t> mono = {1, -2, 32767, -32768};

  // With the same rate, channels and depth, the samples must pass through unchanged.
  writeFile(folder / "same.wav", pcm(8000, 2, 16), {8000, 2}, stereo);
  EXPECT_EQ(tests::support::decode(folder / "same.wav"), stereo);

  // Down-mixing averages each pair and truncates toward zero: (100+301)/2 = 200.5 gives 200,
  // (-100-301)/2 gives -200, (5-6)/2 gives 0, and (255+256)/2 gives 255.
  writeFile(folder / "down.wav", pcm(8000, 1, 16), {8000, 2}, stereo);
  EXPECT_EQ(tests::support::decode(folder / "down.wav"),
            (std::vector<std::int16_t>{200, -200, 32767, -32768, 0, 255}));

  // Up-mixing copies each mono sample into both channels.
  writeFile(folder / "up.wav", pcm(8000, 2, 16), {8000, 1}, mono);
  EXPECT_EQ(tests::support::decode(folder / "up.wav"),
            (std::vector<std::int16_t>{1, 1, -2, -2, 32767, 32767, -32768, -32768}));

  // 8-bit stores (s >> 8) + 128; ffmpeg widens u back as (u - 128) << 8. Odd data size: the
  // RIFF chunk gets its pad byte and the file still reads back whole.
  writeFile(folder / "eight.wav", pcm(8000, 1, 8), {8000, 1}, {-32768, -1, 0, 255, 256});
  // By that rule, -32768 >> 8 = -128 is stored as 0 and read back as -32768. -1 >> 8 = -1 is
  // stored as 127 and read back as -256. 255 >> 8 = 0 reads back as 0, and 256 >> 8 = 1 reads back
  // as 256. Five one-byte samples make the odd data size.
  EXPECT_EQ(tests::support::decode(folder / "eight.wav"),
            (std::vector<std::int16_t>{-32768, -256, 0, 0, 256}));
  // ffprobe names unsigned 8-bit samples u8, which confirms the depth that was stored.
  EXPECT_EQ(tests::support::probeStream(folder / "eight.wav").sampleFormat, "u8");
}

// The samples reach the file in pieces and the header is rewritten at the start last: every
// sample reads back in place across the piece boundaries, in a block larger than one piece.
TEST(AudioWriter, PcmLongerThanSeveralWritePiecesReadsBackSampleForSample) {
  tests::support::TemporaryFolder folder;
  // Each stereo 16-bit frame is 4 bytes, so this many frames come to about three write pieces plus
  // 4004 bytes.
  const std::int64_t frames = 3 * winport::machine::kWritePieceBytes / 4 + 1001;
  const std::vector<std::int16_t> samples = tests::support::sine(frames, 2, 44100);
  writeFile(folder / "long.wav", pcm(44100, 2, 16), {44100, 2}, samples);
  EXPECT_EQ(tests::support::decode(folder / "long.wav"), samples);
}

TEST(AudioWriter, ConvertsTheRateOfTheArrayToTheOutputRate) {
  tests::support::TemporaryFolder folder;
  // One second at 48 kHz stereo must become one second at 44.1 kHz mono, within one frame of
  // 44100.
  const std::int64_t frames = 48000;
  writeFile(folder / "rate.wav", pcm(44100, 1, 16), {48000, 2},
            tests::support::sine(frames, 2, 48000));
  EXPECT_EQ(tests::support::probeStream(folder / "rate.wav").sampleRate, 44100);
  EXPECT_NEAR(static_cast<double>(tests::support::decodedFrames(folder / "rate.wav", 1)), 44100.0,
              1.0);
}

// A RealMedia input may carry surround sound; it is mixed down by the resampler's default matrix.
TEST(AudioWriter, MixesSurroundArraysDownToTheOutputChannels) {
  tests::support::TemporaryFolder folder;
  const std::int64_t frames = 4801;
  // Six channels go in and two come out at the same rate, so the frame count must stay exactly
  // 4801.
  writeFile(folder / "surround.wav", pcm(48000, 2, 16), {48000, 6},
            tests::support::sine(frames, 6, 48000));
  const tests::support::StreamInfo info = tests::support::probeStream(folder / "surround.wav");
  EXPECT_EQ(info.channels, 2);
  EXPECT_EQ(info.decodedFrames, frames);
}

TEST(AudioWriter, Mp3StartsWithTheLameTagFrame) {
  tests::support::TemporaryFolder folder;
  const auto read = [](const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), {});
  };
  writeFile(folder / "cbr.mp3", coded(OutputKind::Mp3Cbr, 44100, 2, 128), {44100, 2},
            tests::support::sine(44100, 2, 44100));
  writeFile(folder / "vbr.mp3", coded(OutputKind::Mp3Vbr, 44100, 2, 320), {44100, 2},
            tests::support::sine(44100, 2, 44100));
  const std::string cbr = read(folder / "cbr.mp3");
  const std::string vbr = read(folder / "vbr.mp3");
  // Only the first 64 bytes are searched, so the tag frame must lead the file: marked Info for
  // constant rate and Xing for variable rate.
  EXPECT_NE(cbr.substr(0, 64).find("Info"), std::string::npos);
  EXPECT_NE(vbr.substr(0, 64).find("Xing"), std::string::npos);
  EXPECT_NE(cbr.find("LAME"), std::string::npos);
}

TEST(AudioWriter, NothingAppearsUnderTheTargetNameUntilClosed) {
  tests::support::TemporaryFolder folder;
  const auto target = folder / "cut.mp3";
  { std::ofstream(target) << "previous"; }
  const std::vector<std::int16_t> samples = tests::support::sine(4410, 2, 44100);
  {
    auto writer =
        createWriter(target, coded(OutputKind::Mp3Cbr, 44100, 2, 128), {44100, 2}, nullptr);
    ASSERT_NE(writer, nullptr);
    ASSERT_TRUE(writer->write(samples.data(), 4410));
    // In the middle of the write the target still holds the old content, so the new output cannot
    // be going there yet.
    std::ifstream stream(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stream), {}), "previous");
  }  // destroyed unclosed
  // After the writer is destroyed without close, only the old file remains and no work file is
  // left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
  std::ifstream stream(target);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stream), {}), "previous");
}

TEST(AudioWriter, RefusesInvalidFormatsTargetsAndUse) {
  tests::support::TemporaryFolder folder;
  const ArrayFormat array{44100, 2};
  WriteFailure failure;
  // A default OutputFormat is refused, and a reason is given.
  EXPECT_EQ(createWriter(folder / "a.wav", OutputFormat{}, array, nullptr, &failure), nullptr);
  EXPECT_FALSE(failure.reason.empty());
  // These are refused: 24-bit PCM, 144 kbps MP3 at 44.1 kHz (which the availability checks also
  // reject), and a zero input rate.
  EXPECT_EQ(createWriter(folder / "a.wav", pcm(44100, 2, 24), array, nullptr), nullptr);
  EXPECT_EQ(
      createWriter(folder / "a.mp3", coded(OutputKind::Mp3Cbr, 44100, 2, 144), array, nullptr),
      nullptr);
  EXPECT_EQ(createWriter(folder / "a.wav", pcm(44100, 2, 16), {0, 2}, nullptr), nullptr);
  // A damaged input's header can claim any rate; converting from 2 GHz would take gigabytes.
  EXPECT_EQ(createWriter(folder / "a.mp3", coded(OutputKind::Mp3Cbr, 44100, 2, 128),
                         {2000000000, 2}, nullptr),
            nullptr);
  EXPECT_EQ(createWriter(folder / "missing" / "a.wav", pcm(44100, 2, 16), array, nullptr), nullptr);
  OutputFormat wma;
  wma.kind = OutputKind::Wma;
  wma.sampleRate = 44100;
  wma.channels = 2;
  wma.kbps = 128;
  wma.wmaProfile = 41;
  EXPECT_EQ(createWriter(folder / "a.wma", wma, array, nullptr), nullptr);  // no WMA library
  // None of the refused calls may leave a file in the folder.
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));

  auto writer = createWriter(folder / "b.wav", pcm(44100, 2, 16), array, nullptr);
  ASSERT_NE(writer, nullptr);
  // A null buffer with frames to write is refused, and so is a negative count; zero frames with a
  // null buffer is accepted and writes nothing.
  EXPECT_FALSE(writer->write(nullptr, 10));
  EXPECT_FALSE(writer->write(nullptr, -1));
  EXPECT_TRUE(writer->write(nullptr, 0));
  EXPECT_TRUE(writer->close());
  // A second close fails, and so does any write after close.
  EXPECT_FALSE(writer->close());
  EXPECT_FALSE(writer->write(nullptr, 0));
  // The closed file must still be a valid WAV holding zero frames.
  EXPECT_EQ(tests::support::decodedFrames(folder / "b.wav", 2), 0);
}

TEST(FormatString, NamesEachKindPlainly) {
  EXPECT_EQ(formatString(pcm(22050, 1, 8)), "PCM 8 bit, 22 kHz, mono");
  EXPECT_EQ(formatString(coded(OutputKind::Mp3Cbr, 44100, 2, 128)), "MP3 128 kbps, 44 kHz, stereo");
  EXPECT_EQ(formatString(coded(OutputKind::Mp3Vbr, 48000, 1, 192)),
            "MP3 VBR up to 192 kbps, 48 kHz, mono");
  EXPECT_EQ(formatString(coded(OutputKind::Ogg, 44100, 2, 128)),
            "OGG Vorbis 128 kbps, 44 kHz, stereo");
  // A default format has an empty name.
  EXPECT_EQ(formatString(OutputFormat{}), "");
}

}  // namespace
}  // namespace engine
