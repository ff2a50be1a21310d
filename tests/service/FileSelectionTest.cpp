// The list routines and checks of the file selection screen, without widgets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/Program.h"
#include "service/FileSelection.h"
#include "show/SlideText.h"
#include "support/TestPlatform.h"

using namespace lumora;
using lumora::test::ScriptedDialogs;
using lumora::test::TestPlatform;

namespace {

constexpr const char* kSongs = "c:\\church\\songs";

// Fixture with a TestPlatform whose program is under test. The two main-screen hooks record into
// calls, so the write-back tests can check which screen updates fired and in what order.
class FileSelectionTest : public ::testing::Test {
 protected:
  // Both hooks push onto calls in firing order, and tests compare the whole vector (e.g. {"show
  // buttons 4", "refresh"}). Adding another hook here changes those expected vectors.
  FileSelectionTest() {
    tp.screens.main.on.RefreshMainScreen = [this] { calls.push_back("refresh"); };
    tp.screens.main.on.ShowCategoryButtons = [this](int i) {
      calls.push_back("show buttons " + std::to_string(i));
    };
  }

  // A list of paths, the entries at `selected` selected.
  static FileSelectionList List(const std::vector<std::string>& paths,
                                const std::vector<int>& selected = {}) {
    // Selection flags are set only after every path is added, because selected is indexed by entry
    // position; each index passed in selected must name a path in paths.
    FileSelectionList list;
    for (const std::string& path : paths) list.AddPath(path);
    for (int i : selected) list.selected[static_cast<size_t>(i)] = true;
    return list;
  }
  // The three fields are the directory of the file box, the names highlighted in it, and its
  // current name; the drop tests take the dropped file from the current name only.
  static FileBoxSelection Box(const std::string& dir, const std::vector<std::string>& names,
                              const std::string& current = "") {
    return {dir, names, current};
  }
  void Put(const std::string& path, const std::string& bytes) { tp.drive.Write(path, bytes); }
  // Writes text under kSongs and returns the full path. The default text is one short line, so the
  // write-back checks accept the file.
  std::string Song(const std::string& name, const std::string& text = "Amazing grace\r\n") {
    const std::string path = std::string(kSongs) + "\\" + name;
    Put(path, text);
    return path;
  }
  ScriptedDialogs& dialogs() { return tp.dialogs; }

  // tp is declared before program, so tp is already built when the program reference binds to
  // tp.program.
  TestPlatform tp;
  Program& program = tp.program;
  std::vector<std::string> calls;
};

// Display names are lower-cased, while foreground paths keep their stored case. Background paths
// are lower-cased too, e.g. "...\\res1024\\SKY.bmp" gives the name "sky.bmp" and the path
// "...\\res1024\\sky.bmp". Both "none" and "NONE" become "none".
TEST_F(FileSelectionTest, FillingTakesTheItemsAsTheCategoryHoldsThem) {
  program.category(2).items = {
      {"c:\\church\\praise\\Joy.TXT", "c:\\church\\backgrnd\\res1024\\SKY.bmp"},
      {"c:\\church\\praise\\b.txt", "none"},
      {"c:\\church\\praise\\c.txt", "NONE"}};
  FileSelection s;
  FillSelection(program, 2, s);
  EXPECT_EQ(s.Category, 2);
  EXPECT_EQ(s.Title, program.category(2).title);
  EXPECT_EQ(s.foregrounds.names, (std::vector<std::string>{"joy.txt", "b.txt", "c.txt"}));
  EXPECT_EQ(s.foregrounds.paths[0], "c:\\church\\praise\\Joy.TXT");  // as stored
  EXPECT_EQ(s.backgrounds.names, (std::vector<std::string>{"sky.bmp", "none", "none"}));
  EXPECT_EQ(s.backgrounds.paths,
            (std::vector<std::string>{"c:\\church\\backgrnd\\res1024\\sky.bmp", "none", "none"}));
}

// ServiceModified is reset on each pass, so the check at the end proves that both modes set it.
// With nothing selected, "B.TXT" is appended as name "b.txt" with path kSongs + "\\b.txt", and
// current drops to -1.
TEST_F(FileSelectionTest, InsertWithNothingSelectedAppendsLikeCopyAdd) {
  for (InsertMode mode : {InsertMode::Insert, InsertMode::CopyAdd}) {
    program.ServiceModified = false;
    FileSelectionList list = List({"c:\\church\\songs\\a.txt"});
    list.current = 0;
    ASSERT_TRUE(InsertForegroundFiles(program, mode, list, Box(kSongs, {"B.TXT", "c.txt"})));
    EXPECT_EQ(list.names, (std::vector<std::string>{"a.txt", "b.txt", "c.txt"}));
    EXPECT_EQ(list.paths[1], "c:\\church\\songs\\b.txt");
    EXPECT_EQ(list.current, -1);
    EXPECT_TRUE(program.ServiceModified);
  }
  EXPECT_TRUE(dialogs().shown().empty());  // no question when appending
}

// Entry 1 (b.txt) is selected, and the question names it upper-cased. Answering No returns false
// with all three entries kept. Yes puts n1 and n2 at index 1, giving a, n1, n2, b, c.
TEST_F(FileSelectionTest, InsertGoesAboveTheSelectedEntryAfterTheQuestion) {
  FileSelectionList list = List({"c:\\x\\a.txt", "c:\\x\\b.txt", "c:\\x\\c.txt"}, {1});
  dialogs().ExpectMessage("INSERT/COPY", MsgAnswer::No,
                          "Do you want to insert the selected foreground file(s) above B.TXT?");
  EXPECT_FALSE(InsertForegroundFiles(program, InsertMode::Insert, list, Box("c:\\", {"n1.txt"})));
  EXPECT_EQ(list.Count(), 3);

  dialogs().ExpectMessage("INSERT/COPY", MsgAnswer::Yes);
  ASSERT_TRUE(
      InsertForegroundFiles(program, InsertMode::Insert, list, Box("c:\\", {"n1.txt", "N2.txt"})));
  EXPECT_EQ(list.names, (std::vector<std::string>{"a.txt", "n1.txt", "n2.txt", "b.txt", "c.txt"}));
  // At a drive root no second backslash comes between directory and name.
  EXPECT_EQ(list.paths[1], "c:\\n1.txt");
  // names and paths are parallel vectors and must keep the same length after every edit.
  EXPECT_EQ(list.paths.size(), list.names.size());
}

// A selected entry but an empty file box gives the NOTHING HIGHLIGHTED message and returns false,
// and ServiceModified stays false.
TEST_F(FileSelectionTest, InsertWithNoFileInTheBoxSaysSoAndChangesNothing) {
  FileSelectionList list = List({"c:\\x\\a.txt"}, {0});
  dialogs().ExpectMessage("NOTHING HIGHLIGHTED", MsgAnswer::Ok,
                          "There are no file(s) selected on the list\r\rNOTE: To select multiple");
  EXPECT_FALSE(InsertForegroundFiles(program, InsertMode::CopyAdd, list, Box(kSongs, {})));
  EXPECT_EQ(list.Count(), 1);
  EXPECT_FALSE(program.ServiceModified);
}

// For the archive screen, each name is the full lower-cased path, so names equals paths. The
// question shows that full path upper-cased, and ServiceModified is not touched. The first call on
// an empty list appends without asking.
TEST_F(FileSelectionTest, ArchiveTargetListsFullPathsAndLeavesTheServiceAlone) {
  FileSelectionList list;
  ASSERT_TRUE(InsertForegroundFiles(program, InsertMode::Insert, list, Box(kSongs, {"A.txt"}),
                                    InsertTarget::ArchiveScreen));
  list.selected[0] = true;
  dialogs().ExpectMessage("INSERT/COPY", MsgAnswer::Yes, "above C:\\CHURCH\\SONGS\\A.TXT?");
  ASSERT_TRUE(InsertForegroundFiles(program, InsertMode::Insert, list, Box(kSongs, {"b.txt"}),
                                    InsertTarget::ArchiveScreen));
  EXPECT_EQ(list.names,
            (std::vector<std::string>{"c:\\church\\songs\\b.txt", "c:\\church\\songs\\a.txt"}));
  EXPECT_EQ(list.paths, list.names);
  EXPECT_FALSE(program.ServiceModified);
}

// The existing "none" entry is kept as it is. New.BMP goes above the selected a.bmp, as name
// "new.bmp" and path "c:\\new.bmp".
TEST_F(FileSelectionTest, BackgroundInsertRebuildsNoneEntries) {
  FileSelectionList list = List({"none", "c:\\bg\\a.bmp"}, {1});
  dialogs().ExpectMessage("INSERT/COPY", MsgAnswer::Yes,
                          "Do you want to insert the selected background file(s) above A.BMP?");
  ASSERT_TRUE(InsertBackgroundFiles(program, InsertMode::Insert, list, Box("c:\\", {"New.BMP"})));
  EXPECT_EQ(list.names, (std::vector<std::string>{"none", "new.bmp", "a.bmp"}));
  EXPECT_EQ(list.paths, (std::vector<std::string>{"none", "c:\\new.bmp", "c:\\bg\\a.bmp"}));
}

// Entries 1, 2 and 4 (b, c, e) are removed, and p and q are placed at index 1, where the first
// selected entry stood. 5 - 3 + 2 gives 4 entries: a, p, q, d.
TEST_F(FileSelectionTest, ReplaceThreeSelectedByTwoFilesPutsThemAtTheFirst) {
  FileSelectionList list = List(
      {"c:\\x\\a.txt", "c:\\x\\b.txt", "c:\\x\\c.txt", "c:\\x\\d.txt", "c:\\x\\e.txt"}, {1, 2, 4});
  dialogs().ExpectMessage("REPLACE", MsgAnswer::Yes,
                          "Do you want to replace the selected left foreground file(s) with the "
                          "selected right foreground file(s)?");
  ASSERT_TRUE(ReplaceSelectedFiles(program, list, Box("c:\\y", {"p.txt", "q.txt"}), false));
  EXPECT_EQ(list.names, (std::vector<std::string>{"a.txt", "p.txt", "q.txt", "d.txt"}));
  EXPECT_EQ(list.paths[2], "c:\\y\\q.txt");
  EXPECT_TRUE(program.ServiceModified);
}

// Refusals are checked in this order: an empty list, no selected entry, an empty right box, and
// then a declined question. The last call passes true, so its question speaks of background files.
TEST_F(FileSelectionTest, ReplaceRefusals) {
  FileSelectionList empty;
  dialogs().ExpectMessage("REPLACE", MsgAnswer::Ok, "There are no files to replace\r\rNOTE:");
  EXPECT_FALSE(ReplaceSelectedFiles(program, empty, Box("c:\\y", {"p.txt"}), false));

  FileSelectionList list = List({"c:\\x\\a.txt", "c:\\x\\b.txt"});
  dialogs().ExpectMessage("NOTHING HIGHLIGHTED", MsgAnswer::Ok,
                          "In order to replace a file, you must first highlighted it\r\rNothing is "
                          "higlighted.\r\rNOTE:");
  EXPECT_FALSE(ReplaceSelectedFiles(program, list, Box("c:\\y", {"p.txt"}), false));

  // Replacing by no file at all would only remove the selected entries.
  list.selected[0] = true;
  dialogs().ExpectMessage("NOTHING HIGHLIGHTED", MsgAnswer::Ok, "There are no file(s) selected");
  EXPECT_FALSE(ReplaceSelectedFiles(program, list, Box("c:\\y", {}), false));

  // With the flag true, the question speaks of background files. Answering No leaves both entries
  // as they were.
  dialogs().ExpectMessage("REPLACE", MsgAnswer::No, "selected right background file(s) with");
  EXPECT_FALSE(ReplaceSelectedFiles(program, list, Box("c:\\y", {"p.bmp"}), true));
  EXPECT_EQ(list.names, (std::vector<std::string>{"a.txt", "b.txt"}));
}

// One question covers both selected entries, and names and paths shrink together to the unselected
// b.txt. A second call finds nothing selected and refuses with a message.
TEST_F(FileSelectionTest, RemoveAsksOnceAndKeepsThePairAligned) {
  FileSelectionList list = List({"c:\\x\\a.txt", "c:\\x\\b.txt", "c:\\x\\c.txt"}, {0, 2});
  dialogs().ExpectMessage("REMOVE", MsgAnswer::Yes, "Do you want remove the selected file(s)?");
  ASSERT_TRUE(RemoveSelectedFiles(program, list));
  EXPECT_EQ(list.names, (std::vector<std::string>{"b.txt"}));
  EXPECT_EQ(list.paths, (std::vector<std::string>{"c:\\x\\b.txt"}));

  dialogs().ExpectMessage("NOTHING HIGHLIGHTED", MsgAnswer::Ok, "No files have been selected.");
  EXPECT_FALSE(RemoveSelectedFiles(program, list));
}

// An empty list only gets a CLEAR message. A non-empty list is asked "CLEAR THE LIST", and No
// keeps its entries.
TEST_F(FileSelectionTest, ClearAsksAndSaysWhenThereIsNothing) {
  FileSelectionList list;
  dialogs().ExpectMessage("CLEAR", MsgAnswer::Ok, "There are no files to clear");
  EXPECT_FALSE(ClearSelectedFiles(program, list));
  list = List({"c:\\x\\a.txt"});
  dialogs().ExpectMessage("CLEAR THE LIST", MsgAnswer::No);
  EXPECT_FALSE(ClearSelectedFiles(program, list));
  dialogs().ExpectMessage("CLEAR THE LIST", MsgAnswer::Yes,
                          "Are you sure you want to clear the list?");
  EXPECT_TRUE(ClearSelectedFiles(program, list));
  EXPECT_TRUE(list.Empty());
  EXPECT_TRUE(program.ServiceModified);
}

// With nothing selected, "none" is appended without a question. With b.bmp selected, No still
// appends a second "none", while Yes replaces b.bmp in place, giving a, none, none, none.
TEST_F(FileSelectionTest, NoneAppendsUnlessASelectedEntryIsReplaced) {
  FileSelectionList list = List({"c:\\bg\\a.bmp", "c:\\bg\\b.bmp"});
  SetNoBackground(program, list);  // nothing selected: appended without a question
  EXPECT_EQ(list.names.back(), "none");
  EXPECT_EQ(list.paths.back(), "none");

  list.selected[1] = true;
  dialogs().ExpectMessage("REPLACE", MsgAnswer::No, "Do you want replace b.bmp with none?");
  SetNoBackground(program, list);  // No appends too
  EXPECT_EQ(list.names, (std::vector<std::string>{"a.bmp", "b.bmp", "none", "none"}));

  list.selected[1] = true;
  dialogs().ExpectMessage("REPLACE", MsgAnswer::Yes);
  SetNoBackground(program, list);
  EXPECT_EQ(list.names, (std::vector<std::string>{"a.bmp", "none", "none", "none"}));
  EXPECT_EQ(list.paths[1], "none");
}

// SelectionSource records which file box was clicked last. kNoSource accepts either drop. A drop
// onto foregrounds is refused from the background source, and a drop onto backgrounds is refused
// from the foreground source, each with a FILE SELECTION message.
TEST_F(FileSelectionTest, DropsFollowTheFileListBoxClickedLast) {
  struct Case {
    int source;
    bool ontoForegrounds;
    bool accepted;
  };
  const Case cases[] = {
      {kNoSource, true, true},  {kForegroundSource, true, true},  {kBackgroundSource, true, false},
      {kNoSource, false, true}, {kBackgroundSource, false, true}, {kForegroundSource, false, false},
  };
  for (const Case& c : cases) {
    FileSelection s;
    s.SelectionSource = c.source;
    if (!c.accepted) {
      dialogs().ExpectMessage("FILE SELECTION", MsgAnswer::Ok,
                              c.ontoForegrounds ? "Background files cannot be dropped here"
                                                : "Foreground files cannot be dropped here");
    }
    // The boxes hold no highlighted names, so each drop uses only the current name given as the
    // third Box argument.
    const bool added =
        c.ontoForegrounds
            ? DropOnForegrounds(program, s, Box(kSongs, {}, "Amazing.TXT"), false, nullptr)
            : DropOnBackgrounds(program, s, Box("c:\\Pics", {}, "Sky.BMP"));
    EXPECT_EQ(added, c.accepted) << c.source << " " << c.ontoForegrounds;
    if (added && c.ontoForegrounds) {
      EXPECT_EQ(s.foregrounds.names[0], "amazing.txt");
      EXPECT_EQ(s.foregrounds.paths[0], "c:\\church\\songs\\Amazing.TXT");  // case kept
    }
    if (added && !c.ontoForegrounds) {
      // The whole background path is lower-cased: "c:\\Pics" and "Sky.BMP" give
      // "c:\\pics\\sky.bmp".
      EXPECT_EQ(s.backgrounds.paths[0], "c:\\pics\\sky.bmp");
    }
  }
}

// While failed is true, the first drop is refused and failed is reset to false. A drop with the
// fifth argument true and a drop with no current name are refused too. Only the fourth call adds
// an entry and marks the service modified.
TEST_F(FileSelectionTest, AFailedPreviewLineSwallowsOneDropAndASearchAll) {
  FileSelection s;
  bool failed = true;
  EXPECT_FALSE(DropOnForegrounds(program, s, Box(kSongs, {}, "a.txt"), false, &failed));
  EXPECT_FALSE(failed);
  EXPECT_FALSE(DropOnForegrounds(program, s, Box(kSongs, {}, "a.txt"), true, &failed));
  EXPECT_FALSE(DropOnForegrounds(program, s, Box(kSongs, {}, ""), false, &failed));
  EXPECT_TRUE(DropOnForegrounds(program, s, Box(kSongs, {}, "a.txt"), false, &failed));
  EXPECT_EQ(s.foregrounds.Count(), 1);
  EXPECT_TRUE(program.ServiceModified);
}

// Each count is padded with one space on each side after two spaces, e.g. 3 gives " Files
// Selected:  3 ". A count of 100 is accepted. 101 is refused with a Critical icon, and the message
// asks to remove 101 - 100 = 1 file.
TEST_F(FileSelectionTest, CountTextsAndTheHundredFileLimit) {
  EXPECT_EQ(SelectionCountText(3), " Files Selected:  3 ");
  EXPECT_EQ(FileCountText(12), " Total Files:  12 ");
  EXPECT_TRUE(AcceptSelectionCount(program, 100));
  dialogs().ExpectMessage("MAX FILES", MsgAnswer::Ok,
                          "You have selected  101 files \r\rThe total files that can be selected "
                          "are 100\r\rRemove  1 file(s) and try again");
  EXPECT_FALSE(AcceptSelectionCount(program, 101));
  EXPECT_EQ(dialogs().last().icon, MsgIcon::Critical);
}

// Builds a FileSelection straight from path lists for one category, copying that category's title
// from the program.
class WriteBackTest : public FileSelectionTest {
 protected:
  FileSelection Selection(int category, const std::vector<std::string>& fg,
                          const std::vector<std::string>& bg) {
    FileSelection s;
    s.Category = category;
    s.Title = program.category(category).title;
    s.foregrounds = List(fg);
    s.backgrounds = List(bg);
    return s;
  }
};

// Items pair foreground i with background i. Here there are three foregrounds and one background,
// so items 1 and 2 get "NONE". The category's PickLists entry is emptied. Because the list is not
// empty, the show buttons hook fires before refresh.
TEST_F(WriteBackTest, ForegroundsAndBackgroundsArePairedByPosition) {
  const std::string a = Song("a.txt"), b = Song("b.txt"), c = Song("c.txt");
  FileSelection s = Selection(4, {a, b, c}, {"c:\\church\\backgrnd\\res1024\\sky.bmp"});
  program.PickLists[4] = {{a, "NONE"}};
  ASSERT_TRUE(WriteBackSelection(program, s));
  const std::vector<ServiceItem>& items = program.category(4).items;
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].background, "c:\\church\\backgrnd\\res1024\\sky.bmp");
  EXPECT_EQ(items[1].background, "NONE");
  EXPECT_EQ(items[2].background, "NONE");
  EXPECT_EQ(items[2].foreground, c);
  EXPECT_TRUE(program.PickLists[4].empty());
  EXPECT_EQ(calls, (std::vector<std::string>{"show buttons 4", "refresh"}));
  EXPECT_TRUE(program.ServiceModified);

  // One foreground and three backgrounds: one item, the other backgrounds dropped.
  s = Selection(4, {a}, {"none", "c:\\bg\\x.bmp", "c:\\bg\\y.bmp"});
  ASSERT_TRUE(WriteBackSelection(program, s));
  ASSERT_EQ(program.category(4).items.size(), 1u);
  EXPECT_EQ(program.category(4).items[0].background, "none");
}

// Writing back the same two items leaves ServiceModified false. A list that differs from the
// category marks the service as modified.
TEST_F(WriteBackTest, AnUnchangedListLeavesTheServiceUnmodifiedAndAChangedOneMarksIt) {
  const std::string a = Song("a.txt"), b = Song("b.txt");
  program.category(1).items = {{a, "NONE"}, {b, "NONE"}};
  FileSelection s = Selection(1, {a, b}, {"none"});
  ASSERT_TRUE(WriteBackSelection(program, s));
  EXPECT_FALSE(program.ServiceModified);
  // A removal marks nothing by itself; it is the write-back that does.
  s = Selection(1, {b}, {});
  ASSERT_TRUE(WriteBackSelection(program, s));
  EXPECT_TRUE(program.ServiceModified);
}

// An empty list records only "refresh", with no "show buttons" call.
TEST_F(WriteBackTest, EmptiedListHidesTheShowButtons) {
  program.category(3).items = {{Song("a.txt"), "NONE"}};
  FileSelection s = Selection(3, {}, {});
  ASSERT_TRUE(WriteBackSelection(program, s));
  EXPECT_TRUE(program.category(3).items.empty());
  EXPECT_EQ(calls, (std::vector<std::string>{"refresh"}));
}

// Write-back applies the same 100-file limit as AcceptSelectionCount. At 101 nothing is written,
// and the message asks to remove 1 file. At 100 all entries are written.
TEST_F(WriteBackTest, HundredAndOneForegroundsAreRefusedOnEveryWayOut) {
  std::vector<std::string> paths;
  for (int i = 0; i < 101; ++i) paths.push_back(Song("s" + std::to_string(i) + ".txt"));
  FileSelection s = Selection(1, paths, {});
  dialogs().ExpectMessage("MAX FILES", MsgAnswer::Ok, "Remove  1 file(s)");
  EXPECT_FALSE(WriteBackSelection(program, s));
  EXPECT_TRUE(program.category(1).items.empty());

  paths.pop_back();
  s = Selection(1, paths, {});
  ASSERT_TRUE(WriteBackSelection(program, s));
  EXPECT_EQ(program.category(1).items.size(), 100u);
}

// Each faulty file comes second, after a good one. The refusal makes the faulty entry current
// (index 1), shows an Exclamation icon, and writes nothing. The wide case's title is the offending
// line itself: 80 x's followed by "<C>". The long case has 1000 lines.
TEST_F(WriteBackTest, FileProblemsAreShownAndTheFaultyEntryBecomesCurrent) {
  const std::string good = Song("good.txt");
  const std::string wide = Song("wide.txt", "line one\r\n" + std::string(80, 'x') + "<C>\r\n");
  const std::string blank = Song("blank.txt", "");
  std::string many;
  for (int i = 0; i < 1000; ++i) many += "line\r\n";
  const std::string longFile = Song("long.txt", many);

  struct Case {
    std::string path;
    std::string title;
    std::string text;
  };
  const Case cases[] = {
      {wide, std::string(80, 'x') + "<C>",
       "This file contains more then 80 characters per line. Each line must be less then 80 "
       "characters per line!!!\r\rEither remove file WIDE.TXT from the list\r\ror edit the file "
       "by double clicking on it"},
      {blank, "FILE IS BLANK", "There is no text in file " + blank},
      {longFile, "FILE TOO LONG", "FILE SIZE TOO LARGE\r\rEither remove file LONG.TXT"},
  };
  for (const Case& c : cases) {
    FileSelection s = Selection(2, {good, c.path}, {});
    dialogs().ExpectMessage(c.title, MsgAnswer::Ok, c.text);
    EXPECT_FALSE(WriteBackSelection(program, s)) << c.path;
    EXPECT_EQ(s.foregrounds.current, 1);
    EXPECT_EQ(dialogs().last().icon, MsgIcon::Exclamation);
  }
  EXPECT_TRUE(program.category(2).items.empty());
}

// A file missing from the drive gives exactly one dialog, the read error, and write-back returns
// false.
TEST_F(WriteBackTest, AMissingFileIsReportedOnceAsAReadError) {
  FileSelection s = Selection(2, {"c:\\church\\songs\\gone.txt"}, {});
  dialogs().ExpectMessage("File Read Error!!");
  EXPECT_FALSE(WriteBackSelection(program, s));
  EXPECT_EQ(dialogs().shown().size(), 1u);
}

// The .htm file has a line longer than 100 characters, and the .bmp has only two bytes. Both are
// accepted, so these types skip the slide text checks.
TEST_F(WriteBackTest, PicturesAndWebPagesAreNotCheckedAsSlideFiles) {
  Put("c:\\church\\songs\\page.htm", "<html><body>" + std::string(100, 'x') + "<br></body>\r\n");
  Put("c:\\church\\songs\\pic.bmp", "BM");
  FileSelection s = Selection(2, {"c:\\church\\songs\\page.htm", "c:\\church\\songs\\pic.bmp"}, {});
  ASSERT_TRUE(WriteBackSelection(program, s));
  EXPECT_EQ(program.category(2).items.size(), 2u);
}

// The optional SlideTextState has its PictureMessageShown flag cleared even when the list is
// empty.
TEST_F(WriteBackTest, WriteBackClearsThePictureMessageOnceFlag) {
  SlideTextState state;
  state.PictureMessageShown = true;
  FileSelection s = Selection(2, {}, {});
  ASSERT_TRUE(WriteBackSelection(program, s, &state));
  EXPECT_FALSE(state.PictureMessageShown);
}

TEST_F(FileSelectionTest, FirstLinesShowTheTextBeforeTheCodes) {
  const std::string path = Song("x.txt", "Amazing grace<C><B>\r\nhow sweet\r\n<FONT>\r\n");
  EXPECT_EQ(ShowFirstLines(tp.drive.drives(), path),
            (PreviewLines{" Amazing grace ", " how sweet ", "  ", "  ", "  "}));
  EXPECT_EQ(ShowFirstLines(tp.drive.drives(), "c:\\church\\songs\\none.txt"),
            (PreviewLines{"  ", "  ", "  ", "  ", "  "}));
  const std::string six = Song("six.txt", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n");
  EXPECT_EQ(ShowFirstLines(tp.drive.drives(), six)[4], " 5 ");
}

// The first prompt is preset to "pr*". The answers "pr.bmp" and "abcdefghi" are each refused with
// "Invalid file type" and asked again. "ba*" is accepted and extended to "ba*.bmp;.gif;.jpg". An
// empty answer returns an empty pattern.
TEST_F(FileSelectionTest, PartialViewAsksUntilTheNameFits) {
  dialogs()
      .ExpectInput("VIEW PARTIAL FILES", "pr.bmp", "Do not enter period")
      .ExpectMessage("", MsgAnswer::Ok, "Invalid file type")
      .ExpectInput("VIEW PARTIAL FILES", "abcdefghi")
      .ExpectMessage("", MsgAnswer::Ok, "Invalid file type")
      .ExpectInput("VIEW PARTIAL FILES", "ba*");
  EXPECT_EQ(AskPartialViewPattern(program), "ba*.bmp;.gif;.jpg");
  EXPECT_EQ(dialogs().shown()[0].preset, "pr*");
  dialogs().ExpectInput("VIEW PARTIAL FILES", "");
  EXPECT_EQ(AskPartialViewPattern(program), "");
}

// The screen here is 1024 x 768. A height of 900 with a width of 1024 passes, while a width of
// 1025 is refused, and the message shows both sizes.
TEST_F(FileSelectionTest, PictureWiderThanTheScreenIsRefused) {
  EXPECT_TRUE(PictureFitsScreen(program, 1024, 900));
  dialogs().ExpectMessage("", MsgAnswer::Ok,
                          "Image size must be equal to or less then the screen size. Screen size "
                          "is  1024 x  768 but the image size is  1025 x  20");
  EXPECT_FALSE(PictureFitsScreen(program, 1025, 20));
}

// With an empty box, a NO SELECTION message with an Information icon is shown and false is
// returned. Declining the DELETE question keeps the file. After Yes, a name that cannot be deleted
// gives one more DELETE message, the other files are still deleted, and the call returns true.
TEST_F(FileSelectionTest, DeletingFilesAsksFirstAndReportsWhatCannotGo) {
  Song("a.txt");
  Song("b.txt");
  dialogs().ExpectMessage("NO SELECTION", MsgAnswer::Ok, "No files have been selected.");
  EXPECT_FALSE(DeleteSelectedFiles(program, Box(kSongs, {}), true));
  EXPECT_EQ(dialogs().last().icon, MsgIcon::Information);

  dialogs().ExpectMessage("DELETE", MsgAnswer::No,
                          "Do you want to delete the selected file(s) from c:\\church\\songs?");
  EXPECT_FALSE(DeleteSelectedFiles(program, Box(kSongs, {"a.txt"}), false));
  EXPECT_TRUE(tp.drive.drives().Exists("c:\\church\\songs\\a.txt"));

  dialogs()
      .ExpectMessage("DELETE", MsgAnswer::Yes)
      .ExpectMessage("DELETE", MsgAnswer::Ok, "when deleting");
  EXPECT_TRUE(DeleteSelectedFiles(program, Box(kSongs, {"a.txt", "gone.txt", "b.txt"}), false));
  EXPECT_FALSE(tp.drive.drives().Exists("c:\\church\\songs\\a.txt"));
  EXPECT_FALSE(tp.drive.drives().Exists("c:\\church\\songs\\b.txt"));
}

// With ShowHelp on, a hint names the picture and its full path upper-cased, and Cancel stops
// before any launch. With help off, the editor starts with the picture as a separate argument, and
// RefreshAfterEditor is set.
TEST_F(FileSelectionTest, PictureEditorGetsProgramAndPictureApartAfterTheHint) {
  Put("c:\\tools\\paint.exe", "MZ");
  program.ForegroundEditor = "c:\\tools\\paint.exe";
  program.ShowHelp = 1;
  FileSelection s;
  dialogs().ExpectMessage("GRAPHIC EDITOR", MsgAnswer::Cancel,
                          "If you make any changes to LOGO.BMP, be sure to save it back in "
                          "directory:\r\r(C:\\CHURCH\\SONGS\\LOGO.BMP)\r\rTo have the picture");
  EXPECT_EQ(OpenPictureInEditor(program, false, "c:\\church\\songs\\logo.bmp", s),
            PictureEditorResult::Cancelled);
  EXPECT_TRUE(tp.launcher.calls.empty());

  program.ShowHelp = 0;
  EXPECT_EQ(OpenPictureInEditor(program, false, "c:\\church\\songs\\logo.bmp", s),
            PictureEditorResult::Started);
  ASSERT_EQ(tp.launcher.calls.size(), 1u);
  EXPECT_EQ(tp.launcher.calls[0].program, "c:\\tools\\paint.exe");
  EXPECT_EQ(tp.launcher.calls[0].arguments,
            (std::vector<std::string>{"c:\\church\\songs\\logo.bmp"}));
  EXPECT_TRUE(s.RefreshAfterEditor);
}

// The configured editor path is not on the drive. The user is asked for one in an open dialog
// titled "SELECT A BACKGROUND GRAPHICS EDITOR". The chosen program is launched, and a NAME CHANGED
// message follows.
TEST_F(FileSelectionTest, MissingBackgroundEditorIsAskedForAsABackgroundEditor) {
  program.ShowHelp = 0;
  program.BackgroundEditor = "c:\\gone\\paint.exe";
  Put("c:\\tools\\draw.exe", "MZ");
  FileSelection s;
  dialogs()
      .ExpectOpen("c:\\tools\\draw.exe")
      .ExpectMessage("NAME CHANGED", MsgAnswer::Ok, "background graphics will now be --> ");
  EXPECT_EQ(OpenPictureInEditor(program, true, "c:\\bg\\sky.bmp", s), PictureEditorResult::Started);
  EXPECT_EQ(dialogs().shown()[0].title, "SELECT A BACKGROUND GRAPHICS EDITOR");
  EXPECT_EQ(tp.launcher.calls.at(0).program, "c:\\tools\\draw.exe");

  // Nothing chosen: no editor, and the platform's error comes back.
  tp.launcher.succeed = false;
  std::string error;
  dialogs().ExpectOpen("", false);
  EXPECT_EQ(OpenPictureInEditor(program, true, "c:\\bg\\sky.bmp", s, &error),
            PictureEditorResult::NoEditor);
  EXPECT_EQ(error, "File not found");
}

// Zero entries and one entry are refused with different messages, and two entries are allowed.
// Abort returns true without a question when the selection is empty, but asks once there are
// foreground entries.
TEST_F(FileSelectionTest, ReorderNeedsTwoEntriesAndAbortAsksOnlyWithEntries) {
  dialogs().ExpectMessage("RE-ORDER", MsgAnswer::Ok, "There are no files to re-order");
  EXPECT_FALSE(ReorderAllowed(program, 0));
  dialogs().ExpectMessage("RE-ORDER", MsgAnswer::Ok, "at least 2 files");
  EXPECT_FALSE(ReorderAllowed(program, 1));
  EXPECT_TRUE(ReorderAllowed(program, 2));

  FileSelection s;
  EXPECT_TRUE(ConfirmAbortSelection(program, s));
  s.foregrounds = List({"c:\\x\\a.txt"});
  dialogs().ExpectMessage("ABORT", MsgAnswer::No, "Are you sure you want to abort?");
  EXPECT_FALSE(ConfirmAbortSelection(program, s));
}

// With ShowHelp on, Cancel returns false and leaves the hint to be shown again. Ok returns true,
// and later calls skip the hint. With help off, true is returned without a dialog even though
// CreateHintShown was reset.
TEST_F(FileSelectionTest, CreateHintIsShownOncePerRunWhenHelpIsOn) {
  program.ShowHelp = 1;
  dialogs().ExpectMessage("CREATE", MsgAnswer::Cancel, "To create HTML files");
  EXPECT_FALSE(CreateTextHint(program));
  dialogs().ExpectMessage("CREATE", MsgAnswer::Ok);
  EXPECT_TRUE(CreateTextHint(program));
  EXPECT_TRUE(CreateTextHint(program));  // not again
  program.ShowHelp = 0;
  program.CreateHintShown = false;
  EXPECT_TRUE(CreateTextHint(program));
}

}  // namespace
