// The automatic show on virtual time: Timer3 at the wait time, its rounds,
// the restart after the last item, and a page's own delay on Timer4.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ShowControllerFixture.h"
#include "show/ShowController.h"
#include "show/ShowLaunch.h"

using namespace lumora;
using namespace lumora::keys;

namespace {

class AutoShowTest : public test::ShowFixture {
 protected:
  AutoShowTest() {
    // Every page's end, with the virtual time it came up at.
    t.screens.effects.on.StartPageSound = [this] {
      // At() gives the item and page as in "1.1", recorded with the virtual time each page came up
      // at.
      pages.push_back(std::to_string(t.pump.NowMs()) + " " + At());
    };
  }
  // The rounds are stored and the show armed before the launch, so the first page is already
  // automatic; 0 rounds runs with no limit.
  void LaunchAutomatic(int rounds) {
    program.AutoShowRounds[1] = rounds;
    ArmAutoShow(program, 1);
    Launch();
  }
  std::vector<std::string> pages;
};

TEST_F(AutoShowTest, TwoRoundsGoThroughAllItemsTwiceAndStopOnTheLastPage) {
  Songs(3, 2);
  LaunchAutomatic(2);
  EXPECT_EQ(program.show.AutoShowState, AutoShow::Running);
  // Timer3 takes the program's wait time, 5000 ms here.
  EXPECT_EQ(t.pump.Interval(kAutoShowTimer), 5000);
  t.pump.RunFor(120000);
  // Three items of two pages make six pages a round at 5000 ms apart, so two rounds end with the
  // twelfth page at 55000 ms and the timer stops.
  EXPECT_EQ(pages, (std::vector<std::string>{"0 1.1", "5000 1.2", "10000 2.1", "15000 2.2",
                                             "20000 3.1", "25000 3.2", "30000 1.1", "35000 1.2",
                                             "40000 2.1", "45000 2.2", "50000 3.1", "55000 3.2"}));
  EXPECT_FALSE(t.pump.TimerRunning(kAutoShowTimer));
  EXPECT_EQ(At(), "3.2");
  EXPECT_TRUE(screens.back() != "show Form5");  // the last page stays up
}

TEST_F(AutoShowTest, NoRoundCountRunsUntilEscape) {
  Songs(2, 1);
  LaunchAutomatic(0);
  t.pump.RunFor(100000);
  // Pages at 0, 5000 and so on up to 100000 ms make 21.
  EXPECT_EQ(pages.size(), 21u);
  EXPECT_TRUE(t.pump.TimerRunning(kAutoShowTimer));
  Key(Escape);
  EXPECT_EQ(program.show.AutoShowState, AutoShow::Off);
  EXPECT_FALSE(t.pump.TimerRunning(kAutoShowTimer));
  t.pump.RunFor(100000);
  EXPECT_EQ(pages.size(), 21u);
  EXPECT_EQ(screens.back(), "hide Form2");
}

TEST_F(AutoShowTest, PageDownOnTheLastItemRestartsAtTheFirst) {
  Songs(2, 2);
  LaunchAutomatic(0);
  Key(End);
  // End reaches the last page; in an automatic show PageDown there goes back to the first item.
  EXPECT_EQ(Key(PageDown), "I1P1");
  EXPECT_EQ(At(), "1.1");
}

TEST_F(AutoShowTest, TheTimerFollowsAChangedWaitTime) {
  Songs(2, 2);
  LaunchAutomatic(0);
  program.WaitTime = 2000;
  t.pump.RunFor(9000);
  // The change shows from the next tick: the tick at 5000 ms still used 5000, later ones use 2000.
  EXPECT_EQ(pages, (std::vector<std::string>{"0 1.1", "5000 1.2", "7000 2.1", "9000 2.2"}));
}

TEST_F(AutoShowTest, APageWithItsOwnDelayStaysForItsSecondsThenTheWaitTimeRestarts) {
  Items({File("timed.txt", "A1<AUTO><12>\r\n\r\nA2\r\n"), Song(2, 1)});
  std::vector<int> intervals;
  // The delay timer's interval is sampled at 20 and 60 ms of virtual time, before and after its
  // first tick.
  t.pump.At(20, [&] { intervals.push_back(t.pump.Interval(kPageDelayTimer)); });
  t.pump.At(60, [&] { intervals.push_back(t.pump.Interval(kPageDelayTimer)); });
  LaunchAutomatic(0);
  EXPECT_EQ(intervals, (std::vector<int>{50, 1000}));
  // The first page's wait ran inside the launch's key: 12050 ms have passed.
  EXPECT_EQ(t.pump.NowMs(), 12050);
  t.pump.RunFor(6000);
  // 50 ms, then twelve whole seconds; the wait time counts from there.
  EXPECT_EQ(pages, (std::vector<std::string>{"0 1.1", "12050 1.2", "17050 2.1"}));
  EXPECT_FALSE(t.pump.TimerRunning(kPageDelayTimer));
}

TEST_F(AutoShowTest, PagesWithDelaysFollowOneAnotherWithoutNesting) {
  std::string text;
  for (int p = 1; p <= 30; ++p) text += "P" + std::to_string(p) + "<AUTO><1>\r\n\r\n";
  Items({File("many.txt", text)});
  LaunchAutomatic(1);
  t.pump.RunFor(60000);
  ASSERT_EQ(pages.size(), 30u);
  // Each page waits 50 ms and then one second, so page n comes up at (n - 1) times 1050 ms and
  // page 30 at 30450.
  EXPECT_EQ(pages.back(), "30450 1.30");
  EXPECT_FALSE(t.pump.TimerRunning(kAutoShowTimer));
}

TEST_F(AutoShowTest, EscapeDuringAPageDelayEndsTheWait) {
  Items({File("timed.txt", "A1<AUTO><30>\r\n\r\nA2\r\n")});
  // The Escape is scheduled inside the 30-second delay, so the launch returns at 3000 ms.
  t.pump.At(3000, [&] { ShowKeyDown(program, Escape, 0); });
  LaunchAutomatic(0);
  EXPECT_EQ(t.pump.NowMs(), 3000);
  EXPECT_EQ(screens.back(), "hide Form2");
  t.pump.RunFor(60000);
  EXPECT_EQ(pages.size(), 1u);
}

TEST_F(AutoShowTest, AShowEndingWithAPictureStopsAfterItsRounds) {
  Items({Song(1, 1), File("cross.jpg", "JPG")});
  LaunchAutomatic(1);
  t.pump.RunFor(60000);
  // The picture item is shown once, and the single round still ends with the timer stopped.
  EXPECT_EQ(pictures, (std::vector<int>{2}));
  EXPECT_FALSE(t.pump.TimerRunning(kAutoShowTimer));
}

TEST_F(AutoShowTest, AWebPageItemStaysUntilTheTimerMovesOn) {
  const std::string page = File("welcome.htm", "<HTML>Hi</HTML>");
  Items({Song(1, 1), page, Song(3, 1)});
  LaunchAutomatic(0);
  t.pump.RunFor(5000);
  // The web page is item 2, reached by the tick at 5000 ms.
  EXPECT_EQ(webPages, (std::vector<std::string>{page}));
  EXPECT_EQ(At(), "2.1");
  t.pump.RunFor(5000);
  EXPECT_EQ(At(), "3.1");
  EXPECT_FALSE(web.visible);  // the next item hid and emptied the web view
  EXPECT_EQ(web.page, "");
}

}  // namespace
