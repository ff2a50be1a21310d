/*
 * Takes --screen and --drive from an argument list, each given either as "--opt value" or as
 * "--opt=value", and passes every other argument through to `other` in order. Parsing stops at the
 * first malformed option and leaves its message in `error`.
 */
#include "platform/CommandLine.h"

#include <charconv>

namespace lumora {

// The part before the first 'x' or 'X' and the part after it must each be wholly consumed by
// from_chars. So "800x600" gives 800 and 600, while "800x600px", "x600" and "800x" are refused, as
// are sizes of 0 or above 100000.
bool ParseScreenSize(const std::string& text, int& width, int& height) {
  auto x = text.find_first_of("xX");
  if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return false;
  int w = 0, h = 0;
  auto r1 = std::from_chars(text.data(), text.data() + x, w);
  auto r2 = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
  if (r1.ec != std::errc() || r1.ptr != text.data() + x || r2.ec != std::errc() ||
      r2.ptr != text.data() + text.size() || w <= 0 || h <= 0 || w > 100000 || h > 100000)
    return false;
  width = w;
  height = h;
  return true;
}

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine cl;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::string value;
    bool takesValue = false;
    std::string name;
    // An exact match takes the following argument as its value, and a prefix "opt=" takes the rest
    // of the same argument. A bare option at the end of the list records an error and leaves the
    // value empty.
    for (const char* opt : {"--screen", "--drive"}) {
      std::string o = opt;
      if (a == o) {
        name = o;
        takesValue = true;
        if (i + 1 < args.size()) value = args[++i];
        else cl.error = o + " needs a value";
      } else if (a.rfind(o + "=", 0) == 0) {
        name = o;
        takesValue = true;
        value = a.substr(o.size() + 1);
      }
    }
    if (!takesValue) {
      cl.other.push_back(a);
      continue;
    }
    // Stops here so that a missing value is reported without first being parsed as a size or
    // drive.
    if (!cl.error.empty()) break;
    if (name == "--screen") {
      if (!ParseScreenSize(value, cl.screenWidth, cl.screenHeight))
        cl.error = "--screen wants a size such as 800x600, not \"" + value + "\"";
    } else {
      cl.driveOptions.push_back(value);
    }
    if (!cl.error.empty()) break;
  }
  return cl;
}

}  // namespace lumora
