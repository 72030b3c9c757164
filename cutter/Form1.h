#pragma once
// The cutter's main window: a borderless window painted with its skin, holding the job list, the
// output settings, the two time sliders, the "Cut" button, a blinking status line and four
// invisible hotspots over the marks the skin draws in its title band (close, minimise, About,
// Help). The window finds its controls and connects their signals to short handlers; the work
// behind them lives in the classes it owns. Dragging the window's background, with any mouse
// button, moves it; a press on a control never does.

#include <cstdint>

#include "cutter/CutRange.h"
#include "cutter/JobList.h"
#include "cutter/OutputSettings.h"
#include "cutter/controls/SkinScrollBar.h"
#include "cutter/job/EngineObjects.h"
#include "cutter/job/JobDriver.h"
#include "cutter/job/JobHost.h"
#include "vendor/xpsuite2005/XPButton.h"
#include "winport/gdi/Colour.h"
#include "winport/ui/StandardControls.h"
#include "winport/ui/Window.h"

namespace cutter {

class Form1 : public winport::ui::Window, private RunHost {
 public:
  // Loads the window and its controls (not shown, start-up not run yet). Registers the control
  // types the definition names and the window's resources first.
  Form1();
  ~Form1() override;

  // The load handler: the start-up sequence. Each step that fails is skipped and the next runs.
  void Form_Load();

  // --- hotspots and timer ---
  void Label1_Click();   // ends the program at once, every window with it
  void Label4_Click();   // minimises the window
  void Label10_Click();  // shows the About window, modeless
  void Label11_Click();  // opens the help file through the shell
  void Timer1_Timer();   // the status line blinks between blue and red
  // "Browse...": the folder picker chooses the output folder.
  void StyleButton5_Click();
  // The click of the job list (also after "Add Files ..." selected row 1): loads the selected row
  // into the time sliders.
  void ListView1_Click() { cutRange_.ListView1_Click(); }

  // "Cut": the run of every row (JobDriver.h). While it runs, "Cut", "Add Files ...",
  // "Add Folder ...", "Delete" and "Delete All" do nothing.
  void Command3_Click() { jobDriver_.Command3_Click(); }

  EngineObjects& engineObjects() { return engine_; }
  OutputSettings& settings() { return settings_; }
  JobList& jobList() { return jobList_; }
  CutRange& cutRange() { return cutRange_; }

  // The slider palette's base colour (an RGB colour, 0x00BBGGRR; SliderLook.h).
  winport::gdi::Colour SliderBaseColor = 0;

  // --- controls the other parts of the window work with ---
  winport::ui::ReportList& ListView1;
  controls::SkinScrollBar& s1;
  controls::SkinScrollBar& s2;
  winport::ui::Label& l1;
  winport::ui::Label& l2;
  winport::ui::Label& Label8;  // the status line
  winport::ui::Label& Label1;
  winport::ui::Label& Label4;
  winport::ui::Label& Label10;
  winport::ui::Label& Label11;
  xpsuite2005::XPButton& Command1;      // "Add Files ..."
  xpsuite2005::XPButton& StyleButton2;  // "Add Folder ..."
  xpsuite2005::XPButton& StyleButton3;  // "Delete"
  xpsuite2005::XPButton& StyleButton4;  // "Delete All"
  xpsuite2005::XPButton& StyleButton5;  // "Browse..."
  xpsuite2005::XPButton& Command3;      // "Cut"
  winport::ui::Timer& Timer1;

 protected:
  // Form_MouseDown: a press on the background lets the system move the window.
  void onMouseDown(const winport::ui::MouseInput& input) override;
  // The items of the "Add Folder ..." menu kkk.
  void onMenuItem(const QString& itemName) override;

 private:
  void connectHandlers();
  // Runs a job-list command unless a run is active: its jobs share the engine objects and
  // address the rows by position.
  void unlessRunning(void (JobList::*command)());

  // --- what a run shows on the window and reads of its rows (Form1RunHost.cpp) ---
  void showBusy(const QString& statusText) override;
  void showIdle() override;
  void showStandardMessage(const QString& text) override;
  void serveEventLoop() override;
  int RowCount() override;
  std::optional<RunRow> Row(int position) override;

  EngineObjects engine_;
  OutputSettings settings_;
  JobList jobList_;
  JobDriver jobDriver_{engine_, settings_, *this};
  CutRange cutRange_{ListView1, s1, s2, l1, l2};
};

}  // namespace cutter
