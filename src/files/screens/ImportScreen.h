#pragma once

#include <array>
#include <string>

#include <QMainWindow>

#include "files/Import.h"
#include "files/screens/FileSelectionWidgets.h"

class QAction;
class QLabel;
class QListWidget;

namespace lumora {

struct Program;
class DirListBox;
class DriveListBox;
class FileListBox;
class Navigation;
class SSPanel;

// One target box of the import screen: its heading, directory box, file
// list box and the list of what was imported into it.
struct ImportBox {
  SSPanel* heading = nullptr;
  DirListBox* dir = nullptr;
  FileListBox* file = nullptr;
  QListWidget* list = nullptr;
};

// The import screen: a source browser on the left (`Drive1`, `Dir1`,
// `File1`) and fourteen target boxes, one for each Category (`Panel3D`k+1,
// `Dir`k+1, `File`k+1, `List`k+1) and one for the backgrounds (`Panel3D15`,
// `Dir15`, `File15`, `list1`). A file of `File1` dragged onto a box's list
// or file list box, or copied by a click on the box's heading, is copied
// into the directory the box shows. A double-click on a file opens it for
// editing: texts in the editor, pictures in the background graphics editor.
//
// The main screen and the file selection screen open it with Open(from);
// Exit and Escape bring that screen back. What each box lists stays for the
// whole run.
//
// Controls carry their classic names as member names and object names.
class Form12 : public QMainWindow {
  Q_OBJECT

 public:
  Form12(Program& program, Navigation& navigation, QWidget* parent = nullptr);
  ~Form12() override;

  // Sets the boxes on their directories and shows the screen; `from` is
  // shown again when it is left.
  void Open(ImportReturn from);
  // Back from the editor: the file lists are reread.
  void ShowAgain();
  // Exit and Escape.
  void Leave();

  // What a drop on a box (1 to 14) and a double-click do, for tests.
  bool ImportInto(int box);
  void OpenForEditing(const std::string& path);
  const ImportState& State() const { return state_; }

  DriveListBox* Drive1 = nullptr;
  DirListBox* Dir1 = nullptr;
  FileListBox* File1 = nullptr;
  QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
  SSPanel* Panel3D1 = nullptr;
  // Index 1 to 14 (kBackgroundBox); index 0 stays empty.
  std::array<ImportBox, kImportBoxCount + 1> boxes{};
  QAction *Exit = nullptr, *Help = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildControls();
  void BuildBox(int box);
  void BuildMenus();
  void LayOut();
  void ShowList(int box);
  // The box a control belongs to (its heading, directory box, file list
  // box, list or one of their viewports); 0 for none.
  int BoxOf(QObject* control) const;
  bool FilterDragEvent(QObject* watched, QEvent* event);
  void DoubleClickInBox(int box, const std::string& name);

  Program& program_;
  Navigation& navigation_;
  QWidget* face_ = nullptr;
  ImportState state_;
  bool opening_ = false;  // Open() sets the boxes: their change handlers keep quiet
  DragPress dragPress_;   // where a drag from File1 may start
};

}  // namespace lumora
