#pragma once
// The cutter's window definitions, its icon and the job list's row icon, compiled into the
// program.

#include <QIcon>
#include <QString>

#include "winport/ui/Picture.h"
#include "winport/ui/WindowDefinition.h"

namespace cutter {

// The definition of the named window (":/cutter/<name>.json"), with the control types its
// windows host registered.
winport::ui::WindowDefinition loadCutterForm(const QString& name);

// The cutter's icon at 16, 32 and 48 pixels, for its windows' title bars, the window list and
// the task bar.
QIcon cutterIcon();

// The job list's row icon as drawn, its background (&HC0C0C0) not yet made transparent.
winport::ui::Picture rowIcon();

}  // namespace cutter
