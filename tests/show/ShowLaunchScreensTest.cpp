// The Qt show screen and blank screen: a launch brings the show screen up
// full screen over the main screen, keys typed on it move the show through
// the key table, Escape leaves the blank screen up, and its keys go back to
// the main screen or start another show.
#include <gtest/gtest.h>

#include <string>

#include <QTest>
#include <QWidget>

#include "platform/qt/QtSurface.h"
#include "platform/qt/SSPanel.h"
#include "platform/qt/SurfaceWidget.h"
#include "show/ShowController.h"
#include "show/screens/ShowScreen.h"
#include "show/screens/ShowScreenBlank.h"
#include "show/screens/ShowScreens.h"
#include "support/TestPlatform.h"

using namespace lumora;

namespace {

// Unlike the show fixture, this one builds a real Platform on a 1024 x 768 QtSurface and a
// ShowScreens object. A plain QWidget serves as the main screen, whose visibility the tests check.
class ShowScreensTest : public testing::Test {
 protected:
  ShowScreensTest() {
    program.DataRoot = "c:\\church";
    for (int i = 1; i <= kCategoryCount; ++i) {
      Category& c = program.category(i);
      c.fontName = "ARIAL";
      c.fontSize = 34;
      c.linesPerPage = 6;
    }
    drive.Write("c:\\church\\livepath.txt", "c:\\live\\\r\n");
    drive.drives().CreateDirectory("c:\\live");
    // The main screen is registered and shown so that a launch has something to hide and Escape
    // has something to restore.
    shows.SetMainScreen(&mainScreen);
    mainScreen.show();
  }
  // Category `category` with `count` items of `pages` one-line pages ("I2P3").
  void Songs(int count, int pages, int category = 1) {
    for (int i = 1; i <= count; ++i) {
      std::string text;
      for (int p = 1; p <= pages; ++p) {
        text += "I" + std::to_string(i) + "P" + std::to_string(p) + "\r\n\r\n";
      }
      // Paths include both the Category and the item, so two Categories never share a file. For
      // example, Category 8 item 2 is c:\church\c8\s2.txt.
      const std::string path =
          "c:\\church\\c" + std::to_string(category) + "\\s" + std::to_string(i) + ".txt";
      drive.Write(path, text);
      program.category(category).items.push_back({path, "NONE"});
    }
  }
  std::string At() const {
    return std::to_string(program.show.CurrentItem) + "." +
           std::to_string(program.show.CurrentPage);
  }

  test::TempDrive drive;
  test::ScriptedDialogs dialogs;
  QtSurface surface{1024, 768, QSize(1024, 768)};
  test::VirtualEventPump pump;
  test::RecordingMedia media;
  test::RecordingLauncher launcher;
  test::FakeKeyState keyState;
  test::RecordingPrinter printer;
  test::FixedScreen screen;
  // Members are constructed in declaration order. The platform needs every member above it,
  // program needs platform, and shows needs program and surface, so this order must be kept.
  Platform platform{drive.drives(), dialogs,  surface, pump,  media,
                    launcher,       keyState, printer, screen};
  Program program{platform};
  QWidget mainScreen;
  ShowScreens shows{program, surface};
};

// Form2 is already visible, frameless, full screen and black before the posted events run. The
// main screen is hidden only after RunPosted.
TEST_F(ShowScreensTest, ALaunchShowsTheShowScreenFullScreenOverTheMainScreen) {
  Songs(2, 3);
  shows.LaunchCategoryShow(1);
  Form2& form2 = shows.ShowScreen();
  EXPECT_TRUE(form2.isVisible());
  EXPECT_TRUE(form2.isFullScreen());
  EXPECT_TRUE(form2.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(form2.palette().color(QPalette::Window), QColor(Qt::black));
  pump.RunPosted();
  EXPECT_FALSE(mainScreen.isVisible());
  EXPECT_EQ(At(), "1.1");
  // Something was drawn: the text's colour is on the canvas.
  EXPECT_TRUE(surface.Image().allGray() == false);
}

TEST_F(ShowScreensTest, TheMainScreensCleanupLeavesALaunchingShowAlone) {
  Songs(1, 2);
  program.AutoShowRounds[1] = 2;
  shows.ArmAutoShow(1);
  shows.LaunchCategoryShow(1);
  // This cleanup call happens while the launch's posted key is still pending. The armed automatic
  // show must stay Running, with Stopping false.
  shows.EndShowCleanup();  // the pointer crosses the main screen before the key is handled
  pump.RunPosted();
  EXPECT_EQ(program.show.AutoShowState, AutoShow::Running);
  EXPECT_FALSE(program.show.Stopping);
  EXPECT_TRUE(shows.ShowScreen().isVisible());
  QTest::keyClick(&shows.ShowScreen(), Qt::Key_Escape);
  QTest::keyClick(&shows.BlankScreen(), Qt::Key_Escape);
  // Stopping is cleared by hand so that the next check shows that a cleanup with no show launching
  // sets it.
  program.show.Stopping = false;
  shows.EndShowCleanup();
  EXPECT_TRUE(program.show.Stopping);
}

// Twelve items of four pages let Qt's 0 and F2 reach items 10 and 12. Qt keys with KeypadModifier
// act as keypad keys: keypad 3 selects page 3, and the keypad period the next page.
TEST_F(ShowScreensTest, KeysTypedOnTheShowScreenFollowTheKeyTable) {
  Songs(12, 4);
  shows.LaunchCategoryShow(1);
  pump.RunPosted();
  Form2& form2 = shows.ShowScreen();
  struct Step {
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* at;
  };
  const Step steps[] = {
      {Qt::Key_Right, Qt::NoModifier, "1.2"},    {Qt::Key_3, Qt::KeypadModifier, "1.3"},
      {Qt::Key_1, Qt::KeypadModifier, "1.1"},    {Qt::Key_Period, Qt::KeypadModifier, "1.2"},
      {Qt::Key_S, Qt::NoModifier, "1.4"},        {Qt::Key_Left, Qt::NoModifier, "1.3"},
      {Qt::Key_PageDown, Qt::NoModifier, "2.1"}, {Qt::Key_3, Qt::NoModifier, "3.1"},
      {Qt::Key_0, Qt::NoModifier, "10.1"},       {Qt::Key_F2, Qt::NoModifier, "12.1"},
      {Qt::Key_Home, Qt::NoModifier, "1.1"},     {Qt::Key_End, Qt::NoModifier, "12.1"},
      {Qt::Key_Down, Qt::NoModifier, "12.4"},    {Qt::Key_Up, Qt::NoModifier, "12.1"},
      {Qt::Key_Insert, Qt::NoModifier, "11.1"},  {Qt::Key_Delete, Qt::NoModifier, "12.1"},
  };
  for (const Step& s : steps) {
    QTest::keyClick(&form2, static_cast<Qt::Key>(s.key), s.modifiers);
    pump.RunPosted();
    EXPECT_EQ(At(), s.at) << "key " << std::hex << s.key;
  }
  // These two keys are checked only by their translated codes, outside the table.
  EXPECT_EQ(ShowScreenKeyCode(Qt::Key_Printer, Qt::NoModifier), 42);
  EXPECT_EQ(ShowScreenKeyCode(Qt::Key_Select, Qt::NoModifier), 41);
}

TEST_F(ShowScreensTest, EscapeThenEscapeGoesBackToTheMainScreen) {
  Songs(1, 2);
  shows.LaunchCategoryShow(1);
  pump.RunPosted();
  QTest::keyClick(&shows.ShowScreen(), Qt::Key_Escape);
  EXPECT_FALSE(shows.ShowScreen().isVisible());
  EXPECT_TRUE(shows.BlankScreen().isVisible());
  EXPECT_TRUE(shows.BlankScreen().isFullScreen());
  EXPECT_FALSE(dialogs.pointerVisible());
  EXPECT_EQ(drive.Read("c:\\live\\session.dat"), "0\r\n");
  QTest::keyClick(&shows.BlankScreen(), Qt::Key_Escape);
  EXPECT_FALSE(shows.BlankScreen().isVisible());
  EXPECT_TRUE(mainScreen.isVisible());
  EXPECT_TRUE(dialogs.pointerVisible());
}

// After Escape, Qt's key 1 on the blank screen launches Category 8 through the launch table. It
// loads that Category's two items and starts at its first page.
TEST_F(ShowScreensTest, TypingOnTheBlankScreenStartsAnotherShow) {
  Songs(1, 1);
  Songs(2, 2, 8);
  shows.LaunchCategoryShow(1);
  pump.RunPosted();
  QTest::keyClick(&shows.ShowScreen(), Qt::Key_Escape);
  QTest::keyClick(&shows.BlankScreen(), Qt::Key_1);
  pump.RunPosted();
  EXPECT_EQ(program.CurrentCategory, 8);
  EXPECT_TRUE(shows.ShowScreen().isVisible());
  EXPECT_EQ(At(), "1.1");
  EXPECT_EQ(program.showTable.ItemCount, 2);
}

// At 1024 x 768 the close strip is 31 high at y 737, so it ends at the bottom edge (737 + 31 =
// 768). It runs from x -20 to 1055, overhanging both sides, and stays hidden until
// SetCloseStripVisible.
TEST_F(ShowScreensTest, TheWebViewAndStripArePlacedOverTheWholeScreen) {
  Form2& form2 = shows.ShowScreen();
  form2.show();
  form2.resize(1024, 768);
  shows.PlaceShowScreenViews();
  EXPECT_FALSE(form2.SSPanel1->isVisible());
  EXPECT_EQ(form2.SSPanel1->geometry(), QRect(-20, 737, 1075, 31));
  EXPECT_EQ(form2.Picture1->geometry(), QRect(0, 0, 1024, 768));
  form2.SetCloseStripVisible(true);
  EXPECT_TRUE(form2.SSPanel1->isVisible());
}

}  // namespace
