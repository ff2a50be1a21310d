/*
 * A drop-down with one entry per mapped drive: the text shows the letter and the host folder
 * behind it, the item data holds only the letter. refresh rebuilds the entries with signals
 * blocked, so clearing and refilling send nothing, and then emits driveChanged once if the chosen
 * drive ended up different. After construction currentIndexChanged is wired straight to
 * driveChanged, so operator choices and setDrive both announce themselves.
 */
#include "platform/qt/DriveListBox.h"

#include <QFile>
#include <QSignalBlocker>

#include "platform/Codepage.h"

namespace lumora {

DriveListBox::DriveListBox(Drives& drives, QWidget* parent) : QComboBox(parent), drives_(drives) {
  refresh();
  setDrive(drives_.CurrentDrive());
  // Connected only after the first fill and choice, so building the box emits no driveChanged.
  connect(this, &QComboBox::currentIndexChanged, this, &DriveListBox::driveChanged);
}

void DriveListBox::refresh() {
  // Kept in "c:" form before clear() wipes the entries, to be chosen again afterwards.
  const std::string chosen = drive();
  {
    const QSignalBlocker blocker(this);
    clear();
    for (char letter : drives_.MappedDrives()) {
      const auto root = drives_.HostRoot(letter);
      // A drive with no host root shows empty brackets; decodeName turns the host path bytes into
      // display text.
      const QString host = root ? QFile::decodeName(QByteArray::fromStdString(root->string())) : "";
      addItem(QString(QChar(letter)) + ": [" + host + "]", QString(QChar(letter)));
    }
    // If the old drive is gone (or there was none), the first entry is chosen, or no entry at all
    // when nothing is mapped.
    if (chosen.empty() || !setDrive(chosen)) setCurrentIndex(count() > 0 ? 0 : -1);
  }
  // Sent after the blocker has ended: say "d:" was chosen and is no longer mapped, the box falls
  // back to the first drive and this signal fires once.
  if (drive() != chosen) emit driveChanged();
}

std::string DriveListBox::drive() const {
  if (currentIndex() < 0) return {};
  // The stored letter plus ":", so "c" gives "c:".
  return currentData().toString().toStdString() + ":";
}

bool DriveListBox::setDrive(std::string_view text) {
  if (text.empty()) return false;
  // Only the first character counts, lowered through ToLower1252, so "D", "d:" and "D:\dir" all
  // look for the entry whose data is "d".
  const QString letter(QChar(ToLower1252(text.front())));
  const int index = findData(letter);
  if (index < 0) return false;
  // Choosing a different index emits currentIndexChanged, and through it driveChanged.
  setCurrentIndex(index);
  return true;
}

}  // namespace lumora
