// The edit-a-file screen: its controls and layout, the previews, the targets
// for printing and editing, the menus, and the way back.
#include "files/screens/EditAFileScreen.h"
#include "ui/Navigation.h"

#include <tuple>
#include <vector>

#include <QAction>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>

#include "files/ExternalPrograms.h"
#include "files/FileSelectionList.h"
#include "foundation/ClassicPalette.h"
#include "foundation/FileKinds.h"
#include "platform/Codepage.h"
#include "platform/qt/ClassicControls.h"
#include "platform/qt/DirListBox.h"
#include "platform/qt/DriveListBox.h"
#include "platform/qt/FileListBox.h"
#include "platform/qt/QtText.h"
#include "platform/qt/SSCommand.h"
#include "platform/qt/SSPanel.h"
#include "program/Program.h"
#include "service/MainScreenDialogues.h"
#include "service/SetupSettings.h"

namespace lumora {
namespace {

// The tag that a drag from File1 carries; the print and edit targets take only drags with this
// tag.
constexpr const char* kDragSource = "File1";
// Palette indices for the view buttons' text: black for the active button, grey for the other.
constexpr int kBlack = 0;
constexpr int kGrey = 8;

}  // namespace

// Controls and menus are built before any connection, since the lambdas and ConnectBrowserBoxes
// need the widgets. SetPreview(false) leaves the preview off, and the labels then get
// kEditRestTexts in place of the view-off texts.
Form9::Form9(Program& program, Navigation& navigation, QWidget* mainScreen, QWidget* parent)
    : QMainWindow(parent), program_(program), navigation_(navigation), mainScreen_(mainScreen) {
  setObjectName("Form9");
  setWindowTitle("EDIT A FILE");
  face_ = NewScreenFace(*this, "Form9Face", this);
  BuildControls();
  BuildMenus();

  ConnectBrowserBoxes(this, program_.platform.dialogs, *Drive1, *Dir1, File1, opening_,
                      [this] { DirChanged(); });
  // A click or an arrow key makes a file current; it is previewed at once.
  connect(File1, &QListWidget::currentRowChanged, this, [this] {
    // While Open or ShowAgain set paths, opening_ keeps the row changes they cause from
    // previewing.
    if (!opening_) PreviewCurrentFile();
  });
  // A press previews even when the row does not change, as in a click on the file already current.
  connect(File1, &QListWidget::itemPressed, this, [this] { PreviewCurrentFile(); });
  connect(File1, &QListWidget::itemDoubleClicked, this, [this] { OpenCurrentFile(); });
  connect(Command3D1, &QPushButton::clicked, this, [this] { SetPreview(false); });
  connect(Command3D2, &QPushButton::clicked, this, [this] { SetPreview(true); });
  connect(Command3D14, &QPushButton::clicked, this, [this] { OpenCurrentFile(); });
  // Sets the cancel flag only while a search runs.
  connect(Command3D3, &QPushButton::clicked, this, [this] { CancelSearch(program_); });
  SetFaceColor(*face_, program_.ProgramColor);
  SetPreview(false);
  SetPreviewTexts(textPreview_, kEditRestTexts);
}

Form9::~Form9() = default;

void Form9::BuildControls() {
  std::tie(Drive1, Dir1, File1) =
      NewBrowserBoxes(program_.platform.drives, face_, "Drive1", "Dir1", "File1");
  // One file at a time: CurrentPath, the targets and the menus act on the single current file.
  File1->setSelectionMode(QAbstractItemView::SingleSelection);
  File1->setPattern(kSlideTextPattern);
  // Mouse events of the list's viewport reach FilterDragEvent, which starts the drags.
  File1->viewport()->installEventFilter(this);

  Panel3D2 = NewSelectionPanel(face_, "Panel3D2", "DIRECTORY");
  Panel3D4 = NewSelectionPanel(face_, "Panel3D4", "FILES");
  Panel3D5 = NewSelectionPanel(face_, "Panel3D5");
  Panel3D1 =
      NewSelectionPanel(face_, "Panel3D1", "TO PRINT A FILE, SELECT A FILE AND DRAG IT IN HERE");
  Panel3D3 =
      NewSelectionPanel(face_, "Panel3D3", "TO EDIT A FILE, SELECT A FILE AND DRAG IT IN HERE");
  // The targets: white boxes that take a file dragged from File1.
  for (SSPanel** target : {&Picture1, &Picture2}) {
    *target = NewSelectionPanel(face_, target == &Picture1 ? "Picture1" : "Picture2");
    (*target)->setBackColor(ClassicColor(PaletteColor(15)));
    (*target)->setAcceptDrops(true);
    (*target)->installEventFilter(this);
  }
  Panel3D1->setWordWrap(true);
  Panel3D3->setWordWrap(true);

  textPreview_ = NewTextPreview(face_, 2, Label2, Label3, Label4, Label5, Label6);
  Image1 = NewPicturePreview(face_, "Image1");
  // Lets eventFilter open the file on a double-click on the picture preview.
  Image1->installEventFilter(this);

  const ScreenButtons button{face_, this};
  Command3D1 = button("Command3D1", "VIEW OFF");
  Command3D2 = button("Command3D2", "VIEW ON");
  Command3D14 = button("Command3D14", "EDIT GRAPHICS");
  Command3D3 = button("Command3D3", "CANCEL SEARCH");
  // Checkable, so that ShowViewButtons can keep one of the two pressed.
  Command3D1->setCheckable(true);
  Command3D2->setCheckable(true);
  // Both start hidden; SetPreview and PreviewCurrentFile show EDIT GRAPHICS when it applies.
  Command3D14->hide();
  Command3D3->hide();

  // Escape in any of these leaves the screen.
  for (QWidget* control : std::vector<QWidget*>{File1, Dir1, Drive1})
    control->installEventFilter(this);
}

void Form9::BuildMenus() {
  // Each item is created, given its object name and connected to its handler, which is taken by
  // value.
  auto item = [this](QMenu* menu, QAction*& action, const char* name, const char* caption,
                     auto handler) {
    action = menu->addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, handler);
  };
  Program& p = program_;
  QMenu* file = menuBar()->addMenu("&File");
  // Print and Edit only show hints; printing and editing are done by dragging a file onto Picture1
  // and Picture2.
  item(file, PrintFile, "PrintFile", "&Print", [&p] { ShowEditPrintHint(p.platform.dialogs); });
  item(file, Edit, "Edit", "&Edit", [&p] { ShowEditEditHint(p.platform.dialogs); });
  item(file, Delete, "Delete", "&Delete", [this] { DeleteCurrentFile(); });
  item(file, Rename, "Rename", "&Rename", [this] { RenameCurrentFile(); });
  // The screen itself is the SearchView that the search reports to.
  item(file, Search, "Search", "&Search", [this] { SearchFiles(program_, *this); });
  item(file, Refresh, "Refresh", "Sho&w New Files", [this] { RefreshFiles(); });
  item(file, ExitForm9, "ExitForm9", "E&xit", [this] { Leave(); });
  QMenu* create = menuBar()->addMenu("&Create");
  item(create, CreateNotepad, "CreateNotepad", "&Text Files", [this] { CreateText(); });
  item(create, ForegroundBmp, "ForegroundBmp", "&Foreground Bmp Files",
       [&p] { RunForegroundEditor(p, ""); });
  item(create, BackgroundBmp, "BackgroundBmp", "&Background Bmp Files",
       [&p] { CreatePicture(p, GraphicsEditor::Background, p.BackgroundDir); });
  QMenu* view = menuBar()->addMenu("&View");
  item(view, ViewTextFiles, "ViewTextFiles", "&Text Files",
       [this] { SetPattern(kTextAndWebPattern); });
  item(view, ViewBmpfiles, "ViewBmpfiles", "&Bmp Files", [this] { SetPattern(kPicturePattern); });
  item(view, ViewBothBMPTxt, "ViewBothBMPTxt", "B&mp And Text Files",
       [this] { SetPattern(kAllKindsPattern); });
  Help = menuBar()->addAction("&Help");
  Help->setObjectName("Help");
  connect(Help, &QAction::triggered, this, [&p] { ShowEditAFileHelp(p.platform.dialogs); });
}

void Form9::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  LayOut();
}

void Form9::LayOut() {
  // Left: directories and files; middle: the print and edit targets with
  // the view buttons; right: the preview.
  const double top = 0.09, boxes = 0.72;
  // Dir1 starts 0.05 below Drive1 and is 0.05 shorter, so Dir1 and File1 both end at 0.09 + 0.72 =
  // 0.81. Panel3D5 sits 0.01 below them, at 0.82.
  std::vector<ControlPlacement> places = {
      {Panel3D2, {0.01, 0.015, 0.19, 0.06}, 11, true},
      {Drive1, {0.01, top, 0.19, 0.04}, 9, false},
      {Dir1, {0.01, top + 0.05, 0.19, boxes - 0.05}, 9, false},
      {Panel3D4, {0.21, 0.015, 0.19, 0.06}, 11, true},
      {File1, {0.21, top, 0.19, boxes}, 9, false},
      {Panel3D5, {0.21, top + boxes + 0.01, 0.19, 0.05}, 9, true},
      {Panel3D1, {0.42, 0.015, 0.25, 0.08}, 9, true},
      {Picture1, {0.42, 0.10, 0.25, 0.22}, 0, false},
      {Panel3D3, {0.42, 0.34, 0.25, 0.08}, 9, true},
      {Picture2, {0.42, 0.43, 0.25, 0.22}, 0, false},
      {Command3D2, {0.42, 0.68, 0.12, 0.06}, 10, true},
      {Command3D1, {0.55, 0.68, 0.12, 0.06}, 10, true},
      {Command3D14, {0.42, 0.76, 0.25, 0.06}, 10, true},
      {Command3D3, {0.42, 0.84, 0.25, 0.06}, 10, true},
      {Image1, {0.69, 0.10, 0.30, 0.55}, 0, false},
  };
  // The five labels are stacked 0.11 apart from 0.10 and fill 5 × 0.11 = 0.55, the same area as
  // Image1, which is shown in their place for pictures.
  for (size_t i = 0; i < textPreview_.size(); ++i)
    places.push_back(
        {textPreview_[i], {0.69, 0.10 + 0.11 * static_cast<double>(i), 0.30, 0.11}, 10, true});
  PlaceControls(places, *face_);
}

void Form9::Open(int category) {
  // opening_ stays set until the boxes point at the new directory, so their changes neither
  // preview nor empty the preview.
  opening_ = true;
  currentDirectory_ = OpenEditAFile(program_, state_, category);
  SetPreviewTexts(textPreview_, kEditRestTexts);
  const std::string pattern = OpeningPattern(program_, state_, category);
  // An empty pattern keeps the list's current one.
  if (!pattern.empty()) File1->setPattern(pattern);
  Drive1->setDrive(currentDirectory_);
  Dir1->setPath(DataDriveRoot(program_.DataRoot));
  Dir1->setPath(currentDirectory_);
  File1->setPath(Dir1->path());
  opening_ = false;
  setWindowTitle(ToQ(program_.category(category).title));
  WriteTotal();
  ShowScreen();
  // The main screen is hidden only after this one is up.
  if (mainScreen_) mainScreen_->hide();
}

void Form9::ShowAgain() {
  // The lists are reread (the editor may have saved a new file); the file
  // that was current stays current when it is still there.
  const QString current = ToQ(File1->fileName());
  opening_ = true;
  Dir1->refresh();
  File1->refresh();
  const QList<QListWidgetItem*> found = File1->findItems(current, Qt::MatchFixedString);
  if (!current.isEmpty() && !found.isEmpty()) File1->setCurrentItem(found.front());
  opening_ = false;
  WriteTotal();
  ShowScreen();
}

void Form9::ShowScreen() { BringUpScreen(*this, *face_, program_.ProgramColor, File1); }

void Form9::Leave() {
  // The main screen is shown before this one leaves, so one of the two is always up.
  if (mainScreen_) ShowScreenMaximized(*mainScreen_);
  LeaveScreen(*this, *face_);
}

std::string Form9::CurrentPath() const {
  const std::string name = File1->fileName();
  // Empty when no file is current.
  return name.empty() ? std::string() : JoinPath(File1->path(), name);
}

void Form9::ShowViewButtons(bool on) {
  // The active button stays pressed in black, the other raised in grey.
  Command3D2->setChecked(on);
  Command3D1->setChecked(!on);
  Command3D2->setForeColor(ClassicColor(PaletteColor(on ? kBlack : kGrey)));
  Command3D1->setForeColor(ClassicColor(PaletteColor(on ? kGrey : kBlack)));
}

void Form9::SetPreview(bool on) {
  // PreviewFor reads PreviewOn from state_, so the flag is stored before the preview is redrawn.
  state_.PreviewOn = on;
  ShowViewButtons(on);
  if (on) {
    Command3D14->show();
    // true tells PreviewFor that the call comes from VIEW ON, not from a click in the list.
    PreviewCurrentFile(true);
    return;
  }
  Command3D14->hide();
  // Off: the labels show the view-off texts, and the picture is emptied.
  SetPreviewTexts(textPreview_, kViewOffRestTexts);
  ClearPicturePreview(*Image1);
  SetPreviewVisible(textPreview_, true);
}

void Form9::PreviewCurrentFile(bool fromViewOn) {
  const std::string name = File1->fileName();
  // PreviewFor chooses from the name and state_; None leaves the preview as it is.
  switch (PreviewFor(program_, state_, name, fromViewOn)) {
    case EditPreview::None:
      return;
    case EditPreview::Text:
      ClearPicturePreview(*Image1);
      Command3D14->hide();
      SetPreviewVisible(textPreview_, true);
      SetPreviewTexts(textPreview_, ShowFirstLines(program_.platform.drives, CurrentPath()));
      return;
    case EditPreview::Picture: {
      Command3D14->show();
      SetPreviewVisible(textPreview_, false);
      std::string error;
      const std::string path = CurrentPath();
      // A load error is reported only when one was given: the lower-cased path is the message and
      // the upper-cased error is the title.
      if (!LoadPicturePreview(program_, *Image1, path, error) && !error.empty())
        program_.platform.dialogs.Message(LowerCase(path), UpperCase(error), MsgIcon::Exclamation);
      // The hidden labels are blanked so that no old text shows when they come back.
      SetPreviewTexts(textPreview_, {" ", " ", " ", " ", " "});
      return;
    }
  }
}

void Form9::OpenCurrentFile(bool hideForText) {
  const std::string name = File1->fileName();
  // Only an Editor answer leads on to the slide editor; every other answer ends here.
  if (OpenFromEditScreen(program_, File1->path(), name) != EditOpen::Editor) return;
  navigation_.EditFromEditAFile(CurrentPath(), Dir1->path());
  // A drop on the edit target passes hideForText, which hides this screen once the editor has the
  // file.
  if (hideForText) hide();
}

void Form9::PrintCurrentFile() { PrintWithProgram(program_, File1->fileName(), CurrentPath()); }

void Form9::DeleteCurrentFile() {
  // The list is reread only after a delete; the total is rewritten in every case.
  if (DeleteEditFile(program_, File1->path(), File1->fileName())) File1->refresh();
  WriteTotal();
}

void Form9::RenameCurrentFile() {
  switch (RenameEditFile(program_, File1->path(), File1->fileName())) {
    case RenameResult::Renamed:
      File1->refresh();
      WriteTotal();
      return;
    case RenameResult::Failed:
      // A failed rename sends the directory box back to the screen's directory; other results
      // change nothing here.
      ReturnToCurrentDirectory();
      return;
    default:
      return;
  }
}

void Form9::SetPattern(const char* pattern) {
  File1->setPattern(pattern);
  // Changing the pattern also sends the directory box back to the screen's directory before the
  // total is rewritten.
  ReturnToCurrentDirectory();
  WriteTotal();
}

void Form9::RefreshFiles() {
  File1->refresh();
  WriteTotal();
}

void Form9::ReturnToCurrentDirectory() {
  Dir1->setPath(DataDriveRoot(program_.DataRoot));
  // The data drive's root is set first; with no directory kept, the box stays at that root.
  if (!currentDirectory_.empty()) Dir1->setPath(currentDirectory_);
}

void Form9::DirChanged() {
  WriteTotal();
  // Only a current text file, outside Open or ShowAgain, clears the picture and hides EDIT
  // GRAPHICS and the preview labels.
  if (opening_ || !EndsAsText(File1->fileName())) return;
  ClearPicturePreview(*Image1);
  Command3D14->hide();
  SetPreviewVisible(textPreview_, false);
}

void Form9::WriteTotal() { Panel3D5->setCaption(FileCountText(File1->count())); }

void Form9::CreateText() {
  // A Cancel on the hint creates nothing. Otherwise the editor opens with an empty path and Dir1's
  // directory.
  if (!EditCreateTextHint(program_)) return;
  navigation_.EditFromEditAFile("", Dir1->path());
}

bool Form9::FilterDragEvent(QObject* watched, QEvent* event) {
  // Events on File1's viewport go to the drag start, and its answer says whether they were taken.
  if (watched == File1->viewport()) return DragFromFileBox(*File1, event, dragPress_, kDragSource);
  if (watched != Picture1 && watched != Picture2) return false;
  // A drag without kDragSource is not taken, so the targets ignore drags from anywhere else.
  if (!AcceptSourceDrag(event, kDragSource)) return false;
  // Any other drag event that passed AcceptSourceDrag is taken; only the drop acts.
  if (event->type() != QEvent::Drop) return true;
  // A drop on Picture1 prints; one on Picture2 opens the file for editing and hides this screen.
  if (watched == Picture1)
    PrintCurrentFile();
  else
    OpenCurrentFile(true);
  return true;
}

bool Form9::eventFilter(QObject* watched, QEvent* event) {
  // Filters on File1's viewport, the targets and Image1 are installed before Command3D3 is
  // assigned, so an unset Command3D3 marks a screen still being built.
  if (!Command3D3) return QMainWindow::eventFilter(watched, event);  // still being built
  if (FilterDragEvent(watched, event)) return true;
  KeepMaximizedOnFaceMove(*this, *face_, watched, event);
  const QEvent::Type type = event->type();
  // A double-click on the picture preview opens the file, the same as a double-click in the list.
  if (watched == Image1 && type == QEvent::MouseButtonDblClick) {
    OpenCurrentFile();
    return true;
  }
  // Escape leaves the screen from any watched control, the targets and Image1 included.
  if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    Leave();
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace lumora
