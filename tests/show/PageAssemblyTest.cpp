/*
 * Tests the three page-assembly steps on one text at a time, in the order the show load runs them:
 * ReadItemLines splits the text into the item's lines and notes a flip code, ExpandSamePages
 * copies the page before in front of each <samepage> paragraph and tracks the longest such page in
 * a SamePageCheck, and BuildPages cuts the lines into pages. Each step returns a PageStep, and
 * Assemble runs a later step only after Done, so the first failure is the one a test sees. A table
 * of parameterized cases gives the file, the lines per page, the lines expected after expansion
 * and the pages, each page written as its lines joined by "|". Separate tests cover line ends, the
 * line and page limits and the same-page check.
 */
#include "show/PageAssembly.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace lumora;

namespace {

// A text of the given lines, each ended by CR LF.
std::string Text(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// `count` lines "L1", "L2", ... as one paragraph.
std::vector<std::string> Paragraph(int count, const std::string& stem = "L") {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back(stem + std::to_string(i));
  return lines;
}

std::vector<std::string> Join(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> lines;
  for (auto& part : parts) lines.insert(lines.end(), part.begin(), part.end());
  return lines;
}

// The three steps over one text, as the show load runs them.
struct Assembled {
  PageStep step = PageStep::Done;
  ShowItem item;
  SamePageCheck check;
  bool flipCode = false;

  // Lines is indexed from 1, so slot 0 is skipped and LineCount lines follow it.
  std::vector<std::string> Lines() const {
    return {item.Lines.begin() + 1, item.Lines.begin() + 1 + item.LineCount};
  }
  // Each page as its lines joined by "|".
  std::vector<std::string> Pages() const {
    std::vector<std::string> pages;
    for (int p = 1; p <= item.PageCount; ++p) {
      std::string page;
      for (int i = item.Page(p).StartLine; i <= item.Page(p).EndLine; ++i) {
        // A bar goes before every line but the first, so an empty line inside a page shows as
        // nothing between bars, as in "A|B<stay>|".
        page += (i > item.Page(p).StartLine ? "|" : "") + item.Line(i);
      }
      pages.push_back(page);
    }
    return pages;
  }
};

// flipCode comes only from reading; expansion and page building run only while every earlier step
// returned Done.
Assembled Assemble(const std::string& text, int linesPerPage) {
  Assembled a;
  a.step = ReadItemLines(text, a.item, a.flipCode);
  if (a.step == PageStep::Done) a.step = ExpandSamePages(a.item, linesPerPage, a.check);
  if (a.step == PageStep::Done) a.step = BuildPages(a.item, linesPerPage);
  return a;
}

struct PageCase {
  const char* name;
  std::vector<std::string> file;
  int linesPerPage;
  std::vector<std::string> lines;  // after reading and expansion
  std::vector<std::string> pages;
};

// googletest finds this overload and prints the case's name instead of its raw bytes when a case
// fails.
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

// The lines are what the item holds after reading and expansion, showing which lines were dropped
// or repeated. Seven lines at three a page make L1 to L3 and then L4 to L7, because the file's
// last page may take one extra line, while eight make three pages; leading, trailing and repeated
// empty lines leave at most one separator.
const std::vector<PageCase> kPageCases = {
    {"SamePageRepeatsThePageBefore",
     {"A1", "A2", "", "B1<SAMEPAGE>", "B2", "", "C1"},
     6,
     {"A1", "A2", "", "A1", "A2", "B1<SAMEPAGE>", "B2", "", "C1"},
     {"A1|A2", "A1|A2|B1<SAMEPAGE>|B2", "C1"}},
    {"SamePageFirstInTheFileStandsAlone",
     {"B1<samepage>", "B2", "", "C1"},
     6,
     {"B1<samepage>", "B2", "", "C1"},
     {"B1<samepage>|B2", "C1"}},
    {"ChainOfSamePagesGrowsOneParagraphAtATime",
     {"A", "", "B<SamePage>", "", "C<SAMEPAGE>", "", "D", "", "E<SAMEPAGE>"},
     6,
     {"A", "", "A", "B<SamePage>", "", "A", "B<SamePage>", "C<SAMEPAGE>", "", "D", "", "D",
      "E<SAMEPAGE>"},
     {"A", "A|B<SamePage>", "A|B<SamePage>|C<SAMEPAGE>", "D", "D|E<SAMEPAGE>"}},
    {"FurtherSamePageLinesOfTheParagraphAreLeftOut",
     {"A", "", "B<SAMEPAGE>", "X<samepage>", "B2"},
     6,
     {"A", "", "A", "B<SAMEPAGE>", "B2"},
     {"A", "A|B<SAMEPAGE>|B2"}},
    {"ACodeBelowAParagraphsFirstLineLeavesItOrdinary",
     {"A", "", "B", "C<SAMEPAGE>"},
     6,
     {"A", "", "B", "C<SAMEPAGE>"},
     {"A", "B|C<SAMEPAGE>"}},
    {"FourLinesThenAnotherParagraph",
     Join({Paragraph(4), {""}, {"N"}}),
     3,
     Join({Paragraph(4), {""}, {"N"}}),
     {"L1|L2|L3", "L4", "N"}},
    {"FiveLinesAnywhere",
     Join({{"N"}, {""}, Paragraph(5), {""}, {"M"}, {""}, Paragraph(5, "K")}),
     3,
     Join({{"N"}, {""}, Paragraph(5), {""}, {"M"}, {""}, Paragraph(5, "K")}),
     {"N", "L1|L2|L3", "L4|L5", "M", "K1|K2|K3", "K4|K5"}},
    {"EightLinesCutIntoThreePages",
     Paragraph(8),
     3,
     Paragraph(8),
     {"L1|L2|L3", "L4|L5|L6", "L7|L8"}},
    {"TheLastPageOfTheFileMayHoldOneLineMore",
     Paragraph(7),
     3,
     Paragraph(7),
     {"L1|L2|L3", "L4|L5|L6|L7"}},
    {"FinalParagraphOfOneLineMoreThanAPageStaysOnePage",
     Join({{"N"}, {""}, Paragraph(4)}),
     3,
     Join({{"N"}, {""}, Paragraph(4)}),
     {"N", "L1|L2|L3|L4"}},
    {"StayLineAtThePageLimitRepeatsTheLineReached",
     {"L1", "L2<stay>", "L3", "L4", "L5", "L6"},
     3,
     {"L1", "L2<stay>", "L3", "L4", "L5", "L6"},
     {"L1|L2<stay>|L3|L4|L5", "L5|L6"}},
    {"StayParagraphOfFiveLinesShowsItsLastLineAgainAlone",
     {"L1", "L2<stay>", "L3", "L4", "L5", "", "N"},
     3,
     {"L1", "L2<stay>", "L3", "L4", "L5", "", "N"},
     {"L1|L2<stay>|L3|L4|L5", "L5", "N"}},
    {"StayPageEndingAtAnEmptyLineTakesItIn",
     {"A", "B<stay>", "", "C"},
     6,
     {"A", "B<stay>", "", "C"},
     {"A|B<stay>|", "C"}},
    {"StayInCapitalsIsCounted",
     {"L1", "L2<STAY>", "L3", "L4", "L5"},
     3,
     {"L1", "L2<STAY>", "L3", "L4", "L5"},
     {"L1|L2<STAY>|L3", "L4|L5"}},
    {"RunsOfEmptyLinesBehaveLikeOne",
     {"", "", "A", "", "", "", "B", "", ""},
     6,
     {"A", "", "B"},
     {"A", "B"}},
    {"SpacesStayInsideTheParagraph",
     {"A   ", "   ", " lead  ", "B"},
     6,
     {"A", "   ", " lead  ", "B"},
     {"A|   | lead  |B"}},
    {"EndFileEndsTheText", {"A", "B", "ENDFILE   ", "C", "", "D"}, 6, {"A", "B"}, {"A|B"}},
    {"OnlyTheExactEndMarkEndsTheText",
     {"A", "endfile", " ENDFILE", "ENDFILES"},
     6,
     {"A", "endfile", " ENDFILE", "ENDFILES"},
     {"A|endfile| ENDFILE|ENDFILES"}},
    {"EndFileAfterASamePageParagraph",
     {"A", "", "B<SAMEPAGE>", "", "ENDFILE", "C"},
     6,
     {"A", "", "A", "B<SAMEPAGE>"},
     {"A", "A|B<SAMEPAGE>"}},
    {"EndFileInsideASamePageParagraphEndsTheTextThereToo",
     {"A", "", "B<SAMEPAGE>", "B2", "ENDFILE", "B3", "", "C"},
     6,
     {"A", "", "A", "B<SAMEPAGE>", "B2"},
     {"A", "A|B<SAMEPAGE>|B2"}},
    {"StayLinesAtOneLinePerPage",
     {"A", "B<stay>", "C", "D"},
     1,
     {"A", "B<stay>", "C", "D"},
     {"A|B<stay>|C", "C|D"}},
};

class PageCases : public testing::TestWithParam<PageCase> {};

TEST_P(PageCases, LinesAndPages) {
  const PageCase& c = GetParam();
  Assembled a = Assemble(Text(c.file), c.linesPerPage);
  ASSERT_EQ(a.step, PageStep::Done);
  EXPECT_EQ(a.Lines(), c.lines);
  EXPECT_EQ(a.Pages(), c.pages);
  // Lines holds one slot more than LineCount, and that unused slot 0 stays empty.
  EXPECT_EQ(a.item.Lines.size(), static_cast<size_t>(a.item.LineCount) + 1);
  EXPECT_EQ(a.item.Lines[0], "");
}

// The case names become the test names, so each must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(PageAssembly, PageCases, testing::ValuesIn(kPageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PageAssembly, LineEndsOfEveryKindAndTheFlipCode) {
  // CR LF, a lone CR, a lone LF and a last line with no end all end lines, and the flip code is
  // found in lowercase.
  Assembled a = Assemble("A\r\nB\rC\nD<flipf>", 6);
  EXPECT_EQ(a.Lines(), (std::vector<std::string>{"A", "B", "C", "D<flipf>"}));
  EXPECT_TRUE(a.flipCode);
  // An unfinished code is not taken as a flip code.
  EXPECT_FALSE(Assemble("A\r\n<FLI\r\n", 6).flipCode);
}

TEST(PageAssembly, ATextWithoutANonEmptyLineHasNoPages) {
  for (const std::string text : {"", "\r\n\r\n\r\n", "ENDFILE\r\nA\r\n", "\r\nENDFILE\r\n"}) {
    EXPECT_EQ(Assemble(text, 6).step, PageStep::NoPages) << text;
  }
}

TEST(PageAssembly, AnItemHoldsAtMostAThousandLines) {
  Assembled full = Assemble(Text(Paragraph(1000)), 6);
  EXPECT_EQ(full.step, PageStep::Done);
  EXPECT_EQ(full.item.LineCount, 1000);

  Assembled over = Assemble(Text(Paragraph(1001)), 6);
  EXPECT_EQ(over.step, PageStep::TooManyLines);
  // Reading stops at the limit, so the item keeps the first 1000 lines.
  EXPECT_EQ(over.item.LineCount, 1000);

  // Empty lines that are dropped do not count, nor does a trailing one.
  for (int empties : {1, 50}) {
    std::vector<std::string> trailing(static_cast<size_t>(empties), "");
    Assembled sparse = Assemble(Text(Join({Paragraph(1000), trailing})), 6);
    EXPECT_EQ(sparse.step, PageStep::Done);
    EXPECT_EQ(sparse.item.LineCount, 1000);
  }
  // An empty line followed by more text is kept as a separator, making 1002 lines.
  EXPECT_EQ(Assemble(Text(Join({Paragraph(1000), {"", "X"}})), 6).step, PageStep::TooManyLines);
}

TEST(PageAssembly, TheLimitHoldsAfterTheSamePageExpansion) {
  // k lines, an empty line and a one-line samepage paragraph expand to
  // 2k + 2 lines; the empty line that closes the last page does not count.
  auto text = [](int k) { return Text(Join({Paragraph(k), {"", "S<SAMEPAGE>"}})); };
  // 499 expands to exactly 1000 lines; 500 expands to 1002, and the item still keeps only 1000.
  Assembled fits = Assemble(text(499), 6);
  EXPECT_EQ(fits.step, PageStep::Done);
  EXPECT_EQ(fits.item.LineCount, 1000);
  Assembled over = Assemble(text(500), 6);
  EXPECT_EQ(over.step, PageStep::TooManyLines);
  EXPECT_EQ(over.item.LineCount, 1000);

  // A long chain of samepage pages grows with the square of its length; it
  // is stopped as soon as it passes the table.
  std::vector<std::string> chain;
  // Page n of the chain holds n lines, so with the separators the expanded lines already pass 1000
  // around the 44th link.
  for (int i = 0; i < 400; ++i) {
    chain.push_back("S" + std::to_string(i) + "<SAMEPAGE>");
    chain.push_back("");
  }
  EXPECT_EQ(Assemble(Text(chain), 6).step, PageStep::TooManyLines);
}

TEST(PageAssembly, AnItemHoldsAtMost241Pages) {
  // One line a page; the last page of the file may hold two.
  Assembled full = Assemble(Text(Paragraph(242)), 1);
  EXPECT_EQ(full.step, PageStep::Done);
  EXPECT_EQ(full.item.PageCount, 241);
  EXPECT_EQ(Assemble(Text(Paragraph(243)), 1).step, PageStep::TooManyPages);

  // The extra page of a repeated line counts as well.
  std::vector<std::string> pages;
  // At one line a page each group gives two pages, A|B<stay>|C and then C alone, so 120 groups
  // make 240 and X|Y is the 241st page.
  for (int i = 0; i < 120; ++i) pages.insert(pages.end(), {"A", "B<stay>", "C", ""});
  pages.insert(pages.end(), {"X", "Y"});
  EXPECT_EQ(Assemble(Text(pages), 1).item.PageCount, 241);
  pages.insert(pages.end(), {"", "Z"});
  EXPECT_EQ(Assemble(Text(pages), 1).step, PageStep::TooManyPages);
}

TEST(PageAssembly, SamePageCheckCountsTheLongestPageOnlyWithASamePage) {
  struct Case {
    std::vector<std::string> file;
    int linesPerPage;
    bool tooLong;
    int count;
  };
  const std::vector<Case> cases = {
      {{"A", "B", "", "C<SAMEPAGE>", "D"}, 3, true, 4},
      {{"A", "B", "", "C<SAMEPAGE>", "D"}, 4, false, 4},
      // Once past the limit the count is frozen, even across later pages.
      {{"A", "B", "", "C<SAMEPAGE>", "D", "E", "", "F"}, 3, true, 4},
      // Any long page counts once a samepage paragraph was met.
      {{"A", "B", "C", "D", "", "E<SAMEPAGE>"}, 3, true, 4},
      {{"A", "B", "C", "D", "E"}, 3, false, 0},
  };
  for (const Case& c : cases) {
    Assembled a = Assemble(Text(c.file), c.linesPerPage);
    // Count is the longest page recorded, and TooLong compares it with the lines per page: 4 is
    // too long at three a page but not at four.
    EXPECT_EQ(a.check.TooLong(c.linesPerPage), c.tooLong) << c.file[0] << c.linesPerPage;
    EXPECT_EQ(a.check.Count, c.count) << c.file[0] << c.linesPerPage;
  }
}

}  // namespace
