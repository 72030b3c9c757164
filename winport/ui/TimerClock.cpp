#include "winport/ui/TimerClock.h"

#include <QTimer>
#include <map>
#include <memory>

namespace winport::ui {
namespace {

// Real time: one Qt timer per running window timer, on the UI thread's event loop.
class RealTimerClock final : public TimerClock {
 public:
  Token startRepeating(std::chrono::milliseconds period, Tick tick) override {
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(std::max<std::chrono::milliseconds>(period, std::chrono::milliseconds(1)));
    QObject::connect(timer.get(), &QTimer::timeout, std::move(tick));
    timer->start();
    const Token token = next_++;
    timers_.emplace(token, std::move(timer));
    return token;
  }
  void stop(Token token) override {
    const auto found = timers_.find(token);
    if (found == timers_.end()) return;
    // A tick may stop its own timer: let the Qt timer finish its emission first.
    found->second.release()->deleteLater();
    timers_.erase(found);
  }

 private:
  Token next_ = 1;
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
