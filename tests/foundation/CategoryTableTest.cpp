/*
 * Checks the category table. A fresh ProgramData must hold, for each of the thirteen categories,
 * the title, directory and lines per page from kRows, plus shared font and layout defaults.
 * DefaultsOf must give each label and mixed-case title and reject numbers outside 1 to 13.
 * DefaultTitles and DefaultDirectories must restore titles and directories without touching
 * visibility.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/CategoryTable.h"

using namespace lumora;

namespace {

// This is one expected category, matching kRows by position: entry i - 1 is category i.
struct Row {
  const char* title;
  const char* mixed;
  const char* directory;
  const char* label;
  int linesPerPage;
  double fontSize;
};

// The first seven categories show 6 lines at size 34, and the rest show 45 lines at size 30.
const Row kRows[kCategoryCount] = {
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
};

}  // namespace

TEST(CategoryTable, AFreshProgramHoldsEveryDefault) {
  ProgramData data;
  for (int i = 1; i <= kCategoryCount; ++i) {
    SCOPED_TRACE(i);
    const Row& r = kRows[i - 1];
    const Category& c = data.category(i);
    EXPECT_EQ(c.title, r.title);
    EXPECT_EQ(c.directory, r.directory);
    EXPECT_EQ(c.linesPerPage, r.linesPerPage);
    EXPECT_EQ(c.fontSize, r.fontSize);
    EXPECT_EQ(c.visible, 1);
    EXPECT_EQ(c.fontName, "ARIAL");
    EXPECT_TRUE(c.bold);
    EXPECT_FALSE(c.italic || c.underline);
    EXPECT_EQ(c.justification, "CENTER");
    EXPECT_EQ(c.lineSpacing, "SINGLE");
    EXPECT_EQ(DefaultsOf(i).label, std::string(r.label));
    EXPECT_EQ(DefaultsOf(i).mixedCaseTitle, std::string(r.mixed));
  }
  // Categories are numbered from 1, so both 0 and 14 lie outside the table.
  EXPECT_THROW(DefaultsOf(0), std::out_of_range);
  EXPECT_THROW(DefaultsOf(14), std::out_of_range);
}

TEST(CategoryTable, DefaultTitlesAndDirectoriesTouchNothingElse) {
  ProgramData data;
  for (int i = 1; i <= kCategoryCount; ++i) {
    data.category(i).title = "X";
    data.category(i).directory = "y";
    data.category(i).visible = 0;
  }
  // MixedCaseTitles rewrites the titles, as category 10 shows, before the defaults are restored.
  MixedCaseTitles(data);
  EXPECT_EQ(data.category(10).title, "Announcements");
  DefaultTitles(data);
  DefaultDirectories(data);
  for (int i = 1; i <= kCategoryCount; ++i) {
    EXPECT_EQ(data.category(i).title, kRows[i - 1].title);
    EXPECT_EQ(data.category(i).directory, kRows[i - 1].directory);
    // Visibility set to 0 above survives both resets.
    EXPECT_EQ(data.category(i).visible, 0);
  }
}
