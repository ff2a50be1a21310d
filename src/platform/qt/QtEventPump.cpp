/*
 * Runs named repeating timers, nested waits and queued actions on the Qt event loop, and keeps a
 * millisecond clock. Timers live in timers_ by name; each entry holds a QTimer that is made once
 * and owned by the pump, plus a shared callback that StartTimer replaces and StopTimer clears.
 * WaitUntil and DoEvents process events in a nested loop, so timer callbacks and posted actions
 * can run inside them.
 */
#include "platform/qt/QtEventPump.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace lumora {

namespace {
// How often a wait looks at its condition even when no event arrives.
constexpr int kWaitPollMs = 5;
}  // namespace

// The clock starts here; NowMs counts milliseconds from the pump's creation.
QtEventPump::QtEventPump(QObject* parent) : QObject(parent) { clock_.start(); }

QtEventPump::~QtEventPump() = default;

void QtEventPump::StartTimer(const std::string& name, int intervalMs, std::function<void()> tick) {
  // operator[] makes the entry on first use of a name; entries are never removed, so a stopped
  // timer is reused by the next start.
  Timer& entry = timers_[name];
  if (!entry.timer) {
    // Parented to the pump, so Qt deletes every timer along with it.
    entry.timer = new QTimer(this);
    entry.timer->setTimerType(Qt::PreciseTimer);
    QTimer* timer = entry.timer;
    // The lambda looks the name up on every tick instead of holding the entry, so it always runs
    // the latest callback and does nothing once StopTimer has cleared it.
    connect(timer, &QTimer::timeout, this, [this, name] {
      auto found = timers_.find(name);
      if (found == timers_.end() || !found->second.tick) return;
      // Keep the callback alive even if it replaces itself.
      const std::shared_ptr<std::function<void()>> tick = found->second.tick;
      (*tick)();
    });
  }
  // Replacing the callback does not disturb one still running: its tick keeps its own shared copy.
  entry.tick = std::make_shared<std::function<void()>>(std::move(tick));
  // Intervals below 1 ms become 1 ms; start() on a running timer restarts its count from now.
  entry.timer->start(std::max(1, intervalMs));
}

void QtEventPump::StopTimer(const std::string& name) {
  auto found = timers_.find(name);
  if (found == timers_.end()) return;
  // The QTimer stays in the map; only its callback is dropped, so a late timeout finds nothing to
  // run.
  found->second.timer->stop();
  found->second.tick.reset();
}

bool QtEventPump::TimerRunning(const std::string& name) const {
  auto found = timers_.find(name);
  // An unknown name counts as not running.
  return found != timers_.end() && found->second.timer->isActive();
}

void QtEventPump::WaitUntil(const std::function<bool()>& done) {
  // The poll timer's timeouts wake the waiting processEvents call, so `done` is looked at again at
  // least every 5 ms even when nothing else happens.
  QTimer poll;
  poll.start(kWaitPollMs);  // wakes the wait so that `done` is looked at regularly
  while (!done()) {
    // Returns while the application is closing down, even though `done` never became true.
    if (QCoreApplication::closingDown()) return;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
}

void QtEventPump::DoEvents() {
  // Posted events are delivered first, then whatever is waiting is processed; this call does not
  // wait for new events.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtEventPump::Post(std::function<void()> action) {
  // Queued, so `action` runs on a later pass of the event loop, never inside this call.
  QMetaObject::invokeMethod(this, std::move(action), Qt::QueuedConnection);
}

std::int64_t QtEventPump::NowMs() const { return clock_.elapsed(); }

}  // namespace lumora
