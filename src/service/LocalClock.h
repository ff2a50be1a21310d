#pragma once

#include <ctime>
#include <string>

namespace lumora {

// "9/19/1999": the short date form, month, day and year.
std::string ShortDateText(const std::tm& time);
// "Sunday, September 19, 1999": the long date form "dddd, mmmm dd, yyyy".
std::string LongDateText(const std::tm& time);
// "7:45 PM": the time of day without seconds, then the AM/PM marker.
std::string ShortTimeText(const std::tm& time);
// "AM" before noon, "PM" from noon on.
std::string AmPm(const std::tm& time);
// "09191999pm": month and day of two digits, the year, "am" or "pm".
std::string DateName(const std::tm& time);

}  // namespace lumora
