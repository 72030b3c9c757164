#include "winport/ui/TimerClock.h"

#include <QTimer>
#include <map>
#include <memory>
#include <utility>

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
      // A tick may run a nested event loop (a modal box) in which other timers tick; the outer
      // one is still firing when they are done.
      const Token outer = std::exchange(firing_, token);
      tick();
      firing_ = outer;
    });
    timer->start();
    timers_.emplace(token, std::move(timer));
    return token;
  }
  void stop(Token token) override {
    const auto found = timers_.find(token);
    if (found == timers_.end()) return;
    found->second->stop();
    // A tick may stop its own timer: that one goes once its emission is over.
    if (token == firing_) found->second.release()->deleteLater();
    timers_.erase(found);
  }

 private:
  Token next_ = 1;
  Token firing_ = 0;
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
