#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <QPoint>

#include "files/FileSelectionList.h"
#include "program/Program.h"
#include "service/FileSelection.h"

class QLabel;
class QListWidget;
class QMainWindow;
class QMimeData;
class QEvent;
class QObject;
class QWidget;

// What the screens that browse and pick files share (the file selection, order
// list, archive, edit-a-file and editor screens): the making of their named
// controls, browsers and previews, their faces and layout, the list boxes
// read into the list routines and written back, and the drags between them.
namespace lumora {

class DirListBox;
class Dialogs;
class DriveListBox;
class FileListBox;
class SSCommand;
class SSPanel;

// The entries, selection and current entry of a pair of list boxes.
FileSelectionList ReadListPair(const QListWidget& visible, const QListWidget& hidden);
// Shows a list in a pair of list boxes, with its selection and current entry.
void ShowListPair(const FileSelectionList& list, QListWidget& visible, QListWidget& hidden);

// The directory, selected names and current file of a file list box.
FileBoxSelection ReadFileBox(const FileListBox& box);

// The controls of these screens, named: a list box with extended
// (Shift/Ctrl) selection, a grey 3D panel and a grey 3D button in blue
// letters (the button's keys go through `keys` first), a centred preview
// label in blue on white, and a stretched picture preview.
QListWidget* NewSelectionListBox(QWidget* parent, const char* name);
SSPanel* NewSelectionPanel(QWidget* parent, const char* name, const std::string& caption = {});
SSCommand* NewSelectionButton(QWidget* parent, const char* name, const std::string& caption,
                              QObject* keys);
QLabel* NewPreviewLabel(QWidget* parent, const char* name);
QLabel* NewPicturePreview(QWidget* parent, const char* name);

// The buttons of one screen: button(name, caption) makes one on its face,
// its keys going through the screen first.
struct ScreenButtons {
  QWidget* face;
  QObject* keys;
  SSCommand* operator()(const char* name, const std::string& caption) const {
    return NewSelectionButton(face, name, caption, keys);
  }
};

// A text preview: five preview labels in a column, one for each of a file's
// first lines, top first.
using TextPreview = std::array<QLabel*, 5>;
// Makes the labels of a text preview into the screen's members, top first.
// Each is named as its member: "Label" and its number, the screens numbering
// them on from `first`.
TextPreview NewTextPreview(QWidget* parent, int first, QLabel*& line1, QLabel*& line2,
                           QLabel*& line3, QLabel*& line4, QLabel*& line5);
void SetPreviewTexts(const TextPreview& preview, const PreviewLines& texts);
// Shown, the labels stand over the picture preview that shares their place.
void SetPreviewVisible(const TextPreview& preview, bool visible);

// The file search on a screen with a text preview (the file selection and
// edit-a-file screens): the names of its file list box, top first; while
// the search runs the cancel button shows and the preview and the file list
// hide, at a hit and at the end the other way round; the count panel's text
// while it goes through the list.
std::vector<std::string> FileBoxNames(const FileListBox& box);
void ShowSearchRunning(QWidget& cancel, const TextPreview& preview, QWidget& files, bool running);
std::string SearchProgressText(int entry, int count);

// The face of a screen: the central widget on which its controls stand, in
// the program colour, its mouse moves reported to `events`. The window is
// maximised, without caption buttons.
QWidget* NewScreenFace(QMainWindow& screen, const char* name, QObject* events);
void SetFaceColor(QWidget& face, std::uint32_t color);
// Shows a screen maximised; without a window manager, which is what
// maximises a window, it is also given the whole screen by hand.
void ShowScreenMaximized(QWidget& screen);
// Brings a screen up: its face in `color` and shown (LeaveScreen hid it),
// the screen maximised and active, `focus` (when given) focused.
void BringUpScreen(QMainWindow& screen, QWidget& face, std::uint32_t color,
                   QWidget* focus = nullptr);

// Hides a screen whose successor is already up. The face goes black and
// hides first, so that nothing of this use shows when it comes up again.
void LeaveScreen(QMainWindow& screen, QWidget& face);

// Loads a picture into a stretched preview. False, with the platform's
// error text (or "Invalid picture format") in `error`, when it cannot be
// read; false without an error when it is wider than the screen, which the
// size message has told the operator. The preview is empty afterwards
// unless the picture was shown.
bool LoadPicturePreview(Program& program, QLabel& image, const std::string& path,
                        std::string& error);
void ClearPicturePreview(QLabel& image);

// The drags between the screens' list boxes carry which box they came from.
inline constexpr const char* kSelectionDragFormat = "application/x-lumora-selection-drag";
QMimeData* NewSelectionDragData(const std::string& source);
// The source a drop names; "" when the data is none of these drags.
std::string SelectionDragSource(const QMimeData* data);

// A drag entering, moving over or dropped on a target, carrying a drag
// from `source`: accepted as a copy, and true. Anything else: false.
bool AcceptSourceDrag(QEvent* event, const std::string& source);

// A mouse move over a screen's face maximises the screen again when it has
// been restored.
void KeepMaximizedOnFaceMove(QMainWindow& screen, const QWidget& face, QObject* watched,
                             QEvent* event);

// Tells a click on a list box from the start of a drag: a left-button press
// is remembered; a move with the button held far enough from it is a drag.
struct DragPress {
  QWidget* list = nullptr;
  QPoint at;
};
enum class DragStep { None, Pressed, Starts };
DragStep FollowDragMouse(QWidget* list, QEvent* event, DragPress& press);

// Starts dragging from a list box (the call returns when the drop is over):
// the data names `source`, the drag image shows a file icon and `text`.
void StartSelectionDrag(QWidget& from, const std::string& source, const std::string& text);

// A file list box as a drag source: follows the mouse over its viewport and,
// when a drag starts, drags its chosen file as `source`. True when `event`
// started a drag (nothing is dragged while no file is chosen).
bool DragFromFileBox(FileListBox& box, QEvent* event, DragPress& press, const std::string& source);

// The screens place their controls as fractions of their face, so they fill
// any display.
struct FractionRect {
  double left, top, width, height;
};
void PlaceByFractions(QWidget& widget, const FractionRect& rect, const QWidget& face);

// Where a control stands, and its Arial font: the size in points on a
// 768-pixel-high face (0 keeps the font), bold or not.
struct ControlPlacement {
  QWidget* widget;
  FractionRect rect;
  double points;
  bool bold;
};
// Places each control on the face, its font scaled with the face's height.
void PlaceControls(const std::vector<ControlPlacement>& places, const QWidget& face);

// A browser: a drive, a directory and a file list box on the file system,
// named and made in that order, which is their tab order. Without `fileName`
// there is no file list box: the browser picks a directory.
using BrowserBoxes = std::tuple<DriveListBox*, DirListBox*, FileListBox*>;
BrowserBoxes NewBrowserBoxes(Drives& drives, QWidget* parent, const char* driveName,
                             const char* dirName, const char* fileName = nullptr);

// Keeps a browser's boxes in step for `owner`. A drive change takes the
// directory box to the drive's root; when that fails the error text is shown
// and the drive box goes back to the directory's drive. While `quiet` holds
// (the screen is setting the boxes itself) a drive change is left alone. A
// directory change shows the directory in the file list box, then runs
// `dirChanged`.
void ConnectBrowserBoxes(QObject* owner, Dialogs& dialogs, DriveListBox& drive, DirListBox& dir,
                         FileListBox* file, const bool& quiet,
                         std::function<void()> dirChanged = {});

}  // namespace lumora
