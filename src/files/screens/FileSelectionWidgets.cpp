/*
 * Builds and runs the controls shared by the file-browsing screens: named Qt widgets in the
 * classic palette, drive, directory and file boxes kept in step by signal connections, text and
 * picture previews, screen faces shown and hidden, and drags between list boxes. Lists pass
 * between list widgets and FileSelectionList through ReadListPair and ShowListPair, a hidden list
 * holding each visible row's path in the same row. A drag is tracked in a DragPress kept by the
 * caller: FollowDragMouse records a left press and reports a start once the mouse has moved far
 * enough, StartSelectionDrag runs the drag with data naming its source, and AcceptSourceDrag lets
 * a target take only drags from one source. Placement turns fractions and font sizes into pixels
 * for the face's size at the moment of the call.
 */
#include "files/screens/FileSelectionWidgets.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStyle>

#include "foundation/ClassicPalette.h"
#include "platform/Dialogs.h"
#include "platform/Numbers.h"
#include "platform/qt/ClassicControls.h"
#include "platform/qt/DirListBox.h"
#include "platform/qt/DriveListBox.h"
#include "platform/qt/FileListBox.h"
#include "platform/qt/QtText.h"
#include "platform/qt/SSCommand.h"
#include "platform/qt/SSPanel.h"

namespace lumora {
namespace {

// Classic palette numbers, turned into colours through PaletteColor and ClassicColor.
constexpr int kBlue = 1;
constexpr int kLightGrey = 7;
constexpr int kBrightWhite = 15;

QColor Palette(int number) { return ClassicColor(PaletteColor(number)); }

// A 3D panel or button, named, with its caption in blue on grey.
template <typename Control>
Control* NewBlueOnGrey(QWidget* parent, const char* name, const std::string& caption) {
  // The parent widget owns the new control, so it is deleted with its screen.
  auto* control = new Control(caption, parent);
  control->setObjectName(name);
  control->setBackColor(Palette(kLightGrey));
  control->setForeColor(Palette(kBlue));
  return control;
}

template <typename Box>
Box* NewBrowserBox(Drives& drives, QWidget* parent, const char* name) {
  auto* box = new Box(drives, parent);
  box->setObjectName(name);
  return box;
}

// Tries the root of the newly chosen drive, i.e. the drive text with a backslash appended.
void FollowDriveChange(Dialogs& dialogs, DriveListBox& drive, DirListBox& dir) {
  std::string error;
  if (dir.setPath(drive.drive() + "\\", &error)) return;
  dialogs.Message(error, "");
  // Blocks the drive box's signals so that setting it back does not raise driveChanged and run
  // this handler again.
  const QSignalBlocker block(&drive);
  drive.setDrive(dir.path());
}

}  // namespace

// Rows come from the visible box; a hidden box with fewer rows gives "" as the path. The selected
// flag is written by index right after Add, so Add has to leave a slot at row i.
FileSelectionList ReadListPair(const QListWidget& visible, const QListWidget& hidden) {
  FileSelectionList list;
  const int count = visible.count();
  for (int i = 0; i < count; ++i) {
    const QListWidgetItem* path = hidden.item(i);
    list.Add(FromQ(visible.item(i)->text()), path ? FromQ(path->text()) : std::string());
    list.selected[static_cast<size_t>(i)] = visible.item(i)->isSelected();
  }
  // currentRow() is -1 when there is no current row.
  list.current = visible.currentRow();
  return list;
}

// Signals of both boxes stay blocked while they are rebuilt, so clearing and refilling fire no
// selection or current-row handlers.
void ShowListPair(const FileSelectionList& list, QListWidget& visible, QListWidget& hidden) {
  const QSignalBlocker blockVisible(visible);
  const QSignalBlocker blockHidden(hidden);
  visible.clear();
  hidden.clear();
  for (int i = 0; i < list.Count(); ++i) {
    const auto at = static_cast<size_t>(i);
    visible.addItem(ToQ(list.names[at]));
    hidden.addItem(ToQ(list.paths[at]));
  }
  // The current entry is set without touching the selection, which follows.
  if (list.current >= 0 && list.current < list.Count())
    visible.setCurrentRow(list.current, QItemSelectionModel::NoUpdate);
  // The selection is applied after the current row, because the current row was set with NoUpdate.
  for (int i = 0; i < list.Count(); ++i) visible.item(i)->setSelected(list.IsSelected(i));
}

FileBoxSelection ReadFileBox(const FileListBox& box) {
  FileBoxSelection files;
  files.directory = box.path();
  files.selected = box.selectedFileNames();
  files.current = box.fileName();
  return files;
}

QListWidget* NewSelectionListBox(QWidget* parent, const char* name) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  // Shift and Ctrl extend the selection, as the list routines expect.
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  return list;
}

SSPanel* NewSelectionPanel(QWidget* parent, const char* name, const std::string& caption) {
  return NewBlueOnGrey<SSPanel>(parent, name, caption);
}

SSCommand* NewSelectionButton(QWidget* parent, const char* name, const std::string& caption,
                              QObject* keys) {
  auto* button = NewBlueOnGrey<SSCommand>(parent, name, caption);
  // The screen's filter sees the button's key events before the button does.
  button->installEventFilter(keys);
  return button;
}

QLabel* NewPreviewLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignCenter);
  // Auto-filled background, so the Window colour below paints the label's whole area.
  label->setAutoFillBackground(true);
  QPalette colors = label->palette();
  colors.setColor(QPalette::Window, Palette(kBrightWhite));
  colors.setColor(QPalette::WindowText, Palette(kBlue));
  label->setPalette(colors);
  return label;
}

QLabel* NewPicturePreview(QWidget* parent, const char* name) {
  auto* image = new QLabel(parent);
  image->setObjectName(name);
  image->setScaledContents(true);
  return image;
}

// Creates the labels into the caller's members and also returns them in the same order; with first
// 2 they are named Label2 to Label6, as on the edit-a-file screen.
TextPreview NewTextPreview(QWidget* parent, int first, QLabel*& line1, QLabel*& line2,
                           QLabel*& line3, QLabel*& line4, QLabel*& line5) {
  int number = first;
  for (QLabel** line : {&line1, &line2, &line3, &line4, &line5}) {
    const std::string name = "Label" + std::to_string(number++);
    *line = NewPreviewLabel(parent, name.c_str());
  }
  return {line1, line2, line3, line4, line5};
}

void SetPreviewTexts(const TextPreview& preview, const PreviewLines& texts) {
  // Line i of the texts goes to label i, top first.
  for (size_t i = 0; i < preview.size(); ++i) preview[i]->setText(ToQ(texts[i]));
}

void SetPreviewVisible(const TextPreview& preview, bool visible) {
  for (QLabel* label : preview) {
    label->setVisible(visible);
    // Raised so that the shown labels cover the picture preview in the same place.
    if (visible) label->raise();
  }
}

std::vector<std::string> FileBoxNames(const FileListBox& box) {
  std::vector<std::string> names;
  for (int i = 0; i < box.count(); ++i) names.push_back(box.fileName(i));
  return names;
}

// While running, only the cancel button shows; when it stops, the preview and the file list come
// back and the button hides.
void ShowSearchRunning(QWidget& cancel, const TextPreview& preview, QWidget& files, bool running) {
  cancel.setVisible(running);
  SetPreviewVisible(preview, !running);
  files.setVisible(!running);
}

std::string SearchProgressText(int entry, int count) {
  // The entry is zero-based, so entry 0 of 12 reads as the first of twelve.
  return " Searching" + MessageNumber(entry + 1) + " of" + MessageNumber(count) + " ";
}

QWidget* NewScreenFace(QMainWindow& screen, const char* name, QObject* events) {
  auto* face = new QWidget(&screen);
  face->setObjectName(name);
  face->setAutoFillBackground(true);
  // Mouse tracking reports moves with no button held, which KeepMaximizedOnFaceMove needs.
  face->setMouseTracking(true);
  face->installEventFilter(events);
  screen.setCentralWidget(face);
  // The title bar stays, but the minimise, maximise and close buttons are left off.
  screen.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  return face;
}

void SetFaceColor(QWidget& face, std::uint32_t color) {
  QPalette back = face.palette();
  back.setColor(QPalette::Window, ClassicColor(color));
  face.setPalette(back);
}

void ShowScreenMaximized(QWidget& screen) {
  // Sets the available geometry before maximising, so the window fills the screen even where
  // nothing maximises it.
  if (const QScreen* where = screen.screen()) screen.setGeometry(where->availableGeometry());
  screen.showMaximized();
  screen.raise();
}

void BringUpScreen(QMainWindow& screen, QWidget& face, std::uint32_t color, QWidget* focus) {
  SetFaceColor(face, color);
  face.show();
  ShowScreenMaximized(screen);
  screen.activateWindow();
  if (focus) focus->setFocus();
}

void LeaveScreen(QMainWindow& screen, QWidget& face) {
  // Black and hidden before the window hides, so a later BringUpScreen does not first show the old
  // contents.
  SetFaceColor(face, 0);  // black
  face.hide();
  screen.hide();
}

bool LoadPicturePreview(Program& program, QLabel& image, const std::string& path,
                        std::string& error) {
  error.clear();
  Dialogs& dialogs = program.platform.dialogs;
  // The busy pointer covers reading and decoding, and is switched off before either failure path
  // returns.
  dialogs.SetBusyPointer(true);
  std::string bytes;
  QImage picture;
  const bool read = program.platform.drives.ReadFile(path, bytes, &error);
  // loadFromData works out the picture format from the bytes; a failed read keeps the platform's
  // error text instead.
  if (read && !picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                                    static_cast<int>(bytes.size())))
    error = "Invalid picture format";
  dialogs.SetBusyPointer(false);
  if (!error.empty()) {
    ClearPicturePreview(image);
    return false;
  }
  // A picture too large for the screen gives false with an empty error.
  if (!PictureFitsScreen(program, picture.width(), picture.height())) {
    ClearPicturePreview(image);
    return false;
  }
  image.setPixmap(QPixmap::fromImage(picture));
  return true;
}

void ClearPicturePreview(QLabel& image) { image.setPixmap(QPixmap()); }

QMimeData* NewSelectionDragData(const std::string& source) {
  // Returned without an owner; QDrag::setMimeData takes it over in StartSelectionDrag.
  auto* data = new QMimeData;
  data->setData(kSelectionDragFormat, QByteArray::fromStdString(source));
  return data;
}

std::string SelectionDragSource(const QMimeData* data) {
  if (!data || !data->hasFormat(kSelectionDragFormat)) return {};
  return data->data(kSelectionDragFormat).toStdString();
}

bool AcceptSourceDrag(QEvent* event, const std::string& source) {
  const QEvent::Type type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
  // The cast holds because drag-enter, drag-move and drop events are all QDropEvent kinds.
  auto* drop = static_cast<QDropEvent*>(event);
  if (SelectionDragSource(drop->mimeData()) != source) return false;
  drop->setDropAction(Qt::CopyAction);
  drop->accept();
  return true;
}

void KeepMaximizedOnFaceMove(QMainWindow& screen, const QWidget& face, QObject* watched,
                             QEvent* event) {
  // Only mouse moves on the face itself count; a window restored from maximised is maximised
  // again.
  if (watched != &face || event->type() != QEvent::MouseMove) return;
  if (screen.isVisible() && !screen.isMaximized() && !screen.isFullScreen())
    ShowScreenMaximized(screen);
}

DragStep FollowDragMouse(QWidget* list, QEvent* event, DragPress& press) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove) return DragStep::None;
  const auto* mouse = static_cast<const QMouseEvent*>(event);
  const QPoint at = mouse->position().toPoint();
  if (type == QEvent::MouseButtonPress) {
    if (mouse->button() != Qt::LeftButton) return DragStep::None;
    // The press remembers the list and the point, so a later move on another list does not start a
    // drag.
    press = {list, at};
    return DragStep::Pressed;
  }
  if (!(mouse->buttons() & Qt::LeftButton) || press.list != list ||
      (at - press.at).manhattanLength() < QApplication::startDragDistance())
    return DragStep::None;
  // Cleared so that one press starts at most one drag.
  press.list = nullptr;
  return DragStep::Starts;
}

void StartSelectionDrag(QWidget& from, const std::string& source, const std::string& text) {
  auto* drag = new QDrag(&from);
  drag->setMimeData(NewSelectionDragData(source));
  const QIcon icon = from.style()->standardIcon(QStyle::SP_FileIcon);
  const QFontMetrics metrics(from.font());
  const QString caption = ToQ(text);
  // A 24-pixel icon column, the text and a 6-pixel margin; text 100 pixels wide with a font 14
  // high gives a 130 by 20 image.
  QPixmap image(24 + metrics.horizontalAdvance(caption) + 6, std::max(20, metrics.height() + 4));
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    // A 16-pixel icon centred vertically: 2 pixels from the top in a 20-pixel image.
    painter.drawPixmap(0, (image.height() - 16) / 2, icon.pixmap(16, 16));
    painter.setFont(from.font());
    painter.drawText(QRect(22, 0, image.width() - 22, image.height()), Qt::AlignVCenter, caption);
  }
  drag->setPixmap(image);
  // exec blocks until the drop is finished or cancelled.
  drag->exec(Qt::CopyAction);
}

bool DragFromFileBox(FileListBox& box, QEvent* event, DragPress& press, const std::string& source) {
  if (FollowDragMouse(&box, event, press) != DragStep::Starts) return false;
  // True is returned whenever the drag threshold is crossed, even with no chosen file and nothing
  // dragged.
  if (!box.fileName().empty()) StartSelectionDrag(box, source, box.fileName());
  return true;
}

BrowserBoxes NewBrowserBoxes(Drives& drives, QWidget* parent, const char* driveName,
                             const char* dirName, const char* fileName) {
  // Made drive, directory, file, which gives their tab order.
  auto* drive = NewBrowserBox<DriveListBox>(drives, parent, driveName);
  auto* dir = NewBrowserBox<DirListBox>(drives, parent, dirName);
  auto* file = fileName ? NewBrowserBox<FileListBox>(drives, parent, fileName) : nullptr;
  return {drive, dir, file};
}

void ConnectBrowserBoxes(QObject* owner, Dialogs& dialogs, DriveListBox& drive, DirListBox& dir,
                         FileListBox* file, const bool& quiet, std::function<void()> dirChanged) {
  // The lambda holds references, so dialogs, the boxes and quiet have to outlive owner; quiet is
  // read each time the signal fires.
  QObject::connect(&drive, &DriveListBox::driveChanged, owner, [&dialogs, &drive, &dir, &quiet] {
    if (!quiet) FollowDriveChange(dialogs, drive, dir);
  });
  // With neither a file box nor a callback, no directory connection is made.
  if (!file && !dirChanged) return;
  QObject::connect(&dir, &DirListBox::pathChanged, owner,
                   [&dir, file, then = std::move(dirChanged)] {
                     // The file box follows first, so dirChanged already sees the new directory's
                     // files.
                     if (file) file->setPath(dir.path());
                     if (then) then();
                   });
}

void PlaceByFractions(QWidget& widget, const FractionRect& rect, const QWidget& face) {
  const int w = face.width();
  const int h = face.height();
  auto scaled = [](double fraction, int size) {
    // Rounded to the nearest pixel: left 0.25 on a face 1024 wide gives 256.
    return static_cast<int>(std::lround(fraction * size));
  };
  widget.setGeometry(scaled(rect.left, w), scaled(rect.top, h), scaled(rect.width, w),
                     scaled(rect.height, h));
}

void PlaceControls(const std::vector<ControlPlacement>& places, const QWidget& face) {
  // A face 768 high gives scale 1.0; one 384 high would give 0.5 and is raised to 0.6, so 12
  // points becomes 7.2.
  const double scale = std::max(0.6, face.height() / 768.0);
  for (const ControlPlacement& p : places) {
    PlaceByFractions(*p.widget, p.rect, face);
    if (p.points > 0) SetClassicFont(*p.widget, "Arial", p.points * scale, p.bold);
  }
}

}  // namespace lumora
