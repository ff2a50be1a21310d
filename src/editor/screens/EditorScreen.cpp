// The editor's screen: its controls and layout, opening it from the main
// screen or the file selection screen, the hooks through which the editor's
// routines reach it, and the way back.
#include "editor/screens/EditorScreen.h"

#include <tuple>
#include <utility>
#include <vector>

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QWebEngineView>

#include "editor/EditorFiles.h"
#include "foundation/FileKinds.h"
#include "platform/qt/ClassicControls.h"
#include "platform/qt/DirListBox.h"
#include "platform/qt/DriveListBox.h"
#include "platform/qt/FileListBox.h"
#include "platform/qt/QtWebView.h"
#include "platform/qt/SSCommand.h"
#include "platform/qt/SSPanel.h"
#include "program/Program.h"
#include "service/FileSelection.h"
#include "service/screens/FileSelectionScreen.h"

namespace lumora {
namespace {

constexpr const char* kPictureButton =
    "DRAG AND DROP ANY BMP FILE. PRESS SPACEBAR TO VIEW GRAPHICS. CLICK HERE WHEN DONE";

// Where the windows stand, as fractions of the face: the caption panels over
// them, the windows below down to the bottom.
constexpr double kCaptionTop = 0.005, kCaptionHeight = 0.04;
constexpr double kWindowTop = 0.05, kWindowHeight = 0.945;
constexpr double kWindowWidth = 0.49, kWindow1Left = 0.005, kWindow2Left = 0.502;
// While the picture panel is open it stands between the narrowed windows.
constexpr double kNarrowWidth = 0.4, kNarrowWindow2Left = 0.607;

QPlainTextEdit* NewTextWindow(QWidget* parent, const char* name) {
  auto* text = new QPlainTextEdit(parent);
  text->setObjectName(name);
  // Slide lines are as long as they are written: a line wraps only on Enter.
  text->setLineWrapMode(QPlainTextEdit::NoWrap);
  text->setTabChangesFocus(false);
  return text;
}

}  // namespace

Form14::Form14(Program& program, QWidget* mainScreen, Form6* selectionScreen,
               std::unique_ptr<WebView> webView, QWidget* parent)
    : QMainWindow(parent),
      program_(program),
      mainScreen_(mainScreen),
      selectionScreen_(selectionScreen) {
  setObjectName("Form14");
  face_ = NewScreenFace(*this, "Form14Face", this);
  webView_ =
      webView ? std::move(webView) : std::make_unique<QtWebView>(face_, program_.platform.drives);
  WebBrowser1 = webView_.get();
  WebBrowser1->SetVisible(false);
  BuildControls();
  BuildMenus();
  ConnectWindows();
  ConnectFilePanel();
  ConnectPicturePanel();
  program_.screens.editor = this;
  ApplyWindowSettings();
  SetFaceColor(*face_, program_.ProgramColor);
}

Form14::~Form14() {
  // The editor's routines outlive this screen: they must not reach it.
  program_.screens.Release(static_cast<EditorView*>(this));
}

void Form14::BuildControls() {
  Text2 = NewTextWindow(face_, "Text2");
  Text3 = NewTextWindow(face_, "Text3");
  SSPanel1 = NewSelectionPanel(face_, "SSPanel1", "Window 1");
  SSPanel2 = NewSelectionPanel(face_, "SSPanel2", "Window 2");
  Command3D2 = NewSelectionButton(face_, "Command3D2", "", this);
  Command3D2->hide();
  BuildPanels();
  BuildChoiceFrames();
}

void Form14::BuildPanels() {
  Drives& drives = program_.platform.drives;
  FilePanel = new QWidget(face_);
  FilePanel->setObjectName("FilePanel");
  std::tie(Drive2, Dir2, File2) = NewBrowserBoxes(drives, FilePanel, "Drive2", "Dir2", "File2");
  File2->setSelectionMode(QAbstractItemView::SingleSelection);
  FilePanel->hide();

  // The picture commands that open this panel come later; until then it
  // stays closed.
  PicturePanel = new QWidget(face_);
  PicturePanel->setObjectName("PicturePanel");
  std::tie(Drive1, Dir1, File1) = NewBrowserBoxes(drives, PicturePanel, "Drive1", "Dir1", "File1");
  File1->setPattern(kPicturePattern);
  Image1 = NewPicturePreview(PicturePanel, "Image1");
  Command3D32 = NewSelectionButton(PicturePanel, "Command3D32", kPictureButton, this);
  connect(Command3D32, &QPushButton::clicked, this, [this] {
    PicturePanel->hide();
    LayOut();
  });
  ConnectBrowserBoxes(this, program_.platform.dialogs, *Drive1, *Dir1, File1, opening_);
  PicturePanel->hide();
}

void Form14::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  LayOut();
}

void Form14::LayOut() {
  const bool narrow = PicturePanel->isVisibleTo(this);
  const double width = narrow ? kNarrowWidth : kWindowWidth;
  const double left2 = narrow ? kNarrowWindow2Left : kWindow2Left;
  PlaceControls(
      {
          {SSPanel1, {kWindow1Left, kCaptionTop, width, kCaptionHeight}, 9, true},
          {SSPanel2, {left2, kCaptionTop, width, kCaptionHeight}, 9, true},
          {Text2, {kWindow1Left, kWindowTop, width, kWindowHeight}, 0, false},
          {Text3, {left2, kWindowTop, width, kWindowHeight}, 0, false},
          // The file panel stands over the right-hand part of Window 2, so
          // both windows stay in reach of a drag.
          {FilePanel, {0.75, kWindowTop, 0.245, kWindowHeight}, 0, false},
          {PicturePanel, {0.407, kWindowTop, 0.198, kWindowHeight}, 0, false},
      },
      *face_);
  // The panels' boxes fill their panel from the top.
  PlaceControls({{Drive2, {0, 0, 1, 0.04}, 9, false},
                 {Dir2, {0, 0.045, 1, 0.4}, 9, false},
                 {File2, {0, 0.45, 1, 0.55}, 9, false}},
                *FilePanel);
  PlaceControls({{Drive1, {0, 0, 1, 0.04}, 9, false},
                 {Dir1, {0, 0.045, 1, 0.25}, 9, false},
                 {File1, {0, 0.3, 1, 0.3}, 9, false},
                 {Image1, {0, 0.61, 1, 0.25}, 0, false},
                 {Command3D32, {0, 0.87, 1, 0.13}, 8, true}},
                *PicturePanel);
  FilePanel->raise();
  Command3D2->raise();
  LayOutChoiceFrames();
  Frame1->raise();
  Frame2->raise();
  // The small browser stands beside the file panel, over Window 2.
  const int left = Text3->x();
  WebBrowser1->Place(left * 15, FilePanel->y() * 15, (FilePanel->x() - left) * 15,
                     FilePanel->height() / 2 * 15);
}

void Form14::ApplyWindowSettings() {
  const EditorWindowSettings& look = program_.EditorWindow;
  for (QPlainTextEdit* text : {Text2, Text3}) {
    SetClassicFont(*text, look.FontName, look.FontSize, look.FontBold, look.FontItalic);
    QPalette colors = text->palette();
    // The system's window-text colour stays the toolkit's own text colour.
    if (look.ForeColor != kWindowTextColor)
      colors.setColor(QPalette::Text, ClassicColor(look.ForeColor));
    colors.setColor(QPalette::Base, ClassicColor(look.BackColor));
    text->setPalette(colors);
  }
}

void Form14::ShowWindow(int window) { ShowWindowText(window); }

void Form14::FocusWindow(int window) { TextWindow(window)->setFocus(); }

int Form14::CaretLine(int window) { return TextWindow(window)->textCursor().blockNumber(); }

void Form14::TextReplaced(int window) {
  QPlainTextEdit* text = TextWindow(window);
  text->moveCursor(QTextCursor::Start);
  text->ensureCursorVisible();
}

void Form14::RereadFilePanel() { File2->setPattern(program_.editor.FilePanelPattern); }

void Form14::CloseFilePanel() { FilePanel->hide(); }

void Form14::ClosePicturePanel() {
  program_.editor.PicturePanelForCodes = false;
  if (!PicturePanel->isVisibleTo(this)) return;
  PicturePanel->hide();
  LayOut();
}

void Form14::HideSmallBrowser() {
  WebBrowser1->Navigate("");
  WebBrowser1->SetVisible(false);
}

void Form14::HideCheckButton() {
  Command3D2->setCaption("");
  Command3D2->hide();
}

void Form14::RereadFileLists() {
  Dir2->refresh();
  File2->refresh();
}

// The preview's show screen covers everything; the editor and the selection
// screen behind it step aside so that its end finds the editor on top.
void Form14::StepAsideForPreview() {
  hide();
  if (selectionScreen_) selectionScreen_->hide();
}

void Form14::ReturnFromPreview() {
  program_.editor.BackFromPreview = true;
  ShowScreen();
  FocusCurrentWindow(program_);
}

void Form14::ShowFilePanel() {
  const Editor& editor = program_.editor;
  opening_ = true;
  Drive2->setDrive(program_.DataRoot);
  if (!Dir2->setPath(editor.FilePanelDir)) Dir2->setPath(program_.DataRoot);
  File2->setPattern(editor.FilePanelPattern);
  File2->setPath(Dir2->path());
  opening_ = false;
  program_.editor.FilePanelDir = Dir2->path();
  FilePanel->show();
  FilePanel->raise();
}

void Form14::ShowCheckButton(double leftFraction, const std::string& caption, bool show) {
  PlaceControls({{Command3D2, {leftFraction, 0.9, kWindowWidth, 0.06}, 11, true}}, *face_);
  Command3D2->setCaption(caption);
  if (!show) return;
  Command3D2->show();
  Command3D2->raise();
  Command3D2->setFocus();
}

void Form14::OpenFromMainScreen() {
  OpenEditor(program_, EditorReturn::MainScreen);
  ShowScreen();
  if (mainScreen_) mainScreen_->hide();
  FocusCurrentWindow(program_);
}

void Form14::OpenFromSelectionScreen(const std::string& path, const std::string& directory) {
  OpenEditor(program_, EditorReturn::FileSelection, path);
  if (!directory.empty()) program_.editor.FilePanelDir = directory;
  ShowScreen();
  if (selectionScreen_) selectionScreen_->hide();
  FocusCurrentWindow(program_);
}

void Form14::OpenFor(std::function<void()> showAgain, const std::string& path,
                     const std::string& directory) {
  showOtherScreen_ = std::move(showAgain);
  OpenEditor(program_, EditorReturn::OtherScreen, path);
  if (!directory.empty()) program_.editor.FilePanelDir = directory;
  ShowScreen();
  FocusCurrentWindow(program_);
}

QPlainTextEdit* Form14::TextWindow(int number) const { return number == 2 ? Text3 : Text2; }

void Form14::ShowScreen() {
  ApplyWindowSettings();
  BringUpScreen(*this, *face_, program_.ProgramColor);
}

void Form14::ShowReturnScreen(EditorReturn to) {
  if (to == EditorReturn::OtherScreen && showOtherScreen_) {
    ReturnFromScreen(*this, *face_, nullptr, nullptr);
    showOtherScreen_();
    return;
  }
  const bool toSelection = to == EditorReturn::FileSelection;
  ReturnFromScreen(*this, *face_, toSelection ? selectionScreen_.data() : nullptr, mainScreen_);
}

}  // namespace lumora
