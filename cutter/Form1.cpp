/*
 * Builds the main window from its definition, looks up each named control, and connects each
 * control signal to a short handler that hands the work to the OutputSettings, JobList, JobDriver
 * and CutRange it owns. Members are built in declaration order: the controls first, then the
 * engine objects that the settings and the job list both take, then the driver and the cut range.
 * Form_Load then runs start-up as separate steps, so a failing engine step leaves the rest of the
 * window set up. Job-list commands and the folder menu check the driver first, so nothing edits
 * the rows while a run is active.
 */
#include "cutter/Form1.h"

#include <string>

#include <QSignalBlocker>

#include "cutter/BrowseForFolder.h"
#include "cutter/CutterForms.h"
#include "cutter/SliderLook.h"
#include "cutter/how.h"
#include "cutter/job/HelpFile.h"
#include "cutter/job/Steps.h"
#include "winport/kernel/Worker.h"
#include "winport/ui/Guarded.h"
#include "winport/ui/Shell.h"

namespace cutter {
namespace {

using winport::ui::connectGuarded;

// Colours in 0x00BBGGRR order, so the blue byte is the top one here and the red byte the lowest
// below.
constexpr winport::gdi::OleColour kStatusBlue = 0xFF0000;
constexpr winport::gdi::OleColour kStatusRed = 0x0000FF;
// Profiles 1 to 47 inclusive are set in turn and their names listed.
constexpr int kWmaProfileCount = 47;

// The writer's name of its chosen output format.
QString formatStringOf(engine::IAudioFile2& writer) {
  // The writer is asked twice: first with no buffer, which only reports the length, then with
  // length + 1 bytes so the terminator fits. For example, a 20-character name gets a 21-byte
  // buffer, and the text is taken up to the length the second call reports.
  std::int32_t length = 0;
  succeed(writer.get_FormatString(nullptr, 0, &length));
  // A negative length would wrap to a huge size when converted for the buffer, so the step fails
  // instead.
  if (length < 0) throw StepFailed("negative text length");
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  succeed(writer.get_FormatString(text.data(), length + 1, &length));
  return QString::fromUtf8(text.data(), length);
}

// Selects an entry as the program does by position; a position beyond the list fails the step.
void selectEntry(QComboBox& list, int index) {
  // Only an index past the end is checked; a failed selection ends this step alone and Form_Load
  // goes on with the next.
  if (index >= list.count()) throw StepFailed("no such entry");
  list.setCurrentIndex(index);
}

}  // namespace

Form1::Form1()
    : Window(loadCutterForm(QStringLiteral("Form1"))),
      ListView1(requireControl<winport::ui::ReportList>(QStringLiteral("ListView1"))),
      s1(requireControl<controls::SkinScrollBar>(QStringLiteral("s1"))),
      s2(requireControl<controls::SkinScrollBar>(QStringLiteral("s2"))),
      l1(requireControl<winport::ui::Label>(QStringLiteral("l1"))),
      l2(requireControl<winport::ui::Label>(QStringLiteral("l2"))),
      Label8(requireControl<winport::ui::Label>(QStringLiteral("Label8"))),
      Label1(requireControl<winport::ui::Label>(QStringLiteral("Label1"))),
      Label4(requireControl<winport::ui::Label>(QStringLiteral("Label4"))),
      Label10(requireControl<winport::ui::Label>(QStringLiteral("Label10"))),
      Label11(requireControl<winport::ui::Label>(QStringLiteral("Label11"))),
      Command1(requireControl<xpsuite2005::XPButton>(QStringLiteral("Command1"))),
      StyleButton2(requireControl<xpsuite2005::XPButton>(QStringLiteral("StyleButton2"))),
      StyleButton3(requireControl<xpsuite2005::XPButton>(QStringLiteral("StyleButton3"))),
      StyleButton4(requireControl<xpsuite2005::XPButton>(QStringLiteral("StyleButton4"))),
      StyleButton5(requireControl<xpsuite2005::XPButton>(QStringLiteral("StyleButton5"))),
      Command3(requireControl<xpsuite2005::XPButton>(QStringLiteral("Command3"))),
      Timer1(requireControl<winport::ui::Timer>(QStringLiteral("Timer1"))),
      settings_(*this, engine_),
      jobList_(ListView1, engine_, rowIcon(), this) {
  // The definition carries one size of the icon; the window list and the task bar pick theirs.
  setWindowIcon(cutterIcon());
  // The cut range has already connected the list's click and both sliders' Change in its own
  // member initialiser, before these handlers are added.
  connectHandlers();
}

Form1::~Form1() = default;

void Form1::connectHandlers() {
  connectGuarded(&Label1, &winport::ui::Label::clicked, this, "Label1 click",
                 [this] { Label1_Click(); });
  connectGuarded(&Label4, &winport::ui::Label::clicked, this, "Label4 click",
                 [this] { Label4_Click(); });
  connectGuarded(&Label10, &winport::ui::Label::clicked, this, "Label10 click",
                 [this] { Label10_Click(); });
  connectGuarded(&Label11, &winport::ui::Label::clicked, this, "Label11 click",
                 [this] { Label11_Click(); });
  connectGuarded(&Timer1, &winport::ui::Timer::tick, this, "Timer1 tick",
                 [this] { Timer1_Timer(); });

  // Command3 is not routed through unlessRunning; its click goes straight to the job driver.
  connectGuarded(&Command1, &xpsuite2005::XPButton::Click, this, "Command1 click",
                 [this] { unlessRunning(&JobList::Command1_Click); });
  connectGuarded(&StyleButton2, &xpsuite2005::XPButton::Click, this, "StyleButton2 click", [this] {
    if (!jobDriver_.running()) popupMenu(QStringLiteral("kkk"));
  });
  connectGuarded(&StyleButton3, &xpsuite2005::XPButton::Click, this, "StyleButton3 click",
                 [this] { unlessRunning(&JobList::StyleButton3_Click); });
  connectGuarded(&StyleButton4, &xpsuite2005::XPButton::Click, this, "StyleButton4 click",
                 [this] { unlessRunning(&JobList::StyleButton4_Click); });
  connectGuarded(&Command3, &xpsuite2005::XPButton::Click, this, "Command3 click",
                 [this] { Command3_Click(); });

  OutputSettings& settings = settings_;
  // Each lambda keeps its own copy of index, so each radio button reports its own position.
  // settings refers to a member that lives as long as the window.
  for (int index = 0; index < static_cast<int>(settings.OptConvertTo.size()); ++index)
    connectGuarded(settings.OptConvertTo[index], &QRadioButton::clicked, this, "OptConvertTo click",
                   [&settings, index] { settings.OptConvertTo_Click(index); });
  // A choice by the user; selecting an entry from the program runs no handler.
  connectGuarded(&settings.ComboBitRate, &QComboBox::activated, this, "ComboBitRate click",
                 [&settings] { settings.ComboBitRate_Click(); });
  // itemSelectionChanged also fires for changes made by code, which is why Form_Load blocks
  // List1's signals while filling it.
  connectGuarded(&settings.List1, &QListWidget::itemSelectionChanged, this, "List1 click",
                 [&settings] { settings.List1_Click(); });
  connectGuarded(&settings.CheckBoxSetAudioInformation, &xpsuite2005::XPCheckBox::Click, this,
                 "CheckBoxSetAudioInformation click",
                 [&settings] { settings.CheckBoxSetAudioInformation_Click(); });
  connectGuarded(&StyleButton5, &xpsuite2005::XPButton::Click, this, "StyleButton5 click",
                 [this] { StyleButton5_Click(); });

  // The list's own click and the sliders' Change are connected by the cut range.
  connectGuarded(&jobList_, &JobList::firstRowSelected, this, "ListView1 click",
                 [this] { ListView1_Click(); });
  // The OnPaint handlers of s1 and s2: the part in the palette of SliderBaseColor. The slider
  // paints inside its own guard.
  for (controls::SkinScrollBar* slider : {&s1, &s2})
    connect(slider, &controls::SkinScrollBar::OnPaint, this,
            [this, slider](winport::gdi::DeviceContext& lhDC, std::int32_t x1, std::int32_t y1,
                           std::int32_t x2, std::int32_t y2, controls::ScrollbarPart ePart,
                           controls::ScrollbarState eState) {
              // A SliderLook is built on every paint from the current SliderBaseColor, so a new
              // colour shows at the slider's next repaint.
              SliderLook(SliderBaseColor)
                  .DrawPart(lhDC, x1, y1, x2, y2, ePart, eState, slider->isEnabled());
            });
}

void Form1::Form_Load() {
  runStep([&] {
    if (!engine_.createReaderAndWriter()) throw StepFailed("the audio engine is not registered");
  });
  // The two objects get the setting in separate steps, so one failing does not keep the other from
  // it.
  runStep([&] { succeed(existing(engine_.FileR()).put_WmaFormatEnabled(-1)); });
  runStep([&] { succeed(existing(engine_.FileW1()).put_WmaFormatEnabled(-1)); });
  runStep([&] {
    // setChecked does not emit clicked, so the handler is called directly to apply the choice.
    settings_.OptConvertTo[1]->setChecked(true);
    settings_.OptConvertTo_Click(1);
  });
  runStep([&] { selectEntry(settings_.ComboFreq, 5); });
  runStep([&] { selectEntry(settings_.ComboBitsPerSample, 1); });
  // "128" is already the bit rate: selecting it again runs no handler, so the frequency chosen
  // above stays.
  runStep([&] { selectEntry(settings_.ComboBitRate, 5); });
  {
    // With List1's signals blocked, the 47 added entries run no List1_Click.
    const QSignalBlocker quiet(settings_.List1);
    for (std::int32_t profile = 1; profile <= kWmaProfileCount; ++profile) {
      // runStep runs the lambda at once, so capturing profile by reference gives each step the
      // current profile. The writer is set first and its name read after, one profile at a time in
      // order.
      runStep([&] { succeed(existing(engine_.FileW1()).SetFormatWMA(profile)); });
      runStep([&] { settings_.List1.addItem(formatStringOf(existing(engine_.FileW1()))); });
    }
  }
  runStep([&] { SliderBaseColor = kSliderBaseColor; });
  // Repaints now with the base colour just set, rather than waiting for the next paint.
  runStep([&] { s1.Refresh(); });
  runStep([&] { s2.Refresh(); });
}

void Form1::Label1_Click() {
  // A job serving the event loop holds an unfinished output: drop it rather than leave it.
  jobDriver_.abandon();
  winport::kernel::endProcess(0);
}

void Form1::Label4_Click() { minimise(); }

void Form1::Label10_Click() { how::Show(); }

void Form1::Label11_Click() {
  // The shell's answer is of no interest: a missing help file gives no message of ours.
  winport::ui::shellOpen(helpFilePath(), this);
}

void Form1::StyleButton5_Click() {
  settings_.setChosenOutputFolder(BrowseForFolder(QStringLiteral("Select Output Folder"), this));
}

void Form1::Timer1_Timer() {
  // Any colour other than the blue becomes blue on the next tick, so the line settles into the
  // two-colour cycle.
  Label8.setForeColour(Label8.foreColour() == kStatusBlue ? kStatusRed : kStatusBlue);
}

// The input is ignored: any button on the background starts the move.
void Form1::onMouseDown(const winport::ui::MouseInput& /*input*/) { beginSystemMove(); }

void Form1::onMenuItem(const QString& itemName) {
  // Names that are not folder items return false from the job list and are ignored here.
  if (!jobDriver_.running()) jobList_.runFolderMenuItem(itemName);
}

// The command is a member-function pointer, so one running check serves every job-list command.
void Form1::unlessRunning(void (JobList::*command)()) {
  if (!jobDriver_.running()) (jobList_.*command)();
}

}  // namespace cutter
