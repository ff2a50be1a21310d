// The file selection screen and the order list with their real widgets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>

#include "files/screens/FileSelectionWidgets.h"
#include "platform/qt/DirListBox.h"
#include "platform/qt/FileListBox.h"
#include "platform/qt/QtText.h"
#include "platform/qt/SSCommand.h"
#include "platform/qt/SSPanel.h"
#include "program/Program.h"
#include "service/screens/FileSelectionScreen.h"
#include "service/screens/OrderListScreen.h"
#include "support/NavigationSpy.h"
#include "support/SelectionDrops.h"
#include "support/TestPlatform.h"

using namespace lumora;
using lumora::test::RecordingWebView;
using lumora::test::ScriptedDialogs;
using lumora::test::TestPlatform;

namespace {

// The directories the foreground and background browsers show when category 1 is opened, as the
// opening test asserts.
constexpr const char* kSongs = "c:\\church\\songs";
constexpr const char* kBackgrounds = "c:\\church\\backgrnd\\res1024";

// Encodes a solid blue image of the given size as BMP bytes through an in-memory buffer, so
// picture files hold real data the previews can load.
std::string BmpBytes(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::blue);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return bytes.toStdString();
}

// Copies each item's text in row order, so a list widget can be compared with a vector of strings.
std::vector<std::string> Texts(const QListWidget* list) {
  std::vector<std::string> out;
  for (int i = 0; i < list->count(); ++i) out.push_back(FromQ(list->item(i)->text()));
  return out;
}

class FileSelectionScreenTest : public ::testing::Test {
 protected:
  // Writes three text files, each with a first line ending in <C> and a second line "second", plus
  // a 40x30 logo.bmp in kSongs and two 64x48 backgrounds. The raw web view pointer is kept before
  // ownership passes to Form6. mainScreen is shown so tests can see it hidden and restored.
  FileSelectionScreenTest() {
    for (const char* name : {"amazing.txt", "blessed.txt", "come.txt"})
      Put(std::string(kSongs) + "\\" + name, std::string("Line of ") + name + "<C>\r\nsecond\r\n");
    Put(std::string(kSongs) + "\\logo.bmp", BmpBytes(40, 30));
    Put(std::string(kBackgrounds) + "\\sky.bmp", BmpBytes(64, 48));
    Put(std::string(kBackgrounds) + "\\sea.bmp", BmpBytes(64, 48));
    program.ShowHelp = 0;
    tp.screens.main.on.RefreshMainScreen = [this] { ++mainRefreshes; };
    auto web = std::make_unique<RecordingWebView>();
    webView = web.get();
    form = std::make_unique<Form6>(program, navigation, &mainScreen, std::move(web));
    mainScreen.show();
  }
  // Destroys the form in the destructor body, before any member is destroyed, so it never outlives
  // mainScreen, navigation or the platform it was built from.
  ~FileSelectionScreenTest() override { form.reset(); }

  void Put(const std::string& path, const std::string& bytes) { tp.drive.Write(path, bytes); }
  ScriptedDialogs& dialogs() { return tp.dialogs; }

  // Selects the named files of a file list box, the last one current.
  static void SelectFiles(FileListBox* box, const std::vector<std::string>& names) {
    box->clearSelection();
    for (int i = 0; i < box->count(); ++i) {
      for (const std::string& name : names) {
        if (box->fileName(i) == name) {
          box->item(i)->setSelected(true);
          // NoUpdate moves the current row without touching the selection, so names selected
          // earlier in the loop stay selected.
          box->setCurrentRow(i, QItemSelectionModel::NoUpdate);
        }
      }
    }
  }
  // Clicks at the centre of the item on the viewport, so the list's own mouse handlers run.
  // Setting the current row directly would bypass them.
  static void ClickItem(QListWidget* list, int row) {
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
  }
  // Returns -1 when the name is not listed, which the tests use to see a file vanish or appear.
  static int Row(FileListBox* box, const std::string& name) {
    for (int i = 0; i < box->count(); ++i) {
      if (box->fileName(i) == name) return i;
    }
    return -1;
  }
  static void Drop(QListWidget* list, const std::string& source) {
    // A drop goes to the widget that took the drag when it entered.
    test::DropSelectionDrag(*list->viewport(), source);
  }
  // Category 1 is titled OPENING, and that title becomes the window title.
  void OpenWith(const std::vector<ServiceItem>& items) {
    program.category(1).items = items;
    form->Open(1);
  }
  std::string Song(const char* name) { return std::string(kSongs) + "\\" + name; }

  // Declaration order matters: program binds into tp, navigation is built from program, and form
  // is created last in the constructor.
  TestPlatform tp;
  Program& program = tp.program;
  test::NavigationSpy navigation{program};
  QWidget mainScreen;
  RecordingWebView* webView = nullptr;
  std::unique_ptr<Form6> form;
  int mainRefreshes = 0;
};

TEST_F(FileSelectionScreenTest, ControlsKeepTheirNamesAndCaptions) {
  EXPECT_EQ(form->objectName(), "Form6");
  for (const char* name : {"Drive1", "Dir1", "File1", "Drive2", "Dir2", "File2", "list1", "List2",
                           "List3", "List4", "Label2", "Label6", "Image1", "Image2"})
    EXPECT_NE(form->findChild<QWidget*>(name), nullptr) << name;
  struct Caption {
    const char* name;
    const char* text;
  };
  for (const Caption& c : std::vector<Caption>{{"Command3D2", "REMOVE"},
                                               {"Command3D15", "REPLACE"},
                                               {"Command3D17", "COPY - ADD"},
                                               {"Command3D13", "INSERT"},
                                               {"Command3D3", "CLEAR ALL"},
                                               {"Command3D10", "NONE"},
                                               {"Command3D7", "RE-ORDER LIST"},
                                               {"Command3D1", "OK"},
                                               {"Command3D6", " Searching.. Click here to CANCEL"}})
    EXPECT_EQ(form->findChild<SSCommand*>(c.name)->caption(), c.text) << c.name;
  EXPECT_EQ(form->findChild<SSPanel*>("Panel3D6")->caption(), "FOR NO BACKGROUND, SELECT NONE");
  for (const char* name : {"CreateTextFiles",
                           "CreateWebb",
                           "CreateForegroundBMPFiles",
                           "CreateBackroundBmpfiles",
                           "Foreground",
                           "BackgroundFiles",
                           "ArchiveForeground",
                           "ArchiveBackground",
                           "SelectedFore",
                           "FileManager",
                           "exit",
                           "Edit",
                           "Search",
                           "NewFiles",
                           "TextOnly",
                           "BmpOnly",
                           "BmpAndText",
                           "VewBackAllFiles",
                           "BackgroundFilesToView",
                           "ForegroundEditor",
                           "BackgroundEditor",
                           "ImportFiles",
                           "Abortt",
                           "Help"})
    EXPECT_NE(form->findChild<QAction*>(name), nullptr) << name;
  EXPECT_EQ(form->exit->text(), "E&xit");
}

// list1 shows file names, and the hidden List3 holds the matching full paths in the same order.
// List2 shows background names in lower case, with "none" for NONE. File1 lists 4 files: the three
// text files and logo.bmp. The panel captions count listed and available files. Label2 shows its
// hint before any click.
TEST_F(FileSelectionScreenTest, OpeningFillsTheListsAndBrowsersAndHidesTheMainScreen) {
  OpenWith({{Song("amazing.txt"), "c:\\church\\backgrnd\\res1024\\sky.bmp"},
            {Song("come.txt"), "NONE"}});
  EXPECT_TRUE(form->isVisible());
  EXPECT_FALSE(mainScreen.isVisible());
  EXPECT_EQ(form->windowTitle(), "OPENING");
  EXPECT_EQ(Texts(form->list1), (std::vector<std::string>{"amazing.txt", "come.txt"}));
  EXPECT_EQ(Texts(form->List3), (std::vector<std::string>{Song("amazing.txt"), Song("come.txt")}));
  EXPECT_EQ(Texts(form->List2), (std::vector<std::string>{"sky.bmp", "none"}));
  EXPECT_FALSE(form->List3->isVisible());
  EXPECT_EQ(form->Dir1->path(), kSongs);
  EXPECT_EQ(form->File1->pattern(), "*.html;*.htm;*.txt;*.bmp;*.gif;*.jpg");  // view mode 3
  EXPECT_EQ(form->File1->count(), 4);
  EXPECT_EQ(form->File2->path(), kBackgrounds);
  EXPECT_EQ(form->Panel3D9->caption(), " Files Selected:  2 ");
  EXPECT_EQ(form->Panel3D11->caption(), " Total Files:  4 ");
  EXPECT_EQ(form->Panel3D12->caption(), " Total Files:  2 ");
  EXPECT_EQ(FromQ(form->Label2->text()), " SELECT ANY ");
}

// INSERT with nothing selected in list1 appends both files. COPY - ADD appends amazing.txt, and
// Command3D18 adds sea.bmp as a background. OK writes foregrounds and backgrounds back in pairs by
// position, and an entry with no background gets NONE. It also sets ServiceModified, refreshes the
// main screen once and shows no box.
TEST_F(FileSelectionScreenTest, ButtonsAddFilesAndOkWritesThemBackInPairs) {
  OpenWith({});
  SelectFiles(form->File1, {"blessed.txt", "come.txt"});
  QTest::mouseClick(form->Command3D13, Qt::LeftButton);  // INSERT, nothing selected: appended
  SelectFiles(form->File1, {"amazing.txt"});
  QTest::mouseClick(form->Command3D17, Qt::LeftButton);
  SelectFiles(form->File2, {"sea.bmp"});
  QTest::mouseClick(form->Command3D18, Qt::LeftButton);
  EXPECT_EQ(Texts(form->list1),
            (std::vector<std::string>{"blessed.txt", "come.txt", "amazing.txt"}));
  EXPECT_EQ(form->Panel3D9->caption(), " Files Selected:  3 ");
  EXPECT_EQ(form->Panel3D10->caption(), " Files Selected:  1 ");

  QTest::mouseClick(form->Command3D1, Qt::LeftButton);
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(mainScreen.isVisible());
  const std::vector<ServiceItem>& items = program.category(1).items;
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].foreground, Song("blessed.txt"));
  EXPECT_EQ(items[0].background, "c:\\church\\backgrnd\\res1024\\sea.bmp");
  EXPECT_EQ(items[2].background, "NONE");
  EXPECT_TRUE(program.ServiceModified);
  EXPECT_EQ(mainRefreshes, 1);
  EXPECT_TRUE(dialogs().shown().empty());
}

// Escape asks ABORT only while list1 holds entries, and No keeps the screen open.
TEST_F(FileSelectionScreenTest, EscapeAsksOnlyWhenForegroundsAreListed) {
  OpenWith({{Song("amazing.txt"), "NONE"}});
  dialogs().ExpectMessage("ABORT", MsgAnswer::No, "Are you sure you want to abort?");
  QTest::keyClick(form->list1, Qt::Key_Escape);
  EXPECT_TRUE(form->isVisible());

  // Removing the entry, then Escape: no question, nothing written back.
  form->list1->item(0)->setSelected(true);
  dialogs().ExpectMessage("REMOVE", MsgAnswer::Yes);
  QTest::mouseClick(form->Command3D2, Qt::LeftButton);
  ASSERT_EQ(form->list1->count(), 0);
  // Escape on an emptied list closes the screen without a question. The category still holds its
  // one item, because leaving this way writes nothing back.
  QTest::keyClick(form->File1, Qt::Key_Escape);
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(mainScreen.isVisible());
  EXPECT_EQ(program.category(1).items.size(), 1u);
}

// Whether a drop is accepted depends on which browser was clicked last, not on the current row of
// the dragged list. After a click in File2, a drop from File1 onto list1 is refused. After a click
// in File1, the same drop is accepted. An accepted background drop puts the full path into the
// hidden List4.
TEST_F(FileSelectionScreenTest, DropOnTheForegroundsIsRefusedWhileTheBackgroundsWereClickedLast) {
  OpenWith({});
  ClickItem(form->File2, Row(form->File2, "sky.bmp"));
  form->File1->setCurrentRow(Row(form->File1, "come.txt"));
  dialogs().ExpectMessage("FILE SELECTION", MsgAnswer::Ok,
                          "Background files cannot be dropped here");
  Drop(form->list1, "File1");
  EXPECT_EQ(form->list1->count(), 0);

  ClickItem(form->File1, Row(form->File1, "come.txt"));
  Drop(form->list1, "File1");
  EXPECT_EQ(Texts(form->list1), (std::vector<std::string>{"come.txt"}));
  EXPECT_EQ(form->Panel3D9->caption(), " Files Selected:  1 ");

  dialogs().ExpectMessage("FILE SELECTION", MsgAnswer::Ok,
                          "Foreground files cannot be dropped here");
  Drop(form->List2, "File2");
  ClickItem(form->File2, Row(form->File2, "sea.bmp"));
  Drop(form->List2, "File2");
  EXPECT_EQ(Texts(form->List4),
            (std::vector<std::string>{"c:\\church\\backgrnd\\res1024\\sea.bmp"}));
}

TEST_F(FileSelectionScreenTest, ASlideLineBeyondColumn80NamesItselfAndTheScreenStays) {
  // 85 characters plus <C> is 88 columns, beyond the 80 the check allows.
  const std::string line = std::string(85, 'w') + "<C>";
  Put(Song("wide.txt"), "fine\r\n" + line + "\r\n");
  OpenWith({{Song("amazing.txt"), "NONE"}, {Song("wide.txt"), "NONE"}});
  // The box title is the offending line itself, and the text names the file in upper case.
  dialogs().ExpectMessage(line, MsgAnswer::Ok, "Either remove file WIDE.TXT from the list");
  QTest::mouseClick(form->Command3D1, Qt::LeftButton);
  // OK is refused. The screen stays open with the offending entry, row 1, current, and both lists
  // unchanged.
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->list1->currentRow(), 1);
  EXPECT_EQ(form->list1->count(), 2);
  EXPECT_EQ(form->List3->count(), 2);
}

// 100 stored items plus one added make 101. The MAX FILES box appears as soon as the 101st is
// added, yet the entry is kept.
TEST_F(FileSelectionScreenTest, HundredAndOneForegroundsStayOnOkAndOnFileExit) {
  std::vector<ServiceItem> items;
  for (int i = 0; i < 100; ++i) items.push_back({Song("amazing.txt"), "NONE"});
  OpenWith(items);
  SelectFiles(form->File1, {"come.txt"});
  dialogs().ExpectMessage("MAX FILES");                  // the count says so at once
  QTest::mouseClick(form->Command3D17, Qt::LeftButton);  // the 101st
  ASSERT_EQ(form->list1->count(), 101);

  // 101 listed minus the limit of 100 gives the 1 in the message.
  dialogs().ExpectMessage("MAX FILES", MsgAnswer::Ok, "Remove  1 file(s) and try again");
  QTest::mouseClick(form->Command3D1, Qt::LeftButton);
  EXPECT_TRUE(form->isVisible());
  dialogs().ExpectMessage("MAX FILES");
  form->exit->trigger();
  // Exit refuses like OK, and the category keeps its 100 stored items.
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(program.category(1).items.size(), 100u);

  form->list1->item(100)->setSelected(true);
  dialogs().ExpectMessage("REMOVE", MsgAnswer::Yes);
  QTest::mouseClick(form->Command3D2, Qt::LeftButton);
  form->exit->trigger();
  EXPECT_FALSE(form->isVisible());
}

// A click on a text file previews its first line without <C> in Label2 and its second line in
// Label3. Each line is padded with a space on both sides, and the empty third line becomes "  ". A
// picture shows a hint until Space loads it into Image2 and hides Label2. Space on a background
// fills Image1 and hides SSPanel1. Space on a List2 entry appends its full path to the window
// title.
TEST_F(FileSelectionScreenTest, ClicksAndTheSpaceBarPreview) {
  OpenWith({{Song("amazing.txt"), "c:\\church\\backgrnd\\res1024\\sky.bmp"}});
  ClickItem(form->File1, Row(form->File1, "blessed.txt"));
  EXPECT_EQ(FromQ(form->Label2->text()), " Line of blessed.txt ");
  EXPECT_EQ(FromQ(form->Label3->text()), " second ");
  EXPECT_EQ(FromQ(form->Label4->text()), "  ");

  ClickItem(form->File1, Row(form->File1, "logo.bmp"));
  EXPECT_EQ(FromQ(form->Label2->text()), " PRESS THE ");
  QTest::keyClick(form->File1, Qt::Key_Space);
  EXPECT_FALSE(form->Image2->pixmap().isNull());
  EXPECT_FALSE(form->Label2->isVisible());

  ClickItem(form->File2, Row(form->File2, "sea.bmp"));
  QTest::keyClick(form->File2, Qt::Key_Space);
  EXPECT_FALSE(form->Image1->pixmap().isNull());
  EXPECT_FALSE(form->SSPanel1->isVisible());

  form->List2->item(0)->setSelected(true);
  QTest::keyClick(form->List2, Qt::Key_Space);
  EXPECT_EQ(form->windowTitle(), "OPENING   File:c:\\church\\backgrnd\\res1024\\sky.bmp");
}

// Space on a .htm file shows the web view with that file's path, and "offline" is among the
// recorded calls. A click on another file hides the view and clears its page.
TEST_F(FileSelectionScreenTest, AWebPageShowsInTheWebPreviewOnTheSpaceBar) {
  Put(Song("page.htm"), "<html></html>");
  OpenWith({});
  ClickItem(form->File1, Row(form->File1, "page.htm"));
  QTest::keyClick(form->File1, Qt::Key_Space);
  EXPECT_TRUE(webView->visible);
  EXPECT_EQ(webView->page, Song("page.htm"));
  EXPECT_NE(std::find(webView->calls.begin(), webView->calls.end(), "offline"),
            webView->calls.end());
  ClickItem(form->File1, Row(form->File1, "come.txt"));  // another file hides and empties it
  EXPECT_FALSE(webView->visible);
  EXPECT_EQ(webView->page, "");
}

// TextOnly leaves the three text files. BmpOnly leaves logo.bmp alone. The partial name sk* is
// built into the background pattern, leaving sky.bmp as the only match. VewBackAllFiles lists both
// backgrounds again.
TEST_F(FileSelectionScreenTest, ViewMenusSetThePatterns) {
  OpenWith({});
  form->TextOnly->trigger();
  EXPECT_EQ(form->File1->pattern(), "*.txt;*.htm;*.html");
  EXPECT_EQ(form->Panel3D11->caption(), " Total Files:  3 ");
  form->BmpOnly->trigger();
  EXPECT_EQ(form->File1->count(), 1);
  dialogs().ExpectInput("VIEW PARTIAL FILES", "sk*");
  form->BackgroundFilesToView->trigger();
  EXPECT_EQ(form->File2->pattern(), "sk*.bmp;.gif;.jpg");
  EXPECT_EQ(form->Panel3D12->caption(), " Total Files:  1 ");
  form->VewBackAllFiles->trigger();
  EXPECT_EQ(form->File2->count(), 2);
}

// The Foreground action deletes the selected browser file after Yes and refreshes the browser,
// bringing the total from 4 to 3.
TEST_F(FileSelectionScreenTest, DeletingAFileRemovesItFromDiskAndList) {
  OpenWith({});
  SelectFiles(form->File1, {"come.txt"});
  dialogs().ExpectMessage("DELETE", MsgAnswer::Yes);
  form->Foreground->trigger();
  EXPECT_FALSE(tp.drive.drives().Exists(Song("come.txt")));
  EXPECT_EQ(Row(form->File1, "come.txt"), -1);
  EXPECT_EQ(form->Panel3D11->caption(), " Total Files:  3 ");
}

TEST_F(FileSelectionScreenTest, ScreensOfLaterReleasesSayTheyAreNotAvailable) {
  OpenWith({});
  dialogs().ExpectMessage("NOT AVAILABLE", MsgAnswer::Ok, "is not available yet");
  form->ArchiveForeground->trigger();
  // Create, Web Page opens the web page builder, which comes back here.
  std::vector<WebPageReturn> builder;
  // Create, Web Page goes through navigation with FileSelection as the return, and the test
  // records each call.
  navigation.onCreateWebPage = [&](WebPageReturn from) { builder.push_back(from); };
  form->CreateWebb->trigger();
  EXPECT_EQ(builder, std::vector<WebPageReturn>{WebPageReturn::FileSelection});
  // Starts at MainScreen so the check proves the callback ran with FileSelection.
  ImportReturn from = ImportReturn::MainScreen;
  navigation.onOpenImport = [&from](ImportReturn caller) { from = caller; };
  form->ImportFiles->trigger();
  EXPECT_EQ(from, ImportReturn::FileSelection);
  ClickItem(form->File1, Row(form->File1, "come.txt"));
  // Double-clicking a text file reports that the editor is not available, and the screen stays
  // open.
  dialogs().ExpectMessage("NOT AVAILABLE", MsgAnswer::Ok, "The editor");
  QTest::mouseDClick(form->File1->viewport(), Qt::LeftButton, {},
                     form->File1->visualItemRect(form->File1->currentItem()).center());
  EXPECT_TRUE(form->isVisible());
}

// SECOND matches the files' lower-case "second", so the match ignores case. Yes at a hit moves on
// to the next file, and No stops the search there. The stopped file becomes current and is
// previewed with the matching line in Label2 and Label3 empty. The cancel button is hidden again
// and the browser shows all 4 files.
TEST_F(FileSelectionScreenTest, SearchShowsTheHitInThePreviewAndItsCancelButtonStopsIt) {
  OpenWith({});
  dialogs()
      .ExpectInput("SEARCH FOREGROUND FILES", "SECOND")
      .ExpectMessage("Found it!!", MsgAnswer::Yes, "File       : amazing.txt")
      .ExpectMessage("Found it!!", MsgAnswer::No, "File       : blessed.txt");
  form->Search->trigger();
  EXPECT_EQ(FromQ(form->Label2->text()), " second ");
  EXPECT_EQ(FromQ(form->Label3->text()), "");
  EXPECT_FALSE(form->Label2->isHidden());
  EXPECT_FALSE(form->File1->isHidden());
  EXPECT_TRUE(form->Command3D6->isHidden());
  EXPECT_EQ(form->File1->fileName(), "blessed.txt");
  EXPECT_EQ(form->Panel3D11->caption(), " Total Files:  4 ");

  // Command3D6 clicked while the search runs: it ends before the next file,
  // without its last message.
  dialogs().ExpectInput("SEARCH FOREGROUND FILES", "nowhere");
  // The posted click runs while the search loop processes events. The search ends with only its
  // input box added, 4 boxes in all. Searching is false afterwards, and the current file is the
  // first one.
  tp.pump.Post([this] { QTest::mouseClick(form->Command3D6, Qt::LeftButton); });
  form->Search->trigger();
  EXPECT_EQ(dialogs().shown().size(), 4u);
  EXPECT_FALSE(program.Searching);
  EXPECT_EQ(form->File1->fileName(), "amazing.txt");
}

TEST_F(FileSelectionScreenTest, APictureOpensInItsEditorAndTheListsFollowWhatItSaved) {
  Put("c:\\tools\\paint.exe", "MZ");
  program.ForegroundEditor = "c:\\tools\\paint.exe";
  OpenWith({});
  const int logo = Row(form->File1, "logo.bmp");
  ClickItem(form->File1, logo);
  QTest::mouseDClick(form->File1->viewport(), Qt::LeftButton, {},
                     form->File1->visualItemRect(form->File1->item(logo)).center());
  // The launcher records the call instead of starting a program. The editor receives the picture's
  // full path as its only argument.
  ASSERT_EQ(tp.launcher.calls.size(), 1u);
  EXPECT_EQ(tp.launcher.calls[0].program, "c:\\tools\\paint.exe");
  EXPECT_EQ(tp.launcher.calls[0].arguments, (std::vector<std::string>{Song("logo.bmp")}));

  // The editor saves a new picture; the next mouse move over a list shows it.
  Put(Song("logo2.bmp"), BmpBytes(8, 8));
  EXPECT_EQ(Row(form->File1, "logo2.bmp"), -1);
  // A buttonless mouse move at local (5,5), with the matching global position, is enough to make
  // the browser re-read its directory.
  QMouseEvent move(QEvent::MouseMove, QPointF(5, 5),
                   form->File1->viewport()->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(form->File1->viewport(), &move);
  EXPECT_NE(Row(form->File1, "logo2.bmp"), -1);
  // The new file raises the count from 4 to 5.
  EXPECT_EQ(form->Panel3D11->caption(), " Total Files:  5 ");

  // A text file is no picture for the foreground preview's double click.
  form->File1->setCurrentRow(Row(form->File1, "come.txt"));
  dialogs().ExpectMessage("NOT A GRAPHICS FILE", MsgAnswer::Ok, "This is not a grapics file.");
  // Double-clicking Image2 while a text file is current reports that it is not a graphics file.
  QTest::mouseDClick(form->Image2, Qt::LeftButton);
}

// Command3D7 hides Form6 and shows the order list. Its list1 holds the names and List3 the
// background names, and the target List2 starts empty.
TEST_F(FileSelectionScreenTest, ReorderOpensTheOrderListWhichHandsTheNewOrderBack) {
  OpenWith({{Song("amazing.txt"), "c:\\church\\backgrnd\\res1024\\sky.bmp"},
            {Song("blessed.txt"), "NONE"},
            {Song("come.txt"), "NONE"}});
  QTest::mouseClick(form->Command3D7, Qt::LeftButton);
  Form13* order = form->OrderList;
  ASSERT_TRUE(order->isVisible());
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(order->windowTitle(), "Order List");
  EXPECT_EQ(Texts(order->list1),
            (std::vector<std::string>{"amazing.txt", "blessed.txt", "come.txt"}));
  EXPECT_EQ(Texts(order->List3), (std::vector<std::string>{"sky.bmp", "none", "none"}));
  EXPECT_EQ(order->List2->count(), 0);

  // The same entry dragged twice is listed twice.
  order->list1->item(2)->setSelected(true);
  // Each drop from list1 appends the selected entry to List2 and its full path to the hidden
  // List6, so dropping twice lists the entry twice. A drop from List3 adds nothing.
  Drop(order->List2, "list1");
  Drop(order->List2, "list1");
  Drop(order->List2, "List3");  // a background does not go into the foregrounds
  EXPECT_EQ(Texts(order->List2), (std::vector<std::string>{"come.txt", "come.txt"}));
  EXPECT_EQ(Texts(order->List6), (std::vector<std::string>{Song("come.txt"), Song("come.txt")}));

  // INSERT- COPY above the current target entry.
  order->list1->clearSelection();
  order->list1->item(0)->setSelected(true);
  // With row 1 of List2 current, INSERT/COPY asks whether to insert above that entry. Yes places
  // amazing.txt between the two copies of come.txt.
  order->List2->setCurrentRow(1);
  dialogs().ExpectMessage("INSERT/COPY", MsgAnswer::Yes, "above COME.TXT?");
  QTest::mouseClick(order->Command3D17, Qt::LeftButton);
  EXPECT_EQ(Texts(order->List2), (std::vector<std::string>{"come.txt", "amazing.txt", "come.txt"}));

  // Each press adds one NONE background, one per target entry.
  for (int i = 0; i < 3; ++i) QTest::mouseClick(order->Command3D10, Qt::LeftButton);
  EXPECT_EQ(Texts(order->List4), (std::vector<std::string>{"NONE", "NONE", "NONE"}));

  // OK closes the order list and replaces Form6's lists with the new order, its backgrounds shown
  // as none, and the count becomes 3.
  QTest::mouseClick(order->Command3D1, Qt::LeftButton);
  EXPECT_FALSE(order->isVisible());
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(Texts(form->list1), (std::vector<std::string>{"come.txt", "amazing.txt", "come.txt"}));
  EXPECT_EQ(Texts(form->List2), (std::vector<std::string>{"none", "none", "none"}));
  EXPECT_EQ(form->Panel3D9->caption(), " Files Selected:  3 ");
}

TEST_F(FileSelectionScreenTest, OrderListEscapeAndEmptyOkLeaveTheSelectionAsItWas) {
  OpenWith({{Song("amazing.txt"), "NONE"}, {Song("blessed.txt"), "NONE"}});
  QTest::mouseClick(form->Command3D7, Qt::LeftButton);
  Form13* order = form->OrderList;
  order->list1->item(1)->setSelected(true);
  Drop(order->List2, "list1");
  // Escape closes the order list and hands nothing back.
  QTest::keyClick(order->List2, Qt::Key_Escape);
  EXPECT_FALSE(order->isVisible());
  EXPECT_EQ(Texts(form->list1), (std::vector<std::string>{"amazing.txt", "blessed.txt"}));

  // Reopened, the targets start empty; OK with an empty new order changes nothing.
  QTest::mouseClick(form->Command3D7, Qt::LeftButton);
  EXPECT_EQ(order->List2->count(), 0);
  QTest::mouseClick(order->Command3D10, Qt::LeftButton);
  order->exit->trigger();
  EXPECT_EQ(Texts(form->list1), (std::vector<std::string>{"amazing.txt", "blessed.txt"}));
  EXPECT_EQ(Texts(form->List2), (std::vector<std::string>{"none", "none"}));
}

TEST_F(FileSelectionScreenTest, OrderListPreviewsTheTextOfAClickedEntry) {
  OpenWith({{Song("amazing.txt"), "NONE"}, {Song("logo.bmp"), "NONE"}});
  QTest::mouseClick(form->Command3D7, Qt::LeftButton);
  Form13* order = form->OrderList;
  // Label6 stays hidden until an entry is clicked. A click then shows that file's first line,
  // padded with spaces.
  EXPECT_FALSE(order->Label6->isVisible());
  ClickItem(order->list1, 0);
  EXPECT_TRUE(order->Label6->isVisible());
  EXPECT_EQ(FromQ(order->Label6->text()), " Line of amazing.txt ");
  ClickItem(order->list1, 1);
  // On a picture entry, Space loads Image2 and hides Label6.
  QTest::keyClick(order->list1, Qt::Key_Space);
  EXPECT_FALSE(order->Image2->pixmap().isNull());
  EXPECT_FALSE(order->Label6->isVisible());
}

}  // namespace
