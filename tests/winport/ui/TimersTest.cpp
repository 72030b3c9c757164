// Window timers run on the test clock: they tick only when it advances, in time order, and a
// re-set replaces a timer.

#include <gtest/gtest.h>

#include "RecordingControl.h"
#include "tests/support/TestClock.h"
#include "winport/ui/StandardControls.h"

namespace winport::ui::test {
namespace {

using tests::support::TestClock;

using std::chrono::milliseconds;

TEST(WindowTimers, TickOnlyWhenTheClockAdvancesInTimeOrder) {
  TestClock clock;
  ScopedTimerClock useClock(clock);
  QStringList log;
  RecordingControl control(nullptr, &log);
  log.clear();

  control.startWindowTimer(1, 100);
  control.startWindowTimer(2, 30);
  EXPECT_TRUE(log.isEmpty());  // nothing without the clock moving
  clock.advance(milliseconds(99));
  EXPECT_EQ(log, (QStringList{"timer 2", "timer 2", "timer 2"}));

  log.clear();
  control.startWindowTimer(1, 50);  // a re-set restarts the timer with the new period
  clock.advance(milliseconds(49));
  EXPECT_EQ(log, (QStringList{"timer 2"}));  // at 120 ms
  clock.advance(milliseconds(1));
  EXPECT_EQ(log, (QStringList{"timer 2", "timer 1"}));

  log.clear();
  control.stopWindowTimer(2);
  control.stopWindowTimer(3);  // never started: harmless
  clock.advance(milliseconds(100));
  EXPECT_EQ(log, (QStringList{"timer 1", "timer 1"}));
  EXPECT_FALSE(control.isWindowTimerRunning(2));
}

TEST(WindowTimers, StopAtDestructionAndTimerControlFollowsInterval) {
  TestClock clock;
  ScopedTimerClock useClock(clock);
  {
    RecordingControl control;
    control.startWindowTimer(7, 10);
    EXPECT_EQ(clock.runningTimers(), 1u);
  }
  EXPECT_EQ(clock.runningTimers(), 0u);

  Timer timer;
  int ticks = 0;
  QObject::connect(&timer, &Timer::tick, [&ticks] { ++ticks; });
  timer.setInterval(500);
  clock.advance(milliseconds(1000));
  timer.setEnabled(false);
  clock.advance(milliseconds(1000));
  timer.setEnabled(true);
  timer.setInterval(0);  // an interval of 0 stops a timer control
  clock.advance(milliseconds(1000));
  EXPECT_EQ(ticks, 2);
}

}  // namespace
}  // namespace winport::ui::test
