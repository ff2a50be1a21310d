/*
 * Tests the notes window Form3 against the program's notes state. The fixture loads a service
 * whose notes file holds CRLF text. The tests then check the control names, that editing flows
 * into program.notes and is written to the notes file on Exit or on closing, and that the
 * background blinks on the timer.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>

#include "ServiceFixture.h"
#include "platform/qt/ClassicControls.h"
#include "service/Notes.h"
#include "service/screens/NotesWindow.h"

using namespace lumora;
using lumora::test::ServiceFixture;

namespace {

// The notes file for the service that OpenEaster loads, easter.srv.
constexpr const char* kNotesFile = "c:\\church\\service\\easter.txt";

class NotesWindowTest : public ServiceFixture {
 protected:
  // The notes are stored with CRLF line ends, but the editor shows them with plain newlines, as
  // the edit test checks.
  void SetUp() override { OpenEaster("Bring candles\r\nand hymnals"); }
  QAction* Action(const char* name) { return form.findChild<QAction*>(name); }

  // Members are initialised before SetUp runs, so the form already exists when the service loads.
  // The load leaves it hidden.
  Form3 form{program};
};

TEST_F(NotesWindowTest, ControlsKeepTheirNames) {
  EXPECT_EQ(form.objectName(), "Form3");
  EXPECT_NE(form.findChild<QPlainTextEdit*>("Text1"), nullptr);
  EXPECT_NE(form.findChild<QMenu*>("SetupNotes"), nullptr);
  for (const char* name :
       {"ClearNotes", "View", "BackgroundNotesColor", "ForegroundNotesColors", "DefaultColors",
        "StopBlinking", "SlowRate", "MidRate", "FastRate", "ExitNotes", "HelpNotes"})
    EXPECT_NE(Action(name), nullptr) << name;
  EXPECT_EQ(Action("ExitNotes")->text(), "E&xit");
  EXPECT_EQ(Action("MidRate")->text(), "&Medium");
}

TEST_F(NotesWindowTest, CreateOrEditShowsTheNotesAndTypingIsSavedOnExit) {
  EXPECT_FALSE(form.isVisible());  // a load leaves the window hidden
  EditNotes(program);
  ASSERT_TRUE(form.isVisible());
  EXPECT_EQ(form.windowTitle(), "Notes for easter");
  EXPECT_TRUE(form.menuBar()->isVisible());
  EXPECT_EQ(form.geometry(), QRect(287, 123, 461, 307));
  // The stored CRLF pairs come back as single newlines in the editor.
  EXPECT_EQ(form.Text1->toPlainText(), "Bring candles\nand hymnals");
  EXPECT_TRUE(Action("ClearNotes")->isEnabled());

  form.Text1->moveCursor(QTextCursor::End);
  QTest::keyClick(form.Text1, Qt::Key_Return);
  QTest::keyClicks(form.Text1, "Amen");
  // Each keystroke updates program.notes.Text straight away, with CRLF line ends, and sets
  // NotesTyped.
  EXPECT_EQ(program.notes.Text, "Bring candles\r\nand hymnals\r\nAmen");
  EXPECT_TRUE(program.notes.NotesTyped);

  Action("ExitNotes")->trigger();
  EXPECT_FALSE(form.isVisible());
  // Exit writes the text to the .txt file with the service's base name.
  EXPECT_EQ(Read(kNotesFile), "Bring candles\r\nand hymnals\r\nAmen");
}

TEST_F(NotesWindowTest, ViewHidesTheMenusAndClosingIsExit) {
  ViewNotes(program);
  ASSERT_TRUE(form.isVisible());
  EXPECT_FALSE(form.menuBar()->isVisible());
  // setPlainText goes through the same path as typing, so the window still writes the new text
  // when it closes.
  form.Text1->setPlainText("typed");  // as a paste would
  form.close();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(Read(kNotesFile), "typed");
}

TEST_F(NotesWindowTest, BackgroundBlinksOnTheTimerAndTextColoursFollow) {
  EditNotes(program);
  Action("FastRate")->trigger();
  // Each 50-unit step of the test pump at the fast rate switches the central widget's background
  // between two colours.
  tp.pump.RunFor(50);
  EXPECT_EQ(form.centralWidget()->palette().color(QPalette::Window), ClassicColor(16711935));
  tp.pump.RunFor(50);
  EXPECT_EQ(form.centralWidget()->palette().color(QPalette::Window), ClassicColor(16711680));
  Action("StopBlinking")->trigger();
  EXPECT_FALSE(NotesBlinking(program));

  // Scripts the colour dialog's answer. The chosen colour lands in Text1's Base role, not in the
  // window's background.
  tp.dialogs.ExpectColor(255);
  Action("BackgroundNotesColor")->trigger();
  EXPECT_EQ(form.Text1->palette().color(QPalette::Base), ClassicColor(255));
}

}  // namespace
