#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "platform/EventPump.h"

namespace lumora::test {

// An event pump on a virtual clock: waiting runs posted actions, then moves
// time to the next timer and fires it. A wait that can never end (no timer,
// nothing posted) or that runs past `limitMs` of virtual time fails the test.
class VirtualEventPump : public EventPump {
 public:
  std::int64_t limitMs = 24LL * 3600 * 1000;

  void StartTimer(const std::string& name, int intervalMs, std::function<void()> tick) override;
  void StopTimer(const std::string& name) override;
  bool TimerRunning(const std::string& name) const override;
  void WaitUntil(const std::function<bool()>& done) override;
  void DoEvents() override;
  void Post(std::function<void()> action) override;
  std::int64_t NowMs() const override { return now_; }
  // The local date and time the program sees; the system clock when unset.
  std::function<std::tm()> localTime;
  std::tm LocalTime() const override { return localTime ? localTime() : EventPump::LocalTime(); }

  // Moves virtual time forward by `ms`, firing every timer that falls due and
  // running posted actions on the way.
  void RunFor(std::int64_t ms);
  // Runs posted actions until none is left.
  void RunPosted();
  int Interval(const std::string& name) const;
  // Keys or other events a test wants to happen at a virtual time.
  void At(std::int64_t timeMs, std::function<void()> action);

 private:
  struct Timer {
    int interval = 1;
    std::int64_t due = 0;
    std::function<void()> tick;
  };
  // Fires the earliest timer or scheduled action due at or before `until`;
  // false when there is none.
  bool FireNext(std::int64_t until);

  std::int64_t now_ = 0;
  std::map<std::string, Timer> timers_;
  std::multimap<std::int64_t, std::function<void()>> scheduled_;
  std::deque<std::function<void()>> posted_;
  int depth_ = 0;
};

}  // namespace lumora::test
