/*
 * Holds the format-dependent tables and the handlers that keep the output controls consistent,
 * plus the getters a job calls. Choosing a format first applies that format's layout of shown and
 * hidden controls. MP3 and OGG then refill the bit-rate list, which in turn refills the frequency
 * list through ComboBitRate_Click. WMA selects the default profile and passes it to the engine's
 * writer. Every getter reads its control when called and caches nothing.
 */
#include "cutter/OutputSettings.h"

#include <algorithm>
#include <cmath>

#include <QSignalBlocker>

#include "cutter/job/Steps.h"

namespace cutter {
namespace {

// The four groups together hold all 17 entries of kMp3BitRates exactly once, so every rate the
// bit-rate list can show has a group; OGG's list ends at "32", so the low group is reached only by
// MP3.
constexpr std::array<const char*, 3> kLowBitRates = {"24", "16", "8"};
constexpr std::array<const char*, 6> kMiddleBitRates = {"160", "128", "112", "96", "80", "64"};
constexpr std::array<const char*, 4> kLowerMiddleBitRates = {"56", "48", "40", "32"};
constexpr std::array<const char*, 4> kHighBitRates = {"320", "256", "224", "192"};

// Kept in ascending order, because the spans below are prefixes or a suffix of this array.
constexpr std::array<const char*, 9> kAllFrequencies = {"8000",  "11025", "12000", "16000", "22050",
                                                        "24000", "32000", "44100", "48000"};
// The low rates stop at 24000, the lower middle ones at 32000; the high ones start at 24000.
constexpr std::span<const char* const> kFrequenciesUpTo24000{kAllFrequencies.data(), 6};
// Indexes 0 to 6: 8000 to 32000.
constexpr std::span<const char* const> kFrequenciesUpTo32000{kAllFrequencies.data(), 7};
// Indexes 5 to 8: 24000, 32000, 44100 and 48000.
constexpr std::span<const char* const> kFrequenciesFrom24000{kAllFrequencies.data() + 5, 4};

// The texts are plain ASCII digits, so Latin-1 conversion is enough.
QStringList textsOf(std::span<const char* const> texts) {
  QStringList list;
  for (const char* text : texts) list << QString::fromLatin1(text);
  return list;
}

// The control array OptConvertTo, one option per output format in OutputFormat's order.
std::array<winport::ui::OptionButton*, 4> formatOptions(const winport::ui::Window& form) {
  // Control array index i becomes OutputFormat value i, which is the order Format() relies on when
  // it maps the checked option back to a format.
  std::array<winport::ui::OptionButton*, 4> options{};
  for (std::size_t index = 0; index < options.size(); ++index)
    options[index] = &form.requireControl<winport::ui::OptionButton>(QStringLiteral("OptConvertTo"),
                                                                     static_cast<int>(index));
  return options;
}

}  // namespace

// Each group's shown text is one of its own frequencies, so setCurrentText always finds it; for
// example "128" is in the middle group, which offers all nine frequencies and shows 44100.
const std::array<FrequencyGroup, 4> kFrequencyGroups = {{
    {kLowBitRates, kFrequenciesUpTo24000, "22050"},
    {kMiddleBitRates, kAllFrequencies, "44100"},
    {kLowerMiddleBitRates, kFrequenciesUpTo32000, "32000"},
    {kHighBitRates, kFrequenciesFrom24000, "44100"},
}};

const FrequencyGroup* frequencyGroupOf(const QString& bitRate) {
  // Returns the first group that matches, by exact text only, so "128.0" or an empty text matches
  // no group.
  for (const FrequencyGroup& group : kFrequencyGroups)
    if (std::any_of(group.bitRates.begin(), group.bitRates.end(),
                    [&](const char* listed) { return bitRate == QLatin1String(listed); }))
      return &group;
  return nullptr;
}

const FormatLayout& layoutOf(OutputFormat format) {
  // The bits-per-sample and bit-rate frames share one place and the profile list covers all four
  // frames, so each format shows one arrangement. The tag controls are shown by MP3 only and left
  // as they are by the others, so once shown they stay.
  static const std::array<FormatLayout, 4> layouts = {{
      {true, true, true, false, false, false, std::nullopt},   // WAV
      {true, true, false, true, true, false, true},            // MP3
      {true, true, false, true, false, false, std::nullopt},   // OGG
      {false, false, false, false, false, true, std::nullopt}  // WMA
  }};
  // at() throws std::out_of_range for a value outside 0 to 3 rather than reading past the table.
  return layouts.at(static_cast<std::size_t>(format));
}

// Each control is looked up once, by name, here; the reference members stay bound to those
// controls for the object's lifetime.
OutputSettings::OutputSettings(const winport::ui::Window& form, EngineObjects& engine)
    : OptConvertTo(formatOptions(form)),
      opChannelsMono(
          form.requireControl<winport::ui::OptionButton>(QStringLiteral("opChannels"), 1)),
      FrameChannels(form.requireControl<controls::GradientFrame>(QStringLiteral("FrameChannels"))),
      FrameFrequency(
          form.requireControl<controls::GradientFrame>(QStringLiteral("FrameFrequency"))),
      FrameBitRate(form.requireControl<controls::GradientFrame>(QStringLiteral("FrameBitRate"))),
      FrameBitsPerSample(
          form.requireControl<controls::GradientFrame>(QStringLiteral("FrameBitsPerSample"))),
      ComboFreq(form.requireControl<winport::ui::DropDownList>(QStringLiteral("ComboFreq"))),
      ComboBitRate(form.requireControl<winport::ui::DropDownList>(QStringLiteral("ComboBitRate"))),
      ComboBitsPerSample(
          form.requireControl<winport::ui::DropDownList>(QStringLiteral("ComboBitsPerSample"))),
      CheckBoxVBR(form.requireControl<xpsuite2005::XPCheckBox>(QStringLiteral("CheckBoxVBR"))),
      List1(form.requireControl<winport::ui::ListBox>(QStringLiteral("List1"))),
      CheckBoxSetAudioInformation(form.requireControl<xpsuite2005::XPCheckBox>(
          QStringLiteral("CheckBoxSetAudioInformation"))),
      tagLabels{&form.requireControl<winport::ui::Label>(QStringLiteral("Label3")),
                &form.requireControl<winport::ui::Label>(QStringLiteral("Label6")),
                &form.requireControl<winport::ui::Label>(QStringLiteral("Label7")),
                &form.requireControl<winport::ui::Label>(QStringLiteral("Label9"))},
      Text1(form.requireControl<winport::ui::TextBox>(QStringLiteral("Text1"))),
      Text2(form.requireControl<winport::ui::TextBox>(QStringLiteral("Text2"))),
      Text3(form.requireControl<winport::ui::TextBox>(QStringLiteral("Text3"))),
      Text5(form.requireControl<winport::ui::TextBox>(QStringLiteral("Text5"))),
      txtOutputFileDir(
          form.requireControl<winport::ui::TextBox>(QStringLiteral("txtOutputFileDir"))),
      engine_(engine) {}

// ---- handlers ----

void OutputSettings::OptConvertTo_Click(int Index) {
  // The index is not range-checked here; an out-of-range value throws in layoutOf before the
  // switch is reached.
  const auto format = static_cast<OutputFormat>(Index);
  applyLayout(layoutOf(format));
  switch (format) {
    case OutputFormat::MP3:
      // Resets the selection to the default rate "128" and refills the frequencies for it.
      fillBitRates(kMp3BitRates);
      break;
    case OutputFormat::OGG:
      fillBitRates(kOggBitRates);
      break;
    case OutputFormat::WMA:
      // With fewer profiles than that (no engine) nothing is selected and the writer is left.
      if (List1.count() > kDefaultWmaProfileRow) {
        // Blocks List1's signals while the row changes, so the profile is applied only once, by
        // the direct List1_Click call below.
        const QSignalBlocker quiet(List1);
        List1.setCurrentRow(kDefaultWmaProfileRow);
        List1_Click();
      }
      break;
    case OutputFormat::WAV:
      // Only the layout changes; the combo lists keep whatever they last held.
      break;
  }
}

void OutputSettings::ComboBitRate_Click() {
  const FrequencyGroup* group = frequencyGroupOf(ComboBitRate.currentText());
  // With no group, such as for an empty or unlisted text, the frequency list is left unchanged.
  if (group == nullptr) return;
  ComboFreq.clear();
  // For example, "24" gives the six frequencies up to 24000 with 22050 shown, and "96" gives all
  // nine with 44100 shown.
  ComboFreq.addItems(textsOf(group->frequencies));
  ComboFreq.setCurrentText(QString::fromLatin1(group->shown));
}

void OutputSettings::List1_Click() {
  // Without a selected profile there is nothing to set; a profile the engine refuses is its own
  // failure and ends only this handler.
  const std::int32_t profile = WmaProfile();
  if (profile == 0) return;
  runStep([&] { succeed(existing(engine_.FileW1()).SetFormatWMA(profile)); });
}

void OutputSettings::CheckBoxSetAudioInformation_Click() {
  // Any nonzero value enables the boxes, while WriteTags counts only the value 1 as on.
  const bool on = CheckBoxSetAudioInformation.Value() != 0;
  for (winport::ui::TextBox* box : {&Text1, &Text2, &Text3, &Text5}) box->setEnabled(on);
}

void OutputSettings::setChosenOutputFolder(const QString& folder) {
  if (folder.isEmpty()) return;
  // Only '/' is tested, so "C:/out" becomes "C:/out/" and "C:/out/" stays as it is.
  txtOutputFileDir.setText(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

void OutputSettings::applyLayout(const FormatLayout& layout) {
  // A nullopt entry leaves the control's visibility as it was.
  const auto apply = [](QWidget& control, std::optional<bool> shown) {
    if (shown) control.setVisible(*shown);
  };
  apply(FrameChannels, layout.FrameChannels);
  apply(FrameFrequency, layout.FrameFrequency);
  apply(FrameBitsPerSample, layout.FrameBitsPerSample);
  apply(FrameBitRate, layout.FrameBitRate);
  apply(CheckBoxVBR, layout.CheckBoxVBR);
  apply(List1, layout.List1);
  // These nine controls share the single tagControls entry.
  for (QWidget* control :
       std::initializer_list<QWidget*>{&CheckBoxSetAudioInformation, tagLabels[0], tagLabels[1],
                                       tagLabels[2], tagLabels[3], &Text1, &Text2, &Text3, &Text5})
    apply(*control, layout.tagControls);
}

void OutputSettings::fillBitRates(std::span<const char* const> bitRates) {
  ComboBitRate.clear();
  ComboBitRate.addItems(textsOf(bitRates));
  // "128" appears in both the MP3 and the OGG list, so this default is always found.
  ComboBitRate.setCurrentText(QString::fromLatin1(kDefaultBitRate));
  // Called directly so that the frequency list follows the new rate without relying on the combo's
  // own signal.
  ComboBitRate_Click();
}

// ---- values ----

OutputFormat OutputSettings::Format() const {
  // The first checked option wins; when none is checked, the result is WAV.
  for (std::size_t index = 0; index < OptConvertTo.size(); ++index)
    if (OptConvertTo[index]->isChecked()) return static_cast<OutputFormat>(index);
  return OutputFormat::WAV;
}

std::optional<std::int32_t> OutputSettings::FrequencyHz() const {
  bool isNumber = false;
  // An empty or non-numeric text fails toInt and yields nullopt.
  const std::int32_t hertz = ComboFreq.currentText().toInt(&isNumber);
  return isNumber ? std::optional(hertz) : std::nullopt;
}

std::int32_t OutputSettings::Channels() const { return opChannelsMono.isChecked() ? 1 : 2; }

std::int32_t OutputSettings::BitsPerSample() const {
  // Index 0 means 8 bits; any other index, including -1 for an empty list, gives 16.
  return ComboBitsPerSample.currentIndex() == 0 ? 8 : 16;
}

std::optional<std::int32_t> OutputSettings::BitRateKbps() const {
  bool isNumber = false;
  const double kbps = ComboBitRate.currentText().toDouble(&isNumber);
  // The negated comparison also rejects NaN, and the bound keeps the floored value within int32;
  // for example "128.9" gives 128 and "-0.5" gives -1.
  if (!isNumber || !(std::abs(kbps) < 2147483648.0)) return std::nullopt;
  return static_cast<std::int32_t>(std::floor(kbps));
}

bool OutputSettings::Vbr() const { return CheckBoxVBR.Value() != 0; }

std::int32_t OutputSettings::WmaProfile() const {
  // A current item can exist without being selected, so both are tested; row 40 becomes profile
  // 41.
  return List1.currentItem() != nullptr && List1.currentItem()->isSelected()
             ? List1.currentRow() + 1
             : 0;
}

// Only the value 1 counts as on.
bool OutputSettings::WriteTags() const { return CheckBoxSetAudioInformation.Value() == 1; }

}  // namespace cutter
