#pragma once
// The output settings in the lower half of the main window: the output format and its
// parameters, the WMA profile, the tag switch with its texts and the output folder. The handlers
// keep the controls consistent with each other; the job driver reads each value from its control
// at the step that uses it, so a change made while a job serves the event loop counts at once.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include <QString>

#include "cutter/controls/GradientFrame.h"
#include "cutter/job/EngineObjects.h"
#include "cutter/job/JobSettings.h"
#include "cutter/job/OutputFormat.h"
#include "vendor/xpsuite2005/XPCheckBox.h"
#include "winport/ui/StandardControls.h"
#include "winport/ui/Window.h"

namespace cutter {

// ---- constant data ----

// Bit rates in kbit/s, as the list shows them: MP3 offers all, OGG the first 14 (down to "32").
inline constexpr std::array<const char*, 17> kMp3BitRates = {
    "320", "256", "224", "192", "160", "128", "112", "96", "80",
    "64",  "56",  "48",  "40",  "32",  "24",  "16",  "8"};
inline constexpr std::span<const char* const> kOggBitRates{kMp3BitRates.data(), 14};
inline constexpr const char* kDefaultBitRate = "128";

// The sampling frequencies a bit rate allows, and the one shown when the group is chosen.
struct FrequencyGroup {
  std::span<const char* const> bitRates;
  std::span<const char* const> frequencies;
  const char* shown;
};
// Looked through in this order.
extern const std::array<FrequencyGroup, 4> kFrequencyGroups;
// The group that lists the bit rate (compared as exact text), or nullptr.
const FrequencyGroup* frequencyGroupOf(const QString& bitRate);

// What choosing a format does to each control: show (true), hide (false) or leave (nullopt).
struct FormatLayout {
  std::optional<bool> FrameChannels;
  std::optional<bool> FrameFrequency;
  std::optional<bool> FrameBitsPerSample;
  std::optional<bool> FrameBitRate;
  std::optional<bool> CheckBoxVBR;
  std::optional<bool> List1;
  std::optional<bool> tagControls;  // the tag switch, its four labels and four boxes
};
const FormatLayout& layoutOf(OutputFormat format);

// WMA selects this entry of the profile list (counted from 0).
inline constexpr int kDefaultWmaProfileRow = 40;

// ---- the settings on the window ----

class OutputSettings final : public JobSettings {
 public:
  // Finds its controls on the main window; a missing one is a fault of the window's definition.
  OutputSettings(const winport::ui::Window& form, EngineObjects& engine);

  // --- handlers ---
  // Index 0 WAV, 1 MP3, 2 OGG, 3 WMA.
  void OptConvertTo_Click(int Index);
  void ComboBitRate_Click();
  void List1_Click();
  void CheckBoxSetAudioInformation_Click();
  // A folder chosen with "Browse...": "" changes nothing; otherwise it becomes the output folder,
  // ending in "/".
  void setChosenOutputFolder(const QString& folder);

  // --- the values a job reads, each from its control at the moment it is asked for ---
  OutputFormat Format() const override;
  std::optional<std::int32_t> FrequencyHz() const override;
  std::int32_t Channels() const override;
  std::int32_t BitsPerSample() const override;
  std::optional<std::int32_t> BitRateKbps() const override;
  bool Vbr() const override;
  std::int32_t WmaProfile() const override;  // the selected entry counted from 1; 0 when none
  bool WriteTags() const override;
  QString Title() const override { return Text1.text(); }
  QString Artist() const override { return Text2.text(); }
  QString Album() const override { return Text3.text(); }
  QString Comments() const override { return Text5.text(); }
  QString OutputFolder() const override { return txtOutputFileDir.text(); }

  // --- the controls ---
  std::array<winport::ui::OptionButton*, 4> OptConvertTo;
  winport::ui::OptionButton& opChannelsMono;  // opChannels(1)
  controls::GradientFrame& FrameChannels;
  controls::GradientFrame& FrameFrequency;
  controls::GradientFrame& FrameBitRate;
  controls::GradientFrame& FrameBitsPerSample;
  winport::ui::DropDownList& ComboFreq;
  winport::ui::DropDownList& ComboBitRate;
  winport::ui::DropDownList& ComboBitsPerSample;
  xpsuite2005::XPCheckBox& CheckBoxVBR;
  winport::ui::ListBox& List1;
  xpsuite2005::XPCheckBox& CheckBoxSetAudioInformation;
  std::array<winport::ui::Label*, 4> tagLabels;  // Label3, Label6, Label7, Label9
  winport::ui::TextBox& Text1;                   // title
  winport::ui::TextBox& Text2;                   // artist
  winport::ui::TextBox& Text3;                   // album
  winport::ui::TextBox& Text5;                   // comments
  winport::ui::TextBox& txtOutputFileDir;

 private:
  void applyLayout(const FormatLayout& layout);
  void fillBitRates(std::span<const char* const> bitRates);

  EngineObjects& engine_;
};

}  // namespace cutter
