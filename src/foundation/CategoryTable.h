#pragma once

#include "foundation/Category.h"
#include "foundation/Program.h"

// The fixed table of the thirteen Categories with their defaults, and the
// dialogues that rename a Category's button and directory.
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

// The button-title and directory dialogue of one Category (index 1 to 13).
void RenameCategory(Program& program, int index);

// The menu's reset of all titles and directory names, after two questions.
void ResetNamesToDefaults(Program& program);

}  // namespace lumora
