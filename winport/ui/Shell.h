#pragma once
// Shell services and the event-loop yield. With WINPORT_SHELL_LOG set, shellOpen appends
// "open<TAB>target" to that file instead of opening anything.

#include <QString>
#include <QWidget>

namespace winport::ui {

// Opens a document, folder or program with its associated application. True when started (or
// logged).
bool shellOpen(const QString& target, QWidget* owner = nullptr);

// Lets the event loop handle what is waiting (paints, input, timers), then returns.
void doEvents();

}  // namespace winport::ui
