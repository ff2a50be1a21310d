// The order list's routines, without widgets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/Program.h"
#include "service/FileSelection.h"
#include "service/OrderList.h"
#include "support/TestPlatform.h"

using namespace lumora;
using lumora::test::TestPlatform;

namespace {

// Each test starts from a FileSelection of three category 1 songs and two backgrounds, one of them
// the literal "none", opened into a fresh OrderList.
class OrderListTest : public ::testing::Test {
 protected:
  OrderListTest() {
    // Category 1 is the category whose items the write-back test reads at the end.
    selection.Category = 1;
    // The first path has a capital "A". Opening lower-cases it, so the order list shows a.txt.
    for (const char* path :
         {"c:\\church\\songs\\A.txt", "c:\\church\\songs\\b.txt", "c:\\church\\songs\\c.txt"})
      selection.foregrounds.Add(EntryName(path), path);
    selection.backgrounds.AddPath("c:\\bg\\sky.bmp");
    // "none" is entered as a path and listed by the name "none".
    selection.backgrounds.AddPath("none");
    // Copies the selection into order.foregrounds and order.backgrounds. The two target lists
    // start empty.
    OpenOrderList(selection, order);
  }
  // Replaces the whole selection of a list with exactly these rows. The rows index selected
  // without a check, so they must lie inside the list.
  static void Select(FileSelectionList& list, const std::vector<int>& rows) {
    list.ClearSelection();
    for (int row : rows) list.selected[static_cast<size_t>(row)] = true;
  }

  TestPlatform tp;
  // A reference into tp, so tp has to be declared above it, because members are initialised in
  // declaration order.
  Program& program = tp.program;
  FileSelection selection;
  OrderList order;
};

TEST_F(OrderListTest, OpeningCopiesTheSelectionLowerCasedWithEmptyTargets) {
  EXPECT_EQ(order.foregrounds.paths[0], "c:\\church\\songs\\a.txt");
  EXPECT_EQ(order.backgrounds.names, (std::vector<std::string>{"sky.bmp", "none"}));
  EXPECT_TRUE(order.newForegrounds.Empty());
  EXPECT_TRUE(order.newBackgrounds.Empty());
}

// With no new foreground order, HandBackOrder returns false even though a background was added.
// The selection keeps its 3 and 2 entries and the service stays unmodified.
TEST_F(OrderListTest, OkWithNoNewForegroundOrderChangesNothing) {
  AddNoBackground(order.newBackgrounds);
  EXPECT_FALSE(HandBackOrder(program, order, selection));
  EXPECT_EQ(selection.foregrounds.Count(), 3);
  EXPECT_EQ(selection.backgrounds.Count(), 2);
  EXPECT_FALSE(program.ServiceModified);
}

TEST_F(OrderListTest, ThreeForegroundsAndNoBackgroundsWriteBackWithoutBackgrounds) {
  // Dragging row 2 and then rows 0 and 1 builds the order c, a, b.
  Select(order.foregrounds, {2});
  CopySelectedEntries(order.foregrounds, order.newForegrounds);
  Select(order.foregrounds, {0, 1});
  CopySelectedEntries(order.foregrounds, order.newForegrounds);
  // newBackgrounds is empty here, so the handed-back selection has no backgrounds. The write-back
  // then gives every item the background "NONE".
  ASSERT_TRUE(HandBackOrder(program, order, selection));
  EXPECT_EQ(selection.foregrounds.names, (std::vector<std::string>{"c.txt", "a.txt", "b.txt"}));
  EXPECT_EQ(selection.foregrounds.paths[1], "c:\\church\\songs\\a.txt");
  EXPECT_TRUE(selection.backgrounds.Empty());
  EXPECT_TRUE(program.ServiceModified);

  // Gives each handed-back path a file on the test drive before the write-back.
  for (const std::string& path : selection.foregrounds.paths) tp.drive.Write(path, "Hymn\r\n");
  ASSERT_TRUE(WriteBackSelection(program, selection));
  for (const ServiceItem& item : program.category(1).items) EXPECT_EQ(item.background, "NONE");
}

TEST_F(OrderListTest, TheSameEntryDraggedTwiceIsListedTwice) {
  Select(order.foregrounds, {1});
  CopySelectedEntries(order.foregrounds, order.newForegrounds);
  // Copying the same selection twice is not de-duplicated. Names and paths grow together, two
  // entries each.
  CopySelectedEntries(order.foregrounds, order.newForegrounds);
  EXPECT_EQ(order.newForegrounds.names, (std::vector<std::string>{"b.txt", "b.txt"}));
  EXPECT_EQ(order.newForegrounds.paths.size(), 2u);
}

TEST_F(OrderListTest, InsertCopyPutsTheSourcesAboveTheCurrentTargetEntry) {
  Select(order.foregrounds, {0});
  // The first two calls append, and no box is shown.
  ASSERT_TRUE(InsertCopy(program, order.foregrounds, order.newForegrounds, false));  // appended
  Select(order.foregrounds, {1});
  ASSERT_TRUE(InsertCopy(program, order.foregrounds, order.newForegrounds, false));
  EXPECT_EQ(order.newForegrounds.names, (std::vector<std::string>{"a.txt", "b.txt"}));
  EXPECT_TRUE(tp.dialogs.shown().empty());

  Select(order.foregrounds, {0, 2});
  Select(order.newForegrounds, {1});
  order.newForegrounds.current = 1;
  // Once target row 1 is selected and current, the question names that entry in capitals. Yes puts
  // source rows 0 and 2 before it, so a, b becomes a, a, c, b.
  tp.dialogs.ExpectMessage("INSERT/COPY", MsgAnswer::Yes,
                           "Do you want to insert the selected foreground file(s) above B.TXT?");
  ASSERT_TRUE(InsertCopy(program, order.foregrounds, order.newForegrounds, false));
  EXPECT_EQ(order.newForegrounds.names,
            (std::vector<std::string>{"a.txt", "a.txt", "c.txt", "b.txt"}));
  EXPECT_EQ(order.newForegrounds.paths[2], "c:\\church\\songs\\c.txt");

  Select(order.backgrounds, {0});
  Select(order.newBackgrounds, {});
  AddNoBackground(order.newBackgrounds);
  Select(order.newBackgrounds, {0});
  order.newBackgrounds.current = -1;  // selected, but not current: the first selected counts
  // Passing true makes the message say "background". Answering No makes InsertCopy return false.
  tp.dialogs.ExpectMessage("INSERT/COPY", MsgAnswer::No,
                           "Do you want to insert the selected background file(s) above NONE?");
  EXPECT_FALSE(InsertCopy(program, order.backgrounds, order.newBackgrounds, true));
}

TEST_F(OrderListTest, InsertCopyWithNothingHighlightedSaysSo) {
  // With no source row highlighted, InsertCopy shows this box and returns false.
  tp.dialogs.ExpectMessage(
      "NOTHING HIGHLIGHTED", MsgAnswer::Ok,
      "In order to insert or copy a file, you must hightlight a file\r\rNOTE:");
  EXPECT_FALSE(InsertCopy(program, order.foregrounds, order.newForegrounds, false));
}

TEST_F(OrderListTest, NoneThreeTimesGivesThreeNoneBackgroundsAtTheEnd) {
  Select(order.backgrounds, {0});
  CopySelectedEntries(order.backgrounds, order.newBackgrounds);
  // Each call appends its own "none" after sky.bmp; nothing is merged. The hand-back keeps all
  // four entries, and the last path is the literal "none".
  for (int i = 0; i < 3; ++i) AddNoBackground(order.newBackgrounds);
  Select(order.foregrounds, {0});
  CopySelectedEntries(order.foregrounds, order.newForegrounds);
  ASSERT_TRUE(HandBackOrder(program, order, selection));
  EXPECT_EQ(selection.backgrounds.names,
            (std::vector<std::string>{"sky.bmp", "none", "none", "none"}));
  EXPECT_EQ(selection.backgrounds.paths.back(), "none");
}

TEST_F(OrderListTest, RemoveAndClearOfTheTargets) {
  Select(order.foregrounds, {0, 1, 2});
  CopySelectedEntries(order.foregrounds, order.newForegrounds);
  Select(order.newForegrounds, {0, 2});
  // Removes every selected row (rows 0 and 2 of a, b, c) and clears the selection. That is why the
  // next call finds nothing highlighted, shows the box and returns false.
  ASSERT_TRUE(RemoveFromOrder(program.platform.dialogs, order.newForegrounds));  // no question
  EXPECT_EQ(order.newForegrounds.names, (std::vector<std::string>{"b.txt"}));
  tp.dialogs.ExpectMessage("NOTHING HIGHLIGHTED", MsgAnswer::Ok, "No files have been selected.");
  EXPECT_FALSE(RemoveFromOrder(program.platform.dialogs, order.newForegrounds));

  // Empties a list that has entries. Called on an empty list it shows "There are no files to
  // clear". For foregrounds (false) the box is untitled with an exclamation icon; for backgrounds
  // (true) it is titled CLEAR FILES with an information icon.
  ClearOrder(program, order.newForegrounds, false);
  EXPECT_TRUE(order.newForegrounds.Empty());
  tp.dialogs.ExpectMessage("", MsgAnswer::Ok, "There are no files to clear");
  ClearOrder(program, order.newForegrounds, false);
  EXPECT_EQ(tp.dialogs.last().icon, MsgIcon::Exclamation);
  tp.dialogs.ExpectMessage("CLEAR FILES", MsgAnswer::Ok, "There are no files to clear");
  ClearOrder(program, order.newBackgrounds, true);
  EXPECT_EQ(tp.dialogs.last().icon, MsgIcon::Information);
}

TEST_F(OrderListTest, AbortAsksAndHelpExplains) {
  tp.dialogs.ExpectMessage("ABORT", MsgAnswer::No,
                           "Are you sure you want to abort?\r\rIf you select YES, then all "
                           "changes made in this screen will be lost!!");
  // Returns the Yes/No answer, so No gives false and the screen's changes are kept.
  EXPECT_FALSE(ConfirmOrderAbort(program.platform.dialogs));
  tp.dialogs.ExpectMessage("HELP", MsgAnswer::Ok, "drag it over to list 2");
  OrderListHelp(program.platform.dialogs);
}

}  // namespace
