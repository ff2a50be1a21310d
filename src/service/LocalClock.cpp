/*
 * Formats a std::tm into the short and long date texts, a 12-hour time and a compact date name,
 * using fixed English day and month names. A weekday or month is clamped into its range before it
 * indexes a table, and the hour is clamped before it is turned into 12-hour form. The other fields
 * are used as given, and the year is printed plus 1900 because std::tm counts years from there.
 */
#include "service/LocalClock.h"

#include <array>

namespace lumora {
namespace {

constexpr std::array<const char*, 7> kDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                              "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> kMonths = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};

// Pads a single digit with a leading zero: 7 gives "07", while 19 stays "19".
std::string TwoDigits(int value) {
  std::string s = std::to_string(value);
  return s.size() < 2 ? "0" + s : s;
}

// The fields of a moment someone else filled in, kept inside their ranges.
int InRange(int value, int low, int high) {
  // Example: with the range 0 to 11, a month of 14 becomes 11 and a month of -1 becomes 0.
  return value < low ? low : value > high ? high : value;
}

}  // namespace

std::string ShortDateText(const std::tm& time) {
  return std::to_string(InRange(time.tm_mon, 0, 11) + 1) + "/" + std::to_string(time.tm_mday) +
         "/" + std::to_string(time.tm_year + 1900);
}

std::string LongDateText(const std::tm& time) {
  return std::string(kDays[static_cast<size_t>(InRange(time.tm_wday, 0, 6))]) + ", " +
         kMonths[static_cast<size_t>(InRange(time.tm_mon, 0, 11))] + " " + TwoDigits(time.tm_mday) +
         ", " + std::to_string(time.tm_year + 1900);
}

std::string ShortTimeText(const std::tm& time) {
  // An hour of 19 gives 7. Both 0 and 12 give 0 after the modulus and are shown as 12, so midnight
  // reads "12:05 AM" and noon reads "12:05 PM".
  int hour = InRange(time.tm_hour, 0, 23) % 12;
  if (hour == 0) hour = 12;
  return std::to_string(hour) + ":" + TwoDigits(time.tm_min) + " " + AmPm(time);
}

std::string AmPm(const std::tm& time) { return time.tm_hour < 12 ? "AM" : "PM"; }

std::string DateName(const std::tm& time) {
  // Unlike the other forms, this one clamps no field.
  return TwoDigits(time.tm_mon + 1) + TwoDigits(time.tm_mday) +
         std::to_string(time.tm_year + 1900) + (time.tm_hour < 12 ? "am" : "pm");
}

}  // namespace lumora
