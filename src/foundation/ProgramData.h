#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/Category.h"

namespace lumora {

// The colour number of the system's window-text colour: the high bit marks a
// system colour and the low byte names it (8, window text), as classic colour
// numbers do. Shown as RGB it is near black, so a screen that does not know
// the mark still shows dark text.
constexpr std::uint32_t kWindowTextColor = 0x80000008u;

// The font and colours of both editor windows (the SetWindow file).
struct EditorWindowSettings {
  std::string FontName = "MS Sans Serif";
  double FontSize = 8;  // whole after a read; the editor's font dialog may store a fraction
  bool FontBold = false;
  bool FontItalic = false;
  std::uint32_t ForeColor = kWindowTextColor;
  std::uint32_t BackColor = 16777215;
};

// What the settings files and the service file are made of: the Category
// table (with the Service's lists) and the service-wide settings. Kept apart
// from the platform so the file formats can be read and written without one
// (the fuzz targets do that). A fresh one holds the defaults.
struct ProgramData {
  ProgramData();

  // Index 1 to 13; element 0 is unused so the numbers read as they are spoken.
  std::array<Category, kCategoryCount + 1> categories{};

  // General.ch
  std::uint32_t ServiceBackColor = 0;      // the show's background
  std::uint32_t ServiceForeColor = 65535;  // the show's default text colour
  std::string Title = "LUMORA";            // main screen caption, church name
  double WaitTime = 15000;                 // auto-show wait, milliseconds (may carry a fraction)
  std::string BackgroundEditor = "NONE";   // program paths, "NONE" when none is chosen
  std::string ForegroundEditor = "NONE";
  std::string BibleProgram = "NONE";
  std::uint32_t ProgramColor = 8421376;  // background of the program's own screens

  // fonts.ch
  int ShowHelp = 1;           // 1 explanatory messages shown, 0 suppressed
  int ReservedFontValue = 8;  // kept and written back, not used
  int ViewMode = 3;           // 1 text files, 2 picture files, 3 both

  // SetWindow
  EditorWindowSettings EditorWindow;

  Category& category(int index) { return categories.at(static_cast<size_t>(index)); }
  const Category& category(int index) const { return categories.at(static_cast<size_t>(index)); }
};

}  // namespace lumora
