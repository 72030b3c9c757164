/*
 * Keeps one window's timers by identifier, each stored with the clock that started it and that
 * clock's stop token, so kill stops it there; the destructor's killAll stops them all.
 */
#include "winport/ui/WindowTimers.h"

#include "winport/ui/Guarded.h"

namespace winport::ui {

WindowTimers::WindowTimers(std::function<void(int id)> onTimer) : onTimer_(std::move(onTimer)) {}

WindowTimers::~WindowTimers() { killAll(); }

void WindowTimers::set(int id, int periodMs) {
  // Stopping first makes setting a running identifier a restart rather than a second timer.
  kill(id);
  TimerClock& clock = timerClock();
  // A negative period is clamped to zero, e.g. -5 starts a 0 ms timer.
  const auto token = clock.startRepeating(std::chrono::milliseconds(std::max(periodMs, 0)),
                                          [this, id] { dispatch(id); });
  running_[id] = {&clock, token};
}

void WindowTimers::kill(int id) {
  const auto found = running_.find(id);
  if (found == running_.end()) return;
  found->second.first->stop(found->second.second);
  running_.erase(found);
}

void WindowTimers::killAll() {
  while (!running_.empty()) kill(running_.begin()->first);
}

bool WindowTimers::isRunning(int id) const { return running_.count(id) != 0; }

void WindowTimers::dispatch(int id) {
  guarded("window timer", [&] { onTimer_(id); });
}

}  // namespace winport::ui
