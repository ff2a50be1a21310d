#pragma once

// For screen tests: a drag between the screens' list boxes dropped on a
// target, as the toolkit delivers it: the target is entered first, then
// dropped on.

#include <memory>
#include <string>

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

#include "files/screens/FileSelectionWidgets.h"

namespace lumora::test {

inline void DropSelectionDrag(QWidget& target, const std::string& source) {
  std::unique_ptr<QMimeData> data(NewSelectionDragData(source));
  const QPoint at = target.rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&target, &enter);
  QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&target, &drop);
}

}  // namespace lumora::test
