// The doubles other tests rely on must themselves catch what they promise to.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "support/TestPlatform.h"

using namespace lumora;
using namespace lumora::test;

// A box shown with no queued expectation fails and quotes its text. A queued title that does not
// match reports both titles, and an expected input that was never shown fails once the block ends.
TEST(ScriptedDialogs, AnUnexpectedBoxFailsWithItsText) {
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedDialogs d;
        d.Message("Church path not set!!!", "SETUP ERROR", MsgIcon::Critical);
      },
      "Church path not set!!!");
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedDialogs d;
        d.ExpectMessage("ERROR");
        d.Message("x", "FILE ERROR");
      },
      "titled \"ERROR\" but it was titled \"FILE ERROR\"");
  EXPECT_NONFATAL_FAILURE({ ScriptedDialogs d; d.ExpectInput("BUTTON TITLE", "x"); },
                          "never shown");
}

TEST(ScriptedDialogs, AnswersInOrderAndRecords) {
  ScriptedDialogs d;
  // Expectations chain and are consumed in order: the message answers No, the input box returns
  // "typed", and ShowOpen returns false.
  d.ExpectMessage("Q", MsgAnswer::No, "sure").ExpectInput("T", "typed").ExpectOpen("c:\\a.srv", false);
  EXPECT_EQ(d.Message("are you sure?", "Q", MsgIcon::Question, MsgButtons::YesNo), MsgAnswer::No);
  EXPECT_EQ(d.InputBox("prompt", "T", "preset"), "typed");
  CommonDialog cd;
  cd.InitDir = "c:\\church\\service";
  EXPECT_FALSE(d.ShowOpen(cd));
  // shown() records every call with its arguments: the icon, the preset, and the dialog's InitDir.
  ASSERT_EQ(d.shown().size(), 3u);
  EXPECT_EQ(d.shown()[0].icon, MsgIcon::Question);
  EXPECT_EQ(d.shown()[1].preset, "preset");
  EXPECT_EQ(d.shown()[2].dialog.InitDir, "c:\\church\\service");
}

TEST(VirtualEventPump, TimersRunOnVirtualTime) {
  VirtualEventPump pump;
  int ticks = 0;
  pump.StartTimer("Timer2", 100, [&] { ++ticks; });
  // 1050 ms of virtual time fires the 100 ms timer ten times and leaves the clock at 1050.
  pump.RunFor(1050);
  EXPECT_EQ(ticks, 10);
  EXPECT_EQ(pump.NowMs(), 1050);
  pump.StartTimer("Timer4", 0, [&] { pump.StopTimer("Timer4"); });
  EXPECT_EQ(pump.Interval("Timer4"), 1);  // 0 ms runs as 1 ms
  // The Timer4 callback stops its own timer, so the wait ends after one virtual millisecond, at
  // 1051.
  pump.WaitUntil([&] { return !pump.TimerRunning("Timer4"); });
  EXPECT_EQ(pump.NowMs(), 1051);
  bool posted = false;
  // A posted callback runs during WaitUntil.
  pump.Post([&] { posted = true; });
  pump.WaitUntil([&] { return posted; });
  EXPECT_TRUE(posted);
}

TEST(VirtualEventPump, AWaitThatCannotEndFails) {
  VirtualEventPump pump;
  // With no timers running and nothing posted, a false predicate can never turn true, so WaitUntil
  // reports a failure instead of looping forever.
  EXPECT_NONFATAL_FAILURE(pump.WaitUntil([] { return false; }), "can never end");
  // limitMs caps virtual time: a running timer could tick forever, so the wait fails once it
  // passes 5000 ms.
  pump.limitMs = 5000;
  pump.StartTimer("t", 1000, [] {});
  EXPECT_NONFATAL_FAILURE(pump.WaitUntil([] { return false; }), "virtual time");
}

TEST(RecordingSurface, PenMovesAsTheRealOne) {
  TestPlatform t;
  auto& s = t.surface;
  ASSERT_TRUE(s.SetFont({"ARIAL", 34, true, false, false}));
  s.Print("ab", false);
  // At size 34 each printed character moves X by 340.
  EXPECT_DOUBLE_EQ(s.CurrentX(), 2 * 340);
  // Printing with the line end returns X to 0 and moves Y down by 34*23.
  s.Print("", true);
  EXPECT_DOUBLE_EQ(s.CurrentX(), 0);
  EXPECT_DOUBLE_EQ(s.CurrentY(), 34 * 23);
  // SetFont refuses names listed in missingFonts without regard to case and keeps the previous
  // font.
  s.missingFonts = {"Wingdings"};
  EXPECT_FALSE(s.SetFont({"WINGDINGS", 12}));
  EXPECT_EQ(s.Font().name, "ARIAL");
}
