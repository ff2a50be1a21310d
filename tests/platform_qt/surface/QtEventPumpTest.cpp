// Named timers, waits and queued actions on the real event loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/qt/QtEventPump.h"

using namespace lumora;

namespace {

// Starts a 5 ms timer and waits for three ticks. After StopTimer, a further 30 ms must add no
// tick. A name that was never started reports not running, and StopTimer is also called on it.
TEST(QtEventPump, TimersFireUntilStoppedAndWaitReturnsWhenTheConditionHolds) {
  QtEventPump pump;
  int ticks = 0;
  pump.StartTimer("Timer2", 5, [&] { ++ticks; });
  EXPECT_TRUE(pump.TimerRunning("Timer2"));
  const auto start = pump.NowMs();
  pump.WaitUntil([&] { return ticks >= 3; });
  EXPECT_EQ(ticks, 3);  // returns at once, not a tick later
  // Three ticks 5 ms apart span at least 10 ms, so a shorter time would mean WaitUntil returned
  // before the ticks really came.
  EXPECT_GE(pump.NowMs() - start, 10);
  pump.StopTimer("Timer2");
  EXPECT_FALSE(pump.TimerRunning("Timer2"));
  // The init-capture fixes the deadline once, 30 ms ahead, so events keep running that long and
  // any late tick would lift the count past 3.
  pump.WaitUntil([&, until = pump.NowMs() + 30] { return pump.NowMs() >= until; });
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(pump.TimerRunning("never started"));
  pump.StopTimer("never started");
}

// Both starts share one name, yet only "new" is ever seen, so a restart replaces the callback
// rather than adding a second timer.
TEST(QtEventPump, AnIntervalOfZeroRunsAndARestartReplacesTheTick) {
  QtEventPump pump;
  std::vector<std::string> seen;
  pump.StartTimer("Timer1", 0, [&] { seen.push_back("old"); });
  pump.StartTimer("Timer1", 0, [&] { seen.push_back("new"); });
  pump.WaitUntil([&] { return seen.size() >= 2; });
  EXPECT_EQ(seen, (std::vector<std::string>{"new", "new"}));
}

TEST(QtEventPump, ATickMayStopOrRestartItsOwnTimer) {
  QtEventPump pump;
  int first = 0, second = 0;
  pump.StartTimer("Timer3", 1, [&] {
    ++first;
    // Replaces the running tick from inside it.
    pump.StartTimer("Timer3", 1, [&] {
      ++second;
      pump.StopTimer("Timer3");
    });
  });
  pump.WaitUntil([&] { return second == 1; });
  // After the replacement ran once, 20 ms more shows that neither callback fires again: the first
  // was replaced from inside itself, and the second stopped its own timer.
  pump.WaitUntil([&, until = pump.NowMs() + 20] { return pump.NowMs() >= until; });
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(pump.TimerRunning("Timer3"));
}

TEST(QtEventPump, PostedActionsRunAfterTheCurrentHandlerInOrder) {
  QtEventPump pump;
  std::vector<int> order;
  pump.Post([&] { order.push_back(1); });
  pump.Post([&] { order.push_back(2); });
  // Post only queues; the actions run when events are processed, here by DoEvents, in posting
  // order.
  EXPECT_TRUE(order.empty());
  pump.DoEvents();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  bool ran = false;
  pump.WaitUntil([] { return true; });  // a condition that holds returns at once
  pump.Post([&] { ran = true; });
  pump.WaitUntil([&] { return ran; });
  EXPECT_TRUE(ran);
}

}  // namespace
