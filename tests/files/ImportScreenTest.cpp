// The import screen: its boxes, copying by a drop and by a heading, the
// lists kept between openings, opening files and the way back.
#include "files/screens/ImportScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QListWidget>
#include <QTest>

#include "files/screens/FileSelectionWidgets.h"
#include "platform/Codepage.h"
#include "platform/qt/DirListBox.h"
#include "platform/qt/FileListBox.h"
#include "platform/qt/QtText.h"
#include "platform/qt/SSPanel.h"
#include "program/Program.h"
#include "support/NavigationSpy.h"
#include "support/SelectionDrops.h"
#include "support/TestPlatform.h"

using namespace lumora;
using lumora::test::TestPlatform;

namespace {

// This collects a list widget's item texts as std::string, so they can be compared with plain
// vectors.
std::vector<std::string> Texts(const QListWidget* list) {
  std::vector<std::string> out;
  for (int i = 0; i < list->count(); ++i) out.push_back(FromQ(list->item(i)->text()));
  return out;
}

class ImportScreenTest : public ::testing::Test {
 protected:
  ImportScreenTest() {
    // A .keep file makes each box directory exist before the form reads it.
    for (int box = 1; box <= kImportBoxCount; ++box) tp.drive.Write(Box(box) + "\\.keep", "");
    tp.drive.Write("c:\\usb\\amazing.txt", "Amazing grace\r\n");
    tp.drive.Write("c:\\usb\\cross.jpg", "JPEG");
    tp.drive.Write(Box(1) + "\\old.txt", "old\r\n");
    tp.drive.Write(Box(kBackgroundBox) + "\\sky.bmp", "BM");
    // The navigation callbacks record each request, so the tests can check where the screen asked
    // to go.
    navigation.onBackFromImport = [this](ImportReturn to) { backTo.push_back(to); };
    navigation.onEditFromImport = [this](const std::string& path) { edited.push_back(path); };
    // The form is built after every file is written, so opening it finds them.
    form = std::make_unique<Form12>(program, navigation);
  }
  std::string Box(int box) { return ImportBoxDirectory(program, box); }
  bool OnDisk(const std::string& path) { return tp.drive.drives().Exists(path); }
  // The operator picks a file of the source folder.
  void Pick(const std::string& name) {
    // Setting Dir1 moves File1 to the source folder. A name that matches no row leaves the
    // selection as it was.
    form->Dir1->setPath("c:\\usb");
    for (int i = 0; i < form->File1->count(); ++i)
      if (form->File1->fileName(i) == name) form->File1->setCurrentRow(i);
  }

  TestPlatform tp;
  Program& program = tp.program;
  test::NavigationSpy navigation{program};
  std::unique_ptr<Form12> form;
  std::vector<ImportReturn> backTo;
  std::vector<std::string> edited;
};

TEST_F(ImportScreenTest, BoxesCarryTheirNamesHeadingsAndDirectories) {
  form->Open(ImportReturn::MainScreen);
  EXPECT_EQ(FromQ(form->windowTitle()), "IMPORT");
  // Boxes 1 to 13 use widget names numbered one higher, for example Dir2 to Dir14, and each
  // heading shows its category title.
  for (int k = 1; k <= 13; ++k) {
    const std::string n = std::to_string(k + 1);
    for (const std::string& name : {"Panel3D" + n, "Dir" + n, "File" + n, "List" + n})
      EXPECT_NE(form->findChild<QWidget*>(ToQ(name)), nullptr) << name;
    EXPECT_EQ(form->boxes[k].heading->caption(), program.category(k).title);
  }
  // The background box does not follow that pattern: it uses list1 and File15.
  EXPECT_EQ(form->findChild<QWidget*>("list1"), form->boxes[kBackgroundBox].list);
  EXPECT_EQ(form->findChild<QWidget*>("File15"), form->boxes[kBackgroundBox].file);
  EXPECT_EQ(form->boxes[kBackgroundBox].heading->caption(), "BACKGROUNDS");
  EXPECT_EQ(LowerCase(form->Dir1->path()), LowerCase(Box(1)));
  EXPECT_EQ(form->File1->fileName(0), "old.txt");
  EXPECT_EQ(LowerCase(form->boxes[kBackgroundBox].file->path()), LowerCase(Box(kBackgroundBox)));
  EXPECT_EQ(form->boxes[kBackgroundBox].file->fileName(0), "sky.bmp");
  // A box that has had nothing imported lists only the placeholder.
  EXPECT_EQ(Texts(form->boxes[5].list), std::vector<std::string>{"Import to this box"});
  EXPECT_FALSE(tp.dialogs.busy());
}

TEST_F(ImportScreenTest, ADropOrAHeadingClickCopiesAndTheListsStayForTheNextOpening) {
  form->Open(ImportReturn::FileSelection);
  Pick("amazing.txt");
  // A drop copies the picked file into the box. The box's list then names it, and its file list is
  // reread.
  test::DropSelectionDrag(*form->boxes[7].list->viewport(), "ImportFile1");
  EXPECT_TRUE(OnDisk(Box(7) + "\\amazing.txt"));
  EXPECT_EQ(Texts(form->boxes[7].list), std::vector<std::string>{"amazing.txt"});
  EXPECT_EQ(form->boxes[7].file->fileName(0), "amazing.txt");  // the file list is reread
  EXPECT_EQ(form->boxes[7].file->count(), 1);

  Pick("cross.jpg");
  // A click on a heading copies the picked file to that box only.
  QTest::mouseClick(form->boxes[1].heading, Qt::LeftButton);
  EXPECT_TRUE(OnDisk(Box(1) + "\\cross.jpg"));
  EXPECT_FALSE(OnDisk(Box(7) + "\\cross.jpg"));
  QTest::mouseClick(form->boxes[kBackgroundBox].heading, Qt::LeftButton);
  EXPECT_TRUE(OnDisk(Box(kBackgroundBox) + "\\cross.jpg"));

  // Exit hides the form, but the lists survive until it is opened again.
  form->Exit->trigger();
  EXPECT_TRUE(form->isHidden());
  form->Open(ImportReturn::MainScreen);
  EXPECT_EQ(Texts(form->boxes[7].list), std::vector<std::string>{"amazing.txt"});
  EXPECT_EQ(Texts(form->boxes[1].list), std::vector<std::string>{"cross.jpg"});
  QTest::keyClick(form->File1, Qt::Key_Escape);
  // Each opening records its own way back: FileSelection from the first, MainScreen from the
  // Escape after the second.
  EXPECT_EQ(backTo,
            (std::vector<ImportReturn>{ImportReturn::FileSelection, ImportReturn::MainScreen}));
}

TEST_F(ImportScreenTest, ADoubleClickOpensTextsInTheEditor) {
  form->Open(ImportReturn::MainScreen);
  QListWidget* file = form->boxes[1].file;
  // A double-click in box 1's file list opens old.txt, the only file there.
  emit file->itemDoubleClicked(file->item(0));
  // The placeholder names no file.
  emit form->boxes[3].list->itemDoubleClicked(form->boxes[3].list->item(0));
  // The double-click on the placeholder asked for nothing, so only one edit is recorded.
  ASSERT_EQ(edited.size(), 1u);
  EXPECT_EQ(LowerCase(edited[0]), LowerCase(Box(1) + "\\old.txt"));
}

}  // namespace
