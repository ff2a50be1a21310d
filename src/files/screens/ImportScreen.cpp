// The import screen: its source browser and fourteen target boxes, the
// copies by drag and drop and by the box headings, opening files for
// editing, and the way back.
#include "files/screens/ImportScreen.h"

#include <vector>

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>

#include "files/ExternalPrograms.h"
#include "files/FileSelectionList.h"
#include "platform/qt/DirListBox.h"
#include "platform/qt/DriveListBox.h"
#include "platform/qt/FileListBox.h"
#include "platform/qt/QtText.h"
#include "platform/qt/SSPanel.h"
#include "program/Program.h"
#include "ui/Navigation.h"

namespace lumora {
namespace {

// The tag that drags from File1 carry; a box takes a drag only when AcceptSourceDrag matches it to
// this tag, so other drags fall through to QMainWindow.
constexpr const char* kDragSource = "ImportFile1";

// Where each box stands: its row (0 top, 1 middle, 2 bottom) and column.
struct BoxPlace {
  int row;
  int column;
};
// Boxes 8 to 12 fill the top row and boxes 1 to 5 the bottom row, both in columns 0 to 4; the
// middle row holds 6, 7 and 13 in columns 0 to 2, and any other number lands in column 3. For
// example, box 10 is row 0, column 2, and box 3 is row 2, column 2.
BoxPlace PlaceOf(int box) {
  if (box >= 8 && box <= 12) return {0, box - 8};
  if (box >= 1 && box <= 5) return {2, box - 1};
  switch (box) {
    case 6:
      return {1, 0};
    case 7:
      return {1, 1};
    case 13:
      return {1, 2};
    default:
      return {1, 3};  // the backgrounds
  }
}

// Numbered("Panel3D", 4) gives "Panel3D4". Box k's controls are named k+1 because the number 1
// belongs to the source column.
std::string Numbered(const char* stem, int number) { return stem + std::to_string(number); }

}  // namespace

Form12::Form12(Program& program, Navigation& navigation, QWidget* parent)
    : QMainWindow(parent), program_(program), navigation_(navigation) {
  setObjectName("Form12");
  setWindowTitle("IMPORT");
  face_ = NewScreenFace(*this, "Form12Face", this);
  BuildControls();
  BuildMenus();
  SetFaceColor(*face_, program_.ProgramColor);

  ConnectBrowserBoxes(this, program_.platform.dialogs, *Drive1, *Dir1, File1, opening_);
  // A double-click with no file name in File1 does nothing; otherwise the joined path is handled
  // the same way as a double-click in a box.
  connect(File1, &QListWidget::itemDoubleClicked, this, [this] {
    const std::string name = File1->fileName();
    if (!name.empty()) OpenForEditing(JoinPath(File1->path(), name));
  });
}

Form12::~Form12() = default;

void Form12::BuildControls() {
  std::tie(Drive1, Dir1, File1) =
      NewBrowserBoxes(program_.platform.drives, face_, "Drive1", "Dir1", "File1");
  File1->setSelectionMode(QAbstractItemView::SingleSelection);
  File1->setPattern(kImportPattern);
  // Filtering File1's viewport is what lets FilterDragEvent start drags from File1, with
  // dragPress_ holding the press.
  File1->viewport()->installEventFilter(this);
  Panel3D1 = NewSelectionPanel(face_, "Panel3D1", "IMPORT");
  auto label = [this](const char* name, const char* text) {
    auto* made = new QLabel(text, face_);
    made->setObjectName(name);
    made->setStyleSheet("color: white;");
    return made;
  };
  Label1 = label("Label1", "Drive");
  Label2 = label("Label2", "Directory");
  Label3 = label("Label3", "Filenames");
  // These filters let Escape pressed in the source boxes reach eventFilter and leave the screen.
  for (QWidget* control : std::vector<QWidget*>{Drive1, Dir1, File1})
    control->installEventFilter(this);
  // eventFilter treats an unset list in the last box as "still building". Events filtered before
  // this loop ends therefore go straight to QMainWindow.
  for (int box = 1; box <= kImportBoxCount; ++box) BuildBox(box);
}

void Form12::BuildBox(int number) {
  // at() throws for a number outside 0 to kImportBoxCount.
  ImportBox& box = boxes.at(static_cast<size_t>(number));
  box.heading = NewSelectionPanel(face_, Numbered("Panel3D", number + 1).c_str(),
                                  ImportBoxHeading(program_, number));
  // A click on the heading copies File1's file into the box, as a drop does.
  box.heading->setCursor(Qt::PointingHandCursor);
  box.heading->installEventFilter(this);
  box.dir = new DirListBox(program_.platform.drives, face_);
  box.dir->setObjectName(ToQ(Numbered("Dir", number + 1)));
  box.file = new FileListBox(program_.platform.drives, face_);
  box.file->setObjectName(ToQ(Numbered("File", number + 1)));
  box.file->setSelectionMode(QAbstractItemView::SingleSelection);
  box.file->setPattern(ImportBoxPattern(number));
  // The background box keeps the list name "list1" instead of following the number+1 naming.
  box.list = NewSelectionListBox(
      face_, number == kBackgroundBox ? "list1" : Numbered("List", number + 1).c_str());
  box.list->setSelectionMode(QAbstractItemView::SingleSelection);
  // Drops arrive on the viewports, so those feed FilterDragEvent. The views themselves are
  // filtered so Escape works in them.
  for (QAbstractItemView* view : std::vector<QAbstractItemView*>{box.file, box.list}) {
    view->viewport()->setAcceptDrops(true);
    view->viewport()->installEventFilter(this);
    view->installEventFilter(this);
  }
  box.dir->installEventFilter(this);

  DirListBox* dir = box.dir;
  FileListBox* file = box.file;
  // This keeps each box's file list box on whatever directory its directory box moves to.
  connect(dir, &DirListBox::pathChanged, this, [dir, file] { file->setPath(dir->path()); });
  for (QListWidget* view : std::vector<QListWidget*>{box.file, box.list})
    connect(view, &QListWidget::itemDoubleClicked, this, [this, number](QListWidgetItem* item) {
      DoubleClickInBox(number, FromQ(item->text()));
    });
  // The list starts from what state_ already holds for this box.
  ShowList(number);
}

void Form12::BuildMenus() {
  Exit = menuBar()->addAction("E&xit");
  Exit->setObjectName("Exit");
  connect(Exit, &QAction::triggered, this, [this] { Leave(); });
  Help = menuBar()->addAction("&Help");
  Help->setObjectName("Help");
  connect(Help, &QAction::triggered, this, [this] { ShowImportHelp(program_.platform.dialogs); });
}

void Form12::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  LayOut();
}

void Form12::LayOut() {
  // The source column takes the left 15.5% of the width; the boxes stand
  // in three rows of five columns beside it.
  std::vector<ControlPlacement> places = {
      {Panel3D1, {0.005, 0.01, 0.15, 0.05}, 12, true},
      {Label1, {0.005, 0.07, 0.15, 0.035}, 10, true},
      {Drive1, {0.005, 0.105, 0.15, 0.04}, 9, false},
      {Label2, {0.005, 0.155, 0.15, 0.035}, 10, true},
      {Dir1, {0.005, 0.19, 0.15, 0.33}, 9, false},
      {Label3, {0.005, 0.53, 0.15, 0.035}, 10, true},
      {File1, {0.005, 0.565, 0.15, 0.42}, 9, false},
  };
  // Each row's controls reach top + 0.295, which stays clear of the next row. For box 3 (row 2,
  // column 2), x = 0.165 + 0.166 × 2 = 0.497, and its list ends at 0.625 + 0.225 + 0.07 = 0.92.
  const double rowTops[] = {0.01, 0.318, 0.625};
  const double left = 0.165, columnWidth = 0.166, width = 0.16;
  for (int number = 1; number <= kImportBoxCount; ++number) {
    const ImportBox& box = boxes.at(static_cast<size_t>(number));
    const BoxPlace place = PlaceOf(number);
    const double x = left + columnWidth * place.column, top = rowTops[place.row];
    places.push_back({box.heading, {x, top, width, 0.04}, 8, true});
    places.push_back({box.dir, {x, top + 0.045, width, 0.085}, 8, false});
    places.push_back({box.file, {x, top + 0.135, width, 0.085}, 8, false});
    places.push_back({box.list, {x, top + 0.225, width, 0.07}, 8, false});
  }
  PlaceControls(places, *face_);
}

void Form12::Open(ImportReturn from) {
  program_.platform.dialogs.SetBusyPointer(true);
  state_.returnTo = from;
  // opening_ stays true while every box is set below and is cleared before the screen is shown.
  opening_ = true;
  const std::string driveRoot = DataDriveRoot(program_.DataRoot);
  // Only the first two characters of the drive root, such as "c:", select the drive.
  Drive1->setDrive(driveRoot.substr(0, 2));
  // The source browser starts on box 1's directory.
  Dir1->setPath(ImportBoxDirectory(program_, 1));
  File1->setPath(Dir1->path());
  for (int number = 1; number <= kImportBoxCount; ++number) {
    ImportBox& box = boxes.at(static_cast<size_t>(number));
    box.dir->setPath(driveRoot);
    box.dir->setPath(ImportBoxDirectory(program_, number));
    box.file->setPattern(ImportBoxPattern(number));
    box.file->setPath(box.dir->path());
    // Headings are reread on each Open, so titles changed since construction are shown.
    box.heading->setCaption(ImportBoxHeading(program_, number));
    ShowList(number);
  }
  opening_ = false;
  program_.platform.dialogs.SetBusyPointer(false);
  BringUpScreen(*this, *face_, program_.ProgramColor, File1);
}

// Unlike Open, this keeps every directory the operator chose and only rereads the listings.
void Form12::ShowAgain() {
  Dir1->refresh();
  File1->refresh();
  for (int number = 1; number <= kImportBoxCount; ++number)
    boxes.at(static_cast<size_t>(number)).file->refresh();
  BringUpScreen(*this, *face_, program_.ProgramColor, File1);
}

void Form12::Leave() {
  navigation_.BackFromImport(state_.returnTo);
  LeaveScreen(*this, *face_);
}

// The list is cleared and rebuilt from state_, so repeated calls never duplicate entries.
void Form12::ShowList(int number) {
  QListWidget* list = boxes.at(static_cast<size_t>(number)).list;
  list->clear();
  for (const std::string& name : state_.list(number)) list->addItem(ToQ(name));
}

// When ImportFile fails, nothing is refreshed and false is returned; on success, File1's selected
// file goes into the directory box.dir currently shows.
bool Form12::ImportInto(int number) {
  const ImportBox& box = boxes.at(static_cast<size_t>(number));
  if (!ImportFile(program_, state_, number, File1->path(), File1->fileName(), box.dir->path()))
    return false;
  // Several boxes may show the directory that took the file.
  for (int other = 1; other <= kImportBoxCount; ++other)
    boxes.at(static_cast<size_t>(other)).file->refresh();
  ShowList(number);
  return true;
}

void Form12::OpenForEditing(const std::string& path) {
  // Only the Editor answer switches screens; any other answer leaves the import screen as it is.
  if (OpenImportedFile(program_, path) == ImportOpen::Editor) navigation_.EditFromImport(path);
}

void Form12::DoubleClickInBox(int number, const std::string& name) {
  OpenForEditing(ImportedFilePath(program_, number, name));
}

// Boxes are scanned in order and the first match wins. Source controls and the menu give 0.
int Form12::BoxOf(QObject* control) const {
  for (int number = 1; number <= kImportBoxCount; ++number) {
    const ImportBox& box = boxes.at(static_cast<size_t>(number));
    if (control == box.heading || control == box.dir || control == box.file ||
        control == box.list || control == box.file->viewport() || control == box.list->viewport())
      return number;
  }
  return 0;
}

bool Form12::FilterDragEvent(QObject* watched, QEvent* event) {
  // Every event on File1's viewport is handed to the drag starter, whether or not it starts a
  // drag.
  if (watched == File1->viewport()) return DragFromFileBox(*File1, event, dragPress_, kDragSource);
  const int number = BoxOf(watched);
  if (number == 0) return false;
  const ImportBox& box = boxes.at(static_cast<size_t>(number));
  // Headings and directory boxes belong to a box but take no drops, so their events go on to the
  // rest of eventFilter.
  if (watched != box.file->viewport() && watched != box.list->viewport()) return false;
  if (!AcceptSourceDrag(event, kDragSource)) return false;
  // Accepted drag events are consumed; only the drop itself copies the file.
  if (event->type() == QEvent::Drop) ImportInto(number);
  return true;
}

bool Form12::eventFilter(QObject* watched, QEvent* event) {
  // boxes.back() is the last box, the one built last.
  if (!boxes.back().list) return QMainWindow::eventFilter(watched, event);  // still being built
  if (FilterDragEvent(watched, event)) return true;
  KeepMaximizedOnFaceMove(*this, *face_, watched, event);
  const QEvent::Type type = event->type();
  if (type == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    const int number = BoxOf(watched);
    // Only a left-button release on a heading copies; releases on a box's other controls pass
    // through.
    if (number != 0 && watched == boxes.at(static_cast<size_t>(number)).heading) {
      ImportInto(number);
      return true;
    }
  }
  // Escape leaves from any control this screen filters.
  if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    Leave();
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace lumora
