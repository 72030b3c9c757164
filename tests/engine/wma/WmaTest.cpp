/*
 * Exercises WMA output through a library loaded from a folder. It checks the profile table's
 * count, order and names, a round trip for every profile, rate and channel conversion, tags read
 * and written through the library, and where audio lands in time. Every test loads the library
 * through loadLibrary and stops if it is absent. Formats come from wmaOutputFormat by profile
 * number, and writers come from createWriter with the library passed in. Decoded lengths may
 * exceed the written length by less than one codec frame, and a writer dropped without close must
 * leave the folder empty.
 */
#include <algorithm>
#include <cstdlib>
#include <set>

#include <gtest/gtest.h>

#include "engine/write/AudioWriter.h"
#include "engine/write/WmaLibrary.h"
#include "tests/support/AudioFixtures.h"
#include "tests/support/AudioProbes.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

using tests::support::TemporaryFolder;

// On failure the loader's error text is reported and null is returned, so each test stops at its
// own ASSERT_NE.
std::shared_ptr<WmaLibrary> loadLibrary() {
  std::string error;
  auto library = WmaLibrary::load(ENGINEWMA_FOLDER, &error);
  EXPECT_NE(library, nullptr) << error;
  return library;
}

TEST(WmaProfiles, FortySevenProfilesFromLowToHighWithNumber41AsTheUsualChoice) {
  const auto library = loadLibrary();
  ASSERT_NE(library, nullptr);
  // Profile numbers run from 1 to 47, so 0 and 48 are out of range on either side.
  ASSERT_EQ(library->profileCount(), 47);
  EXPECT_FALSE(library->profile(0));
  EXPECT_FALSE(library->profile(48));

  const OutputFormat usual = wmaOutputFormat(*library, 41);
  EXPECT_EQ(formatString(usual), "WMA 128 kbps, 44 kHz, stereo");

  std::set<std::string> names;
  int previousKbps = 0;
  // Bit rates must never fall as the number rises, and each formatted name must be new to the set,
  // so no two profiles read alike.
  for (int number = 1; number <= 47; ++number) {
    const OutputFormat format = wmaOutputFormat(*library, number);
    ASSERT_EQ(format.kind, OutputKind::Wma);
    EXPECT_GE(format.kbps, previousKbps) << number;
    EXPECT_GE(format.kbps, 24) << number;
    EXPECT_LE(format.sampleRate, 48000) << number;
    EXPECT_TRUE(format.channels == 1 || format.channels == 2) << number;
    EXPECT_TRUE(names.insert(formatString(format)).second) << formatString(format);
    previousKbps = format.kbps;
  }
  // The top two profiles must differ strictly, not merely tie.
  EXPECT_GT(wmaOutputFormat(*library, 47).kbps, wmaOutputFormat(*library, 46).kbps);
  // A number past the table gives a format of kind None.
  EXPECT_EQ(wmaOutputFormat(*library, 48).kind, OutputKind::None);
}

TEST(WmaProfiles, EveryProfileEncodesAndDecodesAtItsRateChannelsAndBitRate) {
  const auto library = loadLibrary();
  ASSERT_NE(library, nullptr);
  TemporaryFolder folder;
  for (int number = 1; number <= library->profileCount(); ++number) {
    const OutputFormat format = wmaOutputFormat(*library, number);
    const ArrayFormat array{format.sampleRate, format.channels};
    // The length is a quarter second plus 77 frames, so it is not a whole number of codec frames;
    // at 44100 Hz that is 11025 + 77 = 11102 frames.
    const std::int64_t frames = format.sampleRate / 4 + 77;
    const auto samples = tests::support::sine(frames, array.channels, array.sampleRate);
    const auto target = folder / ("p" + std::to_string(number) + ".wma");
    WriteFailure failure;
    auto writer = createWriter(target, format, array, library, &failure);
    ASSERT_NE(writer, nullptr) << number << ": " << failure.reason;
    ASSERT_TRUE(writer->write(samples.data(), frames)) << number;
    ASSERT_TRUE(writer->close()) << number;

    const tests::support::StreamInfo info = tests::support::probeStream(target);
    EXPECT_EQ(info.codec, "wmav2") << number;
    EXPECT_EQ(info.sampleRate, format.sampleRate) << number;
    EXPECT_EQ(info.channels, format.channels) << number;
    // ffprobe reports bits per second, hence the factor of 1000.
    EXPECT_EQ(info.bitRate, format.kbps * 1000) << number;
    // The last partial codec frame is padded, never dropped: less than one frame (2048) more.
    EXPECT_GE(info.decodedFrames, frames) << number;
    EXPECT_LT(info.decodedFrames, frames + 2048) << number;
  }
}

TEST(WmaWriter, ConvertsTheArrayFormatAndCarriesTags) {
  const auto library = loadLibrary();
  ASSERT_NE(library, nullptr);
  TemporaryFolder folder;
  const auto target = folder / "cut.wma";
  const auto samples = tests::support::sine(48000, 1, 48000);
  // The array is 48 kHz mono while profile 41 is 44 kHz stereo, so the writer must convert both.
  // One second of input should decode to about 44100 frames, within one codec frame.
  auto writer = createWriter(target, wmaOutputFormat(*library, 41), {48000, 1}, library);
  ASSERT_NE(writer, nullptr);
  ASSERT_TRUE(writer->write(samples.data(), 48000));
  ASSERT_TRUE(writer->close());
  EXPECT_NEAR(static_cast<double>(tests::support::decodedFrames(target, 2)), 44100.0, 2048.0);

  const TagFields tags{"T", "A", "B", "C"};
  // A newly written file has no tags and reads back as empty fields.
  EXPECT_EQ(library->readTags(target), TagFields{});
  ASSERT_TRUE(library->writeTags(target, tags));
  EXPECT_EQ(library->readTags(target), tags);
  // A missing file gives a false result rather than empty fields.
  EXPECT_FALSE(library->readTags(folder / "missing.wma"));
}

// Decoders give whole codec frames (2048 at 44.1 kHz): the output holds every frame written and
// less than one codec frame of padding, for lengths around and far from a frame's end.
TEST(WmaWriter, DecodesToTheFramesWrittenAndLessThanOneCodecFrameMore) {
  const auto library = loadLibrary();
  ASSERT_NE(library, nullptr);
  TemporaryFolder folder;
  // The lengths sit just below, at and just above one codec frame of 2048, at two frames, and far
  // past them, including 88200, which is two seconds.
  for (const std::int64_t frames : {1, 2047, 2048, 2049, 4096, 88200, 100000}) {
    const auto samples = tests::support::sine(frames, 2, 44100);
    const auto target = folder / ("cut" + std::to_string(frames) + ".wma");
    auto writer = createWriter(target, wmaOutputFormat(*library, 41), {44100, 2}, library);
    ASSERT_NE(writer, nullptr);
    ASSERT_TRUE(writer->write(samples.data(), frames));
    ASSERT_TRUE(writer->close());
    const std::int64_t decoded = tests::support::decodedFrames(target, 2);
    EXPECT_GE(decoded, frames) << frames;
    EXPECT_LT(decoded, frames + 2048) << frames;
  }
}

// The encoder's first frame only primes its transform and decoders drop it; the audio must still
// start where it was written instead of one codec frame early.
TEST(WmaWriter, KeepsTheAudioInItsPlace) {
  const auto library = loadLibrary();
  ASSERT_NE(library, nullptr);
  TemporaryFolder folder;
  // The signal is silence with a 200-frame burst at frame 10000 of 20000. The first decoded sample
  // above 4000 in magnitude marks where the burst arrived.
  constexpr std::int64_t kBurstStart = 10000;
  std::vector<std::int16_t> samples(2 * 20000, 0);
  // The samples are interleaved stereo, so frame positions are doubled to get sample positions.
  std::fill(samples.begin() + 2 * kBurstStart, samples.begin() + 2 * (kBurstStart + 200), 16000);
  auto writer =
      createWriter(folder / "burst.wma", wmaOutputFormat(*library, 41), {44100, 2}, library);
  ASSERT_NE(writer, nullptr);
  ASSERT_TRUE(writer->write(samples.data(), 20000));
  ASSERT_TRUE(writer->close());
  const std::vector<std::int16_t> decoded = tests::support::decode(folder / "burst.wma");
  const auto loud = std::find_if(decoded.begin(), decoded.end(),
                                 [](std::int16_t sample) { return std::abs(sample) > 4000; });
  ASSERT_NE(loud, decoded.end());
  // The sample index is halved back to a frame. The 16-frame tolerance allows small codec spread,
  // but not a shift of a whole 2048-frame codec frame.
  EXPECT_NEAR(static_cast<double>((loud - decoded.begin()) / 2), kBurstStart, 16.0);
}

TEST(WmaWriter, AnUnclosedOutputLeavesNothingBehind) {
  const auto library = loadLibrary();
  ASSERT_NE(library, nullptr);
  TemporaryFolder folder;
  const auto samples = tests::support::sine(10000, 2, 44100);
  {
    auto writer =
        createWriter(folder / "cut.wma", wmaOutputFormat(*library, 41), {44100, 2}, library);
    ASSERT_NE(writer, nullptr);
    // The writer goes out of scope without close, which must discard everything it wrote.
    ASSERT_TRUE(writer->write(samples.data(), 10000));
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST(WmaLibraryLoading, FailsWithAReasonWhenTheLibraryIsMissing) {
  TemporaryFolder folder;
  std::string error;
  // An empty folder holds no library, so load must return null and fill in the error text.
  EXPECT_EQ(WmaLibrary::load(folder.path(), &error), nullptr);
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace engine
