#pragma once
// The timers of one window, by identifier: setting an identifier that runs already restarts it
// with the new period; killing one that does not run is harmless. Ticks call the window's timer
// handler with the identifier on the UI thread. All timers stop when the object goes.

#include <functional>
#include <map>

#include "winport/ui/TimerClock.h"

namespace winport::ui {

class WindowTimers {
 public:
  explicit WindowTimers(std::function<void(int id)> onTimer);
  ~WindowTimers();
  WindowTimers(const WindowTimers&) = delete;
  WindowTimers& operator=(const WindowTimers&) = delete;

  void set(int id, int periodMs);
  void kill(int id);
  void killAll();
  bool isRunning(int id) const;

 private:
  void dispatch(int id);
  std::function<void(int)> onTimer_;
  std::map<int, std::pair<TimerClock*, TimerClock::Token>> running_;
};

}  // namespace winport::ui
