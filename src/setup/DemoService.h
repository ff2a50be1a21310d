#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "setup/DemoWriter.h"

namespace lumora {

// One entry of a Category's list: a foreground path below the data root
// ("songs\holy.txt") and a background picture name, or "NONE".
struct DemoServiceItem {
  int category;  // 1 to 13
  std::string foreground;
  std::string background;
};

// The demo service: files of every kind across the Categories.
std::vector<DemoServiceItem> DemoServiceItems();

// The name a new service gets on a given day: month, day, four-digit year and
// "am" or "pm" of the local time ("09191999pm").
std::string DateServiceName(std::time_t now);

// Writes Service\<DateServiceName>.srv with the given items and the default
// display settings; returns the file's path below the data root.
std::string WriteDemoService(DemoWriter& writer, const std::vector<DemoServiceItem>& items,
                             std::time_t now);

}  // namespace lumora
