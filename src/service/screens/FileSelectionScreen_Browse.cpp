// The file selection screen's browsers: drive, directory and file list boxes
// on both sides, the previews of texts, pictures and web pages, and the
// graphics editors started from them.
#include <QLabel>
#include <QListWidget>

#include "files/screens/FileSelectionWidgets.h"
#include "foundation/FileKinds.h"
#include "platform/Codepage.h"
#include "platform/WebView.h"
#include "platform/qt/DirListBox.h"
#include "platform/qt/DriveListBox.h"
#include "platform/qt/FileListBox.h"
#include "platform/qt/SSPanel.h"
#include "program/Program.h"
#include "service/screens/FileSelectionScreen.h"
#include "show/SlideText.h"
#include "ui/Navigation.h"

namespace lumora {
namespace {

constexpr const char* kNothingSelected =
    "Nothing has been selected from the list. You must first select a file from the list.";

}  // namespace

// Changing either side's drive or directory refreshes both file counts.
void Form6::ConnectBrowsers() {
  Dialogs& dialogs = program_.platform.dialogs;
  ConnectBrowserBoxes(this, dialogs, *Drive1, *Dir1, File1, opening_,
                      [this] { RefreshFileCounts(); });
  ConnectBrowserBoxes(this, dialogs, *Drive2, *Dir2, File2, opening_,
                      [this] { RefreshFileCounts(); });
  connect(File1, &QListWidget::itemClicked, this, [this] { File1Click(); });
  connect(File1, &QListWidget::itemDoubleClicked, this, [this] { File1DoubleClick(); });
  connect(File2, &QListWidget::itemClicked, this, [this] { File2Click(); });
  connect(File2, &QListWidget::itemDoubleClicked, this, [this] { File2DoubleClick(); });
}

// A click with no file selected does nothing. Otherwise it records the path as the last one and
// the foreground side as the source, hides the web view unless the name mentions a web page, and
// clears the flag that the last text line failed.
void Form6::File1Click() {
  const std::string name = File1->fileName();
  if (name.empty()) return;
  const std::string path = JoinPath(File1->path(), name);
  selection_.LastPath = path;
  if (!MentionsWebPage(name)) HideWebPreview();
  program_.show.text.LastLineFailed = false;
  selection_.SelectionSource = kForegroundSource;
  PreviewForeground(name, path);
}

void Form6::PreviewForeground(const std::string& name, const std::string& path) {
  // Names that are not text files only get the hint to press the spacebar; text files show their
  // first lines in the labels.
  if (!EndsAsText(name)) {
    SetPreviewTexts(textPreview_, kPressSpacebarTexts);
    return;
  }
  ClearPicturePreview(*Image2);
  SetPreviewVisible(textPreview_, true);
  SetPreviewTexts(textPreview_, ShowFirstLines(program_.platform.drives, path));
}

void Form6::File1Space() {
  const std::string name = File1->fileName();
  if (name.empty()) return;
  const std::string path = JoinPath(File1->path(), name);
  selection_.LastPath = path;
  // Web pages open in the web view in offline mode, and nothing else is previewed.
  if (MentionsWebPage(name)) {
    WebBrowser1->SetOffline(true);
    WebBrowser1->Navigate(path);
    WebBrowser1->SetVisible(true);
    return;
  }
  PreviewForeground(name, path);
  // A picture preview is loaded only in view modes 2 and 3, and only for picture names; other
  // cases keep the text preview.
  if (program_.ViewMode != 2 && program_.ViewMode != 3) return;
  if (!NamesPicture(name)) return;
  SetPreviewVisible(textPreview_, false);
  std::string error;
  // A message appears only when loading fails and an error text was given; a failure with no text
  // stays silent.
  if (!LoadPicturePreview(program_, *Image2, path, error) && !error.empty())
    program_.platform.dialogs.Message(LowerCase(path), UpperCase(error));
  SetPreviewTexts(textPreview_, {" ", " ", " ", " ", " "});
}

void Form6::File1DoubleClick() {
  const std::string name = File1->fileName();
  if (name.empty()) return;
  const std::string path = JoinPath(File1->path(), name);
  // Pictures open in a graphics editor, passing false for the foreground side. Every other file
  // opens in the text editor.
  if (EndsAsPicture(name)) {
    OpenPictureInEditor(program_, false, path, selection_);
    return;
  }
  OpenTextFile(path);
}

void Form6::OpenTextFile(const std::string& path) {
  // The editor hides this screen and brings it back on Exit.
  navigation_.EditFromSelection(path);
}

// Only records the selection and refreshes the counts; a background preview needs the spacebar.
void Form6::File2Click() {
  const std::string name = File2->fileName();
  if (name.empty()) return;
  selection_.LastPath = JoinPath(File2->path(), name);
  selection_.SelectionSource = kBackgroundSource;
  RefreshFileCounts();
}

void Form6::File2Space() {
  const std::string name = File2->fileName();
  if (name.empty()) return;
  const std::string path = JoinPath(File2->path(), name);
  // SSPanel1 covers Image1's rectangle, so it is hidden before the picture loads.
  SSPanel1->hide();
  std::string error;
  if (!LoadPicturePreview(program_, *Image1, path, error) && !error.empty())
    program_.platform.dialogs.Message("Cannot read " + path, "FILE ERROR", MsgIcon::Exclamation);
}

void Form6::File2DoubleClick() {
  const std::string name = File2->fileName();
  if (name.empty()) {
    program_.platform.dialogs.Message(kNothingSelected, "NO SELECTION MADE", MsgIcon::Exclamation);
    return;
  }
  OpenPictureInEditor(program_, true, JoinPath(File2->path(), name), selection_);
}

// Acts on File2's selected file, not on the picture currently shown. A missing editor is reported
// together with the error text it returned.
void Form6::Image1DoubleClick() {
  const std::string name = File2->fileName();
  if (name.empty()) {
    program_.platform.dialogs.Message(kNothingSelected, "NO SELECTION MADE", MsgIcon::Exclamation);
    return;
  }
  std::string error;
  if (OpenPictureInEditor(program_, true, JoinPath(File2->path(), name), selection_, &error) ==
      PictureEditorResult::NoEditor) {
    program_.platform.dialogs.Message(
        "Error loading -- " + name +
            " --- Background graphics editor needs to be selected in SETUP",
        error, MsgIcon::Critical);
  }
}

// Acts on File1's selected file. Text files are refused here; a double click in File1 opens them
// in the text editor.
void Form6::Image2DoubleClick() {
  const std::string name = File1->fileName();
  if (name.empty()) {
    program_.platform.dialogs.Message(kNothingSelected, "NO SELECTION MADE", MsgIcon::Exclamation);
    return;
  }
  if (EndsAsText(name)) {
    program_.platform.dialogs.Message(
        "This is not a grapics file. To edit this file, double click on it", "NOT A GRAPHICS FILE",
        MsgIcon::Exclamation);
    return;
  }
  OpenPictureInEditor(program_, false, JoinPath(File1->path(), name), selection_);
}

void Form6::RefreshAfterEditor() {
  if (!selection_.RefreshAfterEditor) return;
  // The flag is cleared before rereading, so later mouse moves do nothing until an editor sets it
  // again.
  selection_.RefreshAfterEditor = false;
  RereadBrowsers();
  ClearPicturePreview(*Image1);
  RefreshFileCounts();
}

// Each directory box is reread before its file box.
void Form6::RereadBrowsers() {
  // A picture saved by an outside editor, or a file made by another screen,
  // shows up in the lists.
  Dir1->refresh();
  File1->refresh();
  Dir2->refresh();
  File2->refresh();
}

}  // namespace lumora
