#pragma once

#include <QString>
#include <QStringList>

#include "platform/Dialogs.h"
#include "platform/Drives.h"

class QDialog;

namespace lumora {

// The message boxes and common dialogs on Qt's own (non-native) dialogs, so
// they look alike on every desktop and work on the offscreen platform too.
// Paths cross between the caller's Windows form and the host through `drives`.
class QtDialogs : public Dialogs {
 public:
  explicit QtDialogs(Drives& drives);
  ~QtDialogs() override;
  QtDialogs(const QtDialogs&) = delete;
  QtDialogs& operator=(const QtDialogs&) = delete;

  MsgAnswer MessageBox(const MessageRequest& request) override;
  std::string InputBox(const std::string& prompt, const std::string& title,
                       const std::string& preset) override;
  bool ShowOpen(CommonDialog& dialog) override;
  bool ShowSave(CommonDialog& dialog) override;
  bool ShowColor(CommonDialog& dialog) override;
  bool ShowFont(CommonDialog& dialog) override;
  bool ShowPrinter(CommonDialog& dialog) override;
  void SetBusyPointer(bool busy) override;
  void SetPointerVisible(bool visible) override;

  // The Qt name filters of a classic filter text ("Text (*.txt)|*.txt;*.doc|"):
  // one "description (pattern pattern)" per pair, the patterns split at ";".
  static QStringList NameFilters(const std::string& filter);
  // A message text as the toolkit shows it: "\r" (and "\r\n") is a line break.
  static QString MessageText(const std::string& text);

 private:
  bool ShowFileDialog(CommonDialog& dialog, bool save);
  QString HostDirectory(const std::string& windowsPath) const;
  int Run(QDialog& dialog);
  void ApplyPointer();

  Drives& drives_;
  bool busy_ = false;
  bool hidden_ = false;
  bool overrideActive_ = false;  // whether our cursor is on Qt's override stack
};

}  // namespace lumora
