#pragma once
// The About window: the product's name and version, the maker's web site and support address as
// links, the program's icon, and buttons for the help file and for closing. Its whole background
// is one frame control whose header lies above the client area. There is at most one; it is
// modeless, destroyed when closed, and created anew (centred again) when opened after that. It
// has no owner, so the program goes on while it is open, even after the main window has closed.

#include <QString>

#include "cutter/controls/GradientFrame.h"
#include "vendor/xpsuite2005/XPButton.h"
#include "winport/ui/StandardControls.h"
#include "winport/ui/Window.h"

namespace cutter {

class how : public winport::ui::Window {
 public:
  // Shows the About window modeless: the open one again, or else a new one, centred.
  static how& Show();
  // The open About window; nullptr when there is none.
  static how* openWindow();

  // Asks the shell to open Url, shown normally; the shell's answer is not looked at.
  void GotoURL(const QString& Url);

  void Label9_Click();     // the web site
  void Label7_Click();     // the support address, as a "mailto:" link
  void XPButton1_Click();  // "Help File...": opens the help file, then closes the window
  void XPButton9_Click();  // "Close"

  controls::GradientFrame& GradientFrame1;
  winport::ui::Image& Image1;
  winport::ui::Label& Label10;  // the product's name and version
  winport::ui::Label& Label6;   // "Website:"
  winport::ui::Label& Label9;   // the web site's link
  winport::ui::Label& Label8;   // "Email:"
  winport::ui::Label& Label7;   // the support address's link
  xpsuite2005::XPButton& XPButton1;
  xpsuite2005::XPButton& XPButton9;

 protected:
  void onUnload() override;

 private:
  how();
  void connectHandlers();
};

}  // namespace cutter
