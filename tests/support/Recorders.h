/*
 * Test doubles for the platform's media, web view, launcher, key state, printer and screen
 * interfaces. Each stores what the logic asked of it in public fields that a test reads back
 * afterwards. A few also return a value the test sets beforehand: a media result, a launcher
 * success flag, a printer failure, screen dimensions. The doubles share no state, so each one can
 * be bound alone.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/KeyState.h"
#include "platform/Launcher.h"
#include "platform/Media.h"
#include "platform/Printer.h"
#include "platform/Screen.h"
#include "platform/WebView.h"

// Small doubles that record what the logic asked of the platform.
namespace lumora::test {

class RecordingMedia : public Media {
 public:
  // Every command string in call order, with repeats kept; the recorder itself never clears it.
  std::vector<std::string> commands;
  int result = 0;  // what every command returns
  int SendCommand(const std::string& command) override {
    commands.push_back(command);
    return result;
  }
};

class RecordingWebView : public WebView {
 public:
  std::vector<std::string> calls;  // "navigate x", "show", "hide", "place l t w h", "focus", "offline"
  // Only the most recent path navigated, while calls keeps the whole history.
  std::string page;
  bool visible = false;
  void Navigate(const std::string& path) override {
    page = path;
    calls.push_back("navigate " + path);
  }
  void SetVisible(bool v) override {
    visible = v;
    calls.push_back(v ? "show" : "hide");
  }
  bool Visible() const override { return visible; }
  // Placement is recorded only as text and no geometry is stored, so Place(0, 0, 800, 600) appends
  // "place 0 0 800 600".
  void Place(int l, int t, int w, int h) override {
    calls.push_back("place " + std::to_string(l) + " " + std::to_string(t) + " " + std::to_string(w) +
                    " " + std::to_string(h));
  }
  void SetFocus() override { calls.push_back("focus"); }
  void SetOffline(bool o) override { calls.push_back(o ? "offline" : "online"); }
};

class RecordingLauncher : public Launcher {
 public:
  struct Call {
    std::string program;
    std::vector<std::string> arguments;
  };
  std::vector<Call> calls;
  // The call is recorded before this flag is consulted, so a failing start still shows up in
  // calls.
  bool succeed = true;
  bool Start(const std::string& program, const std::vector<std::string>& arguments,
             std::string* error) override {
    calls.push_back({program, arguments});
    // The error text is written only on failure and only when the caller passed somewhere to put
    // it.
    if (!succeed && error) *error = "File not found";
    return succeed;
  }
};

class FakeKeyState : public KeyState {
 public:
  bool numLock = false;
  // One entry per SetNumLock call, even when the value does not change, so a test can count
  // redundant toggles.
  std::vector<bool> changes;
  bool NumLock() const override { return numLock; }
  void SetNumLock(bool on) override {
    numLock = on;
    changes.push_back(on);
  }
};

class RecordingPrinter : public Printer {
 public:
  struct Line {
    std::string text;
    double size = 0;
    bool underline = false;
    bool lineEnd = true;  // false for a part that the next print continues
  };
  std::vector<Line> lines;  // a NewLine records an empty line
  int copies = 1;
  // With fail set, Begin returns false and leaves begun false; ended is set only by EndDoc.
  bool begun = false, ended = false, fail = false;
  std::string fontName;
  double size = 10;
  bool underline = false;
  bool Begin(std::string* error) override {
    if (fail) {
      if (error) *error = "No printer is installed";
      return false;
    }
    begun = true;
    return true;
  }
  // The font is only stored here; each later Print, PrintPart or NewLine copies size and underline
  // into its Line, while fontName is not kept per line.
  void SetFont(const std::string& name, double s, bool u) override {
    fontName = name;
    size = s;
    underline = u;
  }
  // The brace initialiser leaves lineEnd at its default of true.
  void Print(const std::string& text) override { lines.push_back({text, size, underline}); }
  void PrintPart(const std::string& text) override {
    lines.push_back({text, size, underline, false});
  }
  void SetCopies(int c) override { copies = c; }
  // A new line is an empty text that still carries the current size and underline.
  void NewLine() override { lines.push_back({"", size, underline}); }
  // Ending the document does not clear lines, so a test can inspect the output after EndDoc.
  void EndDoc() override { ended = true; }
};

class FixedScreen : public Screen {
 public:
  // The defaults of 1024 by 768 hold until a test assigns other values.
  int width = 1024, height = 768;
  int Width() const override { return width; }
  int Height() const override { return height; }
};

}  // namespace lumora::test
