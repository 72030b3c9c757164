#pragma once
// Gives a test a window-timer clock that moves only when the test advances it (install it with
// winport::ui's ScopedTimerClock, TimerClock.h). Every timer due within the advance ticks in
// time order (a timer started or stopped by a tick takes effect at once), so the order of ticks
// is the order real time would give.

#include <map>

#include "winport/ui/TimerClock.h"

namespace tests::support {

class TestClock final : public winport::ui::TimerClock {
 public:
  Token startRepeating(std::chrono::milliseconds period, Tick tick) override;
  void stop(Token token) override;

  void advance(std::chrono::milliseconds by);
  std::chrono::milliseconds now() const { return now_; }
  std::size_t runningTimers() const { return timers_.size(); }

 private:
  struct Timer {
    std::chrono::milliseconds period;
    std::chrono::milliseconds due;
    Tick tick;
  };
  std::chrono::milliseconds now_{0};
  Token nextToken_ = 1;
  std::map<Token, Timer> timers_;
};

}  // namespace tests::support
