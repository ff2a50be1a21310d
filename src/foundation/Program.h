#pragma once

#include <array>
#include <string>

#include "foundation/Category.h"
#include "platform/Platform.h"

namespace lumora {

// Program-wide state. `main` owns the one instance; a test makes a fresh one
// with fakes. Routines take `Program&`; there are no other globals.
struct Program {
  explicit Program(Platform& p) : platform(p) {}
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  Platform& platform;

  // Fixed at start-up.
  std::string DataRoot;      // lower case, e.g. "c:\church"
  int ScreenClass = 1024;    // 640, 800 or 1024
  std::string BackgroundDir; // DataRoot + "\backgrnd\res1024"

  // Index 1 to 13; element 0 is unused so the numbers read as they are spoken.
  std::array<Category, kCategoryCount + 1> categories{};
  int CurrentCategory = 1;

  // Flags the exit reads.
  bool ServiceModified = false;
  bool SettingsChanged = false;

  Category& category(int index) { return categories.at(static_cast<size_t>(index)); }
  const Category& category(int index) const { return categories.at(static_cast<size_t>(index)); }
};

}  // namespace lumora
