#pragma once
// The progress window: the only window a user sees while the installer works. A strip in picBack
// fills from the left in proportion to the bytes extracted and only ever grows.

#include <cstdint>

#include "winport/ui/StandardControls.h"
#include "winport/ui/Window.h"

namespace installer {

class frmProgress : public winport::ui::Window {
 public:
  // Loads the window (not shown yet).
  frmProgress();

  void Show() { showModeless(); }

  // Draws the strip up to NewProg / TotalProg of picBack's whole width, rounded halves to even,
  // as vertical lines in picBack's drawing colour, then yields to the event loop once. Nothing
  // happens when NewProg is 0 or above TotalProg, or when the strip already ends there.
  void Calculate(std::int64_t TotalProg, std::int64_t NewProg);

  winport::ui::Label& lblOperation;  // hidden status text
  winport::ui::PictureBox& picBack;  // the strip's persistent picture

 private:
  int FilledWidth = 0;  // x up to which the strip has been drawn
};

}  // namespace installer
