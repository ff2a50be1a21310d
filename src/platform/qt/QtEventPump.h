#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <QElapsedTimer>
#include <QObject>

#include "platform/EventPump.h"

class QTimer;

namespace lumora {

// Named QTimers, waits in the running event loop, queued actions and a
// monotonic clock.
class QtEventPump : public QObject, public EventPump {
  Q_OBJECT

 public:
  explicit QtEventPump(QObject* parent = nullptr);
  ~QtEventPump() override;

  void StartTimer(const std::string& name, int intervalMs, std::function<void()> tick) override;
  void StopTimer(const std::string& name) override;
  bool TimerRunning(const std::string& name) const override;
  // Runs events until `done` holds; it is checked after each batch of events
  // and at least every few milliseconds. Returns at once when the application
  // is shutting down.
  void WaitUntil(const std::function<bool()>& done) override;
  void DoEvents() override;
  void Post(std::function<void()> action) override;
  std::int64_t NowMs() const override;

 private:
  struct Timer {
    QTimer* timer = nullptr;
    // Shared so that a tick may restart or stop its own timer while it runs.
    std::shared_ptr<std::function<void()>> tick;
  };
  std::map<std::string, Timer> timers_;
  QElapsedTimer clock_;
};

}  // namespace lumora
