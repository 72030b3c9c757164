#pragma once
// What the cutter's windows share: loading their definitions and pictures, compiled into the
// program as resources, and connecting their controls' signals to the windows' handlers.

#include <QIcon>
#include <QObject>
#include <QString>

#include "winport/ui/Guarded.h"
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

// Connects a signal to a handler of a window; nothing the handler throws reaches Qt.
template <class Sender, class Signal, class Handler>
void connectHandler(Sender* sender, Signal signal, QObject* receiver, const char* where,
                    Handler handler) {
  QObject::connect(sender, signal, receiver,
                   [where, handler] { winport::ui::guarded(where, handler); });
}

}  // namespace cutter
