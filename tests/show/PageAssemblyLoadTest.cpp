/*
 * Tests the show loaders: LoadCategoryShow fills the shared ShowTable from a Category's service
 * items, or from its pick list when asked, and LoadPreviewShow does the same for the editor's text
 * in c:\church\aview.tx under the current Category. Each test writes files to the fake drive of a
 * TestPlatform, sets Category 3's items and lines per page, calls a loader, then inspects the
 * table, the dialogs the platform recorded and a count of flip-picture loads. A failed load is
 * expected to return false, set LoadFailed, leave the busy pointer off and show an exclamation box
 * titled ERROR. Tests that expect a dialog announce its text with ExpectMessage before the load.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "show/PageAssembly.h"
#include "show/ShowLoad.h"
#include "show/SlideFileCheck.h"
#include "support/TestPlatform.h"

using namespace lumora;

namespace {

const std::string kSongs = "c:\\church\\songs\\";

// Numbered lines with CR LF ends and no empty line between them, so the loader reads them as one
// paragraph.
std::string Lines(int count, const std::string& stem = "Line ") {
  std::string text;
  for (int i = 1; i <= count; ++i) text += stem + std::to_string(i) + "\r\n";
  return text;
}

// `count` one-line pages.
std::string OneLinePages(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "Page " + std::to_string(i) + "\r\n\r\n";
  return text;
}

class ShowLoadTest : public testing::Test {
 protected:
  // Category 3 is the one most tests load, at three lines a page; the hook only counts how often
  // the loader asks for flip pictures.
  ShowLoadTest() {
    Category& c = program.category(3);
    c.title = "WORSHIP";
    c.linesPerPage = 3;
    t.screens.effects.on.LoadFlipPictures = [this] { ++flipLoads; };
  }

  // A slide text file in the songs directory; returns its path.
  std::string Song(const std::string& name, const std::string& text) {
    std::string path = kSongs + name;
    t.drive.Write(path, text);
    return path;
  }
  // Only the file's presence is needed, since the loader reports a missing picture as a load
  // error.
  std::string Picture(const std::string& name) {
    std::string path = "c:\\church\\backgrnd\\res1024\\" + name;
    t.drive.Write(path, "BM");
    return path;
  }
  // The preview loader reads this fixed path, which is the path its error messages name.
  void Preview(const std::string& text) { t.drive.Write("c:\\church\\aview.tx", text); }

  // The one load error box, its exact text, and what it leaves behind.
  void ExpectLoadError(bool loaded, const std::string& text) {
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(table.LoadFailed);
    ASSERT_FALSE(t.dialogs.shown().empty());
    EXPECT_EQ(t.dialogs.last().text, text);
    EXPECT_EQ(t.dialogs.last().title, "ERROR");
    EXPECT_EQ(t.dialogs.last().icon, MsgIcon::Exclamation);
    // One test turns the busy pointer on before loading, so this proves the failed load turned it
    // off.
    EXPECT_FALSE(t.dialogs.busy());
  }

  test::TestPlatform t;
  Program& program = t.program;
  // A reference into the program, so it sees what each load writes into the same table.
  ShowTable& table = t.program.showTable;
  int flipLoads = 0;
};

TEST_F(ShowLoadTest, LoadsEveryItemOfTheCategory) {
  const std::string song = Song("amazing.txt", "Verse 1\r\nVerse 2\r\n\r\nChorus\r\n");
  const std::string picture = Picture("cross.bmp");
  const std::string page = Song("welcome.htm", "<HTML></HTML>");
  program.category(3).items = {{song, picture}, {picture, "NONE"}, {page, "none"}};

  ASSERT_TRUE(LoadCategoryShow(program, 3, true));
  EXPECT_FALSE(table.LoadFailed);
  ASSERT_EQ(table.ItemCount, 3);
  const ShowItem& text = table.Item(1);
  EXPECT_EQ(text.ForegroundPath, song);
  EXPECT_EQ(text.BackgroundPath, picture);
  EXPECT_EQ(text.LineCount, 4);
  ASSERT_EQ(text.PageCount, 2);
  EXPECT_EQ(text.Page(1).StartLine, 1);
  EXPECT_EQ(text.Page(1).EndLine, 2);
  EXPECT_EQ(text.Page(2).StartLine, 4);
  EXPECT_EQ(text.Page(2).EndLine, 4);
  // Pictures and web pages have neither lines nor pages.
  for (int i : {2, 3}) {
    EXPECT_EQ(table.Item(i).LineCount, 0) << i;
    EXPECT_EQ(table.Item(i).PageCount, 0) << i;
  }
  // The background name is kept as written, lowercase included.
  EXPECT_EQ(table.Item(3).BackgroundPath, "none");
  EXPECT_TRUE(t.dialogs.shown().empty());
}

TEST_F(ShowLoadTest, ThePickListIsShownInTheOrderPicked) {
  std::vector<ServiceItem> items;
  for (int i = 1; i <= 9; ++i) {
    std::string n = std::to_string(i);
    items.push_back({Song("song" + n + ".txt", "Song " + n + "\r\n"), "NONE"});
  }
  program.category(3).items = items;
  // The pick list holds items 5, 2 and 9 in that order, and the table follows that order rather
  // than the Category's.
  program.PickLists[3] = {items[4], items[1], items[8]};

  ASSERT_TRUE(LoadCategoryShow(program, 3, true));
  ASSERT_EQ(table.ItemCount, 3);
  EXPECT_EQ(table.Item(1).Line(1), "Song 5");
  EXPECT_EQ(table.Item(2).Line(1), "Song 2");
  EXPECT_EQ(table.Item(3).Line(1), "Song 9");

  // Without the pick list, or with an empty one, the whole list is shown.
  ASSERT_TRUE(LoadCategoryShow(program, 3, false));
  EXPECT_EQ(table.ItemCount, 9);
  program.PickLists[3].clear();
  ASSERT_TRUE(LoadCategoryShow(program, 3, true));
  EXPECT_EQ(table.ItemCount, 9);
  EXPECT_EQ(table.Item(9).Line(1), "Song 9");
}

TEST_F(ShowLoadTest, PagesFollowTheCategorysLinesPerPage) {
  // Five lines then Next: at three a page the five split into 3 and 2 lines plus Next's page,
  // making 3; at six a page the five fit, making 2.
  const std::string song = Song("long.txt", Lines(5) + "\r\nNext\r\n");
  program.category(3).items = {{song, "NONE"}};
  program.category(4).items = {{song, "NONE"}};
  program.category(4).linesPerPage = 6;
  ASSERT_TRUE(LoadCategoryShow(program, 3, false));
  EXPECT_EQ(table.Item(1).PageCount, 3);
  ASSERT_TRUE(LoadCategoryShow(program, 4, false));
  EXPECT_EQ(table.Item(1).PageCount, 2);
}

struct LoadErrorCase {
  const char* name;
  std::string text;  // the second item's file; empty name means missing
  // True leaves bad.txt off the drive, and the text is then unused.
  bool missing;
  std::string message;
};

TEST_F(ShowLoadTest, LoadErrorsStopTheWholeLoad) {
  // Each message ends with two CRs and the faulty file's path in upper case; some size cases add a
  // further note after two more CRs.
  const std::string end = "\r\r when reading C:\\CHURCH\\SONGS\\BAD.TXT";
  const std::vector<LoadErrorCase> cases = {
      {"missing file", "", true, "ERROR: File not found" + end},
      {"1001 lines", Lines(1001), false,
       "ERROR: More than 1000 lines" + end + "\r\rFILE SIZE TOO LARGE"},
      {"242 pages", OneLinePages(242), false, "ERROR: More than 241 pages" + end},
      {"242 pages of 1000 lines", Lines(1000), false,
       "ERROR: More than 241 pages" + end + "\r\rFILE SIZE TOO LARGE"},
      {"empty file", "", false, "ERROR: No line to show" + end},
      {"only empty lines", "\r\n\r\n\r\n", false, "ERROR: No line to show" + end},
      {"only the end mark", "ENDFILE\r\nText\r\n", false, "ERROR: No line to show" + end},
      // No screen shows a line of megabytes; measuring it at every size would
      // hold the show for seconds.
      {"a line of two megabytes", "Title\r\n" + std::string(2 << 20, 'w') + "\r\n", false,
       std::string("ERROR: ") + kTooWideText + end},
      {"a line one beyond the longest", std::string(kLongestSlideLine + 1, 'w'), false,
       std::string("ERROR: ") + kTooWideText + end},
  };
  // The 1000-line case depends on this: 1000 lines at three a page make 333 pages, past the limit
  // of 241.
  program.category(3).linesPerPage = 3;
  for (const LoadErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Removing the file first keeps the missing case from finding the previous round's bad.txt.
    t.drive.drives().RemoveFile(kSongs + "bad.txt");
    if (!c.missing) Song("bad.txt", c.text);
    const std::string first = Song("first.txt", "First\r\n");
    const std::string after = Song("after.txt", "After\r\n");
    program.category(3).items = {
        {first, "NONE"}, {"c:\\church\\songs\\bad.txt", "NONE"}, {after, "NONE"}};
    t.dialogs.ExpectMessage("ERROR");
    // Turned on so ExpectLoadError can check that the failed load turns it off again.
    t.dialogs.SetBusyPointer(true);
    ExpectLoadError(LoadCategoryShow(program, 3, false), c.message);
    // Loading stopped at the faulty item.
    EXPECT_EQ(table.Item(3).LineCount, 0);
  }
}

TEST_F(ShowLoadTest, TheLongestLineStillLoads) {
  program.category(3).items = {{Song("long.txt", std::string(kLongestSlideLine, 'w')), "NONE"}};
  ASSERT_TRUE(LoadCategoryShow(program, 3, false));
  // Index 1 is the first line, as slot 0 of Lines is never used for text.
  EXPECT_EQ(table.Item(1).Lines[1].size(), kLongestSlideLine);
}

TEST_F(ShowLoadTest, PicturesAndWebPagesMustExist) {
  // The paths cover a picture, a web page and a songs-directory name ending in .htm, each expected
  // in upper case in the message.
  const std::vector<std::pair<std::string, std::string>> paths = {
      {"c:\\church\\backgrnd\\gone.bmp", "C:\\CHURCH\\BACKGRND\\GONE.BMP"},
      {"c:\\church\\htm\\gone.htm", "C:\\CHURCH\\HTM\\GONE.HTM"},
      {"c:\\church\\songs\\gone.txt.htm", "C:\\CHURCH\\SONGS\\GONE.TXT.HTM"},
  };
  for (const auto& [path, upper] : paths) {
    program.category(3).items = {{path, "NONE"}};
    t.dialogs.ExpectMessage("ERROR");
    ExpectLoadError(LoadCategoryShow(program, 3, false),
                    "ERROR: File not found\r\r when reading " + upper);
  }
}

TEST_F(ShowLoadTest, ANewLoadReplacesTheTable) {
  program.category(3).items = {{Song("a.txt", "A\r\n"), "NONE"}, {Song("b.txt", "B\r\n"), "NONE"}};
  ASSERT_TRUE(LoadCategoryShow(program, 3, false));
  program.category(3).items = {{kSongs + "gone.txt", "NONE"}};
  t.dialogs.ExpectMessage("ERROR");
  // The failed load leaves a table of just the one faulty item with no lines, so the two earlier
  // items are gone.
  EXPECT_FALSE(LoadCategoryShow(program, 3, false));
  EXPECT_EQ(table.ItemCount, 1);
  EXPECT_EQ(table.Item(1).LineCount, 0);
  EXPECT_FALSE(table.HasItem(2));
  // A Category without items, or no Category at all, loads nothing and says nothing.
  program.category(3).items.clear();
  EXPECT_FALSE(LoadCategoryShow(program, 3, false));
  // Neither case announces a dialog, yet the table is still marked failed and emptied.
  EXPECT_FALSE(LoadCategoryShow(program, 14, false));
  EXPECT_TRUE(table.LoadFailed);
  EXPECT_EQ(table.ItemCount, 0);
}

TEST_F(ShowLoadTest, AShowHoldsAtMost101Items) {
  const std::string song = Song("a.txt", "A\r\n");
  program.category(3).items.assign(101, {song, "NONE"});
  ASSERT_TRUE(LoadCategoryShow(program, 3, false));
  EXPECT_EQ(table.ItemCount, 101);
  // The 102nd item's file was never written, yet the error is about the count, so the item limit
  // is checked before that file is read.
  program.category(3).items.push_back({kSongs + "extra.txt", "NONE"});
  t.dialogs.ExpectMessage("ERROR");
  ExpectLoadError(LoadCategoryShow(program, 3, false),
                  "ERROR: More than 101 items\r\r when reading C:\\CHURCH\\SONGS\\EXTRA.TXT");
}

TEST_F(ShowLoadTest, FlipPicturesAreLoadedOnceForAShowWithAFlipCode) {
  const std::string plain = Song("plain.txt", "Words\r\n");
  const std::string flip1 = Song("flip1.txt", "<flipf>\r\nWords\r\n");
  const std::string flip2 = Song("flip2.txt", "Words\r\n\r\nMore<FLIPB>\r\n");
  program.category(3).items = {{plain, "NONE"}};
  ASSERT_TRUE(LoadCategoryShow(program, 3, false));
  EXPECT_EQ(flipLoads, 0);
  // The flip codes are found in either case, and two flip items still give a single load.
  program.category(3).items = {{plain, "NONE"}, {flip1, "NONE"}, {flip2, "NONE"}};
  ASSERT_TRUE(LoadCategoryShow(program, 3, false));
  EXPECT_EQ(flipLoads, 1);
  // The preview never loads them.
  Preview("<flipf>\r\nWords\r\n");
  ASSERT_TRUE(LoadPreviewShow(program));
  EXPECT_EQ(flipLoads, 1);
  // Without a hook nothing is asked.
  t.screens.effects.on.LoadFlipPictures = nullptr;
  // With the hook cleared the load still succeeds.
  EXPECT_TRUE(LoadCategoryShow(program, 3, false));
}

TEST_F(ShowLoadTest, ThePreviewLoadsTheEditorsTextUnderTheCurrentCategory) {
  program.CurrentCategory = 3;
  Preview(Lines(4) + "\r\n\r\nLast\r\n");
  ASSERT_TRUE(LoadPreviewShow(program));
  ASSERT_EQ(table.ItemCount, 1);
  const ShowItem& item = table.Item(1);
  EXPECT_EQ(item.ForegroundPath, "c:\\church\\aview.tx");
  EXPECT_EQ(item.BackgroundPath, "NONE");
  ASSERT_EQ(item.PageCount, 3);  // 3 lines, 1 line, "Last"
  EXPECT_EQ(item.Page(2).StartLine, 4);
  EXPECT_EQ(item.Page(3).StartLine, 6);
  EXPECT_TRUE(t.dialogs.shown().empty());
}

TEST_F(ShowLoadTest, APreviewWithNothingToShowIsALoadError) {
  program.CurrentCategory = 3;
  for (const std::string text : {"", "\r\n\r\n", "ENDFILE\r\n"}) {
    Preview(text);
    t.dialogs.ExpectMessage("ERROR");
    ExpectLoadError(LoadPreviewShow(program),
                    "ERROR: No line to show\r\r when reading C:\\CHURCH\\AVIEW.TX");
  }
  t.drive.drives().RemoveFile("c:\\church\\aview.tx");
  t.dialogs.ExpectMessage("ERROR");
  ExpectLoadError(LoadPreviewShow(program),
                  "ERROR: File not found\r\r when reading C:\\CHURCH\\AVIEW.TX");
}

TEST_F(ShowLoadTest, ThePreviewWarnsOfSamePagesLongerThanAPage) {
  // The samepage paragraph repeats A and B, giving a page of A, B, C and D: four lines against
  // three a page.
  const std::string text = "A\r\nB\r\n\r\nC<samepage>\r\nD\r\n\r\nE\r\n";
  program.CurrentCategory = 3;
  Preview(text);
  t.dialogs.ExpectMessage("Max lines set to  3 lines. <samepage> feature =  4 lines per page");
  ASSERT_TRUE(LoadPreviewShow(program));
  ASSERT_EQ(t.dialogs.shown().size(), 1u);
  EXPECT_EQ(t.dialogs.last().text,
            "The page will not display correctly because the number of lines that you want to "
            "show per page with the <samepage> feature exceeds the value that is set for the "
            "number of lines per page for WORSHIP\r\rFrom the main menu, highlight WORSHIP and "
            "press CTRL T and change the maximum lines per page");
  EXPECT_EQ(t.dialogs.last().icon, MsgIcon::Information);
  // The pages are built regardless: the long samepage page is cut.
  EXPECT_EQ(table.Item(1).PageCount, 4);
  EXPECT_FALSE(table.LoadFailed);

  // A show of the same text says nothing.
  program.category(3).items = {{Song("same.txt", text), "NONE"}};
  // The same text loaded as a show gives no new dialog.
  ASSERT_TRUE(LoadCategoryShow(program, 3, false));
  EXPECT_EQ(t.dialogs.shown().size(), 1u);
  // Nor does a preview whose pages fit.
  program.category(3).linesPerPage = 4;
  ASSERT_TRUE(LoadPreviewShow(program));
  EXPECT_EQ(t.dialogs.shown().size(), 1u);
}

}  // namespace
