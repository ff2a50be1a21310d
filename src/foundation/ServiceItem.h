#pragma once

#include <string>

namespace lumora {

// One entry of a Category's list in the Service.
struct ServiceItem {
  std::string foreground;  // full lower-case path of a slide text file, web page or picture
  std::string background;  // full lower-case path of a picture, or "NONE" in any case
};

}  // namespace lumora
