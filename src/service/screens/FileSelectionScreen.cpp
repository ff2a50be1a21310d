// The file selection screen: its controls and layout, opening it for a
// Category, and the ways back to the main screen.
#include "service/screens/FileSelectionScreen.h"
#include "ui/Navigation.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>
#include <vector>

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QWebEngineView>

#include "files/screens/FileSelectionWidgets.h"
#include "foundation/FileKinds.h"
#include "platform/qt/ClassicControls.h"
#include "platform/qt/DirListBox.h"
#include "platform/qt/DriveListBox.h"
#include "platform/qt/FileListBox.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWebView.h"
#include "platform/qt/SSCommand.h"
#include "platform/qt/SSPanel.h"
#include "program/Program.h"
#include "service/SetupSettings.h"
#include "service/screens/OrderListScreen.h"

namespace lumora {

// Builds the face before the web view, because the default QtWebView is created on `face_`. Builds
// the controls and buttons before the menus, connections and order list, all of which refer to
// them. Registers this screen as the selection seam last, once everything it serves exists.
Form6::Form6(Program& program, Navigation& navigation, QWidget* mainScreen,
             std::unique_ptr<WebView> webView, QWidget* parent)
    : QMainWindow(parent), program_(program), navigation_(navigation), mainScreen_(mainScreen) {
  setObjectName("Form6");
  face_ = NewScreenFace(*this, "Form6Face", this);

  // A web view passed in by the caller is used as given; otherwise the screen makes a QtWebView on
  // the face with the program's drives. Either way it starts hidden, and only File1Space on a web
  // page file shows it.
  webView_ =
      webView ? std::move(webView) : std::make_unique<QtWebView>(face_, program_.platform.drives);
  WebBrowser1 = webView_.get();
  WebBrowser1->SetVisible(false);

  // The event filters are installed in BuildControls before BuildButtons creates Command3D14.
  // eventFilter passes every event to the base class until that button exists, so events sent
  // during construction never reach controls that are still null.
  BuildControls();
  BuildButtons();
  BuildMenus();
  ConnectButtons();
  ConnectBrowsers();
  orderList_ = std::make_unique<Form13>(program_, *this);
  OrderList = orderList_.get();
  ApplyProgramColor();
  // The destructor releases this same registration.
  program_.screens.selection = this;
}

// The cast hands Release the SelectionView base of this object, which is the view the selection
// seam serves.
Form6::~Form6() { program_.screens.Release(static_cast<SelectionView*>(this)); }

// Both browsers are reread, but only the foreground count from File1 is returned.
int Form6::RereadFiles() {
  File1->refresh();
  File2->refresh();
  return File1->count();
}

void Form6::ShowFileCount(const std::string& text) { Panel3D11->setCaption(text); }

// File1 lists slide text files and File2 lists pictures, until ApplyViewModePattern or the View
// menu changes File1's pattern. List3 and List4 hold the full paths behind list1 and List2 and
// stay hidden.
void Form6::BuildControls() {
  Drives& drives = program_.platform.drives;
  std::tie(Drive1, Dir1, File1) = NewBrowserBoxes(drives, face_, "Drive1", "Dir1", "File1");
  File1->setPattern(kSlideTextPattern);
  std::tie(Drive2, Dir2, File2) = NewBrowserBoxes(drives, face_, "Drive2", "Dir2", "File2");
  File2->setPattern(kPicturePattern);

  list1 = NewSelectionListBox(face_, "list1");
  List2 = NewSelectionListBox(face_, "List2");
  List3 = NewSelectionListBox(face_, "List3");
  List4 = NewSelectionListBox(face_, "List4");
  List3->hide();
  List4->hide();

  Panel3D5 = NewSelectionPanel(face_, "Panel3D5", "FOREGROUND FILES");
  Panel3D7 = NewSelectionPanel(face_, "Panel3D7", "BACKGROUND FILES");
  Panel3D2 = NewSelectionPanel(face_, "Panel3D2", "DIRECTORY");
  Panel3D4 = NewSelectionPanel(face_, "Panel3D4", "DIRECTORY");
  Panel3D3 = NewSelectionPanel(face_, "Panel3D3", "SELECTED FOREGROUNDS");
  Panel3D1 = NewSelectionPanel(face_, "Panel3D1", "SELECTED BACKGROUNDS");
  Panel3D6 = NewSelectionPanel(face_, "Panel3D6", "FOR NO BACKGROUND, SELECT NONE");
  Panel3D8 =
      NewSelectionPanel(face_, "Panel3D8", "TO CHANGE DIRECTORIES DOUBLE CLICK ON ANY DIRECTORY");
  Panel3D9 = NewSelectionPanel(face_, "Panel3D9");
  Panel3D10 = NewSelectionPanel(face_, "Panel3D10");
  Panel3D11 = NewSelectionPanel(face_, "Panel3D11");
  Panel3D12 = NewSelectionPanel(face_, "Panel3D12");
  SSPanel1 = NewSelectionPanel(face_, "SSPanel1",
                               "To view these background graphic files, Use the spacebar key");

  textPreview_ = NewTextPreview(face_, 2, Label2, Label3, Label4, Label5, Label6);
  Image2 = NewPicturePreview(face_, "Image2");
  Image1 = NewPicturePreview(face_, "Image1");
  SetPreviewTexts(textPreview_, kSelectionRestTexts);

  // Key presses arrive at the box itself and mouse events at its viewport, so both get the filter.
  // Mouse tracking makes MouseMove arrive without a pressed button, which is what triggers
  // RefreshAfterEditor.
  for (QWidget* box : {static_cast<QWidget*>(File1), static_cast<QWidget*>(File2)}) {
    box->installEventFilter(this);
    static_cast<QAbstractScrollArea*>(box)->viewport()->installEventFilter(this);
    static_cast<QAbstractScrollArea*>(box)->viewport()->setMouseTracking(true);
  }
  // Drops must be accepted on both the list and its viewport, because the viewport is the widget
  // that receives drag events.
  for (QListWidget* list : {list1, List2}) {
    list->installEventFilter(this);
    list->setAcceptDrops(true);
    list->viewport()->setAcceptDrops(true);
    list->viewport()->installEventFilter(this);
  }
  // Filtered so a double click on a preview picture opens the matching graphics editor.
  Image1->installEventFilter(this);
  Image2->installEventFilter(this);
}

void Form6::BuildButtons() {
  const ScreenButtons button{face_, this};
  Command3D2 = button("Command3D2", "REMOVE");
  Command3D15 = button("Command3D15", "REPLACE");
  Command3D17 = button("Command3D17", "COPY - ADD");
  Command3D13 = button("Command3D13", "INSERT");
  Command3D3 = button("Command3D3", "CLEAR ALL");
  Command3D8 = button("Command3D8", "REMOVE");
  Command3D16 = button("Command3D16", "REPLACE");
  Command3D18 = button("Command3D18", "COPY - ADD");
  Command3D14 = button("Command3D14", "INSERT");
  Command3D9 = button("Command3D9", "CLEAR ALL");
  Command3D10 = button("Command3D10", "NONE");
  Command3D7 = button("Command3D7", "RE-ORDER LIST");
  Command3D1 = button("Command3D1", "OK");
  Command3D6 = button("Command3D6", " Searching.. Click here to CANCEL");
  // Hidden until a search runs, when it becomes the cancel button.
  Command3D6->hide();
  Command3D1->setBevelWidth(3);
}

void Form6::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  LayOut();
}

// Each placement is a rectangle in fractions of the face. For example, File1 starts at x 0.005 and
// is 0.16 wide, so a 1000-pixel-wide face gives it about 160 pixels.
void Form6::LayOut() {
  // Left sixth: foreground files; second sixth: their directory; the middle
  // third: the two selected lists with their buttons; the right third: the
  // background directory and files. Previews under the browsers.
  const double fg = 0.335, bg = 0.50, col = 0.16;
  // The five list buttons sit at buttonsTop + n × step. CLEAR ALL, with n = 4, starts at 0.53 +
  // 0.18 = 0.71 and ends at 0.75, which leaves room above RE-ORDER LIST at 0.77. OK and the search
  // button are col + col = 0.32 wide, spanning both middle columns from 0.335 to 0.655.
  const double buttonsTop = 0.53, step = 0.045, buttonHeight = 0.04;
  const std::vector<ControlPlacement> places = {
      {Panel3D5, {0.005, 0.015, col, 0.055}, 9, true},
      {File1, {0.005, 0.08, col, 0.57}, 9, false},
      {Panel3D11, {0.005, 0.655, col, 0.035}, 8, true},
      {Panel3D2, {0.17, 0.015, col, 0.055}, 9, true},
      {Drive1, {0.17, 0.08, col, 0.035}, 9, false},
      {Dir1, {0.17, 0.12, col, 0.42}, 9, false},
      {Panel3D8, {0.17, 0.55, col, 0.10}, 8, true},
      {Label2, {0.005, 0.70, 0.325, 0.028}, 9, true},
      {Label3, {0.005, 0.73, 0.325, 0.028}, 9, true},
      {Label4, {0.005, 0.758, 0.325, 0.028}, 9, true},
      {Label5, {0.005, 0.787, 0.325, 0.028}, 9, true},
      {Label6, {0.005, 0.816, 0.325, 0.028}, 9, true},
      {Image2, {0.005, 0.70, 0.325, 0.28}, 0, false},
      {Panel3D3, {fg, 0.015, col, 0.055}, 9, true},
      {list1, {fg, 0.08, col, 0.40}, 10, false},
      {Panel3D9, {fg, 0.485, col, 0.035}, 8, true},
      {Command3D2, {fg, buttonsTop, col, buttonHeight}, 9, true},
      {Command3D15, {fg, buttonsTop + step, col, buttonHeight}, 9, true},
      {Command3D17, {fg, buttonsTop + 2 * step, col, buttonHeight}, 9, true},
      {Command3D13, {fg, buttonsTop + 3 * step, col, buttonHeight}, 9, true},
      {Command3D3, {fg, buttonsTop + 4 * step, col, buttonHeight}, 9, true},
      {Command3D7, {fg, 0.77, col, 0.05}, 9, true},
      {Command3D6, {fg, 0.825, col + col, 0.045}, 9, true},
      {Panel3D1, {bg, 0.015, col, 0.055}, 9, true},
      {List2, {bg, 0.08, col, 0.40}, 10, false},
      {Panel3D10, {bg, 0.485, col, 0.035}, 8, true},
      {Command3D8, {bg, buttonsTop, col, buttonHeight}, 9, true},
      {Command3D16, {bg, buttonsTop + step, col, buttonHeight}, 9, true},
      {Command3D18, {bg, buttonsTop + 2 * step, col, buttonHeight}, 9, true},
      {Command3D14, {bg, buttonsTop + 3 * step, col, buttonHeight}, 9, true},
      {Command3D9, {bg, buttonsTop + 4 * step, col, buttonHeight}, 9, true},
      {Command3D10, {bg, 0.77, col, 0.05}, 9, true},
      {Panel3D6, {bg, 0.825, col, 0.045}, 7, true},
      {Command3D1, {fg, 0.885, col + col, 0.085}, 14, true},
      {Panel3D4, {0.67, 0.015, col, 0.055}, 9, true},
      {Drive2, {0.67, 0.08, col, 0.035}, 9, false},
      {Dir2, {0.67, 0.12, col, 0.53}, 9, false},
      {Panel3D7, {0.835, 0.015, col, 0.055}, 9, true},
      {File2, {0.835, 0.08, col, 0.57}, 9, false},
      {Panel3D12, {0.835, 0.655, col, 0.035}, 8, true},
      {Image1, {0.67, 0.70, 0.325, 0.28}, 0, false},
      {SSPanel1, {0.67, 0.70, 0.325, 0.28}, 12, true},
  };
  // Image2 shares its rectangle with Label2 to Label6, and Image1 with SSPanel1. Showing or hiding
  // one of a pair decides which is seen.
  PlaceControls(places, *face_);
  const QRect web = Image2->geometry();
  // The web view covers Image2's rectangle. Each pixel value is multiplied by 15 before Place; for
  // example, a left edge at 40 pixels is passed as 600.
  WebBrowser1->Place(web.left() * 15, web.top() * 15, web.width() * 15, web.height() * 15);
}

void Form6::ApplyProgramColor() { SetFaceColor(*face_, program_.ProgramColor); }

void Form6::ApplyViewModePattern() {
  // File1 takes the pattern of the file view mode when the screen opens
  // first and whenever the mode has changed since; the View menu's choice
  // holds until then.
  const int mode = program_.ViewMode;
  // Modes outside 1 to 3 are ignored. An unchanged mode is skipped, so a pattern chosen from the
  // View menu survives reopening. viewModeApplied_ starts at 0, so the first valid mode always
  // applies.
  if (mode == viewModeApplied_ || mode < 1 || mode > 3) return;
  viewModeApplied_ = mode;
  File1->setPattern(ViewModePattern(mode));
}

void Form6::Open(int category) {
  Dialogs& dialogs = program_.platform.dialogs;
  FileSelection& s = Selection();
  // After the Category's lists are filled, the state of the last visit is reset: no selection
  // source, no pending refresh and no last path.
  FillSelection(program_, category, s);
  s.SelectionSource = kNoSource;
  s.RefreshAfterEditor = false;
  s.LastPath.clear();
  setWindowTitle(ToQ(s.Title));
  ShowSelection();

  // Open sets the drive and directory boxes itself; while opening_ is true their change handlers
  // stay quiet.
  opening_ = true;
  // The first two characters of DataRoot give the drive; for example, "C:\Data" gives "C:".
  const std::string drive = program_.DataRoot.substr(0, 2);
  Drive1->setDrive(drive);
  Drive2->setDrive(drive);
  ApplyViewModePattern();
  const std::string categoryDir = program_.DataRoot + "\\" + program_.category(category).directory;
  // If the Category's directory cannot be entered, the browser falls back to DataRoot.
  if (!Dir1->setPath(categoryDir)) Dir1->setPath(program_.DataRoot);
  // File1 follows Dir1's actual path, so it also picks up the fallback.
  File1->setPath(Dir1->path());
  if (!Dir2->setPath(program_.BackgroundDir)) Dir2->setPath(program_.DataRoot);
  File2->setPath(Dir2->path());
  // No background file starts selected.
  File2->clearFileName();
  opening_ = false;

  SetPreviewTexts(textPreview_, kSelectionRestTexts);
  SetPreviewVisible(textPreview_, true);
  ClearPicturePreview(*Image1);
  ClearPicturePreview(*Image2);
  HideWebPreview();
  SSPanel1->show();
  RefreshSelectionCounts();
  RefreshFileCounts();
  ApplyProgramColor();
  dialogs.SetBusyPointer(false);
  ShowScreenMaximized(*this);
  activateWindow();
  list1->setFocus();
  // The main screen is hidden only after this screen has been shown and focused.
  if (mainScreen_) mainScreen_->hide();
}

// Rereads the browsers, because the screen that handed over may have created or changed files.
void Form6::ShowAgain() {
  RereadBrowsers();
  RefreshFileCounts();
  ShowScreenMaximized(*this);
}

// Each call copies both lists from the list boxes into selection_. The other fields of selection_
// are kept as they stand.
FileSelection& Form6::Selection() {
  selection_.foregrounds = Foregrounds();
  selection_.backgrounds = Backgrounds();
  return selection_;
}

// Shows the stored lists without reading the list boxes first. Callers that want the lists on
// screen must fill selection_ beforehand.
void Form6::ShowSelection() {
  ShowForegrounds(selection_.foregrounds);
  ShowBackgrounds(selection_.backgrounds);
}

bool Form6::RefreshSelectionCounts() {
  Panel3D9->setCaption(SelectionCountText(list1->count()));
  Panel3D10->setCaption(SelectionCountText(List2->count()));
  // The result decides whether OK may go on; only the foreground count is checked.
  return AcceptSelectionCount(program_, list1->count());
}

void Form6::RefreshFileCounts() {
  Panel3D12->setCaption(FileCountText(File2->count()));
  Panel3D11->setCaption(FileCountText(File1->count()));
}

void Form6::HideWebPreview() {
  // The view is navigated away and hidden; only File1Space shows it again.
  WebBrowser1->Navigate("");
  WebBrowser1->SetVisible(false);
}

void Form6::ReturnToMainScreen() {
  // The main screen is shown before this one hides.
  if (mainScreen_) ShowScreenMaximized(*mainScreen_);
  hide();
}

void Form6::OkClick() {
  HideWebPreview();
  SSPanel1->show();
  SetPreviewTexts(textPreview_, kSelectionRestTexts);
  ClearPicturePreview(*Image2);
  // A rejected count stops OK, leaving the screen open with the previews already reset.
  if (!RefreshSelectionCounts()) return;
  Dialogs& dialogs = program_.platform.dialogs;
  dialogs.SetBusyPointer(true);
  FileSelection& s = Selection();
  const bool written = WriteBackSelection(program_, s, &program_.show.text);
  dialogs.SetBusyPointer(false);
  // If the write fails, the foreground list box is refilled from `s` and the screen stays open.
  if (!written) {
    ShowForegrounds(s.foregrounds);
    return;
  }
  ReturnToMainScreen();
}

// Unlike OkClick, this neither checks the selection count nor resets the previews before writing.
void Form6::ExitClick() {
  FileSelection& s = Selection();
  if (!WriteBackSelection(program_, s, &program_.show.text)) {
    ShowForegrounds(s.foregrounds);
    return;
  }
  ReturnToMainScreen();
}

void Form6::AbortSelection() {
  HideWebPreview();
  // Leaves only when the user confirms; nothing is written back.
  if (!ConfirmAbortSelection(program_, Selection())) return;
  ReturnToMainScreen();
}

bool Form6::eventFilter(QObject* watched, QEvent* event) {
  if (!Command3D14) return QMainWindow::eventFilter(watched, event);  // still being built
  // Drag handling comes first; an event it consumes goes no further.
  if (FilterDragEvent(watched, event)) return true;
  KeepMaximizedOnFaceMove(*this, *face_, watched, event);
  const QEvent::Type type = event->type();
  // Returning false lets the mouse move reach the list box normally; the refresh only acts when an
  // editor has flagged it.
  if (type == QEvent::MouseMove && (watched == File1->viewport() || watched == File2->viewport())) {
    RefreshAfterEditor();
    return false;
  }
  if (type == QEvent::MouseButtonDblClick && (watched == Image1 || watched == Image2)) {
    if (watched == Image1)
      Image1DoubleClick();
    else
      Image2DoubleClick();
    return true;
  }
  if (type != QEvent::KeyPress) return QMainWindow::eventFilter(watched, event);

  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key == Qt::Key_Escape) {
    // Escape aborts only from these ten controls. Escape from any other control, such as the
    // background buttons, goes on to the base class.
    const std::array<QObject*, 10> leaving = {File1,       File2,      list1,      List2,
                                              Command3D1,  Command3D2, Command3D3, Command3D7,
                                              Command3D13, Command3D14};
    if (std::find(leaving.begin(), leaving.end(), watched) != leaving.end()) {
      AbortSelection();
      return true;
    }
  }
  // Space previews the highlighted file in a browser, or shows the full path behind the
  // highlighted entry in a list.
  if (key == Qt::Key_Space) {
    if (watched == File1) {
      File1Space();
      return true;
    }
    if (watched == File2) {
      File2Space();
      return true;
    }
    if (watched == list1) {
      ShowFullPath(list1, List3);
      return true;
    }
    if (watched == List2) {
      ShowFullPath(List2, List4);
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void ReturnFromScreen(QMainWindow& screen, QWidget& face, Form6* selectionScreen,
                      QWidget* mainScreen) {
  // The selection screen takes precedence over the main screen; with neither given, only
  // LeaveScreen runs.
  if (selectionScreen)
    selectionScreen->ShowAgain();
  else if (mainScreen)
    ShowScreenMaximized(*mainScreen);
  LeaveScreen(screen, face);
}

}  // namespace lumora
