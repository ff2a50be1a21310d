/*
 * Implements the scripted dialogs. Tests queue expected boxes through the Expect functions, which
 * can be chained. Each box the code shows is first recorded in shown_. Take then pops the front
 * entry and checks its kind, title and text with non-fatal gtest failures. On a match and accept,
 * the scripted answer is copied into the caller's result; on a mismatch, each box falls back to a
 * fixed default. The destructor reports any queued boxes that were never shown.
 */
#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace lumora::test {
namespace {

// Readable kind names for failure messages; a value outside the enum prints "?".
const char* KindName(ScriptedDialogs::Expected::Kind k) {
  using K = ScriptedDialogs::Expected;
  switch (k) {
    case K::Message: return "message box";
    case K::Input: return "input box";
    case K::Open: return "open dialog";
    case K::Save: return "save dialog";
    case K::Color: return "colour dialog";
    case K::Font: return "font dialog";
    case K::Printer: return "print set-up";
  }
  return "?";
}

}  // namespace

// ADD_FAILURE does not throw, so reporting from the destructor only marks the test failed. Only
// the count and the first leftover are named.
ScriptedDialogs::~ScriptedDialogs() {
  if (!allowLeftover_ && !queue_.empty()) {
    ADD_FAILURE() << queue_.size() << " expected box(es) never shown; first: "
                  << KindName(queue_.front().kind) << " titled \"" << queue_.front().title << "\"";
  }
}

ScriptedDialogs& ScriptedDialogs::ExpectMessage(const std::string& title, MsgAnswer answer,
                                                const std::string& textPart) {
  // A message entry takes no input or common-dialog result, and accept stays true.
  Expected e{Expected::Message, title, textPart, answer, {}, true, {}};
  queue_.push_back(e);
  return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectInput(const std::string& title, const std::string& answer,
                                              const std::string& textPart) {
  // For an input box the answer text travels in the input field.
  queue_.push_back({Expected::Input, title, textPart, MsgAnswer::Ok, answer, true, {}});
  return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectOpen(const std::string& fileName, bool accept) {
  // File dialogs queue an empty title and text, so neither is checked; the chosen file name
  // travels in input.
  queue_.push_back({Expected::Open, "", "", MsgAnswer::Ok, fileName, accept, {}});
  return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectSave(const std::string& fileName, bool accept) {
  queue_.push_back({Expected::Save, "", "", MsgAnswer::Ok, fileName, accept, {}});
  return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectColor(std::uint32_t color, bool accept) {
  // Only Color is set on the stored result, and ShowColor copies only that field back.
  CommonDialog r;
  r.Color = color;
  queue_.push_back({Expected::Color, "", "", MsgAnswer::Ok, "", accept, r});
  return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectFont(const CommonDialog& font, bool accept) {
  queue_.push_back({Expected::Font, "", "", MsgAnswer::Ok, "", accept, font});
  return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectPrinter(bool accept, const CommonDialog& choice) {
  queue_.push_back({Expected::Printer, "", "", MsgAnswer::Ok, "", accept, choice});
  return *this;
}

bool ScriptedDialogs::Take(Expected::Kind kind, const std::string& text, const std::string& title,
                           Expected& out) {
  // The busy state is pushed before the queue is checked, so busyAtBox gets one entry for every
  // box shown, expected or not.
  busyAtBox_.push_back(busy_);
  if (queue_.empty()) {
    ADD_FAILURE() << "unexpected " << KindName(kind) << " titled \"" << title << "\": " << text;
    return false;
  }
  // The front entry is consumed even when its kind does not match, so later boxes are compared
  // against the following entries.
  Expected e = queue_.front();
  queue_.pop_front();
  if (e.kind != kind) {
    ADD_FAILURE() << "expected a " << KindName(e.kind) << " titled \"" << e.title << "\" but got a "
                  << KindName(kind) << " titled \"" << title << "\": " << text;
    return false;
  }
  // A title or text mismatch only reports and still returns true, so the scripted answer is used
  // anyway.
  if (!e.title.empty() && e.title != title) {
    ADD_FAILURE() << "expected a " << KindName(kind) << " titled \"" << e.title << "\" but it was titled \""
                  << title << "\": " << text;
  }
  // The text check is a plain substring search.
  if (!e.textPart.empty() && text.find(e.textPart) == std::string::npos) {
    ADD_FAILURE() << "the " << KindName(kind) << " titled \"" << title << "\" does not contain \""
                  << e.textPart << "\": " << text;
  }
  out = e;
  return true;
}

MsgAnswer ScriptedDialogs::MessageBox(const MessageRequest& r) {
  // The box is recorded before Take, so shown() also lists boxes that were not expected.
  shown_.push_back({Expected::Message, r.text, r.title, r.icon, r.buttons, r.defaultButton, "", {}});
  Expected e{};
  if (!Take(Expected::Message, r.text, r.title, e)) {
    // On a failed Take the answer depends on the buttons: YesNo and YesNoCancel give No, Ok gives
    // Ok, and any other layout gives Cancel.
    switch (r.buttons) {
      case MsgButtons::YesNo:
      case MsgButtons::YesNoCancel: return MsgAnswer::No;
      case MsgButtons::Ok: return MsgAnswer::Ok;
      default: return MsgAnswer::Cancel;
    }
  }
  return e.answer;
}

std::string ScriptedDialogs::InputBox(const std::string& prompt, const std::string& title,
                                      const std::string& preset) {
  // An input box is recorded as OkCancel with default button 1 and the caller's preset.
  shown_.push_back({Expected::Input, prompt, title, MsgIcon::None, MsgButtons::OkCancel, 1, preset, {}});
  Expected e{};
  // An unexpected or mismatched input box returns an empty string.
  if (!Take(Expected::Input, prompt, title, e)) return "";
  return e.input;
}

bool ScriptedDialogs::ShowOpen(CommonDialog& d) {
  shown_.push_back({Expected::Open, d.FileName, d.DialogTitle, MsgIcon::None, MsgButtons::Ok, 1, "", d});
  Expected e{};
  // Either a failed Take or an entry queued with accept false returns false and leaves FileName as
  // the caller set it.
  if (!Take(Expected::Open, d.FileName, d.DialogTitle, e) || !e.accept) return false;
  d.FileName = e.input;
  return true;
}

bool ScriptedDialogs::ShowSave(CommonDialog& d) {
  shown_.push_back({Expected::Save, d.FileName, d.DialogTitle, MsgIcon::None, MsgButtons::Ok, 1, "", d});
  Expected e{};
  if (!Take(Expected::Save, d.FileName, d.DialogTitle, e) || !e.accept) return false;
  d.FileName = e.input;
  return true;
}

bool ScriptedDialogs::ShowColor(CommonDialog& d) {
  shown_.push_back({Expected::Color, "", d.DialogTitle, MsgIcon::None, MsgButtons::Ok, 1, "", d});
  Expected e{};
  if (!Take(Expected::Color, "", d.DialogTitle, e) || !e.accept) return false;
  // Only the colour is copied back; the caller's other dialog fields stay as they were.
  d.Color = e.result.Color;
  return true;
}

bool ScriptedDialogs::ShowFont(CommonDialog& d) {
  shown_.push_back({Expected::Font, "", d.DialogTitle, MsgIcon::None, MsgButtons::Ok, 1, "", d});
  Expected e{};
  if (!Take(Expected::Font, "", d.DialogTitle, e) || !e.accept) return false;
  // Exactly these five font fields are copied, and the caller's other properties are kept.
  d.FontName = e.result.FontName;
  d.FontSize = e.result.FontSize;
  d.FontBold = e.result.FontBold;
  d.FontItalic = e.result.FontItalic;
  d.FontUnderline = e.result.FontUnderline;
  return true;
}

bool ScriptedDialogs::ShowPrinter(CommonDialog& d) {
  shown_.push_back({Expected::Printer, "", d.DialogTitle, MsgIcon::None, MsgButtons::Ok, 1, "", d});
  Expected e{};
  if (!Take(Expected::Printer, "", d.DialogTitle, e) || !e.accept) return false;
  d.Copies = e.result.Copies;
  // Bits outside kPrintRangeFlags keep the caller's values, and only the range bits come from the
  // scripted choice. For example, if the mask were 3, caller flags 0x104 and scripted flags 0x1
  // would give 0x105.
  d.Flags = (d.Flags & ~kPrintRangeFlags) | (e.result.Flags & kPrintRangeFlags);
  d.PrintToFile = e.result.PrintToFile;
  return true;
}

}  // namespace lumora::test
