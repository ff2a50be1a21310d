#pragma once

#include <cstdint>
#include <string>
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

// What the file selection and order list screens share between their widgets
// and the list routines: a visible list box with the hidden list box of
// paths behind it read into a FileSelectionList and written back, a file list
// box read into a FileBoxSelection, and the picture previews.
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

// The controls of both screens, named: a list box with extended
// (Shift/Ctrl) selection, a grey 3D panel and a grey 3D button in blue
// letters (the button's keys go through `keys` first), a centred preview
// label in blue on white, and a stretched picture preview.
QListWidget* NewSelectionListBox(QWidget* parent, const char* name);
SSPanel* NewSelectionPanel(QWidget* parent, const char* name, const std::string& caption = {});
SSCommand* NewSelectionButton(QWidget* parent, const char* name, const std::string& caption,
                              QObject* keys);
QLabel* NewPreviewLabel(QWidget* parent, const char* name);
QLabel* NewPicturePreview(QWidget* parent, const char* name);

// The face of a screen: the central widget on which its controls stand, in
// the program colour, its mouse moves reported to `events`. The window is
// maximised, without caption buttons.
QWidget* NewScreenFace(QMainWindow& screen, const char* name, QObject* events);
void SetFaceColor(QWidget& face, std::uint32_t color);
// Shows a screen maximised; without a window manager, which is what
// maximises a window, it is also given the whole screen by hand.
void ShowScreenMaximized(QWidget& screen);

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

// A drive box changed: its directory box goes to the drive's root; when
// that fails the error text is shown and the drive box goes back to the
// directory's drive.
void FollowDriveChange(Dialogs& dialogs, DriveListBox& drive, DirListBox& dir);

// Both screens place their controls as fractions of their face, so they fill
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

// A drive, directory or file list box on the file system, named.
template <typename Box>
Box* NewBrowserBox(Drives& drives, QWidget* parent, const char* name) {
  auto* box = new Box(drives, parent);
  box->setObjectName(name);
  return box;
}

}  // namespace lumora
