#pragma once
// Runs one handler so that no exception leaves it into Qt: a failure is logged with where it
// happened, and the event ends there.

#include <QtGlobal>
#include <exception>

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

}  // namespace winport::ui
