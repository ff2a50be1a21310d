// The editor's two windows: their text kept in step with program.editor,
// their keys, clicks and drops; and the file panel with its drags.
#include <QDropEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QListWidgetItem>
#include <QPlainTextEdit>
#include <QTextDocument>

#include "editor/EditorFileSearch.h"
#include "editor/EditorFiles.h"
#include "editor/screens/EditorScreen.h"
#include "files/FileSelectionList.h"
#include "foundation/FileKinds.h"
#include "platform/LineFile.h"
#include "platform/qt/DirListBox.h"
#include "platform/qt/DriveListBox.h"
#include "platform/qt/FileListBox.h"
#include "platform/qt/QtText.h"
#include "platform/qt/SSCommand.h"
#include "platform/qt/SSPanel.h"
#include "program/Program.h"

namespace lumora {
namespace {

constexpr const char* kDragSource = "File2";

// The window keeps its lines apart with "\n"; the editor's text, as a
// classic text box holds it, with CR LF.
QString WidgetText(const std::string& text) {
  QString shown = ToQ(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(QChar('\r'), QChar('\n'));
  return shown;
}

std::string ModelText(const QPlainTextEdit& window) {
  // The raw text keeps non-breaking spaces, which plain text turns into
  // blanks.
  QString raw = window.document()->toRawText();
  raw.replace(QChar::ParagraphSeparator, QChar('\n'));
  raw.replace(QChar::LineSeparator, QChar('\n'));
  const std::string bytes = FromQ(raw);
  std::string text;
  text.reserve(bytes.size() + bytes.size() / 16);
  for (char c : bytes) {
    if (c == '\n') text += '\r';
    text += c;
  }
  return text;
}

// A key that types into the window, as a classic key-press counts it: a
// character, Enter, Backspace, Escape, or a Ctrl letter; not a bare
// modifier or a cursor key.
bool TypesInWindow(const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Backspace:
      return true;
    default:
      return !key.text().isEmpty();
  }
}

// Keys after which the window's text is not what it was: its undo copy is
// written before they take effect.
bool ChangesWholeLines(const QKeyEvent& key) {
  return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter ||
         key.matches(QKeySequence::Paste) || key.matches(QKeySequence::Cut);
}

}  // namespace

void Form14::ConnectWindows() {
  for (int n : {1, 2}) {
    QPlainTextEdit* text = TextWindow(n);
    text->installEventFilter(this);
    text->viewport()->installEventFilter(this);
    text->viewport()->setAcceptDrops(true);
    connect(text, &QPlainTextEdit::textChanged, this, [this, n] { TakeWindowText(n); });
  }
}

void Form14::ShowWindowText(int number) {
  const EditorWindow& window = program_.editor.window(number);
  QPlainTextEdit* text = TextWindow(number);
  (number == 1 ? SSPanel1 : SSPanel2)->setCaption(window.Caption);
  // A window whose text is already the editor's keeps its caret.
  if (ModelText(*text) == window.Text) return;
  showingText_ = true;
  text->setPlainText(WidgetText(window.Text));
  showingText_ = false;
}

std::string Form14::UnwritableLine(int window) {
  const std::vector<std::string> wanted = SplitLines(program_.editor.window(window).Text);
  const std::vector<std::string> shown = SplitLines(ModelText(*TextWindow(window)));
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    if (i >= shown.size() || shown[i] != wanted[i]) return wanted[i].empty() ? " " : wanted[i];
  }
  return {};
}

void Form14::TakeWindowText(int number) {
  if (showingText_) return;
  program_.editor.window(number).Text = ModelText(*TextWindow(number));
}

int Form14::WindowOf(const QObject* watched) const {
  for (int n : {1, 2}) {
    const QPlainTextEdit* text = TextWindow(n);
    if (watched == text || watched == text->viewport()) return n;
  }
  return 0;
}

bool Form14::FilterWindowEvent(int number, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (!TypesInWindow(*key)) return false;
      // Escape leaves before it counts as typed, so that leaving straight
      // after a save asks nothing; when the editor stays it counts.
      if (key->key() == Qt::Key_Escape) {
        program_.editor.CurrentWindow = number;
        if (!ExitEditor(program_, true)) KeyTyped(program_, number);
        return true;
      }
      KeyTyped(program_, number);
      if (ChangesWholeLines(*key)) TakeUndoCopy(program_, number);
      return false;
    }
    case QEvent::MouseButtonPress:
      ClickWindow(program_, number);
      return false;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      if (DropFromPicturePanel(number, event)) {
        if (event->type() == QEvent::Drop) FocusCurrentWindow(program_);
        return true;
      }
      if (!AcceptSourceDrag(event, kDragSource)) return false;
      if (event->type() == QEvent::Drop) {
        DropFile(program_, number);
        FocusCurrentWindow(program_);
      }
      return true;
    default:
      return false;
  }
}

void Form14::SearchAllFiles() {
  EditorFileSearch search(program_);
  SearchFiles(program_, search);
  if (search.Selected() >= 0 && search.Selected() < File2->count())
    File2->setCurrentRow(search.Selected());
}

void Form14::ClipboardCommand(void (QPlainTextEdit::*command)(), bool changesText) {
  const int number = program_.editor.CurrentWindow;
  if (changesText) TakeUndoCopy(program_, number);
  QPlainTextEdit* text = TextWindow(number);
  (text->*command)();
  text->setFocus();
}

void Form14::ConnectFilePanel() {
  File2->viewport()->installEventFilter(this);
  File2->installEventFilter(this);
  ConnectBrowserBoxes(this, program_.platform.dialogs, *Drive2, *Dir2, File2, opening_,
                      [this] { program_.editor.FilePanelDir = Dir2->path(); });
  connect(File2, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { CheckFileReadable(program_, FromQ(item->text())); });
  connect(File2, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    if (DoubleClickFile(program_, FromQ(item->text()))) FocusCurrentWindow(program_);
  });
}

bool Form14::FilterFilePanelEvent(QObject* watched, QEvent* event) {
  if (watched == File2->viewport()) {
    if (FollowDragMouse(File2, event, dragPress_) != DragStep::Starts) return false;
    const std::string name = File2->fileName();
    if (name.empty()) return true;
    StartFileDrag(program_, name);
    StartSelectionDrag(*File2, kDragSource, name);
    return true;
  }
  // Space on a web page shows it in the small browser.
  if (watched == File2 && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
    const std::string name = File2->fileName();
    if (name.empty() || !MentionsWebPage(name)) return false;
    WebBrowser1->SetOffline(true);
    WebBrowser1->Navigate(JoinPath(Dir2->path(), name));
    WebBrowser1->SetVisible(true);
    return true;
  }
  return false;
}

bool Form14::eventFilter(QObject* watched, QEvent* event) {
  if (!Command3D32) return QMainWindow::eventFilter(watched, event);  // still being built
  if (const int number = WindowOf(watched)) {
    if (FilterWindowEvent(number, event)) return true;
    return QMainWindow::eventFilter(watched, event);
  }
  if (FilterFilePanelEvent(watched, event)) return true;
  if (FilterPicturePanelEvent(watched, event)) return true;
  if (FilterChoiceEvent(watched, event)) return true;
  KeepMaximizedOnFaceMove(*this, *face_, watched, event);
  const QEvent::Type type = event->type();
  // Escape in the file list and on the check button leaves the editor.
  if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
      (watched == File2 || watched == Command3D2)) {
    ExitEditor(program_, true);
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace lumora
