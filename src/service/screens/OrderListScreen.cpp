/*
 * Builds ordered foreground and background file lists from the selection held by Form6. Each of
 * the four visible lists is paired with a hidden one, and a pair is read and shown as one
 * FileSelectionList. Entries go from the outer lists list1 and List3 to the middle lists List2 and
 * List4 by drag or INSERT-COPY, and are removed or cleared there. HandBack passes all four pairs
 * as an OrderList to HandBackOrder, and Leave returns to the selection screen.
 */
#include "service/screens/OrderListScreen.h"

#include <algorithm>
#include <array>
#include <vector>

#include <QAction>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>

#include "files/screens/FileSelectionWidgets.h"
#include "foundation/FileKinds.h"
#include "platform/Codepage.h"
#include "platform/qt/QtText.h"
#include "platform/qt/SSCommand.h"
#include "platform/qt/SSPanel.h"
#include "program/Program.h"
#include "service/screens/FileSelectionScreen.h"

namespace lumora {

Form13::Form13(Program& program, Form6& selectionScreen)
    : QMainWindow(nullptr), program_(program), selectionScreen_(selectionScreen) {
  setObjectName("Form13");
  setWindowTitle("Order List");
  face_ = NewScreenFace(*this, "Form13Face", this);
  BuildControls();
  BuildMenus();
}

Form13::~Form13() = default;

void Form13::BuildControls() {
  list1 = NewSelectionListBox(face_, "list1");
  List5 = NewSelectionListBox(face_, "List5");
  List2 = NewSelectionListBox(face_, "List2");
  List6 = NewSelectionListBox(face_, "List6");
  List3 = NewSelectionListBox(face_, "List3");
  List8 = NewSelectionListBox(face_, "List8");
  List4 = NewSelectionListBox(face_, "List4");
  List7 = NewSelectionListBox(face_, "List7");
  // Only the visible lists get this window's filter: on the list for keys, and on its viewport for
  // mouse and drop events.
  for (QListWidget* hidden : {List5, List6, List8, List7}) hidden->hide();
  for (QListWidget* list : {list1, List2, List3, List4}) {
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);
  }
  // Only the middle lists accept drops; FilterDrag further limits each to one source.
  for (QListWidget* target : {List2, List4}) {
    target->setAcceptDrops(true);
    target->viewport()->setAcceptDrops(true);
  }

  auto panel = [this](const char* name, const char* caption) {
    return NewSelectionPanel(face_, name, caption);
  };
  Panel3D1 = panel("Panel3D1",
                   "SELECT A BACKGROUND OR FOREGROUND FILE AND DRAG IT INTO THE SELECTED LIST");
  Panel3D2 = panel("Panel3D2", "FOREGROUND FILES");
  Panel3D3 = panel("Panel3D3", "SELECTED FILES");
  Panel3D4 = panel("Panel3D4", "SELECTED FILES");
  Panel3D5 = panel("Panel3D5", "BACKGROUND FILES");
  Panel3D6 = panel("Panel3D6", "FOR NO BACKGROUND SELECT NONE");

  Image1 = NewPicturePreview(face_, "Image1");
  Image2 = NewPicturePreview(face_, "Image2");
  textPreview_ = NewTextPreview(face_, 6, Label6, Label7, Label8, Label9, Label10);

  const ScreenButtons button{face_, this};
  Command3D2 = button("Command3D2", "REMOVE");
  Command3D17 = button("Command3D17", "INSERT- COPY");
  Command3D3 = button("Command3D3", "CLEAR ALL");
  Command3D5 = button("Command3D5", "REMOVE");
  Command3D6 = button("Command3D6", "INSERT- COPY");
  Command3D4 = button("Command3D4", "CLEAR ALL");
  Command3D10 = button("Command3D10", "NONE");
  Command3D1 = button("Command3D1", "OK");
  Command3D1->setBevelWidth(3);

  // Each pair of button rows shares one handler with a flag: false works on List2, the foreground
  // target, and true on List4, the background target.
  connect(Command3D2, &QPushButton::clicked, this, [this] { RemoveClick(false); });
  connect(Command3D17, &QPushButton::clicked, this, [this] { InsertCopyClick(false); });
  connect(Command3D3, &QPushButton::clicked, this, [this] { ClearClick(false); });
  connect(Command3D5, &QPushButton::clicked, this, [this] { RemoveClick(true); });
  connect(Command3D6, &QPushButton::clicked, this, [this] { InsertCopyClick(true); });
  connect(Command3D4, &QPushButton::clicked, this, [this] { ClearClick(true); });
  connect(Command3D10, &QPushButton::clicked, this, [this] { NoneClick(); });
  connect(Command3D1, &QPushButton::clicked, this, [this] { HandBack(); });
  // A click passes anyKey false, so only text entries are previewed; a double click previews that
  // background row.
  connect(list1, &QListWidget::itemClicked, this, [this] { PreviewForeground(false); });
  connect(List3, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { PreviewBackground(List3->row(item)); });
}

void Form13::BuildMenus() {
  QMenuBar* bar = menuBar();
  Abort = bar->addAction(QStringLiteral("&Abort"));
  Abort->setObjectName("Abort");
  exit = bar->addAction(QStringLiteral("E&xit"));
  exit->setObjectName("exit");
  Help = bar->addAction(QStringLiteral("&Help"));
  Help->setObjectName("Help");
  // Abort leaves without handing the lists back, and only after confirmation; Exit hands them back
  // first.
  connect(Abort, &QAction::triggered, this, [this] {
    if (ConfirmOrderAbort(program_.platform.dialogs)) Leave();
  });
  connect(exit, &QAction::triggered, this, [this] { HandBack(); });
  connect(Help, &QAction::triggered, this, [this] { OrderListHelp(program_.platform.dialogs); });
}

void Form13::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  LayOut();
}

// Each placement gives x, y, width and height as fractions of the face, then a point size and a
// bold flag. The four lists are 0.187 wide at 0.07, 0.275, 0.465 and 0.67, so the gaps between
// them are 0.018, 0.003 and 0.018.
void Form13::LayOut() {
  // Sources on the outside, targets in the middle: list1, List2, List4, List3.
  const double width = 0.187, top = 0.15, height = 0.40;
  const double fg = 0.07, newFg = 0.275, newBg = 0.465, bg = 0.67;
  // Every font on this screen is bold.
  const std::vector<ControlPlacement> places = {
      {Panel3D1, {0.07, 0.02, 0.787, 0.05}, 10, true},
      {Panel3D2, {fg, 0.10, width, 0.045}, 9, true},
      {Panel3D3, {newFg, 0.10, width, 0.045}, 9, true},
      {Panel3D4, {newBg, 0.10, width, 0.045}, 9, true},
      {Panel3D5, {bg, 0.10, width, 0.045}, 9, true},
      {list1, {fg, top, width, height}, 10, true},
      {List2, {newFg, top, width, height}, 10, true},
      {List4, {newBg, top, width, height}, 10, true},
      {List3, {bg, top, width, height}, 10, true},
      {Command3D2, {newFg, 0.56, width, 0.05}, 9, true},
      {Command3D17, {newFg, 0.625, width, 0.05}, 9, true},
      {Command3D3, {newFg, 0.69, width, 0.05}, 9, true},
      {Command3D5, {newBg, 0.56, width, 0.05}, 9, true},
      {Command3D6, {newBg, 0.625, width, 0.05}, 9, true},
      {Command3D4, {newBg, 0.69, width, 0.05}, 9, true},
      {Panel3D6, {0.86, 0.15, 0.13, 0.08}, 8, true},
      {Command3D10, {0.86, 0.24, 0.13, 0.06}, 10, true},
      {Command3D1, {0.275, 0.80, 0.377, 0.09}, 14, true},
      {Image2, {fg, 0.56, width, 0.30}, 0, false},
      {Image1, {bg, 0.56, width, 0.30}, 0, false},
      {Label6, {fg, 0.56, width, 0.035}, 9, true},
      {Label7, {fg, 0.595, width, 0.035}, 9, true},
      {Label8, {fg, 0.63, width, 0.035}, 9, true},
      {Label9, {fg, 0.665, width, 0.035}, 9, true},
      {Label10, {fg, 0.70, width, 0.035}, 9, true},
  };
  // Image2 and Label6 to Label10 share the area under list1; PreviewForeground clears or hides one
  // when it fills the other.
  PlaceControls(places, *face_);
}

// Each visit starts fresh: the selection is read into the four pairs, and both pictures and all
// five preview lines are blanked before the screen is shown maximised in the program colour.
void Form13::Open() {
  OrderList order;
  OpenOrderList(selectionScreen_.Selection(), order);
  ShowOrder(order);
  ClearPicturePreview(*Image1);
  ClearPicturePreview(*Image2);
  SetPreviewTexts(textPreview_, {" ", " ", " ", " ", " "});
  SetPreviewVisible(textPreview_, false);
  SetFaceColor(*face_, program_.ProgramColor);
  ShowScreenMaximized(*this);
}

// Pairs map to fields as list1 foregrounds, List2 new foregrounds, List3 backgrounds and List4 new
// backgrounds; ShowOrder writes the same mapping back.
OrderList Form13::ReadOrder() const {
  OrderList order;
  order.foregrounds = ReadListPair(*list1, *List5);
  order.newForegrounds = ReadListPair(*List2, *List6);
  order.backgrounds = ReadListPair(*List3, *List8);
  order.newBackgrounds = ReadListPair(*List4, *List7);
  return order;
}

void Form13::ShowOrder(const OrderList& order) {
  ShowListPair(order.foregrounds, *list1, *List5);
  ShowListPair(order.newForegrounds, *List2, *List6);
  ShowListPair(order.backgrounds, *List3, *List8);
  ShowListPair(order.newBackgrounds, *List4, *List7);
}

// The selection screen is redrawn only when HandBackOrder returns true; Leave runs either way.
void Form13::HandBack() {
  const OrderList order = ReadOrder();
  FileSelection& selection = selectionScreen_.Selection();
  if (HandBackOrder(program_, order, selection)) {
    selectionScreen_.ShowSelection();
    selectionScreen_.RefreshSelectionCounts();
  }
  Leave();
}

void Form13::Leave() {
  selectionScreen_.ShowAgain();
  hide();
}

FileSelectionList Form13::ReadTarget(bool backgrounds) const {
  return backgrounds ? ReadListPair(*List4, *List7) : ReadListPair(*List2, *List6);
}

void Form13::ShowTarget(bool backgrounds, const FileSelectionList& target) {
  if (backgrounds)
    ShowListPair(target, *List4, *List7);
  else
    ShowListPair(target, *List2, *List6);
}

// The source is the outer pair on the same side, List3 for backgrounds and list1 for foregrounds;
// the target is redrawn only when InsertCopy returns true.
void Form13::InsertCopyClick(bool backgrounds) {
  FileSelectionList target = ReadTarget(backgrounds);
  const FileSelectionList source =
      backgrounds ? ReadListPair(*List3, *List8) : ReadListPair(*list1, *List5);
  if (InsertCopy(program_, source, target, backgrounds)) ShowTarget(backgrounds, target);
}

// Works on a copy of the target, so the screen changes only if RemoveFromOrder returns true.
void Form13::RemoveClick(bool backgrounds) {
  FileSelectionList target = ReadTarget(backgrounds);
  if (RemoveFromOrder(program_.platform.dialogs, target)) ShowTarget(backgrounds, target);
}

// Unlike Remove, the target is redrawn whatever ClearOrder did.
void Form13::ClearClick(bool backgrounds) {
  FileSelectionList target = ReadTarget(backgrounds);
  ClearOrder(program_, target, backgrounds);
  ShowTarget(backgrounds, target);
}

void Form13::NoneClick() {
  FileSelectionList target = ReadTarget(true);
  AddNoBackground(target);
  ShowTarget(true, target);
}

// A text entry shows the first lines of its file and clears Image2. A picture entry loads only
// when anyKey is set and its name is not blank. The text preview is then hidden and the last
// selected entry, which may differ from current, goes into Image2. Any load error is shown as the
// path in lower case and the message in upper case.
void Form13::PreviewForeground(bool anyKey) {
  const FileSelectionList list = ReadListPair(*list1, *List5);
  // A current row outside 0 to Count() - 1, such as -1 with no current entry, previews nothing.
  if (list.current < 0 || list.current >= list.Count()) return;
  const auto at = static_cast<size_t>(list.current);
  const std::string& entry = list.names[at];
  if (EndsAsText(entry)) {
    // The file the entry stands for, wherever it was chosen from.
    ClearPicturePreview(*Image2);
    SetPreviewTexts(textPreview_, ShowFirstLines(program_.platform.drives, list.paths[at]));
    SetPreviewVisible(textPreview_, true);
    return;
  }
  if (!anyKey || entry.find_first_not_of(' ') == std::string::npos || !NamesPicture(entry)) return;
  SetPreviewTexts(textPreview_, {" ", " ", " ", " ", " "});
  SetPreviewVisible(textPreview_, false);
  const int last = list.LastSelected();
  // With nothing selected, the text preview is already hidden and Image2 keeps its old picture.
  if (last < 0) return;
  const std::string& path = list.paths[static_cast<size_t>(last)];
  std::string error;
  if (!LoadPicturePreview(program_, *Image2, path, error) && !error.empty())
    program_.platform.dialogs.Message(LowerCase(path), UpperCase(error), MsgIcon::Exclamation);
}

// row comes from a double click or from LastSelected on space. A row out of range, -1 included,
// does nothing, and a non-picture entry clears Image1.
void Form13::PreviewBackground(int row) {
  const FileSelectionList list = ReadListPair(*List3, *List8);
  if (row < 0 || row >= list.Count()) return;
  const std::string& path = list.paths[static_cast<size_t>(row)];
  if (!NamesPicture(list.names[static_cast<size_t>(row)])) {
    ClearPicturePreview(*Image1);
    return;
  }
  std::string error;
  if (!LoadPicturePreview(program_, *Image1, path, error) && !error.empty())
    program_.platform.dialogs.Message(LowerCase(path), UpperCase(error), MsgIcon::Exclamation);
}

// Drag steps are handled first and end the event when FilterDrag claims them. Escape leaves
// without handing back only when it comes to one of the four lists or to Command3D1 through
// Command3D4; space on List3 previews its last selected row.
bool Form13::eventFilter(QObject* watched, QEvent* event) {
  if (!Command3D1) return QMainWindow::eventFilter(watched, event);  // still being built
  if (FilterDrag(watched, event)) return true;
  KeepMaximizedOnFaceMove(*this, *face_, watched, event);
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    const std::array<QObject*, 8> leaving = {list1,      List2,      List4,      List3,
                                             Command3D1, Command3D2, Command3D3, Command3D4};
    if (key == Qt::Key_Escape &&
        std::find(leaving.begin(), leaving.end(), watched) != leaving.end()) {
      Leave();
      return true;
    }
    if (key == Qt::Key_Space && watched == List3) {
      PreviewBackground(ReadListPair(*List3, *List8).LastSelected());
      return true;
    }
  }
  // A key previews the entry it leaves current, once the list has moved.
  if (type == QEvent::KeyRelease && watched == list1) {
    PreviewForeground(true);
    return false;
  }
  return QMainWindow::eventFilter(watched, event);
}

// Source viewports start a drag once FollowDragMouse reports DragStep::Starts, tagged with the
// source's object name and current item text; dragPress_ carries the press between events. A
// target accepts only its own source, list1 for List2 and List3 for List4. It returns true for
// every event it accepts, stopping it there.
bool Form13::FilterDrag(QObject* watched, QEvent* event) {
  if (!list1 || !List2 || !List3 || !List4) return false;  // still being built
  const QEvent::Type type = event->type();
  QListWidget* source = watched == list1->viewport()   ? list1
                        : watched == List3->viewport() ? List3
                                                       : nullptr;
  if (source) {
    // Until a drag starts the event goes on, so the list still handles clicks and selection.
    if (FollowDragMouse(source, event, dragPress_) != DragStep::Starts) return false;
    const QListWidgetItem* current = source->currentItem();
    StartSelectionDrag(*source, source == list1 ? "list1" : "List3",
                       current ? FromQ(current->text()) : std::string());
    return true;
  }

  QListWidget* target = watched == List2->viewport()   ? List2
                        : watched == List4->viewport() ? List4
                                                       : nullptr;
  if (!target) return false;
  const char* wanted = target == List2 ? "list1" : "List3";
  if (!AcceptSourceDrag(event, wanted)) return false;
  if (type == QEvent::Drop) {
    // The drop reads the order from the screen rather than the dragged text, so every entry
    // selected in the source pair is copied. Only the target that received the drop is redrawn.
    OrderList order = ReadOrder();
    if (target == List2) {
      CopySelectedEntries(order.foregrounds, order.newForegrounds);
      ShowListPair(order.newForegrounds, *List2, *List6);
    } else {
      CopySelectedEntries(order.backgrounds, order.newBackgrounds);
      ShowListPair(order.newBackgrounds, *List4, *List7);
    }
  }
  return true;
}

}  // namespace lumora
