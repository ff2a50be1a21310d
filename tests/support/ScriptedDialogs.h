#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/Dialogs.h"

namespace lumora::test {

// A queue of expected boxes with their answers. Every box shown is recorded;
// a box nobody expected fails the test with its text (and answers Cancel/No,
// so the code under test takes its safe path).
class ScriptedDialogs : public Dialogs {
 public:
  struct Expected {
    enum Kind { Message, Input, Open, Save, Color, Font, Printer } kind;
    std::string title;      // checked when not empty
    std::string textPart;   // checked to be contained when not empty
    MsgAnswer answer = MsgAnswer::Ok;
    std::string input;      // input box answer, or chosen file name
    bool accept = true;     // common dialogs: false is Cancel
    CommonDialog result;    // colour/font results copied on accept
  };
  struct Shown {
    Expected::Kind kind;
    std::string text;
    std::string title;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
    int defaultButton = 1;
    std::string preset;
    CommonDialog dialog;  // the properties as the caller set them
  };

  ~ScriptedDialogs() override;

  // Queue an expected message box and its answer.
  ScriptedDialogs& ExpectMessage(const std::string& title, MsgAnswer answer = MsgAnswer::Ok,
                                 const std::string& textPart = "");
  ScriptedDialogs& ExpectInput(const std::string& title, const std::string& answer,
                               const std::string& textPart = "");
  ScriptedDialogs& ExpectOpen(const std::string& fileName, bool accept = true);
  ScriptedDialogs& ExpectSave(const std::string& fileName, bool accept = true);
  ScriptedDialogs& ExpectColor(std::uint32_t color, bool accept = true);
  ScriptedDialogs& ExpectFont(const CommonDialog& font, bool accept = true);
  // On accept the caller's dialog gets the copies, print range flags and
  // print-to-file choice of `choice`.
  ScriptedDialogs& ExpectPrinter(bool accept = true, const CommonDialog& choice = {});

  // True when every expected box was shown; the destructor checks it too,
  // unless AllowLeftover() was called.
  bool Done() const { return queue_.empty(); }
  void AllowLeftover() { allowLeftover_ = true; }

  const std::vector<Shown>& shown() const { return shown_; }
  const Shown& last() const { return shown_.back(); }
  bool busy() const { return busy_; }
  bool pointerVisible() const { return pointerVisible_; }
  // The busy state at the moment each box was shown.
  const std::vector<bool>& busyAtBox() const { return busyAtBox_; }

  MsgAnswer MessageBox(const MessageRequest& request) override;
  std::string InputBox(const std::string& prompt, const std::string& title,
                       const std::string& preset) override;
  bool ShowOpen(CommonDialog& dialog) override;
  bool ShowSave(CommonDialog& dialog) override;
  bool ShowColor(CommonDialog& dialog) override;
  bool ShowFont(CommonDialog& dialog) override;
  bool ShowPrinter(CommonDialog& dialog) override;
  void SetBusyPointer(bool busy) override { busy_ = busy; }
  void SetPointerVisible(bool visible) override { pointerVisible_ = visible; }

 private:
  bool Take(Expected::Kind kind, const std::string& text, const std::string& title, Expected& out);

  std::deque<Expected> queue_;
  std::vector<Shown> shown_;
  std::vector<bool> busyAtBox_;
  bool busy_ = false;
  bool pointerVisible_ = true;
  bool allowLeftover_ = false;
};

}  // namespace lumora::test
