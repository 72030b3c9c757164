/*
 * Builds the About window from its stored definition, binds its version label and OK button, and
 * closes the window when OK is clicked.
 */
#include "installer/frmAbout.h"

#include "installer/InstallerForms.h"
#include "winport/ui/Guarded.h"

namespace installer {

frmAbout::frmAbout()
    : Window(loadInstallerForm(QStringLiteral("frmAbout"))),
      lblVersionText(requireControl<winport::ui::Label>(QStringLiteral("lblVersionText"))),
      cmdOK(requireControl<controls::StyleButton>(QStringLiteral("cmdOK"))) {
  setWindowIcon(installerIcon());
  // The guarded connection keeps any failure in the handler from leaving the slot.
  winport::ui::connectGuarded(&cmdOK, &controls::StyleButton::Click, this, "frmAbout.cmdOK_Click",
                              [this] { cmdOK_Click(); });
}

void frmAbout::cmdOK_Click() { close(); }

}  // namespace installer
