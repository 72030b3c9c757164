#pragma once
// What the cutter's windows share: loading their definitions and pictures, compiled into
// the program as resources.

#include <QIcon>
#include <QString>

#include "winport/ui/Picture.h"
#include "winport/ui/WindowDefinition.h"

namespace cutter {

// The definition ":/cutter/<name>.json", after registering the resources and the control types
// that the cutter's definitions name.
winport::ui::WindowDefinition loadFormDefinition(const QString& name);

// The program's icon in every size it is drawn in (16, 32 and 48 pixels), for its windows'
// title bars, the window list and the task bar.
QIcon programIcon();

// The job list's row icon as drawn, its background (&HC0C0C0) not yet made transparent.
winport::ui::Picture rowIcon();

}  // namespace cutter
