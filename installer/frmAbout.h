#pragma once
// The installer's About window: its name, version and purpose, the archive's title, and a button
// that closes it. Opened modally from frmMain's cmdAbout, which no run of the installer shows.

#include "installer/controls/StyleButton.h"
#include "winport/ui/StandardControls.h"
#include "winport/ui/Window.h"

namespace installer {

class frmAbout : public winport::ui::Window {
 public:
  // Loads the window (not shown yet).
  frmAbout();

  winport::ui::Label& lblVersionText;  // the archive's title
  controls::StyleButton& cmdOK;

 private:
  void cmdOK_Click();
};

}  // namespace installer
