// Starting shows: a Category's show and its automatic show, the pick list,
// the blank screen's launch keys, load errors and the show screens' set-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShowControllerFixture.h"
#include "show/ShowController.h"
#include "show/ShowLaunch.h"

using namespace lumora;
using namespace lumora::keys;

namespace {

class ShowLaunchTest : public test::ShowFixture {};

// A manual show of Category 8 puts the blank screen up first. 'Z' there starts Category 1's
// automatic show. StartPageSound records each page shown: two rounds play items 1 and 2 twice, and
// the timer is stopped within 60 s of virtual time.
TEST_F(ShowLaunchTest, ZOnTheBlankScreenRunsCategoryOnesAutomaticShowForItsRounds) {
  Songs(2, 1);
  Items({Song(8, 1)}, 8);
  program.AutoShowRounds[1] = 2;
  // A manual show of Category 8 ends on the blank screen.
  Launch(8);
  Key(Escape);
  std::vector<std::string> drawn;
  t.screens.effects.on.StartPageSound = [&] { drawn.push_back(At()); };
  BlankKey('Z', 'z');
  EXPECT_EQ(program.CurrentCategory, 1);
  EXPECT_EQ(program.show.AutoShowState, AutoShow::Running);
  t.pump.RunFor(60000);
  EXPECT_EQ(drawn, (std::vector<std::string>{"1.1", "2.1", "1.1", "2.1"}));
  EXPECT_FALSE(t.pump.TimerRunning(kAutoShowTimer));
}

// After a show that moved to item 3, '1' on the blank screen launches Category 8 manually instead
// of jumping to item 1.
TEST_F(ShowLaunchTest, ADigitOnTheBlankScreenStartsACategoryNotAnItem) {
  Songs(3, 1);
  Items({Song(8, 2)}, 8);
  Launch();
  Key('3');
  Key(Escape);
  BlankKey('1', '1');
  EXPECT_EQ(program.CurrentCategory, 8);
  EXPECT_EQ(Drawn(), "I8P1");
  EXPECT_EQ(program.show.AutoShowState, AutoShow::Off);
}

TEST_F(ShowLaunchTest, TheLaunchTableInEitherCase) {
  struct Case {
    int ascii;
    int category;
    bool automatic;
  };
  const Case cases[] = {{'a', 1, false},  {'Z', 1, true},  {'s', 2, false},  {'x', 2, true},
                        {'D', 3, false},  {'c', 3, true},  {'f', 4, false},  {'V', 4, true},
                        {'g', 5, false},  {'b', 5, true},  {'h', 6, false},  {'n', 6, true},
                        {'j', 7, false},  {'m', 7, true},  {'1', 8, false},  {'q', 8, true},
                        {'2', 9, false},  {'w', 9, true},  {'3', 10, false}, {'e', 10, true},
                        {'4', 11, false}, {'r', 11, true}, {'5', 12, false}, {'t', 12, true},
                        {'6', 13, false}, {'Y', 13, true}, {'7', 0, false},  {'k', 0, false},
                        {'0', 0, false},  {' ', 0, false}, {27, 0, false}};
  for (const Case& c : cases) {
    // automatic starts at the opposite of the expected value, so a passing check proves the call
    // wrote it. For unmapped keys the Category is 0 and automatic is not checked.
    bool automatic = !c.automatic;
    EXPECT_EQ(BlankScreenCategory(c.ascii, automatic), c.category) << char(c.ascii);
    if (c.category) {
      EXPECT_EQ(automatic, c.automatic) << char(c.ascii);
    }
  }
}

// Category 2 has no items, so 's' and 'x' change no screen, arm no automatic show and show no
// message.
TEST_F(ShowLaunchTest, AKeyOfACategoryWithoutItemsDoesNothing) {
  Songs(1, 1);
  Launch();
  Key(Escape);
  screens.clear();
  BlankKey('S', 's');
  BlankKey('X', 'x');
  EXPECT_TRUE(screens.empty());
  EXPECT_EQ(program.show.AutoShowState, AutoShow::Off);
  EXPECT_TRUE(t.dialogs.shown().empty());
}

// The pick list takes items 5, 2 and 9 of nine. The show follows that order with ItemCount 3, so a
// fourth PageDown prints nothing.
TEST_F(ShowLaunchTest, APickListShowsItsItemsInTheOrderPicked) {
  std::vector<std::string> paths;
  for (int i = 1; i <= 9; ++i) paths.push_back(Song(i, 1));
  Items(paths);
  for (int i : {5, 2, 9})
    program.PickLists[1].push_back({paths[static_cast<size_t>(i - 1)], "NONE"});
  Launch();
  std::vector<std::string> drawn = {Drawn()};
  drawn.push_back(Key(PageDown));
  drawn.push_back(Key(PageDown));
  drawn.push_back(Key(PageDown));
  EXPECT_EQ(drawn, (std::vector<std::string>{"I5P1", "I2P1", "I9P1", ""}));
  EXPECT_EQ(program.showTable.ItemCount, 3);
}

TEST_F(ShowLaunchTest, ADeletedFileStopsTheLaunchWithTheLoadError) {
  Songs(2, 1);
  t.drive.drives().RemoveFile("c:\\church\\songs\\song2.txt");
  program.AutoShowRounds[1] = 3;
  ArmAutoShow(program, 1);
  // The load error names the missing file in upper case. LaunchCategoryShow returns false, no
  // screen changes, Num Lock is on and the dialogs are not left busy.
  t.dialogs.ExpectMessage("ERROR", MsgAnswer::Ok, " when reading C:\\CHURCH\\SONGS\\SONG2.TXT");
  EXPECT_FALSE(LaunchCategoryShow(program, 1));
  t.pump.RunPosted();
  EXPECT_TRUE(screens.empty());  // no show screen, the main screen stays
  EXPECT_TRUE(t.keyState.numLock);
  EXPECT_FALSE(t.dialogs.busy());
  // The armed automatic show does not carry over to the next launch.
  EXPECT_EQ(program.show.AutoShowState, AutoShow::Off);
}

TEST_F(ShowLaunchTest, ALaunchMakesTheCategoryCurrentWithItsFont) {
  Songs(1, 1);
  Items({Song(4, 1)}, 4);
  program.category(4).fontName = "TIMES NEW ROMAN";
  program.category(4).fontSize = 28;
  int selected = 0;
  t.screens.main.on.SelectCategory = [&](int index) { selected = index; };
  // Stopping is set before the launch so the test can show that the launch clears it.
  program.show.Stopping = true;
  Launch(4);
  EXPECT_EQ(selected, 4);
  EXPECT_EQ(program.CurrentCategory, 4);
  EXPECT_FALSE(program.show.Stopping);
  EXPECT_TRUE(program.show.EffectCut);
  ASSERT_FALSE(t.surface.prints().empty());
  EXPECT_EQ(t.surface.prints().back().font.name, "TIMES NEW ROMAN");
  EXPECT_EQ(t.surface.prints().back().font.size, 28);
}

TEST_F(ShowLaunchTest, TheShowScreensWebViewCoversTheScreenEdgeToEdge) {
  t.screen.width = 800;
  t.screen.height = 600;
  // At 15 twips per pixel, the place call's -240, -180, 12600 and 9090 are -16, -12, 840 and 606
  // pixels. The strip, 840 wide from x -16, has its top at 576 and is 24 high, so it ends at the
  // bottom edge (576 + 24 = 600).
  PlaceFullScreenWebView(program.platform.screen, web);
  // 800 x 600 pixels are 12000 x 9000 twips.
  EXPECT_EQ(web.calls,
            (std::vector<std::string>{"hide", "navigate ", "place -240 -180 12600 9090"}));
  const StripGeometry strip = CloseStripGeometry(800, 600);
  EXPECT_EQ(strip.left, -16);
  EXPECT_EQ(strip.top, 576);
  EXPECT_EQ(strip.width, 840);
  EXPECT_EQ(strip.height, 24);
}

}  // namespace
