// Save As with its checks, Notepad and printing.
#include <string>
#include <vector>

#include "EditorFixture.h"
#include "platform/Codepage.h"

using namespace lumora;
using lumora::test::EditorTest;
using lumora::test::ScriptedDialogs;

namespace {

// The question Save As asks before saving a text that is not a web page.
const char* kCheckQuestion = "Do you want to check every character for valid control codes?";

// `count` lines "line N" joined by CR LF.
std::string Lines(int count) {
  std::string text;
  // Every line, the last one included, ends in CR LF, so Lines(1000) holds 1000 line ends.
  for (int i = 1; i <= count; ++i) text += "line " + std::to_string(i) + "\r\n";
  return text;
}

class EditorSaveTest : public EditorTest {
 protected:
  // The control-code question of a slide text, answered No.
  void ExpectCheckQuestion(MsgAnswer answer = MsgAnswer::No) {
    // This title is the one for window 1 as the current window; tests on window 2 script the
    // right-window title themselves.
    dialogs().ExpectMessage("<-- LEFT WINDOW --< CURSOR SHOULD BE HERE (Save as)", answer,
                            kCheckQuestion);
  }
};

TEST_F(EditorSaveTest, SavedNamesGetTheirExtension) {
  struct Case {
    std::string text;
    std::string chosen;
    std::string written;
  };
  // A name without an extension, or ending in a dot, gets ".txt" or ".htm" by the text's kind; a
  // name with an extension keeps it as typed, case included.
  const Case cases[] = {
      {"Amazing grace\r\nhow sweet", "c:\\church\\songs\\hymn", "c:\\church\\songs\\hymn.txt"},
      {"Amazing grace", "c:\\church\\songs\\hymn.", "c:\\church\\songs\\hymn.txt"},
      {"Amazing grace", "c:\\church\\songs\\HYMN.TXT", "c:\\church\\songs\\HYMN.TXT"},
      {"<html><body>Welcome</body></html>", "c:\\church\\songs\\page",
       "c:\\church\\songs\\page.htm"},
      {"<HTML>", "c:\\church\\songs\\page.", "c:\\church\\songs\\page.htm"},
      {"<html>", "c:\\church\\songs\\old.html", "c:\\church\\songs\\old.html"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    // Removing the target first keeps the existing-file question out of every case.
    tp.drive.drives().RemoveFile(c.written);
    Type(1, c.text);
    // The test treats text starting with "<" as a web page: then no control-code question is
    // scripted and the HTML filter is expected.
    const bool html = c.text.find("<") == 0;
    if (!html) ExpectCheckQuestion();
    dialogs().ExpectSave(c.chosen);
    ASSERT_TRUE(SaveAs(program));
    const CommonDialog& dialog = dialogs().last().dialog;
    EXPECT_EQ(dialog.Filter,
              html ? "HTML files (*.htm,*.html)|*.htm;*.html|" : "TXT files (*.txt)|*.txt|");
    EXPECT_EQ(dialog.DialogTitle, "SAVE AS");
    EXPECT_EQ(dialog.InitDir, "c:\\church\\songs");
    EXPECT_EQ(Read(c.written), c.text);  // unchanged, no line end added
    EXPECT_FALSE(editor.Modified);
    EXPECT_EQ(editor.window(1).FilePath, c.written);
    // The caption is the lower-cased path, while FilePath keeps the case the name was saved under.
    EXPECT_EQ(editor.window(1).Caption, LowerCase(c.written));
    // Emptying the window lets the next case start from fresh text.
    editor.window(1).Clear();
  }
}

TEST_F(EditorSaveTest, TheDialogProposesTheWindowsFileOrNothing) {
  Type(1, "words");
  ExpectCheckQuestion();
  dialogs().ExpectSave("", false);
  EXPECT_FALSE(SaveAs(program));
  EXPECT_EQ(dialogs().last().dialog.FileName, "");  // the panel's directory ends in "\"
  // A cancelled dialog saves nothing, so the text stays unsaved.
  EXPECT_TRUE(editor.Modified);

  // With a file on the window the dialog proposes that path; cancelling still leaves the file's
  // old contents.
  editor.window(1).SetFile("c:\\church\\songs\\keep.txt");
  ExpectCheckQuestion();
  dialogs().ExpectSave("", false);
  EXPECT_FALSE(SaveAs(program));
  EXPECT_EQ(dialogs().last().dialog.FileName, "c:\\church\\songs\\keep.txt");
  EXPECT_EQ(Read("c:\\church\\songs\\keep.txt"), "kept\r\n");
}

TEST_F(EditorSaveTest, ASlideTextOfMoreThan999LinesIsRefused) {
  // 1000 lines are one more than a slide text may have.
  Type(1, Lines(1000));
  ExpectCheckQuestion();
  // The refusal comes after the control-code question and before any save dialog.
  dialogs().ExpectMessage("FILE TOO LONG!!", MsgAnswer::Ok, "File size too large");
  EXPECT_FALSE(SaveAs(program));
  EXPECT_EQ(dialogs().last().icon, MsgIcon::Critical);
  // The check read the text from its work file.
  EXPECT_EQ(Read("c:\\church\\aview.tx"), Lines(1000));

  // 999 lines is the largest count accepted.
  Type(1, Lines(999));
  ExpectCheckQuestion();
  dialogs().ExpectSave("c:\\church\\songs\\long");
  EXPECT_TRUE(SaveAs(program));
  EXPECT_EQ(Read("c:\\church\\songs\\long.txt"), Lines(999));
  // A successful save leaves no dialog busy.
  EXPECT_FALSE(dialogs().busy());
}

TEST_F(EditorSaveTest, ALineWiderThanTheCodeColumnIsRefusedWithTheLineAsTitle) {
  // Eighty letters followed by "<C>", 83 characters in all; the refusal uses this whole line as
  // its title.
  const std::string wide = std::string(80, 'w') + "<C>";
  Type(1, "fine\r\n" + wide + "\r\n");
  ExpectCheckQuestion();
  dialogs().ExpectMessage(wide, MsgAnswer::Ok,
                          "This file contains more then 80 characters per line. Each line must "
                          "be less then 80 characters!!!");
  EXPECT_FALSE(SaveAs(program));
}

TEST_F(EditorSaveTest, TheCodeCheckStopsAtTheFirstFailingLineWhenAskedFor) {
  std::vector<std::string> button;
  tp.screens.editor.on.ShowCheckButton = [&](double left, const std::string& caption, bool show) {
    // Each entry records the button's left position cut to five characters, its caption and
    // whether it was shown.
    button.push_back(std::to_string(left).substr(0, 5) + " " + caption + (show ? " shown" : ""));
  };
  tp.screens.editor.on.HideCheckButton = [&] { button.push_back("hidden"); };
  // The first line's codes pass, the second line fails, and the third must never be checked.
  Type(1, "Good<ARIAL><30><B ><255>\r\nBad >x<C>\r\nNever read<arial><24><  ><99999999>");
  ExpectCheckQuestion(MsgAnswer::Yes);
  dialogs().ExpectMessage("Lumora", MsgAnswer::Ok, "Bad >x<C>\r\r has invalid control codes");
  EXPECT_FALSE(SaveAs(program));
  // The button is shown once while checking and hidden after the failure.
  EXPECT_EQ(button, (std::vector<std::string>{"0.005 CHECKING CONTROL CODES... shown", "hidden"}));
  EXPECT_EQ(dialogs().shown()[0].defaultButton, 2);  // No is the default answer
  // A failing control-code check does not set the preview's failed-line mark.
  EXPECT_FALSE(program.show.text.LastLineFailed);

  // Without the check the same text is saved.
  ExpectCheckQuestion(MsgAnswer::No);
  dialogs().ExpectSave("c:\\church\\songs\\codes.txt");
  EXPECT_TRUE(SaveAs(program));
}

TEST_F(EditorSaveTest, AFailedPreviewLineMakesOneSaveAsOnlyClearTheMark) {
  Type(1, "words");
  program.show.text.LastLineFailed = true;
  // With the mark set, Save As shows nothing and only clears the mark, returning false.
  EXPECT_FALSE(SaveAs(program));
  EXPECT_FALSE(program.show.text.LastLineFailed);
  EXPECT_TRUE(dialogs().shown().empty());
  // The next Save As then runs as usual.
  ExpectCheckQuestion();
  dialogs().ExpectSave("", false);
  EXPECT_FALSE(SaveAs(program));
}

TEST_F(EditorSaveTest, AnExistingFileIsReplacedOnlyOnYes) {
  Type(1, "new text");
  ExpectCheckQuestion();
  // The replace question names the file in upper case; No leads to the "File not saved" notice.
  dialogs()
      .ExpectSave("c:\\church\\songs\\keep.txt")
      .ExpectMessage("FILE EXIST", MsgAnswer::No,
                     "File C:\\CHURCH\\SONGS\\KEEP.TXT already exist.  Do you want to replace it?")
      .ExpectMessage("ABORTED", MsgAnswer::Ok, "File not saved!!!");
  EXPECT_FALSE(SaveAs(program));
  EXPECT_EQ(Read("c:\\church\\songs\\keep.txt"), "kept\r\n");
  // The refused replace leaves both the file on disk and the unsaved state unchanged.
  EXPECT_TRUE(editor.Modified);

  ExpectCheckQuestion();
  // Yes writes over keep.txt with the window's text.
  dialogs().ExpectSave("c:\\church\\songs\\keep.txt").ExpectMessage("FILE EXIST", MsgAnswer::Yes);
  EXPECT_TRUE(SaveAs(program));
  EXPECT_EQ(Read("c:\\church\\songs\\keep.txt"), "new text");
}

TEST_F(EditorSaveTest, AWriteThatKeepsFailingLeavesTheWindowChangedAndItsFileAsItWas) {
  Type(2, "words");
  editor.window(2).SetFile("c:\\church\\songs\\keep.txt");
  // Window 2 is current, so the question carries the right-window title and "(Save as)" in front.
  dialogs().ExpectMessage("(Save as) CURSOR SHOULD BE HERE >-- RIGHT WINDOW --> ", MsgAnswer::No);
  // A name inside a directory that does not exist cannot be written.
  dialogs().ExpectSave("c:\\church\\nowhere\\hymn.txt");
  dialogs().ExpectMessage("", MsgAnswer::Ok, "Unable to save c:\\church\\nowhere\\hymn.txt");
  EXPECT_FALSE(SaveAs(program));
  EXPECT_FALSE(dialogs().last().title.empty());  // the platform's error text
  EXPECT_EQ(dialogs().last().icon, MsgIcon::Exclamation);
  // A failed write keeps the text marked as changed and the window on its earlier file.
  EXPECT_TRUE(editor.Modified);
  EXPECT_EQ(editor.window(2).FilePath, "c:\\church\\songs\\keep.txt");
  // Exit still asks about the unsaved text.
  dialogs().ExpectMessage("EXIT", MsgAnswer::No);
  EXPECT_FALSE(ExitEditor(program, false));
}

TEST_F(EditorSaveTest, ExitStraightAfterASaveDoesNotAsk) {
  Type(1, "typed");
  ExpectCheckQuestion();
  dialogs().ExpectSave("c:\\church\\songs\\typed");
  ASSERT_TRUE(SaveAs(program));
  // Right after a save the exit asks nothing and resets the window's caption.
  EXPECT_TRUE(ExitEditor(program, false));
  EXPECT_EQ(editor.window(1).Caption, "Window 1");
}

TEST_F(EditorSaveTest, NotepadTakesTheSavedFileAndTheWindowIsCleared) {
  Type(1, "for notepad");
  ExpectCheckQuestion();
  // The warning comes before the save dialog, because the window is emptied once Notepad starts.
  dialogs()
      .ExpectMessage("SAVE", MsgAnswer::Ok,
                     "Caution!! The text in the current window will be cleared so it's "
                     "important that you save your work")
      .ExpectSave("c:\\church\\songs\\pad");
  // The saved name got ".txt" added, and that path is Notepad's only argument.
  EXPECT_TRUE(LaunchNotepad(program, 1));
  ASSERT_EQ(tp.launcher.calls.size(), 1u);
  EXPECT_EQ(tp.launcher.calls[0].program, "notepad.exe");
  EXPECT_EQ(tp.launcher.calls[0].arguments, std::vector<std::string>{"c:\\church\\songs\\pad.txt"});
  EXPECT_EQ(editor.window(1).Text, "");
  EXPECT_EQ(editor.window(1).Caption, "Window 1");

  // A cancelled save still starts Notepad (on the window's earlier file) but
  // keeps the unsaved text.
  Type(2, "unsaved");
  editor.window(2).SetFile("c:\\church\\songs\\keep.txt");
  dialogs()
      .ExpectMessage("(Save as) CURSOR SHOULD BE HERE >-- RIGHT WINDOW --> ", MsgAnswer::No)
      .ExpectMessage("SAVE")
      .ExpectSave("", false);
  // A cancelled save still reports true and launches Notepad.
  EXPECT_TRUE(LaunchNotepad(program, 2));
  EXPECT_EQ(tp.launcher.calls[1].arguments,
            std::vector<std::string>{"c:\\church\\songs\\keep.txt"});
  EXPECT_EQ(editor.window(2).Text, "unsaved");

  // Window 0 asks nothing and starts Notepad with no file.
  EXPECT_TRUE(LaunchNotepad(program, 0));
  EXPECT_TRUE(tp.launcher.calls[2].arguments.empty());
}

TEST_F(EditorSaveTest, PrintoutTidiesUpperCaseChorusLinesAndEveryRepeatLine) {
  const std::string song =
      "Amazing grace<ARIAL><30><B ><255>\r\n"
      "John Newton\r\n"
      "Verse one\r\n"
      "\r\n"
      "   \r\n"
      "  CHORUS  \r\n"
      "  chorus  \r\n"
      " (CHORUS)\r\n"
      "  repeat \r\n"
      " (Repeat)\r\n"
      "<C>\r\n"
      "Last";
  // The first three lines form a heading: the first two text lines upper-cased and joined by a
  // space, without their codes, then two lines of one space; the song follows.
  const std::vector<std::string> expected = {
      "AMAZING GRACE JOHN NEWTON",
      " ",
      " ",
      "Amazing grace",
      "John Newton",
      "Verse one",
      "",
      " ",
      "CHORUS",
      "  chorus",  // not a chorus marker: only the reader's end trimming
      " ",
      "(CHORUS)",
      "repeat",
      "(Repeat)",
      "",  // a line of codes only prints blank
      "Last",
  };
  EXPECT_EQ(PrintableLines(program, song), expected);
}

TEST_F(EditorSaveTest, PrintHandsTheCopyToTheDocumentViewer) {
  program.DocumentViewer = "c:\\tools\\viewer";
  Type(2, "Title\r\nSub<C>\r\n");
  // Printing makes the window current, copies its text unchanged to temp.tmp and writes the
  // printable lines, each ending in CR LF, to temp.wri for the viewer.
  EXPECT_TRUE(PrintWindow(program, 2));
  EXPECT_EQ(editor.CurrentWindow, 2);
  EXPECT_EQ(Read("c:\\church\\temp.tmp"), "Title\r\nSub<C>\r\n");
  EXPECT_EQ(Read("c:\\church\\temp.wri"), "TITLE SUB\r\n \r\n \r\nTitle\r\nSub\r\n");
  ASSERT_EQ(tp.launcher.calls.size(), 1u);
  EXPECT_EQ(tp.launcher.calls[0].program, "c:\\tools\\viewer");
  EXPECT_EQ(tp.launcher.calls[0].arguments, std::vector<std::string>{"c:\\church\\temp.wri"});

  // Without a viewer the default is taken when it is there, and kept.
  program.DocumentViewer.clear();
  tp.drive.Write("c:\\program files\\accessories\\wordpad.exe", "MZ");
  // The default viewer is only taken because the file now exists at that path.
  EXPECT_TRUE(PrintWindow(program, 2));
  EXPECT_EQ(tp.launcher.calls[1].program, "c:\\program files\\accessories\\wordpad.exe");
  // The chosen default is stored in helpfile as its path followed by CR LF.
  EXPECT_EQ(Read("c:\\church\\helpfile"), "c:\\program files\\accessories\\wordpad.exe\r\n");

  // Neither: the operator is told and asked to choose.
  program.DocumentViewer.clear();
  tp.drive.drives().RemoveFile("c:\\program files\\accessories\\wordpad.exe");
  // Without a viewer or the default, an open dialog asks for one; cancelling it gives a second
  // message and printing reports false.
  dialogs()
      .ExpectMessage("", MsgAnswer::Ok, "You have not selected a program to view documents in LUM.")
      .ExpectOpen("", false)
      .ExpectMessage("LUM", MsgAnswer::Ok, "No selection has been made!!");
  EXPECT_FALSE(PrintWindow(program, 2));
  // No further launch happened.
  EXPECT_EQ(tp.launcher.calls.size(), 2u);
}

}  // namespace
