#pragma once
// The installer's window definitions and its icon, compiled into the program.

#include <QIcon>
#include <QString>

#include "winport/ui/WindowDefinition.h"

namespace installer {

// The definition of the named window (":/installer/<name>.json"), with the control types its
// windows host registered.
winport::ui::WindowDefinition loadInstallerForm(const QString& name);

// The installer's icon at 16 and 32 pixels, for the title bar and the task switcher.
QIcon installerIcon();

}  // namespace installer
