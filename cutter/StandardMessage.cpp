/*
 * Shows text in a message box with only an OK button, titled kProgramTitle, over owner.
 */
#include "cutter/StandardMessage.h"

#include "winport/ui/MessageBox.h"

namespace cutter {

void showStandardMessage(const QString& text, QWidget* owner) {
  winport::ui::messageBox(text, winport::ui::mbstyle::Ok, QString::fromUtf8(kProgramTitle), owner);
}

}  // namespace cutter
