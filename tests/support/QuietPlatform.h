#pragma once

// A whole platform for the programs that link only the core and no test
// framework (fuzz targets and benchmarks, library lumora_quiet): a real
// drive c: on a temporary directory, dialogs that answer every box with its
// first button, and an event pump whose timers never fire.

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "platform/Dialogs.h"
#include "platform/Drives.h"
#include "platform/EventPump.h"
#include "platform/Platform.h"
#include "program/Program.h"
#include "support/Recorders.h"
#include "support/RecordingSurface.h"

namespace lumora::quiet {

class QuietDialogs : public Dialogs {
 public:
  int boxes = 0;
  MsgAnswer MessageBox(const MessageRequest& request) override {
    ++boxes;
    switch (request.buttons) {
      case MsgButtons::YesNo:
      case MsgButtons::YesNoCancel:
        return MsgAnswer::Yes;
      case MsgButtons::AbortRetryIgnore:
        return MsgAnswer::Abort;
      case MsgButtons::RetryCancel:
        return MsgAnswer::Retry;
      default:
        return MsgAnswer::Ok;
    }
  }
  std::string InputBox(const std::string&, const std::string&, const std::string&) override {
    return "";
  }
  bool ShowOpen(CommonDialog&) override { return false; }
  bool ShowSave(CommonDialog&) override { return false; }
  bool ShowColor(CommonDialog&) override { return false; }
  bool ShowFont(CommonDialog&) override { return false; }
  bool ShowPrinter(CommonDialog&) override { return false; }
  void SetBusyPointer(bool) override {}
  void SetPointerVisible(bool) override {}
};

// Timers are only remembered; waits end at once, so nothing can hang.
class StillPump : public EventPump {
 public:
  void StartTimer(const std::string& name, int, std::function<void()>) override {
    running_[name] = true;
  }
  void StopTimer(const std::string& name) override { running_.erase(name); }
  bool TimerRunning(const std::string& name) const override { return running_.count(name) > 0; }
  void WaitUntil(const std::function<bool()>&) override {}
  void DoEvents() override {}
  void Post(std::function<void()>) override {}
  std::int64_t NowMs() const override { return 0; }

 private:
  std::map<std::string, bool> running_;
};

// A temporary directory, in memory (/dev/shm) when asked and possible, so
// that the many small atomic writes of a fuzz run cost little.
class TempDir {
 public:
  explicit TempDir(bool inMemory) {
    std::filesystem::path base = std::filesystem::temp_directory_path();
    if (inMemory && access("/dev/shm", W_OK) == 0) base = "/dev/shm";
    std::string pattern = (base / "lumora-quiet-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Drive c: on the temporary directory, with the data root c:\church.
struct QuietPlatform {
  explicit QuietPlatform(bool inMemory) : dir(inMemory) {
    drives.Map('c', dir.path());
    drives.CreateDirectory("c:\\church");
  }
  void Write(const std::string& path, const std::string& bytes) {
    std::string directory = path.substr(0, path.rfind('\\'));
    std::string sofar;
    for (size_t from = 0; from <= directory.size();) {
      size_t slash = directory.find('\\', from);
      if (slash == std::string::npos) slash = directory.size();
      sofar = directory.substr(0, slash);
      if (sofar.size() > 2) drives.CreateDirectory(sofar);
      from = slash + 1;
    }
    drives.WriteFileAtomic(path, bytes);
  }
  // A fresh program over this platform: data root c:\church, screen class 1024.
  void Prepare(Program& program) const {
    program.DataRoot = "c:\\church";
    program.ScreenClass = 1024;
    program.BackgroundDir = "c:\\church\\backgrnd\\res1024";
  }

  TempDir dir;
  Drives drives;
  QuietDialogs dialogs;
  test::RecordingSurface surface;
  StillPump pump;
  test::RecordingMedia media;
  test::RecordingLauncher launcher;
  test::FakeKeyState keyState;
  test::RecordingPrinter printer;
  test::FixedScreen screen;
  Platform platform{drives, dialogs, surface, pump, media, launcher, keyState, printer, screen};
};

}  // namespace lumora::quiet
