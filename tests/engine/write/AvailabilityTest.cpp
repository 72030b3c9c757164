/*
 * Checks isMpegFormatAvailable against the layer III sample rate and bit rate tables of MPEG-1,
 * MPEG-2 and MPEG-2.5. It checks isOggVorbisFormatAvailable against chosen good and bad settings.
 * Each check is then held against createWriter. Every MPEG choice reported available must write
 * and close at both constant and variable rate. For Ogg, a writer must be created exactly when the
 * check reports the choice available, and at least one choice must be available.
 */
#include <gtest/gtest.h>

#include "engine/write/AudioWriter.h"
#include "tests/support/AudioFixtures.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

struct MpegCase {
  int hertz;
  int kbps;
  int channels;
  bool available;
};

TEST(MpegAvailability, FollowsTheLayerThreeTablesOfEachMpegVersion) {
  // MPEG-1 uses 32, 44.1 and 48 kHz. MPEG-2 uses half of each and MPEG-2.5 a quarter, and each
  // version has its own bit rate table, so a bit rate is valid only together with its sample rate.
  const MpegCase cases[] = {
      // MPEG-1 rates
      {44100, 128, 2, true},
      {48000, 320, 1, true},
      {32000, 32, 2, true},
      {44100, 144, 2, false},  // an MPEG-2 bit rate only
      {44100, 24, 2, false},
      {32000, 8, 1, false},
      {48000, 384, 2, false},
      // MPEG-2 rates
      {22050, 144, 2, true},
      {24000, 8, 1, true},
      {16000, 160, 2, true},
      {22050, 192, 2, false},  // above MPEG-2's table
      {16000, 320, 2, false},
      // MPEG-2.5 rates
      {8000, 64, 1, true},
      {11025, 8, 2, true},
      {12000, 56, 2, true},
      {8000, 80, 2, false},  // above MPEG-2.5's table
      {12000, 144, 1, false},
      // neither rate, bit rate nor channel count of any table
      {96000, 128, 2, false},
      {44000, 128, 2, false},
      {0, 128, 2, false},
      {44100, 127, 2, false},
      {44100, 0, 2, false},
      {44100, -128, 2, false},
      {44100, 128, 0, false},
      {44100, 128, 3, false},
      {44100, 128, -1, false},
  };

  // Values near a table entry, such as 127 kbps or 44000 Hz, must be refused as firmly as zero and
  // negative values.
  for (const MpegCase& c : cases) {
    EXPECT_EQ(isMpegFormatAvailable(c.hertz, c.kbps, c.channels), c.available)
        << c.hertz << " Hz, " << c.kbps << " kbit/s, " << c.channels << " channels";
  }
}

TEST(MpegAvailability, CountsEveryLegalCombinationOfTheCuttersChoices) {
  const int rates[] = {8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000};
  int available = 0;
  for (const int hertz : rates) {
    // Every whole bit rate from 0 to 400 is tried at each of the nine rates, in stereo only.
    for (int kbps = 0; kbps <= 400; ++kbps) {
      available += isMpegFormatAvailable(hertz, kbps, 2) ? 1 : 0;
    }
  }
  // 14 bit rates at each MPEG-1 and MPEG-2 rate, 8 at each MPEG-2.5 rate.
  EXPECT_EQ(available, 3 * 14 + 3 * 14 + 3 * 8);
}

// Whatever the check reports available is written and completed, constant and variable rate
// alike: the smallest frames of each MPEG version are too small to carry LAME's tag frame.
TEST(MpegAvailability, EveryAvailableChoiceIsWrittenToTheEnd) {
  tests::support::TemporaryFolder folder;
  const int rates[] = {8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000};
  const auto target = folder / "out.mp3";
  for (const int hertz : rates) {
    for (const int channels : {1, 2}) {
      // A quarter second of tone per rate and channel count is reused for every bit rate and both
      // kinds.
      const std::vector<std::int16_t> samples = tests::support::sine(hertz / 4, channels, hertz);
      // Steps of 8 reach every entry of all three tables, since every layer III bit rate is a
      // multiple of 8.
      for (int kbps = 8; kbps <= 320; kbps += 8) {
        if (!isMpegFormatAvailable(hertz, kbps, channels)) continue;
        for (const OutputKind kind : {OutputKind::Mp3Cbr, OutputKind::Mp3Vbr}) {
          const OutputFormat format{.kind = kind,
                                    .sampleRate = hertz,
                                    .channels = channels,
                                    .kbps = kbps,
                                    .vbrMaxKbps = kbps};
          SCOPED_TRACE(formatString(format));
          // The same target is reused, so the previous output is removed first; only then does
          // exists show that this write completed.
          std::filesystem::remove(target);
          auto writer = createWriter(target, format, {hertz, channels}, nullptr);
          ASSERT_TRUE(writer);
          EXPECT_TRUE(writer->write(samples.data(), hertz / 4));
          EXPECT_TRUE(writer->close());
          EXPECT_TRUE(std::filesystem::exists(target));
        }
      }
    }
  }
}

struct OggCase {
  int hertz;
  int channels;
  int kbps;
  bool available;
};

TEST(OggVorbisAvailability, AcceptsWhatLibvorbisManagesAndRefusesTheRest) {
  // Besides nonsense values, a bit rate too high for its sample rate, such as 320 kbps at 8 kHz
  // stereo, must be refused.
  const OggCase cases[] = {
      {44100, 2, 128, true},     {48000, 1, 64, true},  {22050, 2, 64, true},
      {44100, 2, 0, false},      {44100, 2, -1, false}, {44100, 0, 128, false},
      {44100, 3, 128, false},    {0, 2, 128, false},    {8000, 2, 320, false},
      {44100, 2, 100000, false},
  };
  for (const OggCase& c : cases) {
    EXPECT_EQ(isOggVorbisFormatAvailable(c.hertz, c.channels, c.kbps), c.available)
        << c.hertz << " Hz, " << c.channels << " channels, " << c.kbps << " kbit/s";
  }
}

// Whatever the check reports available must encode, and what it refuses must not be written.
TEST(OggVorbisAvailability, AgreesWithTheWriterOnEveryChoiceTheCutterOffers) {
  tests::support::TemporaryFolder folder;
  const int rates[] = {8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000};
  const int bitRates[] = {32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
  int availableCount = 0;
  for (const int hertz : rates) {
    for (const int channels : {1, 2}) {
      // Five hundredths of a second per case keeps the sweep short: 9 rates × 2 channel counts ×
      // 14 bit rates gives 252 cases.
      const std::vector<std::int16_t> samples = tests::support::sine(hertz / 20, channels, hertz);
      for (const int kbps : bitRates) {
        const bool available = isOggVorbisFormatAvailable(hertz, channels, kbps);
        availableCount += available ? 1 : 0;
        OutputFormat format;
        format.kind = OutputKind::Ogg;
        format.sampleRate = hertz;
        format.channels = channels;
        format.kbps = kbps;
        const auto target = folder / "out.ogg";
        auto writer = createWriter(target, format, {hertz, channels}, nullptr);
        // The writer must exist exactly when the check reports the choice available; any mismatch
        // stops the test.
        ASSERT_EQ(writer != nullptr, available) << formatString(format);
        if (!writer) continue;
        EXPECT_TRUE(writer->write(samples.data(), hertz / 20));
        EXPECT_TRUE(writer->close()) << formatString(format);
      }
    }
  }
  // This rejects a check that refuses everything, which would otherwise pass the agreement loop
  // trivially.
  EXPECT_GT(availableCount, 0);
}

}  // namespace
}  // namespace engine
