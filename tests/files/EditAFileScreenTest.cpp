// The edit-a-file screen with its real widgets: opening on a Category, the
// preview while moving through the files, the edit and print targets, and
// the way back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>

#include "editor/screens/EditorScreen.h"
#include "files/screens/EditAFileScreen.h"
#include "files/screens/FileSelectionWidgets.h"
#include "platform/Codepage.h"
#include "platform/qt/DirListBox.h"
#include "platform/qt/FileListBox.h"
#include "platform/qt/QtText.h"
#include "platform/qt/SSCommand.h"
#include "platform/qt/SSPanel.h"
#include "program/Program.h"
#include "support/NavigationSpy.h"
#include "support/SelectionDrops.h"
#include "support/TestPlatform.h"

using namespace lumora;
using lumora::test::RecordingWebView;
using lumora::test::ScriptedDialogs;
using lumora::test::TestPlatform;

namespace {

class EditAFileScreenTest : public ::testing::Test {
 protected:
  // Settings are set before Form9 is built so the screen opens with help off and only text files
  // listed. The onEditFromEditAFile hook records each path the screen asks to edit, and no editor
  // opens. mainScreen is shown before Open so the first test can check that opening hides it.
  EditAFileScreenTest() {
    // The folder is built from the data root and category 1's own folder name, so no test depends
    // on what that name is.
    directory = "c:\\church\\" + program.category(1).directory;
    // The <F1> code in the first line lets the preview and print tests check that text is cut
    // where a code begins.
    tp.drive.Write(directory + "\\amazing.txt", "Amazing grace <F1>\r\nHow sweet\r\n");
    tp.drive.Write(directory + "\\blessed.txt", "Blessed assurance\r\n");
    // The text-only setting leaves this picture out of the list, so the total is 2; once both
    // kinds are shown it is 3.
    tp.drive.Write(directory + "\\cross.bmp", "BM");
    program.ShowHelp = 0;
    program.ViewMode = 1;  // text files only
    form = std::make_unique<Form9>(program, navigation, &mainScreen);
    navigation.onEditFromEditAFile = [this](const std::string& path, const std::string&) {
      edited.push_back(path);
    };
    mainScreen.show();
    form->Open(1);
  }

  // Label reads a named QLabel child of the form and converts its text to std::string.
  std::string Label(const char* name) { return FromQ(form->findChild<QLabel*>(name)->text()); }

  TestPlatform tp;
  Program& program = tp.program;
  // navigation is declared after program because it is initialised from it, and members are built
  // in declaration order.
  test::NavigationSpy navigation{program};
  std::string directory;
  QWidget mainScreen;
  std::unique_ptr<Form9> form;
  // edited holds the paths in call order. With one entry, exactly one request reached the edit
  // hook.
  std::vector<std::string> edited;
};

TEST_F(EditAFileScreenTest, OpensOnTheCategoryAndPreviewsFilesInTurnWithTheArrowKeys) {
  EXPECT_EQ(FromQ(form->windowTitle()), program.category(1).title);
  EXPECT_EQ(LowerCase(form->Dir1->path()), LowerCase(directory));
  EXPECT_EQ(form->Panel3D5->caption(), " Total Files:  2 ");  // the file-type setting: texts
  EXPECT_TRUE(mainScreen.isHidden());
  // " SELECT " is the idle text shown while the preview is off.
  EXPECT_EQ(Label("Label2"), " SELECT ");

  // With the preview off, moving changes nothing.
  form->File1->setFocus();
  form->File1->setCurrentRow(0);
  EXPECT_EQ(Label("Label2"), " SELECT ");

  form->Command3D2->click();  // VIEW ON
  EXPECT_TRUE(form->Command3D2->isChecked());
  // The two trailing spaces are the space left before <F1> plus the label's own padding.
  EXPECT_EQ(Label("Label2"), " Amazing grace  ");  // cut before the code
  EXPECT_EQ(Label("Label3"), " How sweet ");
  // Key_Down moves to row 1, blessed.txt, and the preview follows the new row.
  QTest::keyClick(form->File1, Qt::Key_Down);
  EXPECT_EQ(Label("Label2"), " Blessed assurance ");

  form->Command3D1->click();  // VIEW OFF
  EXPECT_EQ(Label("Label2"), " TO SEE THE ");
  EXPECT_EQ(Label("Label6"), " SELECT VIEW ON ");
  EXPECT_TRUE(form->Command3D14->isHidden());
}

TEST_F(EditAFileScreenTest, TextFilesGoToTheEditorPicturesToTheGraphicsEditor) {
  tp.drive.Write("c:\\tools\\paint.exe", "MZ");
  program.ForegroundEditor = "c:\\tools\\paint.exe";
  // The ViewBothBMPTxt action lists both kinds, which is why the total goes from 2 to 3.
  form->findChild<QAction*>("ViewBothBMPTxt")->trigger();
  EXPECT_EQ(form->Panel3D5->caption(), " Total Files:  3 ");

  form->File1->setCurrentRow(0);  // amazing.txt
  // Dropping File1's selection on Picture2 is the edit target. A text file goes to the
  // onEditFromEditAFile hook.
  test::DropSelectionDrag(*form->Picture2, "File1");
  ASSERT_EQ(edited.size(), 1u);
  EXPECT_EQ(LowerCase(edited[0]), LowerCase(directory + "\\amazing.txt"));
  EXPECT_TRUE(form->isHidden());  // a text file dropped on the edit target hides the screen

  form->ShowAgain();
  form->File1->setCurrentRow(2);  // cross.bmp
  // A picture goes to ForegroundEditor through the launcher, not to the hook, so edited stays at
  // one entry.
  emit form->File1->itemDoubleClicked(form->File1->item(2));
  EXPECT_EQ(edited.size(), 1u);
  ASSERT_EQ(tp.launcher.calls.size(), 1u);
  EXPECT_EQ(tp.launcher.calls[0].program, "c:\\tools\\paint.exe");
}

TEST_F(EditAFileScreenTest, PrintTargetMakesACopyWithoutCodesAndEscapeLeaves) {
  tp.drive.Write("c:\\church\\wordpad.exe", "MZ");
  program.DocumentViewer = "c:\\church\\wordpad.exe";
  form->File1->setCurrentRow(0);
  // Picture1 is the print target.
  test::DropSelectionDrag(*form->Picture1, "File1");
  // The copy drops the <F1> code and keeps the CRLF line ends.
  EXPECT_EQ(tp.drive.Read("c:\\church\\temp.wri"), "Amazing grace \r\nHow sweet\r\n");
  ASSERT_EQ(tp.launcher.calls.size(), 1u);
  // The viewer gets the copy's path as its only argument.
  EXPECT_EQ(tp.launcher.calls[0].arguments, std::vector<std::string>{"c:\\church\\temp.wri"});

  QTest::keyClick(form->File1, Qt::Key_Escape);
  EXPECT_TRUE(form->isHidden());
  EXPECT_FALSE(mainScreen.isHidden());
}

TEST_F(EditAFileScreenTest, DeleteRereadsTheListAndTheTotal) {
  form->File1->setCurrentRow(1);  // blessed.txt
  // The scripted answer is Yes to a "DELETE A FILE" message that names blessed.txt.
  tp.dialogs.ExpectMessage("DELETE A FILE", MsgAnswer::Yes, "blessed.txt");
  form->findChild<QAction*>("Delete")->trigger();
  EXPECT_FALSE(tp.drive.drives().Exists(directory + "\\blessed.txt"));
  // After the delete, the list and the total are read again, leaving only amazing.txt.
  EXPECT_EQ(form->File1->count(), 1);
  EXPECT_EQ(form->Panel3D5->caption(), " Total Files:  1 ");
}

TEST_F(EditAFileScreenTest, TheEditorOpenedHereComesBackHereWithTheNewFileListed) {
  Form14 editor(program, &mainScreen, nullptr, std::make_unique<RecordingWebView>());
  // As the program wires them.
  navigation.onEditFromEditAFile = [&](const std::string& path, const std::string& folder) {
    // Each edit request opens Form14 with a callback that shows this screen again when the editor
    // exits.
    editor.OpenFor([&] { form->ShowAgain(); }, path, folder);
  };
  form->File1->setCurrentRow(1);  // blessed.txt
  emit form->File1->itemDoubleClicked(form->File1->item(1));
  // The editor shows the file with its CRLF line ends turned into "\n".
  EXPECT_EQ(FromQ(editor.Text2->toPlainText()), "Blessed assurance\n");
  EXPECT_TRUE(editor.isVisible());

  tp.drive.Write(directory + "\\new.txt", "New\r\n");  // as a Save As would
  editor.Exit->trigger();
  EXPECT_FALSE(editor.isVisible());
  EXPECT_TRUE(form->isVisible());
  EXPECT_TRUE(mainScreen.isHidden());
  // Coming back re-reads the folder: amazing, blessed and new make 3. The selection stays on the
  // file that was edited.
  EXPECT_EQ(form->File1->count(), 3);
  EXPECT_EQ(form->File1->fileName(), "blessed.txt");
  EXPECT_EQ(form->Panel3D5->caption(), " Total Files:  3 ");
}

}  // namespace

namespace {

TEST_F(EditAFileScreenTest, SearchShowsItsHitsInThePreviewWithTheViewOnLook) {
  // The phrase is "sweet". The "Found it!!" message is answered Yes, then the closing message
  // reports no more hits.
  tp.dialogs.ExpectInput("SEARCH FOREGROUND FILES", "sweet")
      .ExpectMessage("Found it!!", MsgAnswer::Yes, "File       : amazing.txt")
      .ExpectMessage("Phrase: sweet", MsgAnswer::Ok, "No more words found!!!");
  form->Search->trigger();
  // The preview shows the line holding the hit, and the next label is left empty.
  EXPECT_EQ(Label("Label2"), " How sweet ");
  EXPECT_EQ(Label("Label3"), "");
  EXPECT_TRUE(form->Command3D2->isChecked());  // the look of VIEW ON ...
  EXPECT_FALSE(form->State().PreviewOn);       // ... while the setting stays off
  EXPECT_TRUE(form->Command3D3->isHidden());
  EXPECT_FALSE(form->File1->isHidden());
  EXPECT_EQ(form->File1->fileName(), "amazing.txt");
  EXPECT_EQ(form->Panel3D5->caption(), " Total Files:  2 ");
}

}  // namespace
