#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

// Timers, waits that let events run, and queued keys. The Qt form runs on
// QTimer and a nested event loop; the test form runs on a virtual clock.
namespace lumora {

class EventPump {
 public:
  virtual ~EventPump() = default;
  // Starts (or restarts) the named timer; `tick` runs every `intervalMs`
  // until the timer is stopped. An interval below 1 ms runs as 1 ms.
  virtual void StartTimer(const std::string& name, int intervalMs, std::function<void()> tick) = 0;
  virtual void StopTimer(const std::string& name) = 0;
  virtual bool TimerRunning(const std::string& name) const = 0;
  // Lets pending events run until `done` returns true.
  virtual void WaitUntil(const std::function<bool()>& done) = 0;
  // Lets pending events run once.
  virtual void DoEvents() = 0;
  // Runs `action` after the current handler returns (a key queued to a screen).
  virtual void Post(std::function<void()> action) = 0;
  // Milliseconds since some fixed moment.
  virtual std::int64_t NowMs() const = 0;
  // The local date and time of the system clock (a test pump may fix it).
  virtual std::tm LocalTime() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
  }
};

}  // namespace lumora
