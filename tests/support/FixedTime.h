#pragma once

#include <ctime>

namespace lumora::test {

// A local date and time for the program's LocalTime hook: the year in full,
// the month and day as spoken, the weekday 0 for Sunday.
inline std::tm LocalTimeOf(int year, int month, int day, int hour, int minute, int weekday = 0) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_wday = weekday;
  return t;
}

}  // namespace lumora::test
