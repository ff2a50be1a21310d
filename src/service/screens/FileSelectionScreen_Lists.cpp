// The file selection screen's two selected lists and their buttons: insert,
// append, replace, remove, clear, NONE, re-order, the full path on the space
// bar and the double clicks.
#include <QListWidget>

#include "files/screens/FileSelectionWidgets.h"
#include "foundation/FileKinds.h"
#include "platform/Codepage.h"
#include "platform/qt/FileListBox.h"
#include "platform/qt/QtText.h"
#include "platform/qt/SSCommand.h"
#include "platform/qt/SSPanel.h"
#include "program/Program.h"
#include "service/screens/FileSelectionScreen.h"
#include "service/screens/OrderListScreen.h"
#include "ui/Navigation.h"

namespace lumora {

// Each handler is connected with this form as the context object, so the connection ends when the
// form is destroyed. The buttons come in foreground and background pairs: Command3D17 and
// Command3D18 add with InsertMode::CopyAdd, and Command3D13 and Command3D14 with
// InsertMode::Insert.
void Form6::ConnectButtons() {
  auto on = [this](SSCommand* button, auto handler) {
    connect(button, &QPushButton::clicked, this, handler);
  };
  on(Command3D2, [this] { RemoveForegrounds(); });
  on(Command3D15, [this] { ReplaceForegrounds(); });
  on(Command3D17, [this] { InsertForegrounds(InsertMode::CopyAdd); });
  on(Command3D13, [this] { InsertForegrounds(InsertMode::Insert); });
  on(Command3D3, [this] { ClearForegrounds(); });
  on(Command3D8, [this] { RemoveBackgrounds(); });
  on(Command3D16, [this] { ReplaceBackgrounds(); });
  on(Command3D18, [this] { InsertBackgrounds(InsertMode::CopyAdd); });
  on(Command3D14, [this] { InsertBackgrounds(InsertMode::Insert); });
  on(Command3D9, [this] { ClearBackgrounds(); });
  on(Command3D10, [this] { NoBackground(); });
  on(Command3D7, [this] { ReorderList(); });
  on(Command3D1, [this] { OkClick(); });
  on(Command3D6, [this] { CancelSearch(program_); });
  connect(list1, &QListWidget::itemDoubleClicked, this, [this] { ForegroundListDoubleClick(); });
  connect(List2, &QListWidget::itemDoubleClicked, this, [this] { BackgroundListDoubleClick(); });
}

// The visible list and its companion list are read together into one FileSelectionList, whose
// names and paths are then indexed by the same entry number.
FileSelectionList Form6::Foregrounds() const { return ReadListPair(*list1, *List3); }
FileSelectionList Form6::Backgrounds() const { return ReadListPair(*List2, *List4); }

void Form6::ShowForegrounds(const FileSelectionList& list) { ShowListPair(list, *list1, *List3); }
void Form6::ShowBackgrounds(const FileSelectionList& list) { ShowListPair(list, *List2, *List4); }

// The helper works on a copy of the lists. When it returns false nothing is written back, so the
// lists on screen stay as they were.
void Form6::InsertForegrounds(InsertMode mode) {
  FileSelectionList list = Foregrounds();
  if (!InsertForegroundFiles(program_, mode, list, ReadFileBox(*File1))) return;
  ShowForegrounds(list);
  RefreshSelectionCounts();
}

void Form6::InsertBackgrounds(InsertMode mode) {
  FileSelectionList list = Backgrounds();
  if (!InsertBackgroundFiles(program_, mode, list, ReadFileBox(*File2))) return;
  ShowBackgrounds(list);
  // Only the background count changes here.
  Panel3D10->setCaption(SelectionCountText(List2->count()));
}

// The last argument is false here and true in ReplaceBackgrounds; it is all that tells the shared
// helper which side it works on.
void Form6::ReplaceForegrounds() {
  FileSelectionList list = Foregrounds();
  if (!ReplaceSelectedFiles(program_, list, ReadFileBox(*File1), false)) return;
  ShowForegrounds(list);
  RefreshSelectionCounts();
}

void Form6::ReplaceBackgrounds() {
  FileSelectionList list = Backgrounds();
  if (!ReplaceSelectedFiles(program_, list, ReadFileBox(*File2), true)) return;
  ShowBackgrounds(list);
  RefreshSelectionCounts();
}

// The counts are refreshed even when RemoveSelectedFiles reports no change.
void Form6::RemoveForegrounds() {
  FileSelectionList list = Foregrounds();
  if (RemoveSelectedFiles(program_, list)) ShowForegrounds(list);
  RefreshSelectionCounts();
}

void Form6::RemoveBackgrounds() {
  FileSelectionList list = Backgrounds();
  if (RemoveSelectedFiles(program_, list)) ShowBackgrounds(list);
  RefreshSelectionCounts();
}

void Form6::ClearForegrounds() {
  FileSelectionList list = Foregrounds();
  if (ClearSelectedFiles(program_, list)) ShowForegrounds(list);
  RefreshSelectionCounts();
}

void Form6::ClearBackgrounds() {
  FileSelectionList list = Backgrounds();
  if (ClearSelectedFiles(program_, list)) ShowBackgrounds(list);
  RefreshSelectionCounts();
}

// The result of SetNoBackground is not checked. The background lists are always rewritten, and
// only the background count on Panel3D10 is updated.
void Form6::NoBackground() {
  FileSelectionList list = Backgrounds();
  SetNoBackground(program_, list);
  ShowBackgrounds(list);
  Panel3D10->setCaption(SelectionCountText(List2->count()));
}

// The order screen opens only when ReorderAllowed accepts the foreground count. This screen hides
// after opening it.
void Form6::ReorderList() {
  if (!ReorderAllowed(program_, list1->count())) return;
  OrderList->Open();
  hide();
}

// The title uses the last selected entry, while the double clicks use the first. For example,
// title "Service" and path "C:\Songs\Hymn.TXT" give "Service   File:c:\songs\hymn.txt". With
// nothing selected, LastSelected is negative and the title is left unchanged.
void Form6::ShowFullPath(QListWidget* list, QListWidget* paths) {
  const FileSelectionList entries = ReadListPair(*list, *paths);
  const int last = entries.LastSelected();
  if (last < 0) return;
  setWindowTitle(
      ToQ(selection_.Title + "   File:" + LowerCase(entries.paths[static_cast<size_t>(last)])));
}

void Form6::ForegroundListDoubleClick() {
  const FileSelectionList list = Foregrounds();
  const int first = list.FirstSelected();
  if (first < 0) {
    program_.platform.dialogs.Message("Nothing is highlighted", "LUM", MsgIcon::Exclamation);
    return;
  }
  const std::string& path = list.paths[static_cast<size_t>(first)];
  // Picture paths go to the picture editor, with false marking the foreground side. Every other
  // path opens as a text file.
  if (EndsAsPicture(path)) {
    OpenPictureInEditor(program_, false, path, selection_);
    return;
  }
  OpenTextFile(path);
}

void Form6::BackgroundListDoubleClick() {
  const FileSelectionList list = Backgrounds();
  const int first = list.FirstSelected();
  // The NONE entry, compared without regard to case, counts as no selection, so it never reaches
  // the editor.
  if (first < 0 || EqualsNoCase(list.names[static_cast<size_t>(first)], kNoneEntry)) {
    program_.platform.dialogs.Message(
        "Nothing has been selected from the list. You must first select a file from the list.",
        "NO SELECTION MADE", MsgIcon::Information);
    return;
  }
  // The picture the entry stands for, wherever it was chosen from.
  OpenPictureInEditor(program_, true, list.paths[static_cast<size_t>(first)], selection_);
}

}  // namespace lumora
