#pragma once

#include <string>
#include <string_view>

#include <QComboBox>

#include "platform/Drives.h"

namespace lumora {

// The drive list box: one entry per mapped drive, "c: [/host/dir]".
// driveChanged() follows every change of the chosen drive, by the operator or
// by setDrive().
class DriveListBox : public QComboBox {
  Q_OBJECT

 public:
  explicit DriveListBox(Drives& drives, QWidget* parent = nullptr);

  // Rereads the drive map and keeps the chosen drive when it is still mapped.
  void refresh();
  // The chosen drive, "c:"; "" when no drive is mapped.
  std::string drive() const;
  // Chooses the drive named by the first letter of `text` ("d", "d:",
  // "d:\dir"); false when that drive is not mapped.
  bool setDrive(std::string_view text);

 signals:
  void driveChanged();

 private:
  Drives& drives_;
};

}  // namespace lumora
