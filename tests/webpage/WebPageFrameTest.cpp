// The web page builder's frame with its real widgets over the editor: opened
// from the main screen, the editor's File menu and the selection screen's way
// in, its buttons and Insert boxes, the save dialog, the full-screen page with
// its close strip, and the way back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>

#include "editor/screens/EditorScreen.h"
#include "platform/qt/ClassicControls.h"
#include "platform/qt/QtText.h"
#include "platform/qt/SSCommand.h"
#include "platform/qt/SSPanel.h"
#include "program/Program.h"
#include "service/screens/FileSelectionScreen.h"
#include "support/NavigationSpy.h"
#include "support/TestPlatform.h"
#include "webpage/WebPageBuilder.h"
#include "webpage/screens/WebPageFrame.h"
#include "webpage/screens/WebPageScreen.h"

using namespace lumora;
using lumora::test::RecordingWebView;
using lumora::test::TestPlatform;

namespace {

constexpr const char* kPage = "c:\\church\\test.htm";

class WebPageFrameTest : public ::testing::Test {
 protected:
  // Each form is built after the ones it takes, and the two views are kept as raw pointers before
  // their ownership moves into the forms.
  WebPageFrameTest() {
    program.ShowHelp = 0;
    tp.drive.Write("c:\\church\\songs\\amazing.txt", "Amazing grace\r\n");
    selection = std::make_unique<Form6>(program, navigation, &mainScreen,
                                        std::make_unique<RecordingWebView>());
    auto editorView = std::make_unique<RecordingWebView>();
    editor = std::make_unique<Form14>(program, &mainScreen, selection.get(), std::move(editorView));
    auto fullView = std::make_unique<RecordingWebView>();
    full = fullView.get();
    form7 = std::make_unique<Form7>(program, editor.get(), std::move(fullView));
    auto frameView = std::make_unique<RecordingWebView>();
    browser = frameView.get();
    frame = std::make_unique<Frame3>(program, *editor, *form7, &mainScreen, selection.get(),
                                     std::move(frameView));
    mainScreen.show();
  }
  ~WebPageFrameTest() override {
    // The forms go in the reverse order of construction, so each one is destroyed before anything
    // it was given.
    frame.reset();
    form7.reset();
    editor.reset();
    selection.reset();
  }

  void Click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }
  void Type(const std::string& text) {
    // keyClicks appends to what is there, so the box is emptied first.
    frame->Text4->clear();
    QTest::keyClicks(frame->Text4, ToQ(text));
  }
  QStringList Entries() const {
    QStringList entries;
    for (int row = 0; row < frame->list1->count(); ++row)
      entries << frame->list1->item(row)->text();
    return entries;
  }
  test::ScriptedDialogs& dialogs() { return tp.dialogs; }

  TestPlatform tp;
  Program& program = tp.program;
  test::NavigationSpy navigation{program};
  QWidget mainScreen;
  std::unique_ptr<Form6> selection;
  std::unique_ptr<Form14> editor;
  std::unique_ptr<Form7> form7;
  std::unique_ptr<Frame3> frame;
  RecordingWebView* full = nullptr;
  RecordingWebView* browser = nullptr;
};

TEST_F(WebPageFrameTest, FromTheMainScreenTheFrameCoversTheEditorAndExitGoesBack) {
  // Building the frame put it in place of the spy as the program's web page screen.
  EXPECT_EQ(program.screens.webPage, frame.get());
  OpenWebPageBuilder(program, WebPageReturn::MainScreen);
  EXPECT_TRUE(editor->isVisible());
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(frame->title(), "CREATE WEB PAGE");
  EXPECT_FALSE(mainScreen.isVisible());
  EXPECT_FALSE(editor->menuBar()->isVisible());
  // The frame fills the editor's central area while the menu bar is hidden.
  EXPECT_EQ(frame->geometry(), editor->centralWidget()->rect());
  EXPECT_TRUE(browser->visible);
  EXPECT_EQ(browser->page, kPage);
  // The starting look: the size caption of index 4 at 18 points, white on
  // black, bold Arial.
  EXPECT_EQ(frame->SSCommand49->caption(), "Size  6");
  EXPECT_EQ(frame->SSCommand49->font().pointSizeF(), 18);
  EXPECT_EQ(frame->Text4->font().pointSizeF(), 18);
  EXPECT_TRUE(frame->Text4->font().bold());
  EXPECT_EQ(frame->SSCommand56->caption(), "BANNER STYLE OFF");
  EXPECT_EQ(ClassicColorNumber(frame->SSCommand50->foreColor()), 16777215u);
  EXPECT_EQ(ClassicColorNumber(frame->SSRibbon1->backColor()), 0u);

  Type("Welcome");
  Click(frame->SSCommand51);
  ASSERT_EQ(Entries(), QStringList{"c:\\church\\text welcome1.tmp"});
  EXPECT_EQ(frame->list1->currentRow(), 0);
  EXPECT_NE(tp.drive.Read(kPage).find("COLOR=\"WHITE\">Welcome</FONT>"), std::string::npos);

  // The look buttons show what the next text takes.
  Click(frame->SSCommand50);
  // The colour button and the text box both take the colour of the next text.
  EXPECT_EQ(ClassicColorNumber(frame->SSCommand50->foreColor()), 12632256u);
  EXPECT_EQ(ClassicColorNumber(frame->Text4->palette().color(QPalette::Text)), 12632256u);
  Click(frame->SSCommand49);
  EXPECT_EQ(frame->SSCommand49->caption(), "Size  7");
  EXPECT_EQ(frame->Text4->font().pointSizeF(), 22);
  Click(frame->SSCommand56);
  EXPECT_EQ(frame->SSCommand56->caption(), "BANNER STYLE ON");
  // The ribbon adds a background element, so the list grows to two.
  Click(frame->SSRibbon1);
  EXPECT_EQ(ClassicColorNumber(frame->SSRibbon1->backColor()), 16711680u);
  EXPECT_EQ(Entries().size(), 2);

  dialogs().ExpectMessage("EXIT WEB PAGE", MsgAnswer::Yes);
  Click(frame->SSCommand45);
  EXPECT_FALSE(frame->isVisible());
  EXPECT_FALSE(editor->isVisible());
  EXPECT_TRUE(mainScreen.isVisible());
  // The editor itself is hidden, so isVisibleTo checks the menu bar relative to it.
  EXPECT_TRUE(editor->menuBar()->isVisibleTo(editor.get()));
  EXPECT_FALSE(browser->visible);
  EXPECT_EQ(browser->page, "");
  EXPECT_EQ(frame->list1->count(), 0);
  EXPECT_EQ(frame->Text4->text(), "");
}

TEST_F(WebPageFrameTest, TheEditorsFileMenuOpensItAndTheEditorStays) {
  ASSERT_NE(frame->CreateHTMLPage, nullptr);
  EXPECT_EQ(FromQ(frame->CreateHTMLPage->text()), "Create &Web Page");
  // The action belongs to the editor's widget tree under that object name.
  EXPECT_EQ(editor->findChild<QAction*>("CreateHTMLPage"), frame->CreateHTMLPage);
  EXPECT_EQ(FromQ(frame->WebPTuto->text()), "&Web Page Tutorial");
  EXPECT_EQ(FromQ(frame->HTMLHelpHere->text()), "H&TML and Web Keys");
  dialogs().ExpectMessage("BROWSER HELP", MsgAnswer::Ok,
                          "double click.\r\rWhen the screen goes black");
  frame->HTMLHelpHere->trigger();

  // Opening the editor first makes it the screen the builder returns to.
  editor->OpenFromMainScreen();
  frame->CreateHTMLPage->trigger();
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(program.webPage.ReturnScreen, WebPageReturn::Editor);
  Click(frame->SSCommand45);  // an empty page leaves without a word
  EXPECT_FALSE(frame->isVisible());
  EXPECT_TRUE(editor->isVisible());
  EXPECT_FALSE(mainScreen.isVisible());
}

TEST_F(WebPageFrameTest, FromTheSelectionScreenExitGoesBackThere) {
  selection->Open(1);
  ASSERT_TRUE(selection->isVisible());
  OpenWebPageBuilder(program, WebPageReturn::FileSelection);
  EXPECT_TRUE(frame->isVisible());
  EXPECT_TRUE(editor->isVisible());
  EXPECT_FALSE(selection->isVisible());
  Click(frame->SSCommand45);
  EXPECT_TRUE(selection->isVisible());
  // Leaving shows the selection screen again and hides the editor.
  EXPECT_FALSE(editor->isVisible());
}

TEST_F(WebPageFrameTest, InsertBoxesAndRemoveActOnTheHighlightedEntry) {
  OpenWebPageBuilder(program, WebPageReturn::MainScreen);
  Type("One");
  Click(frame->SSCommand51);
  Click(frame->SSCommand58);
  frame->list1->setCurrentRow(0);
  EXPECT_EQ(program.webPage.Highlighted, 0);

  dialogs().ExpectOpen("", false);  // the image dialog first: Cancel inserts nothing
  // The image insert box opens its dialog at once; after Cancel the box is unchecked again.
  Click(frame->Check2);
  EXPECT_FALSE(frame->Check2->isChecked());

  frame->Check1->setChecked(true);
  Type("Two");
  dialogs().ExpectMessage("INSERT", MsgAnswer::Yes,
                          "Do you want to insert a line break above C:\\CHURCH\\TEXT ONE1.TMP?");
  // Clicking the line-break box inserts above row 0 and leaves both boxes unchecked, so the text
  // box checked earlier adds nothing.
  Click(frame->Check4);
  EXPECT_FALSE(frame->Check1->isChecked());
  EXPECT_FALSE(frame->Check4->isChecked());
  ASSERT_EQ(Entries(), (QStringList{"c:\\church\\line break 3.tmp", "c:\\church\\text one1.tmp",
                                    "c:\\church\\line break 2.tmp"}));
  // After the page is written again the highlight moves to the last entry.
  EXPECT_EQ(frame->list1->currentRow(), 2);

  frame->list1->setCurrentRow(1);
  dialogs().ExpectMessage("REMOVE", MsgAnswer::Yes, "Do you want remove c:\\church\\text one1.tmp");
  Click(frame->SSCommand52);
  EXPECT_EQ(Entries().size(), 2);
  // Removal through the button deletes the entry's file too.
  EXPECT_FALSE(tp.drive.drives().Exists("c:\\church\\text one1.tmp"));
}

TEST_F(WebPageFrameTest, SaveAsGoesThroughTheSaveDialog) {
  OpenWebPageBuilder(program, WebPageReturn::MainScreen);
  Type("Saved");
  Click(frame->SSCommand51);
  dialogs().ExpectSave("c:\\church\\saved.");
  Click(frame->SSCommand46);
  EXPECT_EQ(dialogs().last().title, "SAVE AS");
  // The dialog returns a name ending in a dot; the page is saved as saved.htm with the same bytes
  // as the work page.
  EXPECT_EQ(tp.drive.Read("c:\\church\\saved.htm"), tp.drive.Read(kPage));
}

TEST_F(WebPageFrameTest, ThePageFullScreenAndItsCloseStrip) {
  OpenWebPageBuilder(program, WebPageReturn::MainScreen);
  Type("Big");
  Click(frame->SSCommand51);
  dialogs().ExpectMessage("PREVIEW", MsgAnswer::Ok);
  Click(frame->Command3D9);
  // The full-screen form takes the place of the editor and shows the work page.
  EXPECT_TRUE(form7->isVisible());
  EXPECT_FALSE(editor->isVisible());
  EXPECT_TRUE(full->visible);
  EXPECT_EQ(full->page, kPage);
  EXPECT_TRUE(form7->SSPanel3->isVisible());
  EXPECT_EQ(form7->SSPanel3->backColor(), QColor(Qt::black));
  EXPECT_FALSE(dialogs().pointerVisible());
  // The strip stands along the bottom edge.
  EXPECT_GE(form7->SSPanel3->y(), form7->height() * 95 / 100);

  QTest::mouseMove(form7->SSPanel3);
  QMouseEvent move(QEvent::MouseMove, QPointF(5, 2), QPointF(5, 2), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  // A move event sent straight to the strip reaches its handler, which shows the pointer again.
  QApplication::sendEvent(form7->SSPanel3, &move);
  EXPECT_TRUE(dialogs().pointerVisible());
  // Clicking the strip closes full screen, returns to the editor with the frame over it, and
  // empties the full view.
  Click(form7->SSPanel3);
  EXPECT_FALSE(form7->isVisible());
  EXPECT_TRUE(editor->isVisible());
  EXPECT_TRUE(frame->isVisible());
  EXPECT_FALSE(full->visible);
  EXPECT_EQ(full->page, "");
}

}  // namespace
