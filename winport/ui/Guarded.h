#pragma once
// Runs one handler so that no exception leaves it into Qt: a failure is logged with where it
// happened, and the event ends there.

#include <exception>

#include <QObject>
#include <QtGlobal>

namespace winport::ui {

template <class Handler>
void guarded(const char* where, Handler&& handler) noexcept {
  try {
    handler();
  } catch (const std::exception& e) {
    qWarning("%s: %s", where, e.what());
  } catch (...) {
    qWarning("%s: unknown failure", where);
  }
}

// Connects a signal to a window's handler, run guarded: nothing the handler throws reaches Qt.
template <class Sender, class Signal, class Handler>
QMetaObject::Connection connectGuarded(Sender* sender, Signal signal, QObject* receiver,
                                       const char* where, Handler handler) {
  return QObject::connect(sender, signal, receiver, [where, handler] { guarded(where, handler); });
}

}  // namespace winport::ui
