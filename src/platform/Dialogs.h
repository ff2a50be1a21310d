#pragma once

#include <cstdint>
#include <string>

// Message boxes, input boxes and the common dialogs. All texts are
// Windows-1252; a "\r" inside a message is a line break.
namespace lumora {

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MsgAnswer { Ok, Cancel, Abort, Retry, Ignore, Yes, No };

struct MessageRequest {
  std::string text;
  std::string title;
  MsgIcon icon = MsgIcon::None;
  MsgButtons buttons = MsgButtons::Ok;
  int defaultButton = 1;  // 1, 2 or 3: which button Enter presses
};

// The properties of one common dialog control. A caller keeps one of these per
// control, sets what it needs before each use, and every property it does not
// set keeps the value left by the previous use of the same control.
// The print range the print dialog reports in CommonDialog::Flags: neither
// bit means all pages.
inline constexpr int kPrintSelection = 0x1;
inline constexpr int kPrintPageNumbers = 0x2;
inline constexpr int kPrintCurrentPage = 0x400000;
inline constexpr int kPrintRangeFlags = kPrintSelection | kPrintPageNumbers | kPrintCurrentPage;

struct CommonDialog {
  std::string DialogTitle;
  std::string InitDir;   // Windows path
  std::string FileName;  // proposed name before, chosen full Windows path after
  std::string Filter;    // "Service Files (*.SRV)|*.SRV|"
  int FilterIndex = 1;
  bool CancelError = true;
  int Flags = 0;
  std::uint32_t Color = 0;  // red + 256 x green + 65536 x blue
  std::string FontName;
  double FontSize = 0;
  bool FontBold = false;
  bool FontItalic = false;
  bool FontUnderline = false;
  int Max = 0;     // highest copy count of the print set-up
  int Copies = 1;  // read back from the print set-up
  bool PrintToFile = false;
  std::string PrintFileName;  // host-independent Windows path of a print-to-file target
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual MsgAnswer MessageBox(const MessageRequest& request) = 0;
  // The text typed, or "" on Cancel.
  virtual std::string InputBox(const std::string& prompt, const std::string& title,
                               const std::string& preset) = 0;
  // Each returns false on Cancel and leaves the result in `dialog`.
  virtual bool ShowOpen(CommonDialog& dialog) = 0;
  virtual bool ShowSave(CommonDialog& dialog) = 0;
  virtual bool ShowColor(CommonDialog& dialog) = 0;
  virtual bool ShowFont(CommonDialog& dialog) = 0;
  virtual bool ShowPrinter(CommonDialog& dialog) = 0;
  // The hourglass (busy) or the normal pointer.
  virtual void SetBusyPointer(bool busy) = 0;
  // Make the mouse pointer visible or invisible, whatever was asked before.
  virtual void SetPointerVisible(bool visible) = 0;

  // Shorthand for the common case.
  MsgAnswer Message(const std::string& text, const std::string& title,
                    MsgIcon icon = MsgIcon::None, MsgButtons buttons = MsgButtons::Ok,
                    int defaultButton = 1) {
    return MessageBox({text, title, icon, buttons, defaultButton});
  }
};

}  // namespace lumora
