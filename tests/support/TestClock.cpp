#include "tests/support/TestClock.h"

namespace tests::support {

using std::chrono::milliseconds;

winport::ui::TimerClock::Token TestClock::startRepeating(milliseconds period, Tick tick) {
  // A zero period would tick forever within one advance; real timers have a minimum too.
  const milliseconds effective = std::max(period, milliseconds(1));
  const Token token = nextToken_++;
  timers_.emplace(token, Timer{effective, now_ + effective, std::move(tick)});
  return token;
}

void TestClock::stop(Token token) { timers_.erase(token); }

void TestClock::advance(milliseconds by) {
  const milliseconds target = now_ + by;
  for (;;) {
    auto earliest = timers_.end();
    for (auto it = timers_.begin(); it != timers_.end(); ++it)
      if (it->second.due <= target &&
          (earliest == timers_.end() || it->second.due < earliest->second.due))
        earliest = it;
    if (earliest == timers_.end()) break;
    now_ = earliest->second.due;
    earliest->second.due += earliest->second.period;
    const Tick tick = earliest->second.tick;  // the tick may stop or restart its own timer
    tick();
  }
  now_ = target;
}

}  // namespace tests::support
