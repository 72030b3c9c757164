// One job through the real engine, created through the registry as the window creates it: where
// the cut starts and how long it is (checked on the samples of a ramp), every output format from
// both readers with its rate, channels and bit rate, the tag step, and the jobs that are skipped.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cutter/job/CutJob.h"
#include "cutter/job/JobInput.h"
#include "tests/cutter/job/LogCapture.h"
#include "tests/cutter/job/PlainRunHost.h"
#include "tests/cutter/job/RegisteredEngine.h"
#include "tests/support/AudioFixtures.h"
#include "tests/support/AudioProbes.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Command.h"
#include "tests/support/FatImageFolder.h"
#include "tests/support/FileContents.h"
#include "tests/support/FuseFolder.h"
#include "tests/support/HeapUse.h"
#include "tests/support/TemporaryFolder.h"
#include "winport/machine/WritePieces.h"
#include "winport/text/PathText.h"

namespace cutter {
namespace {

using std::filesystem::path;
using test::PlainRunHost;
using tests::support::TemporaryFolder;

QString text(const path& file) { return winport::text::pathText(file.string()); }

std::string bytesOf(const path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Where the two first differ: an offset, or the shorter one's size when it starts the longer; npos
// when they are the same.
std::size_t firstDifference(const std::string& a, const std::string& b) {
  const auto [inA, inB] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  return inA == a.end() && inB == b.end() ? std::string::npos
                                          : static_cast<std::size_t>(inA - a.begin());
}

std::vector<path> filesIn(const path& folder) {
  std::vector<path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    files.push_back(entry.path());
  return files;
}

// 22050 Hz mono, 1.2 s: sample k holds the value k, so a cut shows where it starts.
void makeRamp(const path& file) {
  tests::support::runOrThrow(
      "ffmpeg -v error -y -f lavfi -i aevalsrc=n/32768:s=22050:d=1.2 "
      "-ac 1 -c:a pcm_s16le " +
      tests::support::quoted(file));
}

struct Output {
  const char* name;
  OutputFormat format;
  std::int32_t hertz, channels, bitsPerSample, kbps;
  bool vbr;
  std::string codec;
  std::int64_t bitRate;      // as ffprobe reports it; 0 where it is not fixed
  std::int64_t extraFrames;  // WMA pads its last codec frame
};

const Output kOutputs[] = {
    {"wav8", OutputFormat::WAV, 22050, 1, 8, 128, false, "pcm_u8", 176400, 0},
    {"mp3", OutputFormat::MP3, 44100, 2, 16, 128, false, "mp3", 128000, 0},
    {"mp3vbr", OutputFormat::MP3, 32000, 1, 16, 96, true, "mp3", 0, 0},
    {"ogg", OutputFormat::OGG, 48000, 2, 16, 128, false, "vorbis", 128000, 0},
    {"wma", OutputFormat::WMA, 0, 0, 16, 0, false, "wmav2", 128000, 2047},
};

// The window's output settings for `o`, with tags on.
void chooseOutput(PlainRunHost& host, const Output& o) {
  host.format = o.format;
  host.frequencyHz = o.hertz;
  host.channels = o.channels;
  host.bitsPerSample = o.bitsPerSample;
  host.bitRateKbps = o.kbps;
  host.vbr = o.vbr;
  host.writeTags = true;
}

class CutJobTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(test::registerEngine());
    inputs_ = new TemporaryFolder;
    makeRamp(*inputs_ / "ramp.wav");
  }
  static void TearDownTestSuite() { delete inputs_; }

  void SetUp() override {
    ASSERT_TRUE(test::startEngine(engine_));
    host_.outputFolder = text(output_.path()) + QLatin1Char('/');
  }

  JobEnd cut(const path& input, std::int32_t startMs, std::int32_t endMs,
             std::int64_t blockBytes = kCutBlockBytes) {
    return runCutJob(engine_, host_, host_, text(input), startMs, endMs, blockBytes);
  }

  static path ramp() { return *inputs_ / "ramp.wav"; }

  // Sets the output format and settings of `o` and the tag step on, with tags that the job's
  // event-loop service changes.
  void useOutput(const Output& o);

  // Cuts the input into each output format in turn with tags on, and checks each output with
  // ffprobe and an independent decoder.
  void cutIntoEveryFormat(const path& input, std::int32_t inputRate, std::int32_t startMs,
                          std::int32_t endMs);

  static inline TemporaryFolder* inputs_ = nullptr;
  TemporaryFolder output_;
  EngineObjects engine_;
  PlainRunHost host_;
};

TEST_F(CutJobTest, TheCutStartsAtTheRoundedFrameAndHoldsTheRoundedLength) {
  struct Case {
    std::int32_t startMs, endMs;
    std::int64_t firstFrame, frames;
  };
  const Case cases[] = {
      {350, 1000, 7717, 14332},         // 7717.49.. and 14332.5, halves to even
      {250, 1000, 5512, 16538},         // 5512.5 and 16537.5
      {0, 1200, 0, 26460},              // the whole file
      {1000, 2000000000, 22050, 4410},  // an end far past the file's end: the rest of it
      {600, 600, 13230, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.startMs) + ".." + std::to_string(c.endMs));
    ASSERT_EQ(cut(ramp(), c.startMs, c.endMs), JobEnd::Finished);
    const std::vector<std::int16_t> samples = tests::support::decode(output_ / "ramp.wav");
    ASSERT_EQ(static_cast<std::int64_t>(samples.size()), c.frames);
    for (std::size_t k = 0; k < samples.size(); ++k)
      ASSERT_EQ(samples[k], c.firstFrame + static_cast<std::int64_t>(k)) << "frame " << k;
  }
  EXPECT_EQ(bytesOf(output_ / "ramp.wav").size(), 44u);  // the last, empty cut
  EXPECT_EQ(host_.statusTexts.front(), "Cut/Convert ramp.wav Please wait...");
  EXPECT_EQ(host_.statusTexts.back(), "");
  EXPECT_FALSE(host_.busy);
}

void CutJobTest::useOutput(const Output& o) {
  chooseOutput(host_, o);
  host_.title = "Before the job";
  host_.artist = "Cut artist";
  host_.album = "Cut album";
  // Tag texts are read after the event-loop service: a change made then is written.
  host_.onServe = [this] { host_.title = "Cut title"; };
}

void CutJobTest::cutIntoEveryFormat(const path& input, std::int32_t inputRate, std::int32_t startMs,
                                    std::int32_t endMs) {
  const std::int64_t frames = (endMs - startMs) * std::int64_t{inputRate} / 1000;
  for (const Output& o : kOutputs) {
    SCOPED_TRACE(o.name);
    useOutput(o);
    ASSERT_EQ(cut(input, startMs, endMs), JobEnd::Finished);
    const path file =
        winport::text::filePath(outputPathFor(host_.outputFolder, text(input), o.format));
    const auto info = tests::support::probeStream(file);
    EXPECT_EQ(info.codec, o.codec);
    const int rate = o.hertz != 0 ? o.hertz : 44100;  // WMA 41: 44.1 kHz stereo
    EXPECT_EQ(info.sampleRate, rate);
    EXPECT_EQ(info.channels, o.channels != 0 ? o.channels : 2);
    if (o.bitRate != 0) {
      EXPECT_EQ(info.bitRate, o.bitRate);
    }
    const std::int64_t expected = (frames * rate + inputRate / 2) / inputRate;
    const std::int64_t decoded = tests::support::decodedFrames(file, info.channels);
    EXPECT_GE(decoded, expected);
    EXPECT_LE(decoded, expected + o.extraFrames);
    auto tags = tests::support::probeTags(file);
    EXPECT_EQ(tags["title"], "Cut title");
    EXPECT_EQ(tags["artist"], "Cut artist");
    EXPECT_EQ(tags["album"], "Cut album");
  }
}

TEST_F(CutJobTest, AudioFileInputIntoEveryOutputFormat) {
  const path input = output_ / "in" / "song.MP3";
  std::filesystem::create_directory(output_ / "in");
  tests::support::makeSweepWav(output_ / "in" / "source.wav", 22050, 2, 3);
  tests::support::encodeWithFfmpeg(output_ / "in" / "source.wav", input,
                                   "-c:a libmp3lame -b:a 64k");
  cutIntoEveryFormat(input, 22050, 350, 2650);
}

TEST_F(CutJobTest, RealMediaInputIntoEveryOutputFormat) {
  const path input = output_ / "in" / "song.rm";
  std::filesystem::create_directory(output_ / "in");
  tests::support::makeSweepWav(output_ / "in" / "source.wav", 48000, 2, 3);
  tests::support::encodeWithFfmpeg(output_ / "in" / "source.wav", input, "-c:a ac3 -b:a 192k");
  cutIntoEveryFormat(input, 48000, 1000, 2500);
}

// A folder on a file system that keeps no modes and has no unnamed files, as FAT served through
// FUSE is: every output is placed there and tagged all the same, and nothing else is left.
TEST_F(CutJobTest, EveryOutputFormatIntoAFolderThatKeepsNoModes) {
  const tests::support::FuseFolder served(output_, output_, {"--chmod-deny"});
  if (!served.unavailable().empty()) GTEST_SKIP() << served.unavailable();
  cutIntoEveryFormat(ramp(), 22050, 350, 1150);
  EXPECT_EQ(tests::support::namesIn(output_),
            (std::set<std::string>{"ramp.mp3", "ramp.ogg", "ramp.wav", "ramp.wma"}));
}

// FAT served through FUSE (fusefat) loses a descriptor's place in a file when it goes back within a
// cluster, so reading back what it wrote gives other bytes and a write lands elsewhere, and a
// descriptor that moves forward to the file's end fails there when the end is in the first cluster;
// the tag step reads its copy back, corrects headers and appends tags, and the encoders complete a
// header at the end. Every tagged output there must still be the file the same job makes on a
// local disk, whether it spans many clusters or all of it is within the first. The clusters are
// 32 KiB, as on a large memory card, and 64 KiB, the most FAT has: there a WMA is larger than its
// muxer's buffer and still within one cluster, so its header is completed through the file. OGG's
// stream serial differs from run to run, so an OGG is compared by its samples and its tags.
TEST_F(CutJobTest, TaggedOutputsOnAFatImageEqualTheSameJobsOnALocalDisk) {
  const path input = output_ / "in" / "long.wav";
  std::filesystem::create_directory(output_ / "in");
  tests::support::makeSweepWav(input, 44100, 2, 5);
  struct Cut {
    int clusterKibibytes;
    std::int32_t startMs, endMs;
    bool withinACluster;           // every output smaller than one cluster, else most span many
    std::uintmax_t wmaAboveBytes;  // the WMA larger than this
  };
  const Cut cuts[] = {
      {32, 250, 4750, false, 0},
      {32, 100, 400, true, 0},
      {64, 2000, 4500, true, winport::machine::kWritePieceBytes},
  };
  for (const Cut& c : cuts) {
    SCOPED_TRACE(std::to_string(c.clusterKibibytes) + " KiB clusters, " +
                 std::to_string(c.startMs) + ".." + std::to_string(c.endMs));
    const TemporaryFolder fat;
    const path mounted = fat / "mounted";
    std::filesystem::create_directory(mounted);
    const tests::support::FatImageFolder served(fat / "fat.img", mounted, 16 << 10,
                                                c.clusterKibibytes);
    if (!served.unavailable().empty()) GTEST_SKIP() << served.unavailable();
    const auto outputOf = [&](const path& folder, const Output& o) {
      host_.outputFolder = text(folder) + QLatin1Char('/');
      EXPECT_EQ(cut(input, c.startMs, c.endMs), JobEnd::Finished);
      return winport::text::filePath(outputPathFor(host_.outputFolder, text(input), o.format));
    };
    for (const Output& o : kOutputs) {
      SCOPED_TRACE(o.name);
      useOutput(o);
      const path local = outputOf(output_, o);
      const path onFat = outputOf(mounted, o);
      const std::uintmax_t size = std::filesystem::file_size(local);
      if (c.withinACluster) {
        ASSERT_LT(size, std::uintmax_t{1024} * c.clusterKibibytes);
      }
      if (o.format == OutputFormat::WMA) {
        ASSERT_GT(size, c.wmaAboveBytes);
      }
      EXPECT_EQ(tests::support::probeTags(onFat)["title"], "Cut title");
      if (o.format == OutputFormat::OGG) {
        EXPECT_EQ(tests::support::decode(onFat), tests::support::decode(local));
        EXPECT_EQ(tests::support::probeTags(onFat), tests::support::probeTags(local));
      } else {
        EXPECT_EQ(firstDifference(bytesOf(onFat), bytesOf(local)), std::string::npos);
      }
    }
    EXPECT_EQ(tests::support::namesIn(mounted),
              (std::set<std::string>{"long.mp3", "long.ogg", "long.wav", "long.wma"}));
  }
}

// A conversion that fails on a full disk leaves an earlier output of its name as it was, tags
// included: a row's tags go only into the file its own job wrote. The disk holds the earlier
// output and its tagged copy, but not the new output.
TEST_F(CutJobTest, AFailedConversionLeavesAnEarlierOutputOfItsNameAndItsTagsAlone) {
  const path input = *inputs_ / "sweep.wav";
  tests::support::makeSweepWav(input, 44100, 2, 3);
  const path unlimited = output_ / "unlimited";
  std::filesystem::create_directory(unlimited);
  for (const Output& o : kOutputs) {
    SCOPED_TRACE(o.name);
    chooseOutput(host_, o);
    const QString folder = host_.outputFolder;
    const path file = winport::text::filePath(outputPathFor(folder, text(input), o.format));
    host_.title = "Earlier";
    ASSERT_EQ(cut(input, 0, 200), JobEnd::Finished);
    const std::string earlier = bytesOf(file);
    const std::int64_t limit = static_cast<std::int64_t>(earlier.size()) + 4096;
    host_.title = "Later";
    host_.outputFolder = text(unlimited) + QLatin1Char('/');
    ASSERT_EQ(cut(input, 0, 3000), JobEnd::Finished);
    host_.outputFolder = folder;
    ASSERT_GT(std::filesystem::file_size(unlimited / file.filename()), limit)
        << "the later output must not fit under the limit";

    const std::optional<int> status = tests::support::exitStatusUnderFileSizeLimit(limit, [&] {
      const test::LogCapture log(true);
      const bool finished = cut(input, 0, 3000) == JobEnd::Finished;
      const bool tagStepSkipped =
          log.messages().filter("the output was not written, so it gets no tags").size() == 1;
      return finished && tagStepSkipped ? 0 : 1;
    });
    if (!status) GTEST_SKIP() << "this machine lets no process limit the size of its files";
    EXPECT_EQ(*status, 0) << "the job did not finish, or did not log its skipped tag step once";
    EXPECT_TRUE(bytesOf(file) == earlier);
    EXPECT_EQ(tests::support::probeTags(file)["title"], "Earlier");
    std::filesystem::remove(file);
    EXPECT_EQ(tests::support::namesIn(output_), std::set<std::string>{"unlimited"});
  }
}

// The longest name a folder takes (255 bytes, about 80 characters of a Japanese title) is written,
// written again over the first output and tagged in every format, on a local folder and on one
// served through FUSE, which has no unnamed files: nothing but the output is left.
TEST_F(CutJobTest, AnOutputOfTheLongestNameIsWrittenReplacedAndTagged) {
  const path input = *inputs_ / tests::support::longFileName(255, ".wav");
  std::filesystem::copy_file(ramp(), input, std::filesystem::copy_options::overwrite_existing);
  for (const bool served : {false, true}) {
    SCOPED_TRACE(served ? "served through FUSE" : "local folder");
    std::optional<tests::support::FuseFolder> fuse;
    if (served) {
      fuse.emplace(output_, output_, std::vector<std::string>{});
      if (!fuse->unavailable().empty()) GTEST_SKIP() << fuse->unavailable();
    }
    for (const Output& o : kOutputs) {
      SCOPED_TRACE(o.name);
      chooseOutput(host_, o);
      const path file =
          winport::text::filePath(outputPathFor(host_.outputFolder, text(input), o.format));
      ASSERT_EQ(file.filename().string().size(), 255u);
      for (const char* title : {"First", "Second"}) {
        host_.title = title;
        ASSERT_EQ(cut(input, 100, 900), JobEnd::Finished);
        EXPECT_EQ(tests::support::probeTags(file)["title"], title);
      }
      EXPECT_EQ(tests::support::namesIn(output_), std::set<std::string>{file.filename().string()});
      std::filesystem::remove(file);
    }
  }
}

// Sets the durations a RealMedia file's header records (file and stream) to `milliseconds`,
// leaving its audio as it is.
void recordDurationInHeader(const path& file, std::uint32_t milliseconds) {
  std::string bytes = bytesOf(file);
  // The duration's place after each chunk's name: PROP and MDPR differ in what comes before it.
  for (const auto& [chunk, offset] : {std::pair{"PROP", 30}, std::pair{"MDPR", 36}}) {
    const std::size_t at = bytes.find(chunk);
    ASSERT_NE(at, std::string::npos) << chunk;
    for (int k = 0; k < 4; ++k)
      bytes[at + offset + k] = static_cast<char>(milliseconds >> (8 * (3 - k)));
  }
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

TEST_F(CutJobTest, AnInputHoldingMoreThanItsReportedDurationIsCutWhole) {
  const path input = output_ / "in" / "short.rm";
  std::filesystem::create_directory(output_ / "in");
  tests::support::makeSweepWav(output_ / "in" / "source.wav", 48000, 2, 3);
  tests::support::encodeWithFfmpeg(output_ / "in" / "source.wav", input, "-c:a ac3 -b:a 192k");
  recordDurationInHeader(input, 500);
  std::int64_t reportedMs = 0;
  ASSERT_EQ(engine_.RAFileIn()->OpenFile(text(input).toUtf8().constData()), winport::com::kOk);
  engine_.RAFileIn()->get_audioDuration(&reportedMs);
  engine_.RAFileIn()->CloseFile();
  ASSERT_EQ(reportedMs, 500);
  host_.frequencyHz = 48000;
  host_.channels = 2;
  ASSERT_EQ(cut(input, 0, 2000000000), JobEnd::Finished);
  EXPECT_EQ(tests::support::decodedFrames(output_ / "short.wav", 2),
            tests::support::decodedFrames(input, 2));
}

TEST_F(CutJobTest, WithTheTagSwitchOffNoTagIsWritten) {
  host_.format = OutputFormat::MP3;
  host_.frequencyHz = 22050;
  host_.bitRateKbps = 64;
  host_.title = "Not written";
  ASSERT_EQ(cut(ramp(), 0, 500), JobEnd::Finished);
  const auto tags = tests::support::probeTags(output_ / "ramp.mp3");
  EXPECT_EQ(tags.count("title"), 0u);
  EXPECT_EQ(tags.count("artist"), 0u);
}

TEST_F(CutJobTest, ReaderAndOutputNameFollowTheInputsName) {
  struct Case {
    const char* input;
    JobReader reader;
    const char* output;  // in "/out/" as OGG
  };
  const Case cases[] = {
      {"/in/song.rm", JobReader::RealMedia, "/out/song.ogg"},
      {"/in/Song.MP3", JobReader::AudioFile, "/out/Song.ogg"},
      {"/in/a.Wav", JobReader::AudioFile, "/out/a.ogg"},
      {"/in/x.y.wma", JobReader::AudioFile, "/out/x.y.ogg"},
      {"/in/clip.rmvb", JobReader::RealMedia, "/out/clip.ogg"},
      {"/in/clip.RA", JobReader::RealMedia, "/out/clip.ogg"},
      {"/in/x.flac", JobReader::RealMedia, "/out/x.ogg"},
      {"/in.old/track", JobReader::RealMedia, "/out/track.ogg"},  // a folder's "." is no extension
      {"/in/mywav", JobReader::AudioFile, "/out/mywav.ogg"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(readerFor(QString::fromUtf8(c.input)), c.reader) << c.input;
    EXPECT_EQ(outputPathFor("/out/", QString::fromUtf8(c.input), OutputFormat::OGG), c.output);
  }
  EXPECT_EQ(outputPathFor("/out/", "/in/a.rm", OutputFormat::WAV), "/out/a.wav");
  EXPECT_EQ(outputPathFor("/out/", "/in/a.rm", OutputFormat::MP3), "/out/a.mp3");
  EXPECT_EQ(outputPathFor("/out/", "/in/a.rm", OutputFormat::WMA), "/out/a.wma");
}

TEST_F(CutJobTest, AJobWithoutAReadableInputOrOverItsOwnInputWritesNothing) {
  const path flac = output_ / "x.flac";
  tests::support::makeFixture(flac, "-c:a flac");
  const path own = output_ / "own.wav";
  std::filesystem::copy_file(ramp(), own);
  const std::string ownBytes = bytesOf(own);
  for (const path& input : {output_ / "missing.wav", flac, own}) {
    SCOPED_TRACE(input.filename().string());
    host_.statusTexts.clear();
    EXPECT_EQ(cut(input, 0, 1000), JobEnd::Skipped);
    EXPECT_EQ(host_.statusTexts.back(), "");
  }
  EXPECT_EQ(bytesOf(own), ownBytes);
  std::vector<path> left = filesIn(output_);
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<path>{own, flac}));
}

// A cut longer than its block is read and written one block after another; the output holds the
// same samples as a cut read in one block holding all of it, whatever the input's kind.
TEST_F(CutJobTest, ACutThroughASmallBlockEqualsOneBlockHoldingTheWholeCut) {
  std::filesystem::create_directory(output_ / "in");
  const path source = output_ / "in" / "source.wav";
  tests::support::makeSweepWav(source, 44100, 2, 10.5);
  const path mp3 = output_ / "in" / "source.mp3";
  const path ogg = output_ / "in" / "source.ogg";
  tests::support::encodeWithFfmpeg(source, mp3, "-c:a libmp3lame -b:a 128k");
  tests::support::encodeWithFfmpeg(source, ogg, "-c:a libvorbis -q:a 4");
  host_.frequencyHz = 44100;
  host_.channels = 2;
  constexpr std::int64_t kOneSecond = 44100 * 2 * sizeof(std::int16_t);
  constexpr std::int64_t kWholeCut = std::int64_t{1} << 30;
  for (const path& input : {source, mp3, ogg}) {
    SCOPED_TRACE(input.filename().string());
    ASSERT_EQ(cut(input, 250, 10250, kWholeCut), JobEnd::Finished);
    const std::vector<std::int16_t> whole = tests::support::decode(output_ / "source.wav");
    ASSERT_EQ(cut(input, 250, 10250, kOneSecond), JobEnd::Finished);
    const std::vector<std::int16_t> blockwise = tests::support::decode(output_ / "source.wav");
    EXPECT_EQ(whole.size(), std::size_t{441000} * 2);
    EXPECT_TRUE(blockwise == whole);
  }
}

// However long the cut, and whatever an input's header claims of its rate and channels, a job
// holds no more than its block and the engine's own working memory.
TEST_F(CutJobTest, AJobsMemoryStaysNearItsBlock) {
  if (!tests::support::HeapUse::available()) GTEST_SKIP() << "needs AddressSanitizer's hooks";
  std::filesystem::create_directory(output_ / "in");
  const path longWav = output_ / "in" / "long.wav";
  tests::support::makeSweepWav(longWav, 44100, 2, 60);  // 10.6 MB of samples
  // 122 bytes: a plain WAV header claiming 1,862,293,026 Hz, then 78 bytes of samples.
  const auto claiming = [&](const char* name, std::uint16_t channels) {
    std::string bytes;
    const auto put = [&](std::uint32_t value, int size) {
      for (int k = 0; k < size; ++k) bytes += static_cast<char>(value >> (8 * k));
    };
    constexpr std::uint32_t kHertz = 1862293026u;
    bytes += "RIFF";
    put(122 - 8, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // PCM
    put(channels, 2);
    put(kHertz, 4);
    put(kHertz * channels * 2u, 4);  // what it claims per second, wrapped as the field holds it
    put(channels * 2u, 2);
    put(16, 2);
    bytes += "data";
    put(122 - 44, 4);
    bytes.append(122 - 44, '\x10');
    const path file = output_ / "in" / name;
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  };
  const path fastStereo = claiming("fast.wav", 2);
  const path fastWide = claiming("wide.wav", 130);

  struct Case {
    path input;
    std::int32_t endMs;
  };
  for (const Case& c : {Case{longWav, 60000}, Case{fastStereo, 500}, Case{fastWide, 500}}) {
    SCOPED_TRACE(c.input.filename().string());
    host_.frequencyHz = 44100;
    host_.channels = 2;
    const tests::support::HeapUse heap;
    cut(c.input, 0, c.endMs);
    EXPECT_LT(heap.peakBytes(), kCutBlockBytes + (std::int64_t{8} << 20));
  }
  EXPECT_EQ(tests::support::decodedFrames(output_ / "long.wav", 2), std::int64_t{60} * 44100);
  // What the claiming inputs gave is all their output says it holds.
  for (const char* name : {"fast.wav", "wide.wav"}) {
    const path output = output_ / name;
    if (!std::filesystem::exists(output)) continue;
    const std::string bytes = bytesOf(output);
    ASSERT_GE(bytes.size(), 44u) << name;
    const auto riffSize = static_cast<std::uint32_t>(
        static_cast<unsigned char>(bytes[4]) | static_cast<unsigned char>(bytes[5]) << 8 |
        static_cast<unsigned char>(bytes[6]) << 16 | static_cast<unsigned char>(bytes[7]) << 24);
    EXPECT_EQ(riffSize + 8u, bytes.size()) << name;
  }
}

}  // namespace
}  // namespace cutter
