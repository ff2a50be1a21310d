#pragma once

#include <string>
#include <vector>

#include "foundation/ServiceItem.h"

namespace lumora {

constexpr int kCategoryCount = 13;

// One of the thirteen fixed categories (index 1 to 13).
struct Category {
  std::string title;
  std::string directory;  // below DataRoot, at most 8 characters
  int visible = 1;        // 1 shown on the main screen, 0 hidden
  int linesPerPage = 6;
  std::string fontName = "ARIAL";
  double fontSize = 34;
  bool bold = true;
  bool italic = false;
  bool underline = false;
  std::string justification = "CENTER";  // "CENTER" or "LEFT"
  std::string lineSpacing = "SINGLE";    // "SINGLE" or "DOUBLE"
  std::vector<ServiceItem> items;        // the Service's list, at most 100
};

}  // namespace lumora
