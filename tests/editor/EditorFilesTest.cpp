// The editor's windows: opening files into them, undo and restore, clearing
// and leaving.
#include <string>

#include "EditorFixture.h"

using namespace lumora;
using lumora::test::EditorTest;

namespace {

// The name has an upper-case extension, so the lower-cased caption and path expected after loading
// show that the editor folds the name rather than keeping it as given.
const std::string kSong = "c:\\church\\songs\\Amazing.TXT";

TEST_F(EditorTest, OpensInTheCategoryDirectoryAndTheServiceDirectoryCountsAsNone) {
  // The fixture opened the editor from the main screen on the first Category, so this is the
  // starting directory.
  EXPECT_EQ(editor.WorkingDirectory, "c:\\church\\songs");
  program.CurrentCategory = 8;
  OpenEditor(program, EditorReturn::FileSelection);
  // A Category's own directory replaces the songs directory, and the return screen follows the
  // argument passed to OpenEditor.
  EXPECT_EQ(editor.WorkingDirectory, "c:\\church\\prayer");
  EXPECT_EQ(editor.ReturnScreen, EditorReturn::FileSelection);
  // A Category whose directory is "SERVICE" is treated as having none, so the working directory
  // falls back to the songs directory instead of staying on the prayer directory.
  program.category(8).directory = "SERVICE";
  OpenEditor(program, EditorReturn::MainScreen);
  EXPECT_EQ(editor.WorkingDirectory, "c:\\church\\songs");
}

TEST_F(EditorTest, OpeningOnAFileLoadsItIntoWindowOneUnchanged) {
  tp.drive.Write(kSong, "Amazing grace\r\nhow sweet");
  // Text left in window 2 must be gone after the open, so opening on a file empties both windows
  // and not only the one it fills.
  Type(2, "left over");
  OpenEditor(program, EditorReturn::FileSelection, kSong);
  EXPECT_EQ(editor.window(1).Text, "Amazing grace\r\nhow sweet");
  EXPECT_EQ(editor.window(1).Caption, "c:\\church\\songs\\amazing.txt");
  EXPECT_EQ(editor.window(1).FilePath, "c:\\church\\songs\\amazing.txt");
  EXPECT_EQ(editor.window(2).Text, "");
  EXPECT_EQ(editor.window(2).Caption, "Window 2");
  // A freshly loaded file is not a change, so a later exit would not ask about it.
  EXPECT_FALSE(editor.Modified);
  // The undo copy holds the text and the path.
  EXPECT_EQ(Read("c:\\church\\UndoW1"), "Amazing grace\r\nhow sweet");
  // The companion ".nam" file holds the window's path followed by CR LF, which is what lets an
  // undo restore the caption as well as the text.
  EXPECT_EQ(Read("c:\\church\\UndoW1.nam"), "c:\\church\\songs\\amazing.txt\r\n");
}

TEST_F(EditorTest, LoadLimitsAndUnreadableFiles) {
  struct Case {
    std::size_t bytes;  // the file's size; 0 writes no file at all
    // Together with bytes 0 this separates an empty file (the third case) from a missing one (the
    // fourth); both must give the same message.
    bool create;
    bool loads;
    std::string message;
  };
  // 44000 bytes still load and 44001 are refused, so the limit is 44000 inclusive.
  const Case cases[] = {
      {44000, true, true, ""},
      {44001, true, false, "File too long to edit!!"},
      {0, true, false, "File: c:\\church\\songs\\x.txt not found or empty"},
      {0, false, false, "File: c:\\church\\songs\\x.txt not found or empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.bytes) + (c.create ? " written" : " missing"));
    // Each case starts with no file, because the previous case may have written one of another
    // size.
    tp.drive.drives().RemoveFile("c:\\church\\songs\\x.txt");
    if (c.create) tp.drive.Write("c:\\church\\songs\\x.txt", std::string(c.bytes, 'a'));
    // Emptying window 2 keeps the text-in-window question out of the drop and makes the size check
    // below measure only this load.
    editor.window(2).Clear();
    // Only failing cases script a message, always with an empty title; a loading case that showed
    // one would leave Done() false or hit an unscripted dialog.
    if (!c.message.empty()) dialogs().ExpectMessage("", MsgAnswer::Ok, c.message);
    StartFileDrag(program, "x.txt");
    EXPECT_EQ(DropFile(program, 2), c.loads);
    EXPECT_EQ(editor.window(2).Text.size(), c.loads ? c.bytes : 0u);
    // The target window becomes current even when the load fails.
    EXPECT_EQ(editor.CurrentWindow, 2);
    EXPECT_TRUE(dialogs().Done());
  }
  // The first message shown comes from the 44001-byte case.
  EXPECT_EQ(dialogs().shown()[0].icon, MsgIcon::Critical);
}

TEST_F(EditorTest, TextInTheTargetWindowIsClearedOnlyOnYes) {
  tp.drive.Write(kSong, "new words");
  editor.FilePanelDir = "c:\\church\\songs";
  // Window 1 is empty here, so the double-click loads keep.txt without any question.
  ASSERT_TRUE(DoubleClickFile(program, "keep.txt"));
  Type(1, "typed since");
  // Recorded so the refused drop can be shown to leave the undo copy untouched.
  const std::string undoBefore = Read("c:\\church\\UndoW1");

  // The drop's question points at the window and says "it", while the double-click below names the
  // window's file in upper case; both exact texts are checked.
  dialogs().ExpectMessage("EDIT", MsgAnswer::No,
                          "<--< You have text in Window 1\r\rDo you want to clear it?");
  StartFileDrag(program, "amazing.txt");
  // No keeps the typed text, the caption of the earlier file and the undo copy, and the drop
  // reports that nothing was loaded.
  EXPECT_FALSE(DropFile(program, 1));
  EXPECT_EQ(editor.window(1).Text, "typed since");
  EXPECT_EQ(editor.window(1).Caption, "c:\\church\\songs\\keep.txt");
  EXPECT_EQ(Read("c:\\church\\UndoW1"), undoBefore);

  dialogs().ExpectMessage(
      "EDIT", MsgAnswer::Yes,
      "You have text in Window 1\r\rDo you want to clear file C:\\CHURCH\\SONGS\\KEEP.TXT?");
  // Yes discards "typed since" and loads the double-clicked file into window 1.
  EXPECT_TRUE(DoubleClickFile(program, "amazing.txt"));
  EXPECT_EQ(editor.window(1).Text, "new words");

  Type(2, "right");
  // For window 2 the arrow in the question points right instead of left.
  dialogs().ExpectMessage("EDIT", MsgAnswer::No,
                          "You have text in Window 2 >-->\r\rDo you want to clear it?");
  EXPECT_FALSE(DropFile(program, 2));
}

TEST_F(EditorTest, APictureGoesToTheGraphicsEditorWithoutAQuestion) {
  tp.drive.Write("c:\\tools\\paint", "MZ");
  tp.drive.Write("c:\\church\\songs\\cross.JPG", "jpeg");
  // Pictures are handed to this program; the upper-case ".JPG" still counts as a picture.
  program.ForegroundEditor = "c:\\tools\\paint";
  Type(1, "words");
  StartFileDrag(program, "cross.JPG");
  // No question about the text in window 1 is scripted, and DropFile reports false because nothing
  // was loaded into the window.
  EXPECT_FALSE(DropFile(program, 1));
  EXPECT_EQ(editor.window(1).Text, "words");
  // Exactly one launch, with the dropped file's full path as its only argument.
  ASSERT_EQ(tp.launcher.calls.size(), 1u);
  EXPECT_EQ(tp.launcher.calls[0].program, "c:\\tools\\paint");
  EXPECT_EQ(tp.launcher.calls[0].arguments,
            std::vector<std::string>{"c:\\church\\songs\\cross.JPG"});
}

TEST_F(EditorTest, UndoRestoresTheCopyTakenOnLoadOnceAndOffersTheCaretLine) {
  tp.drive.Write(kSong, "Amazing grace\r\nhow sweet\r\n");
  OpenEditor(program, EditorReturn::MainScreen, kSong);

  // Straight after the load the copy is what the window shows.
  dialogs().ExpectMessage("RESTORE", MsgAnswer::Ok, "There is no file to restore");
  // Straight after a load the undo copy equals the window, so undo has nothing to restore and
  // reports false.
  EXPECT_FALSE(UndoWindow(program, 1));

  editor.window(1).Text = "Amazing grace\r\nhow sour\r\n";
  // Dropping the window's file shows that the restored caption comes from the undo copy's ".nam"
  // file.
  editor.window(1).SetFile({});
  tp.screens.editor.on.CaretLine = [](int) { return 2; };  // the empty line after "how sour"
  dialogs().ExpectMessage("UNDO", MsgAnswer::Yes,
                          "Previous text has been restored!!\r\rThe last line that the cursor was "
                          "on before the UNDO was selected was\r-> how sour <-\r\rDo you want to "
                          "find your last cursor position?");
  // Yes is answered honestly while the editor has no search.
  dialogs().ExpectMessage("UNDO", MsgAnswer::Ok, "cannot search for the line yet");
  EXPECT_TRUE(UndoWindow(program, 1));
  EXPECT_EQ(editor.window(1).Text, "Amazing grace\r\nhow sweet\r\n");
  EXPECT_EQ(editor.window(1).Caption, "c:\\church\\songs\\amazing.txt");

  // The copy is restored only once: an immediate second undo again finds nothing to restore.
  dialogs().ExpectMessage("RESTORE", MsgAnswer::Ok, "There is no file to restore");
  EXPECT_FALSE(UndoWindow(program, 1));
}

TEST_F(EditorTest, UndoAfterACodeCommandIsQuietAndMissingFilesAreReported) {
  // Window 2 has never had an undo copy taken.
  dialogs().ExpectMessage("RESTORE", MsgAnswer::Ok, "There is no file to restore");
  EXPECT_FALSE(UndoWindow(program, 2));
  EXPECT_EQ(dialogs().last().icon, MsgIcon::Exclamation);
  // A failed undo still makes the window current.
  EXPECT_EQ(editor.CurrentWindow, 2);

  editor.window(2).Text = "before";
  // The copy holds "before" and no file path, since window 2 has none.
  ASSERT_TRUE(TakeUndoCopy(program, 2));
  editor.window(2).Text = "before<ARIAL><30><B ><255>";
  // With QuietUndo no dialog is scripted, so the restore must happen without the question shown in
  // the previous test.
  editor.QuietUndo = true;
  EXPECT_TRUE(UndoWindow(program, 2));
  EXPECT_EQ(editor.window(2).Text, "before");
  // The copy carried no path, so the caption falls back to the window's default.
  EXPECT_EQ(editor.window(2).Caption, "Window 2");
}

TEST_F(EditorTest, RestoreAsksBeforeReplacingText) {
  editor.window(1).Text = "saved";
  TakeUndoCopy(program, 1);
  // Typing marks the editor as modified, which is what makes restore ask.
  Type(1, "newer");
  dialogs().ExpectMessage("RESTORE", MsgAnswer::No,
                          "You have text in window 1\r\rAre you sure you want to clear Window 1?");
  EXPECT_FALSE(RestoreLastFile(program, 1));
  EXPECT_EQ(editor.window(1).Text, "newer");
  // Yes clears the window and restores the copy; the undo question that follows is answered No, so
  // no search is attempted.
  dialogs().ExpectMessage("RESTORE", MsgAnswer::Yes).ExpectMessage("UNDO", MsgAnswer::No);
  EXPECT_TRUE(RestoreLastFile(program, 1));
  EXPECT_EQ(editor.window(1).Text, "saved");
}

TEST_F(EditorTest, CaretLineLooksUpForALineWithText) {
  // Split at CR LF the text has six lines, numbered from 0: "first line", "ab", "", " x ", "  "
  // and "last".
  const std::string text = "first line\r\nab\r\n\r\n x \r\n  \r\nlast";
  struct Case {
    int caret;
    std::string expected;
  };
  const Case cases[] = {
      {5, "last"},  // a line of text is taken as it is
      {4, "ab"},    // "  ", " x ", "" and "ab": four lines at most
      {3, "first line"}, {1, "first line"},
      {0, "first line"}, {9, ""},  // beyond the text: four empty lines
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caret);
    EXPECT_EQ(CaretLineText(text, c.caret), c.expected);
  }
}

TEST_F(EditorTest, ClearingAsksWhenAWindowHoldsText) {
  Type(1, "one");
  Type(2, "two");
  editor.window(2).SetFile("c:\\church\\songs\\two.txt");
  editor.CurrentWindow = 1;
  // The title follows the current window (1, the left one), not the window being cleared.
  dialogs().ExpectMessage("<-- LEFT WINDOW --< CURSOR SHOULD BE HERE", MsgAnswer::No,
                          "You have text in Window 2.  Do you want to clear it?");
  // No leaves window 2's text in place.
  EXPECT_FALSE(ClearWindow(program, 2));
  EXPECT_EQ(editor.window(2).Text, "two");
  editor.CurrentWindow = 2;
  dialogs().ExpectMessage("CURSOR SHOULD BE HERE >-- RIGHT WINDOW --> ", MsgAnswer::Yes);
  EXPECT_TRUE(ClearWindow(program, 2));
  // Yes also drops the window's file, so the caption returns to its default.
  EXPECT_EQ(editor.window(2).Caption, "Window 2");
  EXPECT_EQ(editor.window(2).FilePath, "");
  EXPECT_TRUE(ClearWindow(program, 2));  // empty: no question

  // One question covers all windows, because window 1 still holds "one".
  dialogs().ExpectMessage("NEW PAGE", MsgAnswer::Yes,
                          "You have text in one or more windows.  Are you sure you want to clear "
                          "all windows?");
  EXPECT_TRUE(ClearAllWindows(program));
  EXPECT_EQ(editor.window(1).Text, "");
}

TEST_F(EditorTest, ExitAsksOnlyAboutUnsavedTypedText) {
  int selectionRereads = 0;
  std::string countPanel;
  // The reread reports 12 files, which the count panel must show.
  tp.screens.selection.onRereadFiles = [&] { return ++selectionRereads, 12; };
  tp.screens.selection.onShowFileCount = [&](const std::string& text) { countPanel = text; };

  Type(1, "typed");
  dialogs().ExpectMessage("EXIT", MsgAnswer::No,
                          "You have text in one or more windows, are you sure you want to exit?");
  // No keeps the text, yet the selection screen's file count is still refreshed.
  EXPECT_FALSE(ExitEditor(program, false));
  EXPECT_EQ(editor.window(1).Text, "typed");
  EXPECT_EQ(countPanel, " Total Files:  12 ");

  // Escape straight after a preview only closes the panels.
  editor.BackFromPreview = true;
  // BackFromPreview makes Escape close the panels without asking even though text is unsaved, and
  // the editor stays open.
  EXPECT_FALSE(ExitEditor(program, true));
  // Only one reread has happened across the refused exit and the escape after the preview.
  EXPECT_EQ(selectionRereads, 1);

  editor.Modified = false;  // as a save leaves it
  // With nothing unsaved the exit asks nothing, empties the windows and shows the return screen
  // last.
  EXPECT_TRUE(ExitEditor(program, false));
  EXPECT_EQ(editor.window(1).Text, "");
  EXPECT_EQ(calls.back(), "return");
}

TEST_F(EditorTest, EmptyWindowCheckNamesTheWindow) {
  editor.CurrentWindow = 2;
  // Only spaces and a line end, so the window counts as having no text.
  editor.window(2).Text = " \r\n ";
  // Current window 2 is named as the right window in the message.
  dialogs().ExpectMessage("NO TEXT", MsgAnswer::Ok,
                          "There is no text in the \r\r>-- RIGHT WINDOW -->");
  EXPECT_FALSE(CheckWindowHasText(program));
  editor.ChoosingBullet = true;
  // While a bullet is being chosen the check passes without looking at the text.
  EXPECT_TRUE(CheckWindowHasText(program));
}

}  // namespace
