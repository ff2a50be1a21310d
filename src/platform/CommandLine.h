#pragma once

#include <string>
#include <vector>

namespace lumora {

// The options Lumora and its installer take: --screen WxH forces the screen
// size the program sees, --drive x:=/dir maps a drive for one run (repeatable).
// Options the toolkit knows (-platform, -style, ...) are left to it.
struct CommandLine {
  int screenWidth = 0;  // 0 when not forced
  int screenHeight = 0;
  std::vector<std::string> driveOptions;  // "c:=/dir" in order
  std::vector<std::string> other;         // arguments not taken here
  std::string error;                      // set when an option is malformed
};

CommandLine ParseCommandLine(const std::vector<std::string>& args);

// "800x600" -> 800, 600; false for any other shape.
bool ParseScreenSize(const std::string& text, int& width, int& height);

}  // namespace lumora
