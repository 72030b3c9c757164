#pragma once
// Date numbers as Windows programs keep them: days since 1899-12-30 00:00 local time, the fraction
// being the time of day (25569.0 is 1970-01-01 00:00 local). Before the epoch the whole part counts
// days backwards while the fraction still runs forwards from midnight (-1.25 is 1899-12-29 06:00).

#include <filesystem>
#include <optional>

namespace winport::machine {

double dateNumberFromFileTime(std::filesystem::file_time_type time);

// Rounded to the millisecond. nullopt for what is no date (not finite, outside the years 100 to
// 9999) or lies beyond the file times this system can hold (about the years 1678 to 2262).
std::optional<std::filesystem::file_time_type> fileTimeFromDateNumber(double dateNumber);

}  // namespace winport::machine
