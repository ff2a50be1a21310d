#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include <QMainWindow>
#include <QPointer>

#include "files/screens/FileSelectionWidgets.h"
#include "platform/WebView.h"
#include "program/Editor.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;

namespace lumora {

struct Program;
class DirListBox;
class DriveListBox;
class FileListBox;
class Form6;
class SSCommand;
class SSPanel;

// The slide editor's screen: Window 1 (`Text2` under `SSPanel1`) and Window 2
// (`Text3` under `SSPanel2`) side by side, the file panel (`Drive2`, `Dir2`,
// `File2`) from which files are dragged onto a window or double-clicked into
// Window 1, the picture panel (`Drive1`, `Dir1`, `File1`, `Image1`,
// `Command3D32`) and the check button `Command3D2` of Save As.
//
// The text of both windows lives in program.editor; the screen shows it and
// hands every change the operator makes back to it. The editor's routines
// (editor/EditorFiles.h) do the work and reach this screen through the
// editor's hooks, which the screen sets while it exists.
//
// The main screen opens it with OpenFromMainScreen(), the file selection
// screen with OpenFromSelectionScreen(path); Exit and Escape go back to the
// screen that opened it. The screen is hidden, not destroyed, between uses.
//
// Controls carry their classic names as member names and object names.
class Form14 : public QMainWindow, public EditorView {
  Q_OBJECT

 public:
  // `mainScreen` and `selectionScreen` are shown again when the editor is
  // left, whichever opened it. `webView` replaces the small browser (tests);
  // without it the screen makes its own.
  Form14(Program& program, QWidget* mainScreen, Form6* selectionScreen = nullptr,
         std::unique_ptr<WebView> webView = nullptr, QWidget* parent = nullptr);
  ~Form14() override;

  // Both windows empty; Exit goes back to the main screen, which hides.
  void OpenFromMainScreen();
  // `path` ("" for a new file) in Window 1; Exit goes back to the file
  // selection screen, which hides. The file panel starts on `directory`
  // when it is given.
  void OpenFromSelectionScreen(const std::string& path, const std::string& directory = {});
  // `path` ("" for a new file) in Window 1 for another screen, which stays as
  // it is; Exit runs `showAgain` to bring that screen back. The file panel
  // starts on `directory` when it is given.
  void OpenFor(std::function<void()> showAgain, const std::string& path,
               const std::string& directory = {});

  // The text box of window N (1 or 2).
  QPlainTextEdit* TextWindow(int number) const;

  // EditorView
  void ShowWindow(int window) override;
  void FocusWindow(int window) override;
  int CaretLine(int window) override;
  void TextReplaced(int window) override;
  void ShowFilePanel() override;
  void RereadFilePanel() override;
  void CloseFilePanel() override;
  void ClosePicturePanel() override;
  void HideSmallBrowser() override;
  void ShowCheckButton(double leftFraction, const std::string& caption, bool show) override;
  void HideCheckButton() override;
  void RereadFileLists() override;
  void ApplyWindowSettings() override;
  void ShowReturnScreen(EditorReturn to) override;
  void StepAsideForPreview() override;
  void ReturnFromPreview() override;
  TextRange Selection(int window) override;
  void PlaceCaret(int window, TextPoint at) override;
  std::string UnwritableLine(int window) override;
  std::string ChooseBullet() override;
  std::string Choose3DStyle() override;
  void HideChoiceFrames() override;
  void OpenPicturePanel(const std::string& directory) override;

  // Button N (1 to 44) of the bullet palette (1 to 36) and of the 3D style
  // picker (37 to 44): `SSCommand1` ... `SSCommand44`.
  SSCommand* ChoiceButton(int number) const;
  // The windows and their captions.
  QPlainTextEdit *Text2 = nullptr, *Text3 = nullptr;
  SSPanel *SSPanel1 = nullptr, *SSPanel2 = nullptr;
  // The file panel.
  QWidget* FilePanel = nullptr;
  DriveListBox* Drive2 = nullptr;
  DirListBox* Dir2 = nullptr;
  FileListBox* File2 = nullptr;
  // The picture panel.
  QWidget* PicturePanel = nullptr;
  DriveListBox* Drive1 = nullptr;
  DirListBox* Dir1 = nullptr;
  FileListBox* File1 = nullptr;
  QLabel* Image1 = nullptr;
  SSCommand* Command3D32 = nullptr;
  // The small browser that shows a web page of the file panel.
  WebView* WebBrowser1 = nullptr;
  // The button of the control-code check.
  SSCommand* Command3D2 = nullptr;
  // The bullet palette and the 3D style picker, both "Make a selection".
  QGroupBox* Frame1 = nullptr;
  QGroupBox* Frame2 = nullptr;

  // Menu items.
  QAction *NewWindow1 = nullptr, *NewWindow2 = nullptr, *OpenDragDrop = nullptr, *SaveAs = nullptr,
          *NewTextFiles = nullptr, *Newfiles = nullptr, *BmpFiles = nullptr, *TextFiles = nullptr,
          *AllFiles = nullptr, *RestoreWin1 = nullptr, *RestoreWin2 = nullptr, *Nofile = nullptr,
          *Notepadwin1 = nullptr, *NotepadWin2 = nullptr, *PrintWindow1 = nullptr,
          *PrintWindow2 = nullptr, *Exit = nullptr, *AllWindows = nullptr, *ClearWindow1 = nullptr,
          *ClearWindow2 = nullptr, *Cut = nullptr, *Copy = nullptr, *Paste = nullptr,
          *UndoWindow1 = nullptr, *UndoWindow2 = nullptr, *Editing = nullptr, *ExitForm14 = nullptr,
          *SearAllFiles = nullptr;
  // The control-code menus.
  QAction *FirstLine = nullptr, *StaySameLine = nullptr, *SameFont = nullptr,
          *StaySamePagee = nullptr, *AutoshowDelay = nullptr, *Marker = nullptr,
          *FontsColorsHere = nullptr, *LeftAlignhere = nullptr, *RightAlignHere = nullptr,
          *CenterAlignHere = nullptr, *UnderlineAlignHere = nullptr, *FliipForward = nullptr,
          *FlipBackwards = nullptr, *AddMovieAvi = nullptr, *AddSound = nullptr,
          *AddPicture = nullptr, *PictureOff = nullptr, *ADDHTMLFILE = nullptr,
          *BackColorSelect = nullptr, *CircleEffects = nullptr, *bulletscaption = nullptr,
          *Effects3d = nullptr, *DelayThisLine = nullptr, *BlinkThisLine = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // EditorScreen.cpp: controls, layout, opening and leaving, the seam.
  void BuildControls();
  void BuildPanels();
  void LayOut();
  void ShowScreen();

  // EditorScreen_Windows.cpp: the text of the windows, their keys and
  // clicks, the file panel and its drags.
  void ConnectWindows();
  void ConnectFilePanel();
  void ShowWindowText(int number);
  void TakeWindowText(int number);
  int WindowOf(const QObject* watched) const;
  bool FilterWindowEvent(int number, QEvent* event);
  bool FilterFilePanelEvent(QObject* watched, QEvent* event);
  void ClipboardCommand(void (QPlainTextEdit::*command)(), bool changesText);
  // Search, All Files In Current Directory: the file search over the file
  // panel's files, each hit loaded into window 1.
  void SearchAllFiles();

  // EditorScreen_Menus.cpp
  void BuildMenus();
  void ShowFilePanelPattern(const char* pattern);

  // EditorScreen_Codes.cpp: the control-code menus, the palette and the
  // picker, the caret and the picture panel of Add Picture.
  void BuildCodeMenus();
  void BuildChoiceFrames();
  void LayOutChoiceFrames();
  std::string WaitForChoice(QGroupBox* frame);
  void EndChoice(const std::string& choice);
  void ConnectPicturePanel();
  bool FilterPicturePanelEvent(QObject* watched, QEvent* event);
  bool FilterChoiceEvent(QObject* watched, QEvent* event);
  bool DropFromPicturePanel(int number, QEvent* event);

  Program& program_;
  QPointer<QWidget> mainScreen_;
  QPointer<Form6> selectionScreen_;
  std::function<void()> showOtherScreen_;  // the way back of OpenFor
  std::unique_ptr<WebView> webView_;
  QWidget* face_ = nullptr;
  bool showingText_ = false;    // the model's text is being put into a window
  bool opening_ = false;        // the panel's boxes are being set: their handlers keep quiet
  DragPress dragPress_;         // where a drag from File2 may start
  DragPress pictureDragPress_;  // where a drag from File1 may start
  std::array<SSCommand*, 44> choiceButtons_{};
  bool choosing_ = false;  // the palette or the picker waits for a button
  std::string choice_;     // what the button pressed stands for
  bool samplesDrawn_ = false;
};

}  // namespace lumora
