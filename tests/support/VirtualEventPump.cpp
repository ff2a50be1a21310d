/*
 * Runs program code on a virtual millisecond clock, with named timers, a queue of posted actions
 * and actions scheduled at absolute times. RunFor and WaitUntil alternate between draining posted
 * actions and calling FireNext, which moves now_ to the earliest due item and runs it.
 */
#include "VirtualEventPump.h"

#include <limits>

#include <gtest/gtest.h>

namespace lumora::test {

void VirtualEventPump::StartTimer(const std::string& name, int intervalMs, std::function<void()> tick) {
  Timer t;
  // An interval below 1 becomes 1, so each firing moves due forward; a timer started at 0 with 100
  // is first due at 100.
  t.interval = intervalMs < 1 ? 1 : intervalMs;
  t.due = now_ + t.interval;
  t.tick = std::move(tick);
  timers_[name] = std::move(t);
}

void VirtualEventPump::StopTimer(const std::string& name) { timers_.erase(name); }

bool VirtualEventPump::TimerRunning(const std::string& name) const { return timers_.count(name) > 0; }

int VirtualEventPump::Interval(const std::string& name) const {
  auto it = timers_.find(name);
  return it == timers_.end() ? 0 : it->second.interval;
}

void VirtualEventPump::Post(std::function<void()> action) { posted_.push_back(std::move(action)); }

void VirtualEventPump::At(std::int64_t timeMs, std::function<void()> action) {
  scheduled_.emplace(timeMs, std::move(action));
}

void VirtualEventPump::RunPosted() {
  while (!posted_.empty()) {
    auto action = std::move(posted_.front());
    posted_.pop_front();
    action();
  }
}

void VirtualEventPump::DoEvents() {
  // Only what was posted before this call runs, as one pass of a real loop.
  auto pending = std::move(posted_);
  // A moved-from deque is in an unspecified state, so it is cleared; anything posted while pending
  // runs waits for the next pass.
  posted_.clear();
  for (auto& action : pending) action();
}

bool VirtualEventPump::FireNext(std::int64_t until) {
  std::string best;
  std::int64_t due = std::numeric_limits<std::int64_t>::max();
  for (const auto& [name, t] : timers_) {
    if (t.due < due) {
      due = t.due;
      best = name;
    }
  }
  // With <=, a scheduled action wins a tie with a timer due at the same time.
  bool scheduledFirst = !scheduled_.empty() && scheduled_.begin()->first <= due;
  if (scheduledFirst) {
    auto it = scheduled_.begin();
    if (it->first > until) return false;
    // An action scheduled in the past runs at the current time, so the clock never goes back.
    if (it->first > now_) now_ = it->first;
    auto action = std::move(it->second);
    scheduled_.erase(it);
    action();
    return true;
  }
  if (best.empty() || due > until) return false;
  now_ = std::max(now_, due);
  Timer& t = timers_[best];
  // Due is set before the tick, so a tick that restarts its own timer keeps the due that
  // StartTimer gives it.
  t.due = now_ + t.interval;
  auto tick = t.tick;  // the tick may stop or restart its own timer
  tick();
  return true;
}

void VirtualEventPump::RunFor(std::int64_t ms) {
  std::int64_t until = now_ + ms;
  ++depth_;
  for (;;) {
    RunPosted();
    if (!FireNext(until)) break;
  }
  RunPosted();
  // Time ends exactly at until: a 100 ms timer started at 0 and run for 250 fires at 100 and 200,
  // then now_ is 250.
  now_ = until;
  --depth_;
}

void VirtualEventPump::WaitUntil(const std::function<bool()>& done) {
  std::int64_t start = now_;
  ++depth_;
  if (depth_ > 64) {
    ADD_FAILURE() << "waits nested more than 64 deep";
    --depth_;
    return;
  }
  while (!done()) {
    if (!posted_.empty()) {
      DoEvents();
      continue;
    }
    if (now_ - start > limitMs) {
      ADD_FAILURE() << "a wait ran past " << limitMs << " ms of virtual time";
      break;
    }
    if (!FireNext(std::numeric_limits<std::int64_t>::max())) {
      ADD_FAILURE() << "a wait can never end: no timer runs and nothing is posted";
      break;
    }
  }
  --depth_;
}

}  // namespace lumora::test
