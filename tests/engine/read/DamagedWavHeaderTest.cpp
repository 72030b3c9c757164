// A WAV whose header disagrees with its data (a block size, byte rate, channel count or sample size
// that does not fit it, a compressed format named over PCM samples) reads as ffmpeg plays it: the
// length is the length of ffmpeg's own decode, a seek to a time gives that decode's frames from
// the frame the time names (as the cutter names it), and a whole read is the whole decode. Where
// ffmpeg plays nothing of the file, the engine refuses it or finds it empty.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cutter/job/MilliSecondsToSamples.h"
#include "engine/read/AudioReader.h"
#include "tests/engine/read/ReaderReads.h"
#include "tests/support/AudioFixtures.h"
#include "tests/support/AudioProbes.h"
#include "tests/support/FileContents.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

using readtests::readFrames;
using readtests::readToEnd;
using readtests::slice;

namespace fs = std::filesystem;
using tests::support::TemporaryFolder;

constexpr int kRate = 44100;
constexpr double kSeconds = 7;

// Where a field of the 'fmt ' chunk lies from the chunk's first byte of content, and its size.
struct Field {
  std::size_t offset;
  int bytes;
};
constexpr Field kFormatTag{0, 2};
constexpr Field kChannels{2, 2};
constexpr Field kByteRate{8, 4};
constexpr Field kBlockAlign{12, 2};
constexpr Field kBitsPerSample{14, 2};
constexpr Field kSubformatTag{24, 2};  // WAVE_FORMAT_EXTENSIBLE only

struct FieldValue {
  Field field;
  std::uint32_t value;
};

enum class Source {
  Signed16Stereo,            // sox's plain header: tag 1, 4-byte frames, 176400 bytes a second
  Signed24StereoExtensible,  // ffmpeg's WAVE_FORMAT_EXTENSIBLE: 6-byte frames
};

void makeSource(Source source, const TemporaryFolder& folder, const fs::path& path) {
  if (source == Source::Signed16Stereo) {
    tests::support::makeSweepWav(path, kRate, 2, kSeconds);
    return;
  }
  const fs::path sweep = folder / "sweep.wav";
  tests::support::makeSweepWav(sweep, kRate, 2, kSeconds);
  tests::support::encodeWithFfmpeg(sweep, path, "-c:a pcm_s24le");
}

std::string withFields(std::string bytes, const std::vector<FieldValue>& values) {
  const std::size_t format = bytes.find("fmt ");
  if (format == std::string::npos) throw std::runtime_error("no format chunk");
  for (const FieldValue& edit : values) {
    for (int i = 0; i < edit.field.bytes; ++i)
      bytes[format + 8 + edit.field.offset + i] = static_cast<char>(edit.value >> (8 * i));
  }
  return bytes;
}

// The data chunk's size field says nothing, as a writer that streamed the file leaves it.
std::string withoutDataSize(std::string bytes) {
  const std::size_t data = bytes.find("data");
  if (data == std::string::npos) throw std::runtime_error("no data chunk");
  bytes.replace(data + 4, 4, std::string(4, '\0'));
  return bytes;
}

struct HeaderCase {
  const char* name;
  Source source;
  std::vector<FieldValue> fields;
  bool dataSizeRecorded = true;
  // ffmpeg's own -ss lands on the frames of its whole decode. Its WAV seek goes to the byte the
  // header's byte rate names, rounded to the header's block size, and takes the time from there:
  // with a byte rate or block size that does not fit the samples it plays from another frame than
  // its decode has at that time.
  bool ffmpegSeeksWithinItsDecode = false;
};

void PrintTo(const HeaderCase& c, std::ostream* out) { *out << c.name; }

class DamagedWavHeader : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(DamagedWavHeader, ReadsAsFfmpegPlaysIt) {
  const HeaderCase& c = GetParam();
  TemporaryFolder folder;
  const fs::path source = folder / "source.wav";
  makeSource(c.source, folder, source);
  std::string bytes = withFields(tests::support::fileBytes(source), c.fields);
  if (!c.dataSizeRecorded) bytes = withoutDataSize(std::move(bytes));
  const fs::path wav = folder / "damaged.wav";
  std::ofstream(wav, std::ios::binary) << bytes;

  const auto decoded = tests::support::decode(wav);
  const auto reader = openAudioFileReader(wav, false);
  if (decoded.empty()) {
    if (reader) {
      EXPECT_EQ(reader->frameCount(), 0);
      EXPECT_TRUE(readToEnd(*reader).empty());
    }
    return;
  }
  ASSERT_TRUE(reader);
  const int channels = reader->channels();
  const int rate = reader->sampleRate();
  ASSERT_EQ(decoded.size() % channels, 0u);
  const std::int64_t frames = static_cast<std::int64_t>(decoded.size()) / channels;
  EXPECT_EQ(reader->frameCount(), frames);

  // A cut from a time, far ahead (where a seek does not simply decode its way), on, back, near
  // the end and past it.
  const std::int64_t length = durationMilliseconds(frames, rate);
  constexpr std::int64_t kCutFrames = 20000;
  for (const std::int64_t milliseconds : {std::int64_t{2331}, length / 2 + 1717, std::int64_t{501},
                                          std::max<std::int64_t>(0, length - 300), length + 1000}) {
    SCOPED_TRACE("from " + std::to_string(milliseconds) + " ms");
    const std::int64_t start = cutter::MilliSecondsToSamplesS(milliseconds, rate);
    ASSERT_TRUE(reader->seek(start));
    EXPECT_EQ(readFrames(*reader, kCutFrames), slice(decoded, start, kCutFrames, channels));
  }
  if (c.ffmpegSeeksWithinItsDecode) {
    const auto played = tests::support::decodeFrom(wav, 2331);
    ASSERT_TRUE(reader->seek(cutter::MilliSecondsToSamplesS(2331, rate)));
    EXPECT_EQ(readFrames(*reader, kCutFrames), slice(played, 0, kCutFrames, channels));
  }

  ASSERT_TRUE(reader->seek(0));
  EXPECT_EQ(readToEnd(*reader), decoded);
}

INSTANTIATE_TEST_SUITE_P(
    Headers, DamagedWavHeader,
    ::testing::Values(
        HeaderCase{
            "BlockAlignTwiceTheFrame", Source::Signed16Stereo, {{kBlockAlign, 8}}, true, true},
        HeaderCase{
            "BlockAlignSixteenFrames", Source::Signed16Stereo, {{kBlockAlign, 64}}, true, true},
        HeaderCase{"BlockAlignHalfTheFrame", Source::Signed16Stereo, {{kBlockAlign, 2}}},
        HeaderCase{"BlockAlignFrameAndAHalf", Source::Signed16Stereo, {{kBlockAlign, 6}}},
        // Packets of 4095 bytes: the decoder drops the part frame at the end of each.
        HeaderCase{"BlockAlignOfFiveBytes", Source::Signed16Stereo, {{kBlockAlign, 5}}},
        HeaderCase{"ByteRateFarTooLow", Source::Signed16Stereo, {{kByteRate, 1000}}},
        HeaderCase{"ByteRateDoubled", Source::Signed16Stereo, {{kByteRate, 352800}}},
        // Without a data size FFmpeg measures the file by its byte rate.
        HeaderCase{
            "ByteRateDoubledAndNoDataSize", Source::Signed16Stereo, {{kByteRate, 352800}}, false},
        HeaderCase{"MonoOverStereoData", Source::Signed16Stereo, {{kChannels, 1}}},
        HeaderCase{"ThreeChannelsOverStereoData", Source::Signed16Stereo, {{kChannels, 3}}},
        HeaderCase{"FourChannelsOverStereoData", Source::Signed16Stereo, {{kChannels, 4}}},
        HeaderCase{"EightBitsOverSixteenBitData", Source::Signed16Stereo, {{kBitsPerSample, 8}}},
        HeaderCase{
            "TwentyFourBitsOverSixteenBitData", Source::Signed16Stereo, {{kBitsPerSample, 24}}},
        HeaderCase{
            "ThirtyTwoBitsOverSixteenBitData", Source::Signed16Stereo, {{kBitsPerSample, 32}}},
        HeaderCase{"ALawOverPcmData", Source::Signed16Stereo, {{kFormatTag, 0x0006}}},
        HeaderCase{"WmaOverPcmData", Source::Signed16Stereo, {{kFormatTag, 0x0161}}},
        HeaderCase{"CreativeAdpcmOverPcmData", Source::Signed16Stereo, {{kFormatTag, 0x0200}}},
        HeaderCase{"Mp3OverPcmData", Source::Signed16Stereo, {{kFormatTag, 0x0055}}},
        HeaderCase{"ImaAdpcmOverPcmData", Source::Signed16Stereo, {{kFormatTag, 0x0011}}},
        HeaderCase{"MuLawSubformatOver24BitData",
                   Source::Signed24StereoExtensible,
                   {{kSubformatTag, 0x0007}}}),
    [](const ::testing::TestParamInfo<HeaderCase>& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace engine
