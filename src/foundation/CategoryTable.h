#pragma once

#include "foundation/Category.h"
#include "foundation/ProgramData.h"

// The fixed table of the thirteen Categories with their defaults.
namespace lumora {

struct CategoryDefaults {
  const char* title;           // upper case, the button's default
  const char* mixedCaseTitle;  // "Opening"
  const char* directory;       // below DataRoot
  const char* label;           // the Category's label line in a service file
  int linesPerPage;
  double fontSize;
};

// Index 1 to 13; anything else throws std::out_of_range.
const CategoryDefaults& DefaultsOf(int index);

// A Category with every default of its index: title, directory, shown,
// lines per page, ARIAL bold at the default size, CENTER, SINGLE, no items.
Category DefaultCategory(int index);

// Set all thirteen titles (directory names) to the default column.
void DefaultTitles(ProgramData& data);
void MixedCaseTitles(ProgramData& data);
void DefaultDirectories(ProgramData& data);

}  // namespace lumora
