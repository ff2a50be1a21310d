#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QMainWindow>
#include <QPointer>

#include "files/FileSearch.h"
#include "files/screens/FileSelectionWidgets.h"
#include "platform/WebView.h"
#include "program/MainScreenView.h"
#include "service/FileSelection.h"

class QAction;
class QLabel;
class QListWidget;
class QMenu;

namespace lumora {

struct Program;
class Navigation;
class DirListBox;
class DriveListBox;
class FileListBox;
class Form13;
class SSCommand;
class SSPanel;

// The file selection screen: the files and backgrounds of one Category of
// the Service. Its left side browses the Category's directory, its right side
// the background directory; the selected foregrounds (`list1`, paths in the
// hidden `List3`) and backgrounds (`List2`, paths in the hidden `List4`) are
// filled by buttons and by drag and drop and written back into the Category
// on OK.
//
// The main screen opens it with Open(category) (a category button); OK and
// File, Exit write the lists back into program.categories[category].items
// (ServiceModified is set when they changed), Abort and Escape leave without
// writing; either way the main screen is shown again and this screen hides.
// RE-ORDER LIST opens the order list screen (Form13), which returns here.
//
// Controls carry their classic names as member names and object names.
class Form6 : public QMainWindow, public SelectionView, public SearchView {
  Q_OBJECT

 public:
  // `navigation` leads to the screens this one hands over to; each of them
  // returns here with ShowAgain(). `mainScreen` is shown again when this
  // screen is left. `webView` replaces the web page preview (tests); without
  // it the screen makes its own. The screen serves the selection seam while
  // it exists.
  Form6(Program& program, Navigation& navigation, QWidget* mainScreen = nullptr,
        std::unique_ptr<WebView> webView = nullptr, QWidget* parent = nullptr);
  ~Form6() override;

  // Opens the screen for a Category (1 to 13): the lists filled from its
  // ServiceItems, the browsers on its directory and the background
  // directory; the screen shows maximised and the main screen hides.
  void Open(int category);
  // Back from a screen this one handed over to (the order list, the editor,
  // the archive): shows this screen again with both file lists reread.
  void ShowAgain();

  // The state of the screen besides its list boxes, and the lists as they
  // stand in the list boxes.
  FileSelection& Selection();
  // The lists of `selection` put into the list boxes, with the counts.
  void ShowSelection();

  // What the buttons and menus do, for the order list and for tests.
  bool RefreshSelectionCounts();
  void RefreshFileCounts();
  void AbortSelection();
  void OkClick();
  void ExitClick();

  // SelectionView
  int RereadFiles() override;
  void ShowFileCount(const std::string& text) override;

  // SearchView (FileSelectionScreen_Search.cpp): the Search item searches
  // File1's files and shows the hits in the preview labels; Command3D6
  // cancels it.
  bool ReadyToSearch() override;
  std::vector<std::string> SearchEntries() override;
  std::string SearchDirectory() override;
  void ShowSearchRunning(bool running) override;
  void ShowSearchProgress(int entry, int count) override;
  void ShowSearchHit(const SearchHit& hit) override;
  void EndSearch(int entry) override;

  // The browsers.
  DriveListBox *Drive1 = nullptr, *Drive2 = nullptr;
  DirListBox *Dir1 = nullptr, *Dir2 = nullptr;
  FileListBox *File1 = nullptr, *File2 = nullptr;
  // The lists: list1 and List2 visible, List3 and List4 hidden behind them.
  QListWidget *list1 = nullptr, *List2 = nullptr, *List3 = nullptr, *List4 = nullptr;
  // Headings, hints and counts.
  SSPanel *Panel3D1 = nullptr, *Panel3D2 = nullptr, *Panel3D3 = nullptr, *Panel3D4 = nullptr,
          *Panel3D5 = nullptr, *Panel3D6 = nullptr, *Panel3D7 = nullptr, *Panel3D8 = nullptr,
          *Panel3D9 = nullptr, *Panel3D10 = nullptr, *Panel3D11 = nullptr, *Panel3D12 = nullptr,
          *SSPanel1 = nullptr;
  // Text preview and picture previews.
  QLabel *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
         *Label6 = nullptr;
  QLabel *Image1 = nullptr, *Image2 = nullptr;
  WebView* WebBrowser1 = nullptr;
  // Buttons.
  SSCommand *Command3D1 = nullptr, *Command3D2 = nullptr, *Command3D3 = nullptr,
            *Command3D6 = nullptr, *Command3D7 = nullptr, *Command3D8 = nullptr,
            *Command3D9 = nullptr, *Command3D10 = nullptr, *Command3D13 = nullptr,
            *Command3D14 = nullptr, *Command3D15 = nullptr, *Command3D16 = nullptr,
            *Command3D17 = nullptr, *Command3D18 = nullptr;
  // Menu items.
  QAction *CreateTextFiles = nullptr, *CreateWebb = nullptr, *CreateForegroundBMPFiles = nullptr,
          *CreateBackroundBmpfiles = nullptr, *Foreground = nullptr, *BackgroundFiles = nullptr,
          *ArchiveForeground = nullptr, *ArchiveBackground = nullptr, *SelectedFore = nullptr,
          *FileManager = nullptr, *exit = nullptr, *Edit = nullptr, *Search = nullptr,
          *NewFiles = nullptr, *TextOnly = nullptr, *BmpOnly = nullptr, *BmpAndText = nullptr,
          *VewBackAllFiles = nullptr, *BackgroundFilesToView = nullptr, *ForegroundEditor = nullptr,
          *BackgroundEditor = nullptr, *ImportFiles = nullptr, *Abortt = nullptr, *Help = nullptr;
  // The order list screen, opened by RE-ORDER LIST.
  Form13* OrderList = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // FileSelectionScreen.cpp: controls, layout, opening and leaving.
  void BuildControls();
  void BuildButtons();
  void LayOut();
  void ApplyProgramColor();
  void ReturnToMainScreen();
  void ApplyViewModePattern();
  void HideWebPreview();

  // FileSelectionScreen_Lists.cpp: the list buttons and the list boxes.
  void ConnectButtons();
  FileSelectionList Foregrounds() const;
  FileSelectionList Backgrounds() const;
  void ShowForegrounds(const FileSelectionList& list);
  void ShowBackgrounds(const FileSelectionList& list);
  void InsertForegrounds(InsertMode mode);
  void InsertBackgrounds(InsertMode mode);
  void ReplaceForegrounds();
  void ReplaceBackgrounds();
  void RemoveForegrounds();
  void RemoveBackgrounds();
  void ClearForegrounds();
  void ClearBackgrounds();
  void NoBackground();
  void ReorderList();
  void ShowFullPath(QListWidget* list, QListWidget* paths);
  void ForegroundListDoubleClick();
  void BackgroundListDoubleClick();

  // FileSelectionScreen_Browse.cpp: the drive, directory and file list
  // boxes, the previews and the graphics editors.
  void ConnectBrowsers();
  void File1Click();
  void File1Space();
  void File1DoubleClick();
  void File2Click();
  void File2Space();
  void File2DoubleClick();
  void Image1DoubleClick();
  void Image2DoubleClick();
  void PreviewForeground(const std::string& name, const std::string& path);
  void OpenTextFile(const std::string& path);
  void RefreshAfterEditor();
  void RereadBrowsers();

  // FileSelectionScreen_Menus.cpp
  void BuildMenus();
  void SetForegroundPattern(const std::string& pattern);
  void DeleteFiles(bool backgrounds);

  // FileSelectionScreen_Drag.cpp
  bool FilterDragEvent(QObject* watched, QEvent* event);
  bool DropOnList(QListWidget* list, const std::string& source);

  Program& program_;
  Navigation& navigation_;
  QPointer<QWidget> mainScreen_;
  std::unique_ptr<WebView> webView_;
  std::unique_ptr<Form13> orderList_;
  QWidget* face_ = nullptr;
  TextPreview textPreview_{};  // Label2 to Label6
  FileSelection selection_;
  int viewModeApplied_ = 0;  // the view mode whose pattern File1 has
  bool opening_ = false;     // Open() sets the boxes: their change handlers keep quiet
  DragPress dragPress_;      // where a drag from a file list box may start
};

// Leaves a screen for the one that opened it: the file selection screen
// (shown again with its lists reread) when it is given, else the main
// screen (LeaveScreen).
void ReturnFromScreen(QMainWindow& screen, QWidget& face, Form6* selectionScreen,
                      QWidget* mainScreen);

}  // namespace lumora
