// The control-code commands through the editor screen's real menus, text
// windows, bullet palette and 3D style picker.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>

#include "editor/screens/EditorScreen.h"
#include "files/screens/FileSelectionWidgets.h"
#include "platform/qt/DirListBox.h"
#include "platform/qt/FileListBox.h"
#include "platform/qt/QtText.h"
#include "platform/qt/SSCommand.h"
#include "program/Program.h"
#include "support/TestPlatform.h"

using namespace lumora;
using lumora::test::ScriptedDialogs;
using lumora::test::TestPlatform;

namespace {

// Title of the question that asks whether the cursor is in place. The bullet, 3D and Escape tests
// each answer it first, with Yes, before their command goes on.
constexpr const char* kCursorTitle = "<-- LEFT WINDOW --< CURSOR SHOULD BE HERE";

// Gathers action texts in menu order and skips separators, so the expected lists hold only real
// entries. The texts keep their ampersand mnemonics, as in "St&ay".
std::vector<std::string> Captions(const QList<QAction*>& actions) {
  std::vector<std::string> captions;
  for (const QAction* action : actions) {
    if (!action->isSeparator()) captions.push_back(FromQ(action->text()));
  }
  return captions;
}

// Builds the editor screen over the TestPlatform's program, with a plain QWidget as its main
// screen. ShowHelp is set to 0 before the form is made, so the form sees that value from its
// construction on. OpenFromMainScreen runs only after the main screen is shown.
class EditorCodesScreenTest : public ::testing::Test {
 protected:
  EditorCodesScreenTest() {
    program.ShowHelp = 0;
    form = std::make_unique<Form14>(program, &mainScreen, nullptr,
                                    std::make_unique<test::RecordingWebView>());
    mainScreen.show();
    form->OpenFromMainScreen();
  }

  // Window 1 shows `lines`, typed as the operator types them.
  void TypeLines(const std::vector<std::string>& lines) {
    // Return goes only between lines, so the last line gets no line end. Three lines give two line
    // ends, which show as \r\n in the stored window text.
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (i > 0) QTest::keyClick(form->Text2, Qt::Key_Return);
      QTest::keyClicks(form->Text2, QString::fromLatin1(lines[i].c_str()));
    }
  }
  // Reads the widget, whose line ends are \n. program.editor.window(1).Text holds the same lines
  // joined by \r\n, and the tests check both.
  std::string Shown() const { return FromQ(form->Text2->toPlainText()); }
  // findChild searches every descendant of the form, so submenus such as AlignmentMenu are found
  // by object name even though they sit inside FontsMenu.
  QMenu* Menu(const char* name) const { return form->findChild<QMenu*>(name); }

  // The tests queue scripted dialog answers here before each command that asks them.
  ScriptedDialogs& dialogs() { return tp.dialogs; }
  // Members are built in declaration order. tp must come before the program reference bound to it,
  // and mainScreen before form, which takes its address. Form, declared last, is also destroyed
  // first.
  TestPlatform tp;
  Program& program = tp.program;
  QWidget mainScreen;
  std::unique_ptr<Form14> form;
};

TEST_F(EditorCodesScreenTest, TheCodeMenusStandBetweenEditAndHelpInTheirOrder) {
  EXPECT_EQ(Captions(form->menuBar()->actions()),
            (std::vector<std::string>{"&File", "&Edit", "St&ay", "Mar&ker", "Fo&nts", "&Multimedia",
                                      "Effec&ts", "&Search", "&Help", "E&xit"}));
  EXPECT_EQ(
      Captions(Menu("StayMenu")->actions()),
      (std::vector<std::string>{"&First Line", "Same &Line", "Same &Control Codes As Previous Line",
                                "Same &Page", "&Auto Show Delay For This Page"}));
  EXPECT_EQ(Captions(Menu("FontsMenu")->actions()),
            (std::vector<std::string>{"&Fonts And Colors", "&Alignment"}));
  EXPECT_EQ(Captions(Menu("AlignmentMenu")->actions()),
            (std::vector<std::string>{"&Left", "&Right", "&Center", "&UnderLine"}));
  EXPECT_EQ(Captions(Menu("MultimediaMenu")->actions()),
            (std::vector<std::string>{"Flip &Forward", "Flip &Backwards", "Add &Movie (avi)",
                                      "Add &Sound (wav mid mp2 mp3)"}));
  EXPECT_EQ(Captions(Menu("EffectsMenu")->actions()),
            (std::vector<std::string>{"&Add Picture", "&Picture Off", "Insert HTML &File",
                                      "Bac&kcolor", "&Circle Effect", "B&ullets and Wingdings",
                                      "&3D Effects", "D&isplay Line Slowly", "&Blink"}));
}

// Ctrl+A highlights all three lines. Only the two lines with text get <C>, and the blank middle
// line is left empty.
TEST_F(EditorCodesScreenTest, CenterOnAHighlightedBlockKeepsTheClipboardAndTheBlankLine) {
  QApplication::clipboard()->setText("the operator's own");
  TypeLines({"Amazing grace", "", "how sweet"});
  QTest::keyClick(form->Text2, Qt::Key_A, Qt::ControlModifier);
  form->CenterAlignHere->trigger();
  EXPECT_EQ(Shown(), "Amazing grace<C>\n\nhow sweet<C>");
  // Check the stored text too: it keeps the same codes with \r\n between lines.
  EXPECT_EQ(program.editor.window(1).Text, "Amazing grace<C>\r\n\r\nhow sweet<C>");
  // The clipboard's text is unchanged, so the rewrite of a highlight leaves what the operator
  // copied alone.
  EXPECT_EQ(FromQ(QApplication::clipboard()->text()), "the operator's own");

  // Without a highlight the caret's line is the target, and the caret
  // stays at its end, ready for the next command.
  QTextCursor cursor = form->Text2->textCursor();
  cursor.movePosition(QTextCursor::Start);
  form->Text2->setTextCursor(cursor);
  // ".2" is the answer given to the delay prompt. It is written as the <.2> code after <slow>.
  dialogs().ExpectInput("DELAY TIME", ".2");
  form->DelayThisLine->trigger();
  EXPECT_EQ(Shown(), "Amazing grace<C><slow><.2>\n\nhow sweet<C>");
  // 26 is the full length of "Amazing grace<C><slow><.2>": 13 + 3 + 6 + 4.
  EXPECT_EQ(form->Text2->textCursor().positionInBlock(), 26);

  // A non-breaking space (pasted verses hold them) is written back as it is.
  QTest::keyClick(form->Text2, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClick(form->Text2, Qt::Key_Return);
  // The literal is split so that \xA0 ends before "3". Otherwise the hex escape would take the 3
  // as one more hex digit.
  QTest::keyClicks(form->Text2, QString::fromLatin1("John\xA0"
                                                    "3:16"));
  form->RightAlignHere->trigger();
  // The stored text keeps the single 0xA0 byte between "John" and "3:16". <R> goes on the caret
  // line only.
  EXPECT_EQ(program.editor.window(1).Text,
            "Amazing grace<C><slow><.2>\r\n\r\nhow sweet<C>\r\nJohn\xA0"
            "3:16<R>");
}

// The dialogs are queued in the order the bullet command shows them. The font dialog returns
// Wingdings at 28, neither bold nor italic.
TEST_F(EditorCodesScreenTest, TheBulletPaletteWaitsForAButtonAndTheBulletGoesAtTheCaret) {
  TypeLines({"Glory", ""});
  dialogs()
      .ExpectMessage(kCursorTitle, MsgAnswer::Yes, "bullets")
      .ExpectMessage("DO NOT CHANGE THE FONT NAME")
      .ExpectFont([] {
        CommonDialog font;
        font.FontName = "Wingdings";
        font.FontSize = 28;
        return font;
      }())
      .ExpectColor(255)
      .ExpectMessage("UNDERLINE", MsgAnswer::No)
      .ExpectMessage("INFO");
  bool looked = false;
  // The posted callback runs while trigger() is still waiting for a palette button. That is why
  // `looked` is checked after the trigger returns.
  tp.pump.Post([&] {
    looked = true;
    ASSERT_TRUE(form->Frame1->isVisible());
    EXPECT_EQ(FromQ(form->Frame1->title()), "Make a selection");
    // While the palette is up, the menu bar and the text window are disabled, so only a button can
    // end the wait.
    EXPECT_FALSE(form->menuBar()->isEnabled());
    EXPECT_FALSE(form->Text2->isEnabled());
    EXPECT_EQ(form->ChoiceButton(1)->caption(), "\"");
    // A doubled ampersand is Qt's way to show one literal & rather than a mnemonic marker.
    EXPECT_EQ(form->ChoiceButton(33)->caption(), "&&");
    EXPECT_EQ(form->ChoiceButton(36)->caption(), "\xFC");
    EXPECT_TRUE(form->ChoiceButton(36)->font().bold());
    // Button 36 is clicked, and its caption character is what lands in the text.
    QTest::mouseClick(form->ChoiceButton(36), Qt::LeftButton);
  });
  form->bulletscaption->trigger();
  EXPECT_TRUE(looked);
  EXPECT_FALSE(form->Frame1->isVisible());
  EXPECT_TRUE(form->menuBar()->isEnabled());
  EXPECT_EQ(program.editor.window(1).Text, "Glory\r\n\xFC<Wingdings><28><  ><255>");
}

// The first colour answer is 0 and the second 65535. Underline is refused, so no <U> follows.
TEST_F(EditorCodesScreenTest, ThePickerShowsEachStyleDrawnAndItsButtonChoosesTheStyle) {
  TypeLines({"Praise"});
  dialogs()
      .ExpectMessage(kCursorTitle, MsgAnswer::Yes, "3D")
      .ExpectMessage(kCursorTitle, MsgAnswer::Ok, "3D background color")
      .ExpectColor(0)
      .ExpectColor(65535)
      .ExpectFont([] {
        CommonDialog font;
        font.FontName = "Arial";
        font.FontSize = 20;
        return font;
      }())
      .ExpectMessage("UNDERLINE", MsgAnswer::No);
  tp.pump.Post([&] {
    ASSERT_TRUE(form->Frame2->isVisible());
    EXPECT_EQ(FromQ(form->Frame2->title()), "Make a selection");
    // Every style has its own picture, drawn, not blank.
    std::set<qint64> pictures;
    // Buttons 37 to 44 hold the eight styles. A picture counts as drawn when more than a fiftieth
    // of its pixels differ from the top-left one; a 100x50 picture needs over 100.
    for (int number = 37; number <= 44; ++number) {
      const QImage& picture = form->ChoiceButton(number)->picture();
      ASSERT_FALSE(picture.isNull()) << number;
      int drawn = 0;
      for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
          drawn += picture.pixel(x, y) != picture.pixel(0, 0);
      }
      EXPECT_GT(drawn, picture.width() * picture.height() / 50) << number;
      // Distinct cache keys show that no two buttons share one image. The set must end with 8
      // entries.
      pictures.insert(picture.cacheKey());
    }
    EXPECT_EQ(pictures.size(), 8u);
    QTest::mouseClick(form->ChoiceButton(40), Qt::LeftButton);  // 5D
  });
  form->Effects3d->trigger();
  // The second colour, 65535, appears twice: once in the 3D code after <0>, and again as the font
  // group's colour. The font name is stored in lower case.
  EXPECT_EQ(program.editor.window(1).Text, "Praise<5D><0><65535><arial><20><  ><65535>");
  EXPECT_FALSE(form->Frame2->isVisible());
}

// Escape on any style button closes the picker. The command ends without writing, and the text
// window is enabled again.
TEST_F(EditorCodesScreenTest, EscapeOnThePickerEndsTheCommandWithoutAChange) {
  TypeLines({"Praise"});
  dialogs().ExpectMessage(kCursorTitle, MsgAnswer::Yes, "3D");
  tp.pump.Post([&] { QTest::keyClick(form->ChoiceButton(37), Qt::Key_Escape); });
  form->Effects3d->trigger();
  EXPECT_EQ(Shown(), "Praise");
  EXPECT_FALSE(form->Frame2->isVisible());
  EXPECT_TRUE(form->Text2->isEnabled());
}

TEST_F(EditorCodesScreenTest, APictureDroppedFromAddPicturesPanelGoesOnTheCaretLine) {
  // The picture file is put on the test drive, so the panel's file list has exactly this one entry
  // for row 0.
  tp.drive.Write("c:\\church\\backgrnd\\res1024\\sky.jpg", "a picture");
  TypeLines({"Glory", "to God"});
  const int wide = form->Text2->width();
  dialogs()
      .ExpectMessage("BACKGROUND GRAPHICS FILE", MsgAnswer::Yes)
      .ExpectMessage("BACKGROUND GRAPHICS", MsgAnswer::No);
  // Yes to the file question opens the panel. No to the second question means one picture only,
  // which is why the panel closes after the drop.
  form->AddPicture->trigger();
  ASSERT_TRUE(form->PicturePanel->isVisible());
  EXPECT_EQ(form->Dir1->path(), "c:\\church\\backgrnd\\res1024");
  // While the panel is open, the text window is narrower than before.
  EXPECT_LT(form->Text2->width(), wide);

  form->File1->setCurrentRow(0);
  // The unique_ptr owns the drag data, because the drag events only borrow the pointer.
  std::unique_ptr<QMimeData> data(NewSelectionDragData("File1"));
  QWidget* target = form->Text2->viewport();
  const QPoint at = target->rect().center();
  // Qt delivers a drop only to a widget that accepted the drag enter, so acceptance is checked
  // before the drop is sent.
  QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &drop);
  EXPECT_EQ(program.editor.window(1).Text,
            "Glory\r\nto God<bmpon>>c:\\church\\backgrnd\\res1024\\sky.jpg>");
  // One picture was asked for: the panel closes and the windows widen again.
  EXPECT_FALSE(form->PicturePanel->isVisible());
  EXPECT_EQ(form->Text2->width(), wide);
}

}  // namespace
