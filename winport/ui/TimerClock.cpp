#include "winport/ui/TimerClock.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include <QTimer>

namespace winport::ui {
namespace {

// Real time: one Qt timer per running window timer, on the UI thread's event loop.
class RealTimerClock final : public TimerClock {
 public:
  Token startRepeating(std::chrono::milliseconds period, Tick tick) override {
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(std::max<std::chrono::milliseconds>(period, std::chrono::milliseconds(1)));
    const Token token = next_++;
    QObject::connect(timer.get(), &QTimer::timeout, [this, token, tick = std::move(tick)] {
      // A tick may run a nested event loop (a modal box) in which other timers tick: every
      // timer on the way down is still in its emission.
      firing_.push_back(token);
      tick();
      firing_.pop_back();
    });
    timer->start();
    timers_.emplace(token, std::move(timer));
    return token;
  }
  void stop(Token token) override {
    const auto found = timers_.find(token);
    if (found == timers_.end()) return;
    found->second->stop();
    // A tick may stop its own timer, or a nested tick an outer one: a timer still in its
    // emission goes once that is over.
    if (std::find(firing_.begin(), firing_.end(), token) != firing_.end())
      found->second.release()->deleteLater();
    timers_.erase(found);
  }

 private:
  Token next_ = 1;
  std::vector<Token> firing_;  // the timers whose ticks run now, innermost last
  std::map<Token, std::unique_ptr<QTimer>> timers_;
};

TimerClock*& installedClock() {
  static TimerClock* clock = nullptr;
  return clock;
}

}  // namespace

TimerClock& timerClock() {
  static RealTimerClock realClock;
  TimerClock* installed = installedClock();
  return installed != nullptr ? *installed : realClock;
}

ScopedTimerClock::ScopedTimerClock(TimerClock& clock) : previous_(installedClock()) {
  installedClock() = &clock;
}

ScopedTimerClock::~ScopedTimerClock() { installedClock() = previous_; }

}  // namespace winport::ui
