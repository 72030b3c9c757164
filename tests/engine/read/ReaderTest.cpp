/*
 * Checks that the engine's readers give the frames a reference gives. WAV files of several rates,
 * widths and channel counts are compared with sox's trim. MP3, Vorbis, WMA and RealMedia are
 * compared with ffmpeg's full decode, within a tolerance set per format. Damaged, empty and
 * mislabelled inputs must either fail to open or read a bounded amount across seeks. Further tests
 * pin the WAV length rules and the cost of a huge INFO claim, and require that WMA opens only when
 * enabled.
 */
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/read/AudioReader.h"
#include "tests/engine/read/ReaderReads.h"
#include "tests/support/AudioFixtures.h"
#include "tests/support/AudioProbes.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

using readtests::readFrames;
using readtests::readToEnd;
using readtests::slice;

using tests::support::TemporaryFolder;
namespace fixtures = tests::support;

// Largest difference between two equally long runs of samples; -1 when their lengths differ.
int largestDifference(const std::vector<std::int16_t>& a, const std::vector<std::int16_t>& b) {
  if (a.size() != b.size()) return -1;
  int largest = 0;
  // Each difference is computed in int after promotion, so the widest gap, 65535, cannot overflow.
  for (std::size_t i = 0; i < a.size(); ++i) largest = std::max(largest, std::abs(a[i] - b[i]));
  return largest;
}

// One WAV format and one cut in it. Cuts with the same rate, channels and bits share one generated
// file.
struct WavCut {
  int sampleRate;
  int channels;
  int bitsPerSample;
  std::int64_t start;
  std::int64_t frames;
};

TEST(WavReader, SeekAndReadMatchSoxTrim) {
  TemporaryFolder folder;
  // In order on each file: short hops, a far jump ahead, a step back, and a cut running past
  // the end, which gives only the frames that are left. 8-bit samples come widened as sox widens
  // them.
  const WavCut cuts[] = {
      {44100, 2, 16, 0, 1000},     {44100, 2, 16, 1234, 5678},    {44100, 2, 16, 200003, 30000},
      {44100, 2, 16, 500, 700},    {44100, 2, 16, 300000, 60000}, {22050, 2, 16, 7717, 14332},
      {22050, 1, 16, 7717, 14332}, {22050, 1, 16, 3, 3},          {11025, 2, 8, 70001, 20000},
      {11025, 2, 8, 17, 4000},
  };
  for (const WavCut& cut : cuts) {
    const std::string name = std::to_string(cut.sampleRate) + " Hz, " +
                             std::to_string(cut.channels) + " channels, " +
                             std::to_string(cut.bitsPerSample) + " bits";
    SCOPED_TRACE(name + ", from " + std::to_string(cut.start));
    const auto wav = folder / (name + ".wav");
    // The file name is built from the format alone, so only the first cut of each format creates
    // its file.
    if (!std::filesystem::exists(wav)) {
      fixtures::makeSweepWav(wav, cut.sampleRate, cut.channels, 7.5, cut.bitsPerSample);
    }
    // Each cut opens a fresh reader, so every seek starts from a newly opened file.
    const auto reader = openAudioFileReader(wav, false);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->sampleRate(), cut.sampleRate);
    EXPECT_EQ(reader->channels(), cut.channels);
    // The cast truncates: 11025 × 7.5 = 82687.5 gives 82687 frames, while 44100 × 7.5 gives
    // 330750.
    const std::int64_t total = static_cast<std::int64_t>(cut.sampleRate * 7.5);
    EXPECT_EQ(reader->frameCount(), total);
    ASSERT_TRUE(reader->seek(cut.start));
    // sox is asked only for the frames that remain. For the cut at 300000 of 330750, it returns
    // 30750, and readFrames, though asked for 60000, must return the same 30750.
    const auto expected =
        fixtures::trimWithSox(wav, cut.start, std::min(cut.frames, total - cut.start));
    EXPECT_EQ(readFrames(*reader, cut.frames), expected);
  }
}

TEST(WavReader, DurationIsWholeMillisecondsRoundedDown) {
  // These expectations require flooring and a -1 passed through: 14332 frames at 22050 Hz is
  // 649.97 ms, which becomes 649.
  EXPECT_EQ(durationMilliseconds(14332, 22050), 649);
  EXPECT_EQ(durationMilliseconds(44099, 44100), 999);
  EXPECT_EQ(durationMilliseconds(44100, 44100), 1000);
  EXPECT_EQ(durationMilliseconds(-1, 44100), -1);
}

// One encoder setting, with how closely and how exactly the engine's reader must follow ffmpeg's
// decode of it.
struct EncodedCase {
  const char* name;
  const char* fileName;
  const char* ffmpegArguments;
  int sourceRate;
  int sourceChannels;
  bool realMedia;
  // Largest difference from ffmpeg's own decode: 0 where both decode with the same library.
  int tolerance;
  // Whether frameCount() must equal the decoded length exactly.
  bool exactCount;
};

void PrintTo(const EncodedCase& c, std::ostream* out) { *out << c.name; }

class EncodedReader : public ::testing::TestWithParam<EncodedCase> {};

TEST_P(EncodedReader, SeekAndReadMatchFfmpegFullDecode) {
  const EncodedCase& c = GetParam();
  TemporaryFolder folder;
  const auto wav = folder / "source.wav";
  fixtures::makeSweepWav(wav, c.sourceRate, c.sourceChannels, 8);
  const auto encoded = folder / c.fileName;
  fixtures::encodeWithFfmpeg(wav, encoded, c.ffmpegArguments);
  const auto reference = fixtures::decode(encoded);
  ASSERT_FALSE(reference.empty());

  // realMedia picks the RealMedia opener. The other cases pass true, which the WMA test below
  // shows is needed for WMA to open.
  const auto reader =
      c.realMedia ? openRealMediaReader(encoded) : openAudioFileReader(encoded, true);
  ASSERT_TRUE(reader);
  const int channels = reader->channels();
  // The frame count of the reference is derived with the reader's own channel count.
  const std::int64_t referenceFrames = static_cast<std::int64_t>(reference.size()) / channels;
  if (c.exactCount) {
    EXPECT_EQ(reader->frameCount(), referenceFrames);
  } else {
    // Without an exact count the allowed slack is a tenth of a second, which is 4410 frames at
    // 44100 Hz.
    EXPECT_NEAR(reader->frameCount(), referenceFrames, reader->sampleRate() / 10);
  }
  EXPECT_LE(largestDifference(readToEnd(*reader), reference), c.tolerance);

  // Far jumps ahead, short hops and steps back, each read compared with the same frames of the
  // full decode.
  const std::int64_t starts[] = {referenceFrames - 3000, 3, 100000, 1153, 0, 250001, 250002,
                                 referenceFrames + 10};
  // Some starts fall past the end: 250001 is beyond the 176400 frames of the 22050 Hz case, and
  // 100000 is beyond the 64000 of the 8000 Hz case. For those the slice is empty and the read must
  // give nothing.
  for (const std::int64_t start : starts) {
    SCOPED_TRACE("from frame " + std::to_string(start));
    ASSERT_TRUE(reader->seek(start));
    EXPECT_LE(largestDifference(readFrames(*reader, 4000), slice(reference, start, 4000, channels)),
              c.tolerance);
  }
}

// Only Vorbis is allowed a nonzero difference, and only WMA and the two RealMedia cases are exempt
// from an exact count.
INSTANTIATE_TEST_SUITE_P(
    Formats, EncodedReader,
    ::testing::Values(
        EncodedCase{"Mp3Cbr", "cbr.mp3", "-c:a libmp3lame -b:a 128k", 44100, 2, false, 0, true},
        EncodedCase{"Mp3VbrWithXingHeader", "xing.mp3", "-c:a libmp3lame -q:a 2", 44100, 2, false,
                    0, true},
        EncodedCase{"Mp3VbrWithoutXingHeader", "vbr.mp3", "-c:a libmp3lame -q:a 4 -write_xing 0",
                    44100, 2, false, 0, true},
        EncodedCase{"Mp3Mpeg2Mono", "low.mp3", "-c:a libmp3lame -b:a 32k", 22050, 1, false, 0,
                    true},
        EncodedCase{"OggVorbis", "a.ogg", "-c:a libvorbis -q:a 4", 44100, 2, false, 2, true},
        EncodedCase{"Wma", "a.wma", "-c:a wmav2 -b:a 128k", 44100, 2, false, 0, false},
        EncodedCase{"RealAudio144", "a.ra", "-c:a real_144", 8000, 1, true, 0, false},
        EncodedCase{"Ac3InRealMedia", "a.rm", "-c:a ac3 -b:a 192k", 48000, 2, true, 0, false}),
    [](const ::testing::TestParamInfo<EncodedCase>& test) { return std::string(test.param.name); });

// Damaged or mislabelled inputs: opening fails, or the input reads up to the damage; nothing
// crashes or hangs (the sanitizers watch every read).
struct DamagedCase {
  // opens says whether the reader must open; when it does, the test goes on to seek and read.
  const char* name;
  const char* fileName;
  std::function<void(const TemporaryFolder&, const std::filesystem::path&)> make;
  bool realMedia;
  bool opens;
};

void PrintTo(const DamagedCase& c, std::ostream* out) { *out << c.name; }

void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A file that cannot be opened yields an empty string.
std::string fileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A valid file of the given kind, made from a short sweep.
std::string encodedBytes(const TemporaryFolder& folder, const std::string& fileName,
                         const std::string& arguments) {
  const auto wav = folder / "damage-source.wav";
  // The source is three seconds of 44100 Hz stereo, which the 624 bound relies on.
  fixtures::makeSweepWav(wav, 44100, 2, 3);
  // Empty arguments stand for the WAV itself, and then fileName is not used.
  if (arguments.empty()) return fileBytes(wav);
  fixtures::encodeWithFfmpeg(wav, folder / fileName, arguments);
  return fileBytes(folder / fileName);
}

std::string randomBytes(std::size_t size) {
  // The fixed seed makes the noise the same on every run.
  std::mt19937 generator(7);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(generator());
  return bytes;
}

// keep is the fraction of the valid file to write. The three-second source is about 529 kB, so
// 0.0002 leaves roughly a hundred bytes, about a header's worth.
auto truncated(std::string fileName, std::string arguments, double keep) {
  return [=](const TemporaryFolder& folder, const std::filesystem::path& path) {
    const std::string bytes = encodedBytes(folder, "whole-" + fileName, arguments);
    writeBytes(path, bytes.substr(0, static_cast<std::size_t>(bytes.size() * keep)));
  };
}

auto scrambledMiddle(std::string fileName, std::string arguments) {
  return [=](const TemporaryFolder& folder, const std::filesystem::path& path) {
    std::string bytes = encodedBytes(folder, "whole-" + fileName, arguments);
    const std::string noise = randomBytes(4096);
    // Overwrites 4096 bytes from the midpoint, which keeps the length unchanged when that many
    // bytes follow the middle.
    bytes.replace(bytes.size() / 2, noise.size(), noise);
    writeBytes(path, bytes);
  };
}

auto fixedBytes(std::string bytes) {
  return
      [=](const TemporaryFolder&, const std::filesystem::path& path) { writeBytes(path, bytes); };
}

class DamagedInput : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedInput, FailsOrReadsUpToTheDamage) {
  const DamagedCase& c = GetParam();
  TemporaryFolder folder;
  const auto path = folder / c.fileName;
  c.make(folder, path);
  // The opener is chosen the same way as in the encoded tests, with WMA enabled.
  const auto reader = c.realMedia ? openRealMediaReader(path) : openAudioFileReader(path, true);
  ASSERT_EQ(static_cast<bool>(reader), c.opens);
  if (!reader) return;
  // The count is only exercised here; any value is accepted as long as it returns.
  reader->frameCount();
  // A seek must succeed even on damaged input, and then reading continues to its end.
  EXPECT_TRUE(reader->seek(20000));
  readToEnd(*reader);
  EXPECT_TRUE(reader->seek(0));
  // The bound is 352800 samples, four seconds of stereo at 44100 Hz, which is more than the
  // three-second source. Reading unbounded data, such as the endless device case, would exceed it.
  EXPECT_LE(static_cast<std::int64_t>(readToEnd(*reader).size()), 44100 * 2 * 4);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, DamagedInput,
    ::testing::Values(
        DamagedCase{"EmptyMp3", "e.mp3", fixedBytes(""), false, false},
        DamagedCase{"EmptyWav", "e.wav", fixedBytes(""), false, false},
        DamagedCase{"EmptyOgg", "e.ogg", fixedBytes(""), false, false},
        DamagedCase{"EmptyWma", "e.wma", fixedBytes(""), false, false},
        DamagedCase{"EmptyRealMedia", "e.rm", fixedBytes(""), true, false},
        DamagedCase{"RandomBytesAsMp3", "r.mp3", fixedBytes(randomBytes(8192)), false, false},
        DamagedCase{"RandomBytesAsRealMedia", "r.rm", fixedBytes(randomBytes(8192)), true, false},
        DamagedCase{"RamTextFile", "link.ram", fixedBytes("rtsp://example.invalid/a.rm\r\n"), true,
                    false},
        DamagedCase{"EndlessDeviceNamedMp3", "dev.mp3",
                    [](const TemporaryFolder&, const std::filesystem::path& path) {
                      // A path that never ends when read, so opening must refuse it rather than
                      // hang.
                      std::filesystem::create_symlink("/dev/urandom", path);
                    },
                    false, false},
        DamagedCase{"WavNamedMp3", "w.mp3", truncated("w.wav", "", 1.0), false, false},
        DamagedCase{"Mp3NamedWav", "m.wav", truncated("m.mp3", "-c:a libmp3lame", 1.0), false,
                    false},
        DamagedCase{"OtherExtension", "a.flac", truncated("a.flac", "", 1.0), false, false},
        DamagedCase{"WavHeaderOnly", "h.wav", truncated("h.wav", "", 0.0002), false, true},
        DamagedCase{"WavCutShort", "t.wav", truncated("t.wav", "", 0.5), false, true},
        DamagedCase{"Mp3CutShort", "t.mp3", truncated("t.mp3", "-c:a libmp3lame", 0.5), false,
                    true},
        DamagedCase{"Mp3ScrambledMiddle", "s.mp3", scrambledMiddle("s.mp3", "-c:a libmp3lame"),
                    false, true},
        DamagedCase{"OggCutShort", "t.ogg", truncated("t.ogg", "-c:a libvorbis", 0.5), false, true},
        DamagedCase{"OggScrambledMiddle", "s.ogg", scrambledMiddle("s.ogg", "-c:a libvorbis"),
                    false, true},
        DamagedCase{"WmaCutShort", "t.wma", truncated("t.wma", "-c:a wmav2", 0.5), false, true},
        DamagedCase{"WmaScrambledMiddle", "s.wma", scrambledMiddle("s.wma", "-c:a wmav2"), false,
                    true},
        DamagedCase{"RealMediaCutShort", "t.rm", truncated("t.rm", "-c:a ac3", 0.5), true, true},
        DamagedCase{"RealMediaScrambledMiddle", "s.ra",
                    scrambledMiddle("s.ra", "-c:a real_144 -ar 8000 -ac 1"), true, true}),
    [](const ::testing::TestParamInfo<DamagedCase>& test) { return std::string(test.param.name); });

TEST(WavReader, CutShortFileCountsOnlyTheFramesPresent) {
  TemporaryFolder folder;
  const auto whole = folder / "whole.wav";
  fixtures::makeSweepWav(whole, 44100, 2, 2);
  const std::string bytes = fileBytes(whole);
  const auto cut = folder / "cut.wav";
  // This assumes a 44-byte header and 4 bytes per 16-bit stereo frame. It keeps 30000 whole frames
  // plus 2 bytes of the next one, which must not be counted.
  writeBytes(cut, bytes.substr(0, 44 + 4 * 30000 + 2));
  const auto reader = openAudioFileReader(cut, false);
  ASSERT_TRUE(reader);
  EXPECT_EQ(reader->frameCount(), 30000);
  EXPECT_EQ(static_cast<std::int64_t>(readToEnd(*reader).size()), 30000 * 2);
}

// Four little-endian bytes of a RIFF size field.
std::string riffSize(std::uint32_t size) {
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(size >> (8 * i));
  return bytes;
}

// A header that gives the length is read as it is; one that gives none (a writer that streamed
// the file and never came back to fill in its sizes) or claims more than the file holds is
// measured by the file. Either way the same frames come out.
TEST(WavReader, LengthComesFromTheHeaderOrElseFromTheFile) {
  TemporaryFolder folder;
  const auto whole = folder / "whole.wav";
  fixtures::makeSweepWav(whole, 22050, 2, 1.5);
  const std::string bytes = fileBytes(whole);
  // This is the offset of the data size field. A failed find wraps npos + 4, hence the comparison
  // on the next line.
  const std::size_t dataSize = bytes.find("data") + 4;
  ASSERT_NE(dataSize, std::string::npos + 4);
  const auto reference = openAudioFileReader(whole, false);
  ASSERT_TRUE(reference);
  const std::vector<std::int16_t> samples = readToEnd(*reference);
  // 22050 × 1.5 gives 33075 frames, two samples each.
  ASSERT_EQ(samples.size(), 33075u * 2);

  // The variants are: a data size of zero; the RIFF and data sizes both 0xffffffff; and a data
  // size three times the file's length.
  const std::pair<const char*, std::string> headers[] = {
      {"no data size", bytes.substr(0, dataSize) + riffSize(0) + bytes.substr(dataSize + 4)},
      {"streamed sizes", bytes.substr(0, 4) + riffSize(0xffff'ffff) +
                             bytes.substr(8, dataSize - 8) + riffSize(0xffff'ffff) +
                             bytes.substr(dataSize + 4)},
      {"data size past the end", bytes.substr(0, dataSize) +
                                     riffSize(static_cast<std::uint32_t>(bytes.size() * 3)) +
                                     bytes.substr(dataSize + 4)},
  };
  for (const auto& [name, header] : headers) {
    SCOPED_TRACE(name);
    const auto wav = folder / "header.wav";
    writeBytes(wav, header);
    const auto reader = openAudioFileReader(wav, false);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->frameCount(), 33075);
    EXPECT_EQ(readToEnd(*reader), samples);
  }
}

// 35 bytes whose one INFO text claims 1.25 GB: opening must fail without the reader asking for
// memory on the strength of that claim, so the peak resident size barely moves.
TEST(WavReader, InfoTextClaimingGigabytesFailsWithoutAllocatingThem) {
  TemporaryFolder folder;
  const auto wav = folder / "claims.wav";
  // 4 + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 3 bytes make the 35 checked below.
  writeBytes(wav, "RIFF" + riffSize(0x7fff'fff0) + "WAVE" + "LIST" + riffSize(0x7fff'ffe0) +
                      "INFO" + "INAM" + riffSize(0x5000'0000) + "abc");
  ASSERT_EQ(std::filesystem::file_size(wav), 35u);

  // ru_maxrss is a peak, in kilobytes on Linux, so only growth during the open can raise it.
  const auto peakKilobytes = [] {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
  };
  const long before = peakKilobytes();
  EXPECT_FALSE(openAudioFileReader(wav, false));
  // 256 × 1024 kB is 256 MB, far below the 0x50000000 bytes the text claims.
  EXPECT_LT(peakKilobytes() - before, 256 * 1024);
}

TEST(WmaReader, RefusedUnlessEnabledAndNamedInAnyCase) {
  TemporaryFolder folder;
  const auto wav = folder / "a.wav";
  fixtures::makeSweepWav(wav, 44100, 2, 1);
  fixtures::encodeWithFfmpeg(wav, folder / "a.wma", "-c:a wmav2");
  // The same file is refused when WMA is disabled and opened when it is enabled.
  EXPECT_FALSE(openAudioFileReader(folder / "a.wma", false));
  EXPECT_TRUE(openAudioFileReader(folder / "a.wma", true));
  // The extension is matched without regard to case.
  std::filesystem::copy_file(folder / "a.wma", folder / "B.WMA");
  EXPECT_TRUE(openAudioFileReader(folder / "B.WMA", true));
}

}  // namespace
}  // namespace engine
