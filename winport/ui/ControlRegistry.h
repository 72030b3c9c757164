#pragma once
// Self-drawn control types by name, so that a window definition can name a control written in
// another module. Each module registers its types once at start-up (e.g. from a
// registerXxxControls() function that the program and its tests call); a static registrar object
// would be dropped by the linker from a static library.

#include <functional>

#include <QString>

#include "winport/ui/HostedControl.h"

namespace winport::ui {

using ControlFactory = std::function<HostedControl*(QWidget* parent)>;

// Replaces an earlier registration of the same name (names match without regard to case).
void registerControlType(const QString& typeName, ControlFactory factory);
// A new instance parented to `parent`, or nullptr for an unknown type.
HostedControl* createControl(const QString& typeName, QWidget* parent);

}  // namespace winport::ui
