// Drag and drop on the file selection screen: a file dragged from a file list
// box onto the list of selected foregrounds or backgrounds.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QListWidget>

#include "files/screens/FileSelectionWidgets.h"
#include "platform/qt/FileListBox.h"
#include "program/Program.h"
#include "service/screens/FileSelectionScreen.h"
#include "show/SlideText.h"

namespace lumora {

bool Form6::FilterDragEvent(QObject* watched, QEvent* event) {
  if (!File1 || !File2 || !list1 || !List2) return false;  // still being built
  const QEvent::Type type = event->type();
  FileListBox* box = watched == File1->viewport()   ? File1
                     : watched == File2->viewport() ? File2
                                                    : nullptr;
  if (box) {
    switch (FollowDragMouse(box, event, dragPress_)) {
      case DragStep::Pressed:
        // Pressing on a file list box makes it the one the next drop comes from.
        selection_.SelectionSource = box == File1 ? kForegroundSource : kBackgroundSource;
        return false;
      case DragStep::Starts:
        if (!box->fileName().empty())
          StartSelectionDrag(*box, box == File1 ? "File1" : "File2", box->fileName());
        return true;
      case DragStep::None:
        return false;
    }
  }

  QListWidget* list = watched == list1->viewport()   ? list1
                      : watched == List2->viewport() ? List2
                                                     : nullptr;
  if (!list) return false;
  if (type == QEvent::DragEnter || type == QEvent::DragMove) {
    auto* drag = static_cast<QDropEvent*>(event);
    if (SelectionDragSource(drag->mimeData()).empty()) return false;
    drag->setDropAction(Qt::CopyAction);
    drag->accept();
    return true;
  }
  if (type == QEvent::Drop) {
    auto* drop = static_cast<QDropEvent*>(event);
    const std::string source = SelectionDragSource(drop->mimeData());
    if (source.empty()) return false;
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    DropOnList(list, source);
    return true;
  }
  return false;
}

bool Form6::DropOnList(QListWidget* list, const std::string& source) {
  (void)source;  // which list takes the drop follows the box clicked last
  FileSelection& s = Selection();
  if (list == list1) {
    bool* failed = &program_.show.text.LastLineFailed;
    if (!DropOnForegrounds(program_, s, ReadFileBox(*File1), program_.Searching, failed))
      return false;
    ShowForegrounds(s.foregrounds);
    RefreshSelectionCounts();
    return true;
  }
  if (!DropOnBackgrounds(program_, s, ReadFileBox(*File2))) return false;
  ShowBackgrounds(s.backgrounds);
  return true;
}

}  // namespace lumora
