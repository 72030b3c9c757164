#pragma once
// A clock that moves only when a test advances it. Every timer due within the advance ticks in
// time order (a timer started or stopped by a tick takes effect at once), so the order of ticks
// is the order real time would give.

#include "winport/ui/TimerClock.h"

#include <map>

namespace winport::ui {

class TestClock final : public TimerClock {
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

}  // namespace winport::ui
