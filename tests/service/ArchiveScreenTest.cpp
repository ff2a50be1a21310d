// The archive screen with its real widgets: opened from the main screen and
// from the file selection screen, its buttons and drop, and the way back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QTest>

#include "files/screens/FileSelectionWidgets.h"
#include "platform/qt/DirListBox.h"
#include "platform/qt/FileListBox.h"
#include "platform/qt/QtText.h"
#include "platform/qt/SSCommand.h"
#include "platform/qt/SSPanel.h"
#include "program/Program.h"
#include "service/screens/ArchiveScreen.h"
#include "service/screens/FileSelectionScreen.h"
#include "support/NavigationSpy.h"
#include "support/TestPlatform.h"

using namespace lumora;
using lumora::test::RecordingWebView;
using lumora::test::ScriptedDialogs;
using lumora::test::TestPlatform;

namespace {

constexpr const char* kService = "c:\\church\\service";
constexpr const char* kSongs = "c:\\church\\songs";

class ArchiveScreenTest : public ::testing::Test {
 protected:
  ArchiveScreenTest() {
    // Each file holds its own name as its contents, which the move test reads back; notes.txt is
    // there for the *.srv filter to hide.
    for (const char* name : {"easter.srv", "may1.srv", "notes.txt"})
      tp.drive.Write(std::string(kService) + "\\" + name, name);
    for (const char* name : {"amazing.txt", "come.txt"})
      tp.drive.Write(std::string(kSongs) + "\\" + name, name);
    program.ShowHelp = 0;
    // Form4 keeps the selection screen's raw pointer as the screen it returns to.
    selection = std::make_unique<Form6>(program, navigation, &mainScreen,
                                        std::make_unique<RecordingWebView>());
    form = std::make_unique<Form4>(program, &mainScreen, selection.get());
    // As the program wires them.
    navigation.onOpenArchive = [this](const std::string& directory, const std::string& pattern) {
      form->Open(directory, pattern);
    };
    mainScreen.show();
  }
  // Form4 is destroyed first because it holds a pointer to the selection screen.
  ~ArchiveScreenTest() override {
    form.reset();
    selection.reset();
  }

  ScriptedDialogs& dialogs() { return tp.dialogs; }
  TestPlatform tp;
  Program& program = tp.program;
  test::NavigationSpy navigation{program};
  QWidget mainScreen;
  std::unique_ptr<Form6> selection;
  std::unique_ptr<Form4> form;
};

TEST_F(ArchiveScreenTest, FromTheMainScreenItShowsTheServiceFilesAndEscapeGoesBack) {
  EXPECT_EQ(form->objectName(), "Form4");
  for (const char* name : {"Drive1", "Dir1", "File1", "Drive2", "Dir2", "list1"})
    EXPECT_NE(form->findChild<QWidget*>(name), nullptr) << name;
  EXPECT_EQ(form->findChild<SSPanel*>("Panel3D1")->caption(), "SOURCE");
  EXPECT_EQ(form->findChild<SSPanel*>("Panel3D2")->caption(), "DESTINATION");
  EXPECT_EQ(form->findChild<SSCommand*>("Command3D4")->caption(), "MOVE (Source to Destination)");
  EXPECT_EQ(form->findChild<QAction*>("Exit")->text(), "&Exit");

  // With no arguments Open browses the service directory with *.srv, so notes.txt is filtered out
  // and 2 files remain; it also makes that directory the drive's current directory.
  form->Open();
  EXPECT_TRUE(form->isVisible());
  EXPECT_FALSE(mainScreen.isVisible());
  EXPECT_EQ(form->Dir1->path(), kService);
  EXPECT_EQ(form->Dir2->path(), kService);
  EXPECT_EQ(form->File1->pattern(), "*.srv");
  EXPECT_EQ(form->File1->count(), 2);
  EXPECT_EQ(tp.drive.drives().CurrentDirectory(), kService);

  // Escape returns to the main screen, and the selection screen, never opened, stays hidden.
  QTest::keyClick(form->File1, Qt::Key_Escape);
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(mainScreen.isVisible());
  EXPECT_FALSE(selection->isVisible());
}

TEST_F(ArchiveScreenTest, FromTheSelectionScreenItBrowsesItsDirectoryAndExitGoesBackThere) {
  selection->Open(1);  // the first Category's directory is the songs
  ASSERT_EQ(selection->Dir1->path(), kSongs);
  selection->ArchiveForeground->trigger();
  EXPECT_TRUE(form->isVisible());
  EXPECT_FALSE(selection->isVisible());
  EXPECT_EQ(form->Dir1->path(), kSongs);
  EXPECT_EQ(form->Dir2->path(), kSongs);
  // Coming from the selection screen the pattern is *.*, unlike the *.srv used when opened from
  // the main screen.
  EXPECT_EQ(form->File1->pattern(), "*.*");

  // A file deleted here is gone from the selection screen's list when it
  // comes back.
  form->File1->item(1)->setSelected(true);              // come.txt
  QTest::mouseClick(form->Command3D3, Qt::LeftButton);  // ADD TO LIST
  EXPECT_EQ(form->List().paths, (std::vector<std::string>{"c:\\church\\songs\\come.txt"}));
  // Dialog answers are scripted before the click that raises them; Yes confirms the delete.
  dialogs().ExpectMessage("DELETE", MsgAnswer::Yes);
  QTest::mouseClick(form->Command3D2, Qt::LeftButton);
  EXPECT_EQ(form->list1->count(), 0);
  // Deleting empties the list and takes the file off disk, so File1 drops from 2 to 1.
  EXPECT_EQ(form->File1->count(), 1);

  form->Exit->trigger();
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(selection->isVisible());
  EXPECT_FALSE(mainScreen.isVisible());
  // On return the selection screen's list also shows 1 file, so it reread the directory.
  EXPECT_EQ(selection->File1->count(), 1);
}

TEST_F(ArchiveScreenTest, ADroppedFileIsMovedIntoANewDirectory) {
  form->Open();
  form->File1->setCurrentRow(1);  // may1.srv
  // The data imitates a drag from File1; the unique_ptr owns it because the events only borrow it.
  std::unique_ptr<QMimeData> data(NewSelectionDragData("File1"));
  const QPoint at = form->list1->viewport()->rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  // The enter event goes first so the list accepts the drag before the drop arrives.
  QCoreApplication::sendEvent(form->list1->viewport(), &enter);
  QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(form->list1->viewport(), &drop);
  EXPECT_EQ(form->List().paths, (std::vector<std::string>{"c:\\church\\service\\may1.srv"}));

  // Moving onto the source itself is refused.
  dialogs().ExpectMessage("MOVE", MsgAnswer::Ok, "Source and DESTINATION cannot be the same");
  QTest::mouseClick(form->Command3D4, Qt::LeftButton);
  EXPECT_EQ(form->list1->count(), 1);

  // CREATE DIRECTORY puts the destination on the source, showing the new one.
  dialogs().ExpectInput("DIRECTORY NAME", "may");
  QTest::mouseClick(form->Command3D5, Qt::LeftButton);
  // The new directory "may" is created under the source, and Dir2 shows it as its only child
  // before the destination is moved into it.
  ASSERT_EQ(form->Dir2->path(), kService);
  ASSERT_EQ(form->Dir2->childCount(), 1);
  ASSERT_TRUE(form->Dir2->setPath(form->Dir2->childPath(0)));

  // The move asks for a DELETE confirmation naming the new destination, and Yes lets it go ahead.
  dialogs().ExpectMessage("DELETE", MsgAnswer::Yes, "c:\\church\\service\\may?");
  QTest::mouseClick(form->Command3D4, Qt::LeftButton);
  EXPECT_EQ(form->list1->count(), 0);
  // The moved file keeps its contents in the new directory, and the list empties.
  EXPECT_EQ(tp.drive.Read("c:\\church\\service\\may\\may1.srv"), "may1.srv");
  EXPECT_EQ(form->File1->count(), 1);  // only easter.srv is left
}

}  // namespace
