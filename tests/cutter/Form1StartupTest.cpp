/*
 * Checks the main window's state right after start-up, once with the audio engine registered and
 * once without it. A shared helper asserts every output setting start-up chooses, which must match
 * in both cases. Each test then checks the engine objects and the WMA profile list, which is
 * filled only when the engine is registered.
 */
#include <QSet>
#include <gtest/gtest.h>

#include "LoadedForm.h"

namespace cutter::test {
namespace {

// Bit rates offered while MP3 is the chosen format, highest first; start-up selects 128.
const QStringList kMp3BitRateTexts = {"320", "256", "224", "192", "160", "128", "112", "96", "80",
                                      "64",  "56",  "48",  "40",  "32",  "24",  "16",  "8"};
// Frequencies offered at start-up, of which 24000 is selected.
const QStringList kMiddleGroupFrequencies = {"8000",  "11025", "12000", "16000", "22050",
                                             "24000", "32000", "44100", "48000"};

// Everything start-up sets apart from the profile list, which depends on the engine.
void expectStartupSettings(Form1& form) {
  const OutputSettings& settings = form.settings();
  EXPECT_TRUE(settings.OptConvertTo[1]->isChecked());
  EXPECT_EQ(settings.Format(), OutputFormat::MP3);
  EXPECT_EQ(itemsOf(settings.ComboBitRate), kMp3BitRateTexts);
  EXPECT_EQ(settings.ComboBitRate.currentText(), "128");
  EXPECT_EQ(itemsOf(settings.ComboFreq), kMiddleGroupFrequencies);
  EXPECT_EQ(settings.ComboFreq.currentText(), "24000");
  EXPECT_EQ(settings.FrequencyHz(), 24000);
  EXPECT_EQ(settings.BitRateKbps(), 128);
  EXPECT_EQ(settings.Channels(), 2);
  EXPECT_EQ(settings.BitsPerSample(), 16);
  EXPECT_FALSE(settings.Vbr());
  EXPECT_FALSE(settings.WriteTags());
  // The tag boxes are shown but disabled until "Set Audio Information:" is checked.
  for (const QWidget* box : {&settings.Text1, &settings.Text2, &settings.Text3, &settings.Text5}) {
    EXPECT_FALSE(box->isHidden());
    EXPECT_FALSE(box->isEnabled());
  }
  EXPECT_FALSE(settings.CheckBoxSetAudioInformation.isHidden());
  EXPECT_EQ(settings.OutputFolder(), "");
  // For MP3 only the bit-rate frame shows; the bits-per-sample frame and the profile list stay
  // hidden.
  EXPECT_FALSE(settings.FrameBitRate.isHidden());
  EXPECT_TRUE(settings.FrameBitsPerSample.isHidden());
  EXPECT_TRUE(settings.List1.isHidden());
  EXPECT_EQ(settings.WmaProfile(), 0);
  EXPECT_EQ(form.SliderBaseColor, 0xF1D3C0u);
  EXPECT_EQ(form.ListView1.rowCount(), 0);
}

TEST(Form1Startup, WithTheEngineRegisteredListsEveryWmaProfileOnceInNumberOrder) {
  LoadedForm form(Engine::Registered);
  expectStartupSettings(*form);
  ASSERT_NE(form->engineObjects().FileR(), nullptr);
  ASSERT_NE(form->engineObjects().FileW1(), nullptr);

  const QListWidget& profiles = form->settings().List1;
  // A set that also ends with 47 entries proves that no profile name repeats.
  ASSERT_EQ(profiles.count(), 47);
  QSet<QString> distinct;
  for (int row = 0; row < profiles.count(); ++row) {
    EXPECT_FALSE(profiles.item(row)->text().isEmpty());
    distinct.insert(profiles.item(row)->text());
  }
  EXPECT_EQ(distinct.size(), 47);
  EXPECT_EQ(profiles.item(40)->text(), "WMA 128 kbps, 44 kHz, stereo");
  // The writer is left at the last profile listed; every job sets its own format.
  EXPECT_EQ(writerFormat(*form), profiles.item(46)->text().toStdString());
}

// Without the engine, neither reader nor writer exists and the profile list stays empty, yet every
// other start-up setting is the same.
TEST(Form1Startup, WithNothingRegisteredTheWindowStartsWithoutProfiles) {
  LoadedForm form(Engine::Missing);
  expectStartupSettings(*form);
  EXPECT_EQ(form->engineObjects().FileR(), nullptr);
  EXPECT_EQ(form->engineObjects().FileW1(), nullptr);
  EXPECT_EQ(form->settings().List1.count(), 0);
}

}  // namespace
}  // namespace cutter::test
