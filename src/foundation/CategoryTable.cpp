/*
 * Holds the thirteen Categories' fixed defaults in one table, reached only through DefaultsOf,
 * which accepts 1 to 13 and throws std::out_of_range otherwise. DefaultCategory copies the title,
 * directory, lines per page and font size into a fresh Category and leaves Category's own defaults
 * for the rest. The three bulk setters each overwrite one column in every Category of a
 * ProgramData.
 */
#include "foundation/CategoryTable.h"

#include <array>
#include <stdexcept>
#include <string>

#include "platform/Codepage.h"

namespace lumora {
namespace {

// Each row reads title, mixed-case title, directory, label, lines per page and font size. Row k-1
// is Category k, so Category 8 gets 45 lines at size 30.
const std::array<CategoryDefaults, kCategoryCount> kTable{{
    {"OPENING", "Opening", "songs", "OPENING SONG", 6, 34},
    {"PRAISE", "Praise", "songs", "PRAISE", 6, 34},
    {"ALTAR", "Altar", "songs", "ALTAR", 6, 34},
    {"CLOSING", "Closing", "songs", "CLOSING SONGS", 6, 34},
    {"REQUESTS", "Requests", "songs", "SONG REQUEST", 6, 34},
    {"SPECIAL", "Special", "songs", "SPECIAL", 6, 34},
    {"MISSIONS", "Missions", "missions", "MISSIONS", 6, 34},
    {"PRAYER", "Prayer", "prayer", "PRAYER REQUEST", 45, 30},
    {"GREETING", "Greeting", "greeting", "GREETINGS", 45, 30},
    {"ANNOUNCEMENTS", "Announcements", "announce", "ANNOUNCEMENTS", 45, 30},
    {"OUTLINE", "Outline", "outline", "SERMON OUTLINE", 45, 30},
    {"SCRIPTURE", "Scripture", "verse", "SERMON SCRIPTURE", 45, 30},
    {"ILLUSTRATION", "Illustration", "Illustra", "SERMON ILLUSTRATION", 45, 30},
}};

}  // namespace

const CategoryDefaults& DefaultsOf(int index) {
  if (index < 1 || index > kCategoryCount) throw std::out_of_range("category index");
  // The table has no empty row 0, unlike ProgramData's categories, so the index is shifted down by
  // one.
  return kTable[static_cast<size_t>(index - 1)];
}

Category DefaultCategory(int index) {
  const CategoryDefaults& d = DefaultsOf(index);
  Category c;
  c.title = d.title;
  c.directory = d.directory;
  c.linesPerPage = d.linesPerPage;
  c.fontSize = d.fontSize;
  return c;
}

void DefaultTitles(ProgramData& data) {
  for (int i = 1; i <= kCategoryCount; ++i) data.category(i).title = DefaultsOf(i).title;
}

void MixedCaseTitles(ProgramData& data) {
  for (int i = 1; i <= kCategoryCount; ++i) data.category(i).title = DefaultsOf(i).mixedCaseTitle;
}

void DefaultDirectories(ProgramData& data) {
  for (int i = 1; i <= kCategoryCount; ++i) data.category(i).directory = DefaultsOf(i).directory;
}

}  // namespace lumora
