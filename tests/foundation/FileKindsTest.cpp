/*
 * Runs each file-name predicate of FileKinds against names it must accept and names it must
 * reject, and checks FileKind separately. Every predicate is a row of one table, and a single loop
 * walks all rows, so a new row adds its cases to the same test.
 */
#include "foundation/FileKinds.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

using namespace lumora;

namespace {

// One predicate under test: its name for failure messages, the function itself, and the names for
// which it must return true and false.
struct Rule {
  const char* function;
  bool (*test)(std::string_view);
  std::vector<const char*> accepts;
  std::vector<const char*> rejects;
};

// Each rule with the names that set it apart from its neighbours: a kind in
// the middle of a name, a kind without a dot, a directory named like a kind,
// ".html" against ".htm", and the case of the letters.
const std::vector<Rule> kRules = {
    {"EndsAsPicture",
     EndsAsPicture,
     {"X.JPG", "a.gif", "abmp", "bmp"},
     {"a.bmp.txt", "a.jpeg", "bm"}},
    {"EndsAsPictureOverFiveChars",
     EndsAsPictureOverFiveChars,
     {"ab.bmp", "c:\\x.JPG", "abcbmp", "x.txt.gif"},
     {"a.bmp", "abc.bmp.txt"}},
    {"EndsAsText", EndsAsText, {"song.TXT", "songtxt"}, {"aview.tx", "a.txt.bmp"}},
    {"EndsAsDotBmp", EndsAsDotBmp, {"X.BMP", "x.bmp"}, {"xbmp", "X.JPG", "aview.tx", "a.bmp.txt"}},
    {"EndsAsDotTxt", EndsAsDotTxt, {"A.Txt", ".txt"}, {"atxt", "a.txt.htm"}},
    {"HasPictureExtension",
     HasPictureExtension,
     {"X.JPG", "c:\\a.b\\x.gif"},
     {"a.bmp.txt", "abmp", "c:\\x.bmp\\name", "a.bmpx", "a."}},
    {"NamesPicture",
     NamesPicture,
     {"X.JPG", "a.bmp.txt", "a.Gif"},
     {"abmp", "c:\\bmp\\x.txt", "page.html"}},
    {"MentionsPictureLetters",
     MentionsPictureLetters,
     {"abmp", "c:\\bmp\\x.txt", "a.bmp.txt", "jpgs\\a"},
     {"song.txt", "page.html"}},
    {"MentionsWebPage",
     MentionsWebPage,
     {"page.html", "PAGE.HTM", "c:\\x.htm\\a.txt", "<WEB>c:\\a.Htm"},
     {"ahtm", "a.txt"}},
    {"NamesPictureNotWebPage",
     NamesPictureNotWebPage,
     {"X.JPG", "a.bmp.txt"},
     {"a.bmp.htm", "abmp"}},
    {"NamesTextOrWebPage",
     NamesTextOrWebPage,
     {"a.txt", "page.html", "a.txt.bmp"},
     {"atxt", "X.JPG"}},
    {"NamesTextNotWebPage",
     NamesTextNotWebPage,
     {"a.TXT", "a.txt.bmp"},
     {"a.txt.htm", "aview.tx", "atxt"}},
    {"NamesNoWebPageOrPicture",
     NamesNoWebPageOrPicture,
     {"song.txt", "aview.tx", "c:\\bmp\\x.txt", "abmp"},
     {"a.bmp.txt", "page.html", "X.JPG"}},
};

// Each failure message names the function and the input, so a failing row is found without a
// trace. For example, EndsAsPictureOverFiveChars rejects the five-character "a.bmp" but accepts
// the six-character "ab.bmp". HasPictureExtension accepts "c:\a.b\x.gif" yet rejects
// "c:\x.bmp\name", where the extension belongs to a directory.
TEST(FileKinds, EachRuleTellsItsNamesApart) {
  for (const Rule& rule : kRules) {
    for (const char* name : rule.accepts)
      EXPECT_TRUE(rule.test(name)) << rule.function << "(" << name << ")";
    for (const char* name : rule.rejects)
      EXPECT_FALSE(rule.test(name)) << rule.function << "(" << name << ")";
  }
}

// FileKind takes the last three characters whatever they are, so "page.html" gives "TML"; shorter
// names come back whole in upper case, down to the empty name.
TEST(FileKinds, FileKindIsTheLastThreeCharactersUpperCased) {
  EXPECT_EQ(FileKind("song.txt"), "TXT");
  EXPECT_EQ(FileKind("page.html"), "TML");
  EXPECT_EQ(FileKind("ab"), "AB");
  EXPECT_EQ(FileKind(""), "");
}

}  // namespace
