#pragma once
// The clock that drives window timers. The program runs on real time (Qt timers); tests install
// a TestClock (tests/support) and advance it, so no test sleeps for a timer. The clock in use is
// read when a timer is started.

#include <chrono>
#include <cstdint>
#include <functional>

namespace winport::ui {

class TimerClock {
 public:
  using Token = std::uint64_t;  // 0 is never a valid token
  using Tick = std::function<void()>;

  virtual ~TimerClock() = default;
  // Calls `tick` every `period` (first after one period) until stopped.
  virtual Token startRepeating(std::chrono::milliseconds period, Tick tick) = 0;
  // Stopping an unknown or stopped token is harmless.
  virtual void stop(Token token) = 0;
};

// The clock in use: the real one unless a ScopedTimerClock is alive.
TimerClock& timerClock();

// Installs a clock for its lifetime (tests); restores the previous one when destroyed.
class ScopedTimerClock {
 public:
  explicit ScopedTimerClock(TimerClock& clock);
  ~ScopedTimerClock();
  ScopedTimerClock(const ScopedTimerClock&) = delete;
  ScopedTimerClock& operator=(const ScopedTimerClock&) = delete;

 private:
  TimerClock* previous_;
};

}  // namespace winport::ui
