// The editor's screen with its real widgets: opened from the main screen and
// from the file selection screen, typing and saving, a drop from the file
// panel with its web page preview, and the way back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <QAction>
#include <QDropEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>

#include "editor/EditorFiles.h"
#include "editor/screens/EditorScreen.h"
#include "files/screens/FileSelectionWidgets.h"
#include "foundation/FileKinds.h"
#include "platform/qt/DirListBox.h"
#include "platform/qt/FileListBox.h"
#include "platform/qt/QtText.h"
#include "platform/qt/SSCommand.h"
#include "platform/qt/SSPanel.h"
#include "program/Program.h"
#include "service/screens/FileSelectionScreen.h"
#include "support/NavigationSpy.h"
#include "support/TestPlatform.h"

using namespace lumora;
using lumora::test::RecordingWebView;
using lumora::test::ScriptedDialogs;
using lumora::test::TestPlatform;

namespace {

constexpr const char* kSongs = "c:\\church\\songs";

// Joins a name onto the songs directory with a backslash.
std::string Song(const std::string& name) { return std::string(kSongs) + "\\" + name; }

class EditorScreenTest : public ::testing::Test {
 protected:
  EditorScreenTest() {
    // Three files in the songs directory, so the file panel later lists exactly three.
    tp.drive.Write(Song("amazing.txt"), "Amazing grace\r\nhow sweet the sound\r\n");
    tp.drive.Write(Song("come.txt"), "Come thou fount\r\n");
    tp.drive.Write(Song("page.htm"), "<html></html>");
    program.ShowHelp = 0;
    // The selection screen is built first, because the editor form is given a pointer to it.
    selection = std::make_unique<Form6>(program, navigation, &mainScreen,
                                        std::make_unique<RecordingWebView>());
    auto browser = std::make_unique<RecordingWebView>();
    // Kept to inspect the browser after ownership moves into the form; valid only while the form
    // lives.
    web = browser.get();
    form = std::make_unique<Form14>(program, &mainScreen, selection.get(), std::move(browser));
    // As the program wires them.
    navigation.onEditFromSelection = [this](const std::string& path) {
      // Opening from the selection screen passes the directory that screen's directory box is on.
      form->OpenFromSelectionScreen(path, selection->Dir1->path());
    };
    // The main screen is shown so the tests can see the editor hide it and the way back show it
    // again.
    mainScreen.show();
  }
  ~EditorScreenTest() override {
    // The form holds a plain pointer to the selection screen, so it must be destroyed first.
    form.reset();
    selection.reset();
  }

  std::string Shown(QPlainTextEdit* window) { return FromQ(window->toPlainText()); }
  void DoubleClick(FileListBox* list, const std::string& name) {
    for (int row = 0; row < list->count(); ++row) {
      if (list->fileName(row) != name) continue;
      const QPoint at = list->visualItemRect(list->item(row)).center();
      // A single click selects the row before the double-click, as a user's would.
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
      QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
      return;
    }
    // Reports a listing failure without stopping the test.
    ADD_FAILURE() << name << " is not listed";
  }

  ScriptedDialogs& dialogs() { return tp.dialogs; }
  TestPlatform tp;
  Program& program = tp.program;
  test::NavigationSpy navigation{program};
  QWidget mainScreen;
  std::unique_ptr<Form6> selection;
  std::unique_ptr<Form14> form;
  RecordingWebView* web = nullptr;
};

TEST_F(EditorScreenTest, FromTheMainScreenBothWindowsAreEmptyAndEscapeGoesBack) {
  EXPECT_EQ(form->objectName(), "Form14");
  struct Item {
    const char* name;
    const char* caption;
  };
  for (const Item& item : {Item{"NewWindow1", "Clear Window &1"},
                           {"OpenDragDrop", "&Open      Drag and Drop"},
                           {"SaveAs", "Sa&ve as"},
                           {"NewTextFiles", "&Text Files"},
                           {"BmpFiles", "&BMP GIF And JPG Files"},
                           {"Nofile", "&No File"},
                           {"Cut", "&Cut           Ctrl+X"},
                           {"Paste", "&Paste      Ctrl+V"},
                           {"Editing", "Ed&iting And Creating"},
                           {"ExitForm14", "E&xit"}}) {
    auto* action = form->findChild<QAction*>(item.name);
    ASSERT_NE(action, nullptr) << item.name;
    EXPECT_EQ(FromQ(action->text()), item.caption);
  }

  // What a previous use left in the editor is gone when it opens.
  program.editor.window(2).Text = "left over";
  form->OpenFromMainScreen();
  EXPECT_TRUE(form->isVisible());
  EXPECT_FALSE(mainScreen.isVisible());
  // Text2 holds window 1 and Text3 window 2, under panels SSPanel1 and SSPanel2.
  EXPECT_EQ(Shown(form->Text2), "");
  EXPECT_EQ(Shown(form->Text3), "");
  EXPECT_EQ(form->SSPanel1->caption(), "Window 1");
  EXPECT_EQ(form->SSPanel2->caption(), "Window 2");
  EXPECT_FALSE(form->FilePanel->isVisible());
  EXPECT_FALSE(form->PicturePanel->isVisible());

  // Typed text is a change: Escape asks before it goes, and No stays.
  QTest::keyClicks(form->Text3, "Holy");
  EXPECT_EQ(program.editor.window(2).Text, "Holy");
  // Typing into Text3 makes window 2 current.
  EXPECT_EQ(program.editor.CurrentWindow, 2);
  dialogs().ExpectMessage("EXIT", MsgAnswer::No);
  QTest::keyClick(form->Text3, Qt::Key_Escape);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(Shown(form->Text3), "Holy");

  dialogs().ExpectMessage("EXIT", MsgAnswer::Yes);
  // Escape from the other window also asks; Yes hides the editor, shows the main screen and
  // empties the windows.
  QTest::keyClick(form->Text2, Qt::Key_Escape);
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(mainScreen.isVisible());
  EXPECT_EQ(Shown(form->Text3), "");
}

TEST_F(EditorScreenTest, TheSelectionScreensFileOpensInWindowOneAndExitGoesBackThere) {
  // Category 1's directory is the songs directory.
  selection->Open(1);
  ASSERT_EQ(selection->Dir1->path(), kSongs);
  DoubleClick(selection->File1, "amazing.txt");
  ASSERT_TRUE(form->isVisible());
  EXPECT_FALSE(selection->isVisible());
  // The widget shows LF line ends, while the model below keeps the file's CR LF bytes.
  EXPECT_EQ(Shown(form->Text2), "Amazing grace\nhow sweet the sound\n");
  EXPECT_EQ(form->SSPanel1->caption(), Song("amazing.txt"));
  EXPECT_EQ(Shown(form->Text3), "");
  // The file arrived unchanged and nothing was typed: the model keeps the
  // file's bytes.
  EXPECT_EQ(program.editor.window(1).Text, "Amazing grace\r\nhow sweet the sound\r\n");

  // Nothing was typed, so Exit asks nothing.
  form->Exit->trigger();
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(selection->isVisible());
  EXPECT_FALSE(mainScreen.isVisible());
}

TEST_F(EditorScreenTest, TypedLinesAreSavedAsATextFileAndLeavingAsksNothingAfterwards) {
  form->OpenFromMainScreen();
  QTest::keyClicks(form->Text2, "Amazing love");
  QTest::keyClick(form->Text2, Qt::Key_Return);
  // Enter writes the undo copy of the text as it stood before it.
  EXPECT_EQ(tp.drive.Read("c:\\church\\UndoW1"), "Amazing love");
  QTest::keyClicks(form->Text2, "how can it be");
  EXPECT_TRUE(program.editor.Modified);

  // Window 1 is current, so the control-code question has the left-window title; No skips the
  // check.
  dialogs().ExpectMessage("<-- LEFT WINDOW --< CURSOR SHOULD BE HERE (Save as)", MsgAnswer::No);
  dialogs().ExpectSave(Song("mysong"));
  form->SaveAs->trigger();
  EXPECT_TRUE(dialogs().Done());
  // The typed lines are joined by CR LF with no line end after the last.
  EXPECT_EQ(tp.drive.Read(Song("mysong.txt")), "Amazing love\r\nhow can it be");
  EXPECT_FALSE(program.editor.Modified);
  EXPECT_EQ(form->SSPanel1->caption(), Song("mysong.txt"));
  EXPECT_FALSE(form->Command3D2->isVisible());

  QTest::keyClick(form->Text2, Qt::Key_Escape);
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(mainScreen.isVisible());
}

TEST_F(EditorScreenTest, SearchAllFilesLoadsTheHitIntoWindowOne) {
  form->OpenFromMainScreen();
  form->OpenDragDrop->trigger();  // the file panel on the songs directory
  dialogs()
      .ExpectInput("SEARCH FOREGROUND FILES", "sweet the")
      .ExpectMessage("Found it!!", MsgAnswer::No);
  form->SearAllFiles->trigger();
  EXPECT_EQ(Shown(form->Text2), "Amazing grace\nhow sweet the sound\n");
  EXPECT_EQ(form->SSPanel1->caption(), Song("amazing.txt"));
  // The hit's file is selected in the panel's list, amazing.txt being its first row.
  EXPECT_EQ(form->File2->currentRow(), 0);
}

TEST_F(EditorScreenTest, AFileDroppedFromTheFilePanelOpensInWindowTwo) {
  form->OpenFromMainScreen();
  form->OpenDragDrop->trigger();
  ASSERT_TRUE(form->FilePanel->isVisible());
  EXPECT_EQ(form->Dir2->path(), kSongs);
  // The panel lists every file kind, so the web page is included.
  EXPECT_EQ(form->File2->pattern(), kAllKindsPattern);
  ASSERT_EQ(form->File2->count(), 3);

  // Space on a web page shows it in the small browser.
  form->File2->setCurrentRow(2);  // page.htm
  // Space on the selected web page opens it in the small browser instead of loading it into a
  // window.
  QTest::keyClick(form->File2, Qt::Key_Space);
  EXPECT_TRUE(web->visible);
  EXPECT_EQ(web->page, Song("page.htm"));

  // The drag starts on come.txt and ends on Window 2.
  StartFileDrag(program, "come.txt");
  // The drag data names File2 as its source, and the enter event must be accepted before the drop
  // will be handled.
  std::unique_ptr<QMimeData> data(NewSelectionDragData("File2"));
  QWidget* target = form->Text3->viewport();
  const QPoint at = target->rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &drop);
  // Window 2 was empty, so the drop loads come.txt without a question and makes window 2 current.
  EXPECT_EQ(Shown(form->Text3), "Come thou fount\n");
  EXPECT_EQ(form->SSPanel2->caption(), Song("come.txt"));
  EXPECT_EQ(program.editor.CurrentWindow, 2);

  // A double-click puts a file into Window 1; a click in a window closes
  // the panel.
  DoubleClick(form->File2, "amazing.txt");
  EXPECT_EQ(form->SSPanel1->caption(), Song("amazing.txt"));
  // A click in a window hides the file panel, closes the browser and clears its page, and makes
  // that window current.
  QTest::mouseClick(form->Text2->viewport(), Qt::LeftButton);
  EXPECT_FALSE(form->FilePanel->isVisible());
  EXPECT_FALSE(web->visible);
  EXPECT_EQ(web->page, "");
  EXPECT_EQ(program.editor.CurrentWindow, 1);
}

}  // namespace
