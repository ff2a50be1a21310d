#pragma once

#include <string>

#include <QMainWindow>
#include <QPointer>

#include "files/screens/FileSelectionWidgets.h"
#include "service/Archive.h"

class QAction;
class QListWidget;

namespace lumora {

struct Program;
class DirListBox;
class DriveListBox;
class FileListBox;
class Form6;
class SSCommand;
class SSPanel;

// The archive screen: files collected from a source directory (`Drive1`,
// `Dir1`, `File1`) into `list1` by ADD TO LIST or by dragging, then deleted
// from the disk or moved into the destination directory (`Drive2`, `Dir2`);
// CREATE DIRECTORY makes a directory below the source.
//
// The main screen opens it on the service directory with Open(); the file
// selection screen opens it on one of its directories with Open(directory,
// pattern). Exit and Escape go back to the screen that opened it. The list
// stays while the screen is hidden.
//
// Controls carry their classic names as member names and object names.
class Form4 : public QMainWindow {
  Q_OBJECT

 public:
  // `mainScreen` and `selectionScreen` are shown again when this screen is
  // left, whichever opened it.
  Form4(Program& program, QWidget* mainScreen, Form6* selectionScreen = nullptr,
        QWidget* parent = nullptr);
  ~Form4() override;

  // From the main screen: both sides on the service directory, which becomes
  // the current directory, the source showing the service files.
  void Open();
  // From the file selection screen: both sides on `directory`, the source
  // showing the files that match `pattern`.
  void Open(const std::string& directory, const std::string& pattern);
  // Exit and Escape: back to the screen that opened this one.
  void Leave();

  // What the buttons do, for tests.
  void AddToList();
  void ClearList();
  void DeleteFiles();
  void MoveFiles();
  void CreateDirectory();

  // The list as it stands in `list1`.
  FileSelectionList List() const;

  DriveListBox *Drive1 = nullptr, *Drive2 = nullptr;
  DirListBox *Dir1 = nullptr, *Dir2 = nullptr;
  FileListBox* File1 = nullptr;
  QListWidget* list1 = nullptr;
  SSPanel *Panel3D1 = nullptr, *Panel3D2 = nullptr, *Panel3D3 = nullptr;
  SSCommand *Command3D2 = nullptr, *Command3D3 = nullptr, *Command3D4 = nullptr,
            *Command3D5 = nullptr, *Command3D6 = nullptr;
  QAction* Exit = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildControls();
  void LayOut();
  void ShowList(const FileSelectionList& list);
  void Browse(const std::string& directory, const std::string& pattern);
  void ShowScreen();
  void RereadSource();
  bool FilterDragEvent(QObject* watched, QEvent* event);

  Program& program_;
  QPointer<QWidget> mainScreen_;
  QPointer<Form6> selectionScreen_;
  QWidget* face_ = nullptr;
  Archive archive_;
  bool opening_ = false;  // Open() sets the boxes: their change handlers keep quiet
  DragPress dragPress_;   // where a drag from File1 may start
};

}  // namespace lumora
