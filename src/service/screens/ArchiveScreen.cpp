// The archive screen: its controls and layout, opening it from the main screen
// or the file selection screen, the buttons, the drag onto the list, and the
// way back.
#include "service/screens/ArchiveScreen.h"

#include <tuple>
#include <vector>

#include <QAction>
#include <QDropEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenuBar>
#include <QSignalBlocker>

#include "platform/qt/DirListBox.h"
#include "platform/qt/DriveListBox.h"
#include "platform/qt/FileListBox.h"
#include "platform/qt/QtText.h"
#include "platform/qt/SSCommand.h"
#include "platform/qt/SSPanel.h"
#include "program/Program.h"
#include "service/FileSelection.h"
#include "service/Service.h"
#include "service/screens/FileSelectionScreen.h"

namespace lumora {
namespace {

// The hint along the bottom of the screen, shown in Panel3D3.
constexpr const char* kHint =
    "To select multiple files, using the SHIFT/CTRL KEYS or UP/DOWN ARROW KEYS, hightlight any "
    "file(s) then click ADD TO LIST or you can use the MOUSE to highlight any file(s) then hold "
    "the left mouse button and drag it into the destination box";
// The tag a drag from the source file box carries; the list accepts a drag only when it carries
// this tag, so drags from anywhere else are ignored.
constexpr const char* kDragSource = "File1";

}  // namespace

// The controls are built before any signal is connected, because every connection below needs the
// widgets that BuildControls creates.
Form4::Form4(Program& program, QWidget* mainScreen, Form6* selectionScreen, QWidget* parent)
    : QMainWindow(parent),
      program_(program),
      mainScreen_(mainScreen),
      selectionScreen_(selectionScreen) {
  setObjectName("Form4");
  face_ = NewScreenFace(*this, "Form4Face", this);
  BuildControls();

  // Exit goes back to whichever screen opened this one, as Leave decides.
  Exit = menuBar()->addAction("&Exit");
  Exit->setObjectName("Exit");
  connect(Exit, &QAction::triggered, this, [this] { Leave(); });

  connect(Command3D3, &QPushButton::clicked, this, [this] { AddToList(); });
  connect(Command3D6, &QPushButton::clicked, this, [this] { ClearList(); });
  connect(Command3D2, &QPushButton::clicked, this, [this] { DeleteFiles(); });
  connect(Command3D4, &QPushButton::clicked, this, [this] { MoveFiles(); });
  connect(Command3D5, &QPushButton::clicked, this, [this] { CreateDirectory(); });
  Dialogs& dialogs = program_.platform.dialogs;
  // Both box sets are wired with opening_, which Browse raises while it sets them. Only the source
  // set has a file box, so the destination set gets nullptr.
  ConnectBrowserBoxes(this, dialogs, *Drive1, *Dir1, File1, opening_);
  ConnectBrowserBoxes(this, dialogs, *Drive2, *Dir2, nullptr, opening_);
  SetFaceColor(*face_, program_.ProgramColor);
}

Form4::~Form4() = default;

void Form4::BuildControls() {
  Drives& drives = program_.platform.drives;
  // NewBrowserBoxes returns the drive, directory and file boxes as one tuple, unpacked here into
  // the members.
  std::tie(Drive1, Dir1, File1) = NewBrowserBoxes(drives, face_, "Drive1", "Dir1", "File1");
  // The destination is a directory: it has no file list box.
  std::tie(Drive2, Dir2, std::ignore) = NewBrowserBoxes(drives, face_, "Drive2", "Dir2");

  // The list keeps one current row at a time and takes drops on its viewport. The event filters on
  // both viewports send every drag event through FilterDragEvent.
  list1 = NewSelectionListBox(face_, "list1");
  list1->setSelectionMode(QAbstractItemView::SingleSelection);
  list1->setAcceptDrops(true);
  list1->viewport()->setAcceptDrops(true);
  list1->viewport()->installEventFilter(this);
  File1->viewport()->installEventFilter(this);

  Panel3D1 = NewSelectionPanel(face_, "Panel3D1", "SOURCE");
  Panel3D2 = NewSelectionPanel(face_, "Panel3D2", "DESTINATION");
  Panel3D3 = NewSelectionPanel(face_, "Panel3D3", kHint);

  const ScreenButtons button{face_, this};
  Command3D3 = button("Command3D3", "ADD TO LIST");
  Command3D6 = button("Command3D6", "CLEAR LIST");
  Command3D2 = button("Command3D2", "DELETE FROM HARD DRIVE");
  Command3D4 = button("Command3D4", "MOVE (Source to Destination)");
  Command3D5 = button("Command3D5", "CREATE DIRECTORY");

  // Escape anywhere on the form leaves it.
  for (QWidget* control : std::vector<QWidget*>{Drive1, Dir1, File1, Drive2, Dir2, list1})
    control->installEventFilter(this);
}

// The layout is fractional, so it is redone on every resize.
void Form4::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  LayOut();
}

void Form4::LayOut() {
  // Left: the source's directories and files; middle: the list; right: the
  // destination's directories. The buttons stand under the side they act
  // on, the hint along the bottom.
  const double top = 0.09, boxes = 0.53, row1 = 0.66, row2 = 0.74, rowHeight = 0.065;
  // Each place is a rectangle in fractions of the face, plus a font size and a flag. The directory
  // boxes start 0.05 below top, under the 0.04-high drive box, and are 0.05 shorter, so they end
  // with the file box at 0.09 + 0.53 = 0.62. That leaves a gap above the first button row at 0.66;
  // the second row follows 0.08 lower.
  const std::vector<ControlPlacement> places = {
      {Panel3D1, {0.01, 0.015, 0.37, 0.06}, 11, true},
      {Drive1, {0.01, top, 0.18, 0.04}, 9, false},
      {Dir1, {0.01, top + 0.05, 0.18, boxes - 0.05}, 9, false},
      {File1, {0.20, top, 0.18, boxes}, 9, false},
      {list1, {0.39, top, 0.31, boxes}, 9, false},
      {Panel3D2, {0.71, 0.015, 0.28, 0.06}, 11, true},
      {Drive2, {0.71, top, 0.28, 0.04}, 9, false},
      {Dir2, {0.71, top + 0.05, 0.28, boxes - 0.05}, 9, false},
      {Command3D3, {0.01, row1, 0.37, rowHeight}, 10, true},
      {Command3D2, {0.01, row2, 0.37, rowHeight}, 10, true},
      {Command3D6, {0.39, row1, 0.31, rowHeight}, 10, true},
      {Command3D4, {0.39, row2, 0.31, rowHeight}, 10, true},
      {Command3D5, {0.71, row1, 0.28, rowHeight}, 10, true},
      {Panel3D3, {0.01, 0.84, 0.98, 0.12}, 10, true},
  };
  PlaceControls(places, *face_);
}

void Form4::Open() {
  Browse(ServiceDirectory(program_), kServicePattern);
  archive_.ReturnTo = ArchiveReturn::MainScreen;
  // A file dialogue opened next starts among the service files.
  program_.platform.drives.ChangeDirectory(Dir1->path());
  ShowScreen();
  if (mainScreen_) mainScreen_->hide();
}

// From the selection screen, the current directory is left as it is.
void Form4::Open(const std::string& directory, const std::string& pattern) {
  Browse(directory, pattern);
  archive_.ReturnTo = ArchiveReturn::SelectionScreen;
  ShowScreen();
  if (selectionScreen_) selectionScreen_->hide();
}

void Form4::Browse(const std::string& directory, const std::string& pattern) {
  opening_ = true;
  Drive1->setDrive(directory);
  Drive2->setDrive(directory);
  // A directory that cannot be opened falls back to DataRoot on each side separately. The file box
  // then follows the path Dir1 really holds.
  if (!Dir1->setPath(directory)) Dir1->setPath(program_.DataRoot);
  if (!Dir2->setPath(directory)) Dir2->setPath(program_.DataRoot);
  File1->setPattern(pattern);
  File1->setPath(Dir1->path());
  opening_ = false;
}

void Form4::ShowScreen() { BringUpScreen(*this, *face_, program_.ProgramColor, File1); }

void Form4::Leave() {
  const bool toSelection = archive_.ReturnTo == ArchiveReturn::SelectionScreen;
  // Without a selection screen to return to, ReturnFromScreen gets nullptr together with the main
  // screen.
  ReturnFromScreen(*this, *face_, toSelection ? selectionScreen_.data() : nullptr, mainScreen_);
}

// The list is rebuilt from the widget each time, with the shown text serving as both name and
// path. The selected flags are indexed by row, and the current row is -1 when there is none.
FileSelectionList Form4::List() const {
  FileSelectionList list;
  for (int i = 0; i < list1->count(); ++i) {
    const std::string path = FromQ(list1->item(i)->text());
    list.Add(path, path);
    list.selected[static_cast<size_t>(i)] = list1->item(i)->isSelected();
  }
  list.current = list1->currentRow();
  return list;
}

void Form4::ShowList(const FileSelectionList& list) {
  // Signals are blocked so the rebuild fires no selection handlers. The current row is set with
  // NoUpdate, so selection comes only from the list's own flags. A current index out of range
  // leaves no current row.
  const QSignalBlocker block(list1);
  list1->clear();
  for (const std::string& name : list.names) list1->addItem(ToQ(name));
  if (list.current >= 0 && list.current < list.Count())
    list1->setCurrentRow(list.current, QItemSelectionModel::NoUpdate);
  for (int i = 0; i < list.Count(); ++i) list1->item(i)->setSelected(list.IsSelected(i));
}

// Every button follows one pattern: read the list from the widget, call the service function, and
// redraw only when it reports a change.
void Form4::AddToList() {
  FileSelectionList list = List();
  if (!InsertForegroundFiles(program_, InsertMode::Insert, list, ReadFileBox(*File1),
                             InsertTarget::ArchiveScreen))
    return;
  ShowList(list);
}

void Form4::ClearList() {
  FileSelectionList list = List();
  if (ClearArchiveList(program_, list)) ShowList(list);
}

void Form4::DeleteFiles() {
  FileSelectionList list = List();
  // A delete removes files from the disk, so the source file box is reread too.
  if (!DeleteListedFiles(program_, list)) return;
  ShowList(list);
  RereadSource();
}

void Form4::MoveFiles() {
  FileSelectionList list = List();
  if (!MoveListedFiles(program_, list, Dir1->path(), Dir2->path())) return;
  ShowList(list);
  RereadSource();
}

void Form4::CreateDirectory() {
  const std::string source = Dir1->path();
  // CreateArchiveDirectory gives an empty string when no directory was made, and nothing moves
  // then.
  if (CreateArchiveDirectory(program_, archive_, source).empty()) return;
  // The destination moves to the source, where the new directory is listed;
  // the source shows it too.
  {
    // Drive2's signals are blocked so that changing the drive does not reset Dir2 on its own; Dir2
    // is set explicitly just after.
    const QSignalBlocker block(Drive2);
    Drive2->setDrive(source);
  }
  Dir2->setPath(source);
  Dir1->refresh();
}

void Form4::RereadSource() {
  Dir1->refresh();
  File1->setPath(Dir1->path());
}

bool Form4::FilterDragEvent(QObject* watched, QEvent* event) {
  // Events on the file box go to DragFromFileBox, which tracks the press in dragPress_. Events on
  // the list are taken only for tagged drags, including enter and move, and only a drop adds the
  // file box selection.
  if (watched == File1->viewport()) return DragFromFileBox(*File1, event, dragPress_, kDragSource);
  if (watched != list1->viewport() || !AcceptSourceDrag(event, kDragSource)) return false;
  if (event->type() == QEvent::Drop) {
    FileSelectionList list = List();
    if (DropOnArchiveList(list, ReadFileBox(*File1))) ShowList(list);
  }
  return true;
}

bool Form4::eventFilter(QObject* watched, QEvent* event) {
  // The filters are installed while BuildControls runs, before Command3D5 (the last control built)
  // exists. Until then, events pass straight through.
  if (!Command3D5) return QMainWindow::eventFilter(watched, event);  // still being built
  if (FilterDragEvent(watched, event)) return true;
  KeepMaximizedOnFaceMove(*this, *face_, watched, event);
  // Escape on any filtered control leaves the screen, and the key is consumed.
  if (event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    Leave();
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace lumora
