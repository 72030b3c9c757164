/*
 * Checks the two conversions between file times and date numbers, which count local days from
 * 1899-12-30 with the time of day as the fraction. Each case sets TZ to a POSIX rule, then
 * converts both ways: date number to file time exactly to the millisecond, and back to within 1e-9
 * of a day.
 */
#include <chrono>
#include <cmath>
#include <ctime>

#include <gtest/gtest.h>

#include "tests/support/ScopedEnvironment.h"
#include "winport/machine/DateNumber.h"

namespace winport::machine {
namespace {

using namespace std::chrono;

// Goes through sys_time so the expected values stay Unix milliseconds, whatever epoch file_clock
// uses.
std::filesystem::file_time_type fromUnixMilliseconds(long long value) {
  return file_clock::from_sys(sys_time<milliseconds>(milliseconds(value)));
}

long long unixMilliseconds(std::filesystem::file_time_type time) {
  return duration_cast<milliseconds>(file_clock::to_sys(time).time_since_epoch()).count();
}

TEST(DateNumber, CountsLocalDaysFrom1899December30) {
  struct Case {
    const char* timeZone;  // POSIX rules, so no time-zone database is needed
    double dateNumber;
    long long unixMs;
  };
  // For example, 25569.75 in UTC0 is 25569 days, which reaches 1970-01-01, plus 0.75 × 86,400,000
  // = 64,800,000 ms; -1.25 is expected at 06:00 of day -1, with the fraction counting forward, not
  // at 18:00 of the day before.
  const Case cases[] = {
      {"UTC0", 25569.0, 0},
      {"UTC0", 25569.75, 64'800'000},
      {"UTC0", 0.0, -2'209'161'600'000},
      {"UTC0", -1.25, -2'209'161'600'000 - 86'400'000 + 21'600'000},  // 1899-12-29 06:00
      {"UTC0", 44561.5, 1'640'952'000'000},                           // 2021-12-31 12:00
      {"EST5", 25569.0, 18'000'000},                                  // local midnight
      {"<+0330>-3:30", 25569.0, -12'600'000},
      // Summer time: 2021-07-01 00:00 is 22:00 UTC the day before in this zone.
      {"CET-1CEST,M3.5.0,M10.5.0/3", 44378.0, 1'625'090'400'000},
  };
  for (const auto& [timeZone, dateNumber, unixMs] : cases) {
    const tests::support::ScopedEnvironment zone("TZ", timeZone);
    // Setting TZ does not change the zone the C library has already read; tzset makes the
    // conversions use it.
    tzset();
    const auto fileTime = fileTimeFromDateNumber(dateNumber);
    ASSERT_TRUE(fileTime) << timeZone << " " << dateNumber;
    EXPECT_EQ(unixMilliseconds(*fileTime), unixMs) << timeZone << " " << dateNumber;
    EXPECT_NEAR(dateNumberFromFileTime(fromUnixMilliseconds(unixMs)), dateNumber, 1e-9)
        << timeZone << " " << dateNumber;
  }
  // By now each ScopedEnvironment has put TZ back; reading it again keeps the last case's zone out
  // of later tests.
  tzset();
}

// Not-a-number, the infinities and numbers past either end of the file clock's range must all give
// nullopt.
TEST(DateNumber, RefusesWhatIsNoDateOrBeyondFileTimes) {
  for (const double refused :
       {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e300, -1e300, -657'435.0, 2'958'466.0,
        2'958'465.0 /* 9999-12-31: no file time reaches it */}) {
    EXPECT_EQ(fileTimeFromDateNumber(refused), std::nullopt) << refused;
  }
}

}  // namespace
}  // namespace winport::machine
