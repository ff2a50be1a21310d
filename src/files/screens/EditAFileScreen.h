#pragma once

#include <string>
#include <vector>

#include <QMainWindow>
#include <QPointer>

#include "files/EditAFile.h"
#include "files/FileSearch.h"
#include "files/screens/FileSelectionWidgets.h"

class QAction;
class QLabel;

namespace lumora {

struct Program;
class DirListBox;
class DriveListBox;
class FileListBox;
class Navigation;
class SSCommand;
class SSPanel;

// The edit-a-file screen: one Category's files (`Drive1`, `Dir1`, `File1`)
// with a preview of the current file (`Label2` to `Label6` for a text's first
// lines, `Image1` for a picture) switched by VIEW ON / VIEW OFF, a print
// target (`Picture1`) and an edit target (`Picture2`) that take a file
// dragged from `File1`, and the File, Create, View and Help items that
// print, edit, delete, rename, create and filter single files.
//
// The main screen opens it with Open(category) (File, Edit Or Print); Exit
// and Escape bring the main screen back. The editor and the graphics editors
// started from here come back to it.
//
// Controls carry their classic names as member names and object names.
class Form9 : public QMainWindow, public SearchView {
  Q_OBJECT

 public:
  // `navigation` leads to the editor and the file search, which come back
  // here with ShowAgain().
  Form9(Program& program, Navigation& navigation, QWidget* mainScreen = nullptr,
        QWidget* parent = nullptr);
  ~Form9() override;

  // Opens the screen on a Category (1 to 13): its directory becomes current
  // and is shown, the caption is the Category's button title; the main
  // screen hides.
  void Open(int category);
  // Back from the editor: the screen shows again with its lists reread.
  void ShowAgain();
  // Exit and Escape.
  void Leave();

  // What the items and targets do, for tests.
  void SetPreview(bool on);
  void PreviewCurrentFile(bool fromViewOn = false);
  void OpenCurrentFile(bool hideForText = false);
  void PrintCurrentFile();
  void DeleteCurrentFile();
  void RenameCurrentFile();
  void SetPattern(const char* pattern);
  void RefreshFiles();
  // The full path of File1's current file, "" when there is none.
  std::string CurrentPath() const;
  const EditAFile& State() const { return state_; }

  // SearchView (EditAFileScreen_Search.cpp): the Search item searches
  // File1's files and shows the hits in the preview labels; Command3D3
  // cancels it.
  bool ReadyToSearch() override;
  std::vector<std::string> SearchEntries() override;
  std::string SearchDirectory() override;
  void ShowSearchRunning(bool running) override;
  void ShowSearchProgress(int entry, int count) override;
  void ShowSearchHit(const SearchHit& hit) override;
  void EndSearch(int entry) override;

  DriveListBox* Drive1 = nullptr;
  DirListBox* Dir1 = nullptr;
  FileListBox* File1 = nullptr;
  SSPanel *Panel3D1 = nullptr, *Panel3D2 = nullptr, *Panel3D3 = nullptr, *Panel3D4 = nullptr,
          *Panel3D5 = nullptr;
  SSPanel *Picture1 = nullptr, *Picture2 = nullptr;
  QLabel *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
         *Label6 = nullptr;
  QLabel* Image1 = nullptr;
  SSCommand *Command3D1 = nullptr, *Command3D2 = nullptr, *Command3D3 = nullptr,
            *Command3D14 = nullptr;
  QAction *PrintFile = nullptr, *Edit = nullptr, *Delete = nullptr, *Rename = nullptr,
          *Search = nullptr, *Refresh = nullptr, *ExitForm9 = nullptr, *CreateNotepad = nullptr,
          *ForegroundBmp = nullptr, *BackgroundBmp = nullptr, *ViewTextFiles = nullptr,
          *ViewBmpfiles = nullptr, *ViewBothBMPTxt = nullptr, *Help = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  void LayOut();
  void ShowScreen();
  void WriteTotal();
  void ShowViewButtons(bool on);
  void ReturnToCurrentDirectory();
  void DirChanged();
  void CreateText();
  bool FilterDragEvent(QObject* watched, QEvent* event);

  Program& program_;
  Navigation& navigation_;
  QPointer<QWidget> mainScreen_;
  QWidget* face_ = nullptr;
  TextPreview textPreview_{};  // Label2 to Label6
  EditAFile state_;
  std::string currentDirectory_;  // the Category's directory, where the View items return
  bool opening_ = false;          // Open() sets the boxes: their change handlers keep quiet
  DragPress dragPress_;           // where a drag from File1 may start
};

}  // namespace lumora
