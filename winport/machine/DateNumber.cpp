/*
 * Converts between file times and day-count date numbers through the local time zone. To make a
 * date number, it takes the local calendar date and time of day from localtime_r. To go the other
 * way, it splits the number into whole days and milliseconds and lets mktime turn them back into a
 * time. The result is then checked against the range of the file clock.
 */
#include "winport/machine/DateNumber.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace winport::machine {
namespace {

using namespace std::chrono;

constexpr sys_days kDayZero = sys_days{year{1899} / December / 30};
constexpr double kMillisecondsPerDay = 86'400'000.0;
// Windows' own date range: 0100-01-01 to 9999-12-31.
constexpr double kFirstDateNumber = -657'434.0;
constexpr double kEndDateNumber = 2'958'466.0;

// The file time of a system time, when file times reach that far.
std::optional<std::filesystem::file_time_type> toFileTime(sys_time<milliseconds> time) {
  using FileDuration = std::filesystem::file_time_type::duration;
  // This is the file clock's epoch expressed on the system clock, so that an offset from it can be
  // measured in milliseconds.
  const auto fileEpoch = file_clock::to_sys(std::filesystem::file_time_type{});
  const auto sinceFileEpoch = time - time_point_cast<milliseconds>(fileEpoch);
  // The limits are the file clock duration's min and max, converted to milliseconds, so that the
  // cast below cannot overflow.
  if (sinceFileEpoch < duration_cast<milliseconds>(FileDuration::min()) ||
      sinceFileEpoch > duration_cast<milliseconds>(FileDuration::max())) {
    return std::nullopt;
  }
  return std::filesystem::file_time_type{duration_cast<FileDuration>(sinceFileEpoch)};
}

}  // namespace

double dateNumberFromFileTime(std::filesystem::file_time_type time) {
  const auto systemTime = file_clock::to_sys(time);
  // Flooring, rather than truncating, keeps the sub-second part non-negative for times before
  // 1970.
  const auto wholeSeconds = floor<seconds>(systemTime);
  const std::time_t unixSeconds = wholeSeconds.time_since_epoch().count();
  std::tm local{};
  localtime_r(&unixSeconds, &local);

  const sys_days day{year{local.tm_year + 1900} / month{static_cast<unsigned>(local.tm_mon + 1)} /
                     std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
  const double days = static_cast<double>((day - kDayZero).count());
  const double secondsOfDay = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
                              duration<double>(systemTime - wholeSeconds).count();
  const double fraction = secondsOfDay / 86'400.0;
  // For 1899-12-29 06:00, days is -1 and fraction is 0.25, which gives -1 - 0.25 = -1.25.
  return days >= 0 ? days + fraction : days - fraction;
}

std::optional<std::filesystem::file_time_type> fileTimeFromDateNumber(double dateNumber) {
  // Written as a negated conjunction so that NaN, which fails every comparison, also returns
  // nullopt.
  if (!(dateNumber > kFirstDateNumber - 1 && dateNumber < kEndDateNumber)) return std::nullopt;
  const double wholeDays = std::trunc(dateNumber);
  // fabs makes the fraction count forwards from midnight on either side of day zero. For example,
  // 25569.5 gives 43,200,000 ms.
  const auto millisecondsOfDay = static_cast<long long>(
      std::nearbyint(std::fabs(dateNumber - wholeDays) * kMillisecondsPerDay));
  const year_month_day date{kDayZero + days{static_cast<long long>(wholeDays)}};

  std::tm local{};
  local.tm_year = static_cast<int>(date.year()) - 1900;
  local.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
  local.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
  // mktime carries a full day of milliseconds (from rounding) over into the next day.
  local.tm_sec = static_cast<int>(millisecondsOfDay / 1000);
  // A value of -1 lets mktime decide whether daylight saving applies on that date.
  local.tm_isdst = -1;
  const std::time_t unixSeconds = std::mktime(&local);

  // For 25569.5, tm_sec is 43200, which mktime normalises to 12:00:00, and the remaining
  // milliseconds are 0.
  return toFileTime(sys_seconds{seconds{unixSeconds}} + milliseconds{millisecondsOfDay % 1000});
}

}  // namespace winport::machine
