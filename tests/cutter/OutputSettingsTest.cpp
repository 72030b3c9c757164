/*
 * Drives the output settings of a started main window as a user would, by clicking format options,
 * picking list entries and ticking switches, then checks which frames show, what the lists hold
 * and what the getters and the engine's writer report. The first two tests register the engine and
 * the rest run without it. The matrix test reuses one window, so each case starts where the
 * previous one left it.
 */
#include <string>

#include <gtest/gtest.h>

#include "LoadedForm.h"
#include "winport/ui/FileDialogs.h"

namespace cutter::test {
namespace {

// The user's choice of a bit rate from the list.
void chooseBitRate(OutputSettings& settings, const QString& bitRate) {
  // findText gives -1 for an absent entry; the fatal check then returns from this helper only,
  // leaving the combo as it was.
  const int index = settings.ComboBitRate.findText(bitRate);
  ASSERT_GE(index, 0) << bitRate.toStdString();
  settings.ComboBitRate.setCurrentIndex(index);
  // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice, so the
  // signal is raised by hand.
  emit settings.ComboBitRate.activated(index);
}

// Frequency lists per bit-rate group: MP3 at 8 gives kUpTo24000, at 32 kUpTo32000, at 128 kAll, at
// 320 kFrom24000.
const QStringList kUpTo24000 = {"8000", "11025", "12000", "16000", "22050", "24000"};
const QStringList kAll = {"8000",  "11025", "12000", "16000", "22050",
                          "24000", "32000", "44100", "48000"};
const QStringList kUpTo32000 = {"8000", "11025", "12000", "16000", "22050", "24000", "32000"};
const QStringList kFrom24000 = {"24000", "32000", "44100", "48000"};

// Which settings frames and controls are visible for a format; WMA shows only the profile list.
struct Shown {
  bool channels, frequency, bitsPerSample, bitRate, vbr, profiles;
};
constexpr Shown kWavShows{true, true, true, false, false, false};
constexpr Shown kMp3Shows{true, true, false, true, true, false};
constexpr Shown kOggShows{true, true, false, true, false, false};
constexpr Shown kWmaShows{false, false, false, false, false, true};

struct MatrixCase {
  OutputFormat format;
  const char* bitRate;  // chosen in the format itself (MP3, OGG), or in MP3 before switching
  Shown shown;
  int bitRateEntries;
  QStringList frequencies;
  const char* frequency;
};

TEST(OutputSettings, EachFormatAndBitRateGroupShowsItsControlsAndLists) {
  const MatrixCase cases[] = {
      {OutputFormat::MP3, "8", kMp3Shows, 17, kUpTo24000, "22050"},
      {OutputFormat::MP3, "128", kMp3Shows, 17, kAll, "44100"},
      {OutputFormat::MP3, "32", kMp3Shows, 17, kUpTo32000, "32000"},
      {OutputFormat::MP3, "320", kMp3Shows, 17, kFrom24000, "44100"},
      {OutputFormat::OGG, "160", kOggShows, 14, kAll, "44100"},
      {OutputFormat::OGG, "56", kOggShows, 14, kUpTo32000, "32000"},
      {OutputFormat::OGG, "192", kOggShows, 14, kFrom24000, "44100"},
      // WAV keeps the frequencies of the last MP3 bit rate.
      {OutputFormat::WAV, "16", kWavShows, 17, kUpTo24000, "22050"},
      {OutputFormat::WAV, "64", kWavShows, 17, kAll, "44100"},
      {OutputFormat::WAV, "40", kWavShows, 17, kUpTo32000, "32000"},
      {OutputFormat::WAV, "320", kWavShows, 17, kFrom24000, "44100"},
      {OutputFormat::WMA, "24", kWmaShows, 17, kUpTo24000, "22050"},
      {OutputFormat::WMA, "256", kWmaShows, 17, kFrom24000, "44100"},
  };
  LoadedForm form(Engine::Registered);
  OutputSettings& settings = form->settings();
  for (const MatrixCase& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.format)) + " at " + c.bitRate);
    // WAV and WMA have no bit-rate list of their own, so their rate is picked under MP3 (option 1)
    // before switching; WAV at 16 thus shows kUpTo24000 with 22050.
    const bool ownBitRates = c.format == OutputFormat::MP3 || c.format == OutputFormat::OGG;
    const auto formatIndex = static_cast<std::size_t>(c.format);
    settings.OptConvertTo[ownBitRates ? formatIndex : 1]->click();
    // Expected on every case, so a format click brings the rate back to 128 even after the last
    // case chose another.
    EXPECT_EQ(settings.ComboBitRate.currentText(), "128");
    chooseBitRate(settings, QString::fromLatin1(c.bitRate));
    if (!ownBitRates) settings.OptConvertTo[formatIndex]->click();

    EXPECT_EQ(settings.Format(), c.format);
    EXPECT_EQ(!settings.FrameChannels.isHidden(), c.shown.channels);
    EXPECT_EQ(!settings.FrameFrequency.isHidden(), c.shown.frequency);
    EXPECT_EQ(!settings.FrameBitsPerSample.isHidden(), c.shown.bitsPerSample);
    EXPECT_EQ(!settings.FrameBitRate.isHidden(), c.shown.bitRate);
    EXPECT_EQ(!settings.CheckBoxVBR.isHidden(), c.shown.vbr);
    EXPECT_EQ(!settings.List1.isHidden(), c.shown.profiles);
    EXPECT_FALSE(settings.CheckBoxSetAudioInformation.isHidden());
    EXPECT_EQ(settings.ComboBitRate.count(), c.bitRateEntries);
    EXPECT_EQ(settings.ComboBitRate.currentText(), c.bitRate);
    EXPECT_EQ(itemsOf(settings.ComboFreq), c.frequencies);
    EXPECT_EQ(settings.ComboFreq.currentText(), c.frequency);
  }
}

TEST(OutputSettings, WmaSelectsProfile41AndTheUserMayChooseAnother) {
  LoadedForm form(Engine::Registered);
  OutputSettings& settings = form->settings();
  form->showModeless();
  settings.OptConvertTo[3]->click();
  EXPECT_TRUE(form->grab().save(QStringLiteral(BRENLOW_TEST_BINARY_DIR "/Form1_wma.png")));
  EXPECT_EQ(settings.WmaProfile(), 41);
  // Profile 41 is row 40 counting from zero; the writer's format name must equal that entry's
  // text.
  EXPECT_EQ(writerFormat(*form), settings.List1.item(40)->text().toStdString());

  settings.List1.setCurrentRow(9);  // as a click on the tenth entry selects it
  // WmaProfile counts rows from one, so row 9 reads as 10, and the writer follows the new choice.
  EXPECT_EQ(settings.WmaProfile(), 10);
  EXPECT_EQ(writerFormat(*form), settings.List1.item(9)->text().toStdString());
}

TEST(OutputSettings, WmaWithoutProfilesSelectsNothing) {
  LoadedForm form(Engine::Missing);
  OutputSettings& settings = form->settings();
  settings.OptConvertTo[3]->click();
  // Without the engine the list still shows but has nothing to select, so the profile reads 0
  // while the format is WMA.
  EXPECT_FALSE(settings.List1.isHidden());
  EXPECT_EQ(settings.WmaProfile(), 0);
  EXPECT_EQ(settings.Format(), OutputFormat::WMA);
}

TEST(OutputSettings, OggHidesTheVbrSwitchButKeepsItsValue) {
  LoadedForm form(Engine::Missing);
  OutputSettings& settings = form->settings();
  // Set before OGG hides the switch; its value must survive both the hiding and MP3 showing it
  // again.
  settings.CheckBoxVBR.setValue(1);
  settings.OptConvertTo[2]->click();
  EXPECT_TRUE(settings.CheckBoxVBR.isHidden());
  EXPECT_TRUE(settings.Vbr());
  settings.OptConvertTo[1]->click();
  EXPECT_FALSE(settings.CheckBoxVBR.isHidden());
  EXPECT_TRUE(settings.Vbr());
}

TEST(OutputSettings, TheTagSwitchEnablesTheFourBoxesOnly) {
  LoadedForm form(Engine::Missing);
  OutputSettings& settings = form->settings();
  const auto boxesEnabled = [&] {
    return settings.Text1.isEnabled() && settings.Text2.isEnabled() && settings.Text3.isEnabled() &&
           settings.Text5.isEnabled();
  };
  settings.CheckBoxSetAudioInformation.setValue(1);
  // The boxes and labels follow the emitted Click, standing for the user's click after the value
  // changes.
  emit settings.CheckBoxSetAudioInformation.Click();
  EXPECT_TRUE(boxesEnabled());
  EXPECT_TRUE(settings.WriteTags());
  for (const winport::ui::Label* label : settings.tagLabels) EXPECT_TRUE(label->isEnabled());

  settings.CheckBoxSetAudioInformation.setValue(0);
  emit settings.CheckBoxSetAudioInformation.Click();
  EXPECT_FALSE(settings.Text1.isEnabled() || settings.Text2.isEnabled() ||
               settings.Text3.isEnabled() || settings.Text5.isEnabled());
  EXPECT_FALSE(settings.WriteTags());
}

TEST(OutputSettings, BrowseSetsTheOutputFolderEndingInOneSlash) {
  // A folder lacking a trailing slash gains one and keeps one it has; the cancel case relies on
  // the first case's folder, since all run on one window.
  const struct {
    const char* chosen;  // nullptr: the picker is cancelled
    const char* shown;
  } cases[] = {{"/home/user/cuts", "/home/user/cuts/"},
               {nullptr, "/home/user/cuts/"},
               {"/home/user/other/", "/home/user/other/"},
               {"/", "/"}};
  LoadedForm form(Engine::Missing);
  for (const auto& c : cases) {
    const winport::ui::ScopedDialogAnswers answer(
        {c.chosen == nullptr ? QStringList{} : QStringList{QString::fromUtf8(c.chosen)}});
    emit form->StyleButton5.Click();
    // No answer left shows the button opened the picker, also when it was cancelled.
    EXPECT_EQ(answer.remaining(), 0u);
    EXPECT_EQ(form->settings().OutputFolder(), c.shown) << (c.chosen ? c.chosen : "cancelled");
  }
}

}  // namespace
}  // namespace cutter::test
