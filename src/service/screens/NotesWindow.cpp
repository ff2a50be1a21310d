/*
 * Shows program_.notes in a window with a text box and menus, and keeps the two in step.
 * SyncFromNotes copies caption, menu state, colours, text and visibility into the widgets and runs
 * on each NotesChanged call. Typing travels back through TextEdited to NotesTextTyped, and
 * syncing_ stops the window's own text updates from being sent back. Line ends are converted
 * between the notes' CR LF and the box's LF on each crossing. The constructor registers the window
 * as program_.screens.notes and the destructor releases it.
 */
#include "service/screens/NotesWindow.h"

#include <cmath>
#include <string>

#include <QCloseEvent>
#include <QMenuBar>
#include <QPlainTextEdit>

#include "platform/qt/ClassicControls.h"
#include "platform/qt/QtText.h"
#include "program/Program.h"
#include "service/Notes.h"

namespace lumora {
namespace {

// The notes keep the file's CR LF line ends; the text box works with LF.
QString ToTextBox(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // A CR LF pair and a lone CR both become one LF: "a\r\nb\rc" gives "a\nb\nc".
    if (text[i] == '\r') {
      out += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return ToQ(out);
}

// Puts a CR before every LF, so "a\nb" goes back to "a\r\nb".
std::string FromTextBox(const QString& text) {
  std::string in = FromQ(text);
  std::string out;
  out.reserve(in.size());
  for (char c : in) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

int Scaled(double fraction, int size) { return static_cast<int>(std::lround(fraction * size)); }

// Names the action and returns it, so creating, naming and storing fit in one expression.
QAction* NamedAction(QAction* action, const char* name) {
  action->setObjectName(name);
  return action;
}

}  // namespace

// The inner widget and the text box's viewport feed this window's eventFilter. BuildMenus must run
// before SyncFromNotes, which uses ClearNotes.
Form3::Form3(Program& program, QWidget* parent)
    : QMainWindow(parent, Qt::Window), program_(program) {
  setObjectName("Form3");
  setWindowTitle("NOTES");
  inner_ = new QWidget(this);
  inner_->setAutoFillBackground(true);
  inner_->setMouseTracking(true);
  inner_->installEventFilter(this);
  setCentralWidget(inner_);

  Text1 = new QPlainTextEdit(inner_);
  Text1->setObjectName("Text1");
  Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Text1->setMouseTracking(true);
  Text1->viewport()->setMouseTracking(true);
  Text1->viewport()->installEventFilter(this);
  connect(Text1, &QPlainTextEdit::textChanged, this, &Form3::TextEdited);

  BuildMenus();
  program_.screens.notes = this;
  SyncFromNotes();
}

// The cast hands Release the NotesView base of this window.
Form3::~Form3() { program_.screens.Release(static_cast<NotesView*>(this)); }

void Form3::NotesChanged() { SyncFromNotes(); }

void Form3::BuildMenus() {
  QMenuBar* bar = menuBar();
  Program& p = program_;
  ClearNotes = NamedAction(bar->addAction("&Clear"), "ClearNotes");
  connect(ClearNotes, &QAction::triggered, this, [&p] { lumora::ClearNotes(p); });
  View = NamedAction(bar->addAction("&View"), "View");
  connect(View, &QAction::triggered, this, [&p] { ViewNotesFromWindow(p); });

  SetupNotes = bar->addMenu("&Setup");
  SetupNotes->setObjectName("SetupNotes");
  ColorsOfTextWindow = SetupNotes->addMenu("Colors of Text Window");
  ColorsOfTextWindow->setObjectName("ColorsOfTextWindow");
  BackgroundNotesColor =
      NamedAction(ColorsOfTextWindow->addAction("&Background"), "BackgroundNotesColor");
  connect(BackgroundNotesColor, &QAction::triggered, this,
          [&p] { lumora::BackgroundNotesColor(p); });
  ForegroundNotesColors =
      NamedAction(ColorsOfTextWindow->addAction("&Foreground"), "ForegroundNotesColors");
  connect(ForegroundNotesColors, &QAction::triggered, this,
          [&p] { lumora::ForegroundNotesColors(p); });
  DefaultColors = NamedAction(ColorsOfTextWindow->addAction("&Default Settings"), "DefaultColors");
  connect(DefaultColors, &QAction::triggered, this, [&p] { lumora::DefaultColors(p); });

  BlinkRate = SetupNotes->addMenu("&Blink Rate");
  BlinkRate->setObjectName("BlinkRate");
  // action is a reference to a member, so assigning r.action fills StopBlinking, SlowRate, MidRate
  // or FastRate. rate is copied into the lambda because r does not outlive the loop.
  struct Rate {
    QAction*& action;
    const char* caption;
    const char* name;
    int rate;
  };
  for (const Rate& r :
       {Rate{StopBlinking, "&None", "StopBlinking", 0}, Rate{SlowRate, "&Slow", "SlowRate", 1},
        Rate{MidRate, "&Medium", "MidRate", 2}, Rate{FastRate, "&Fast", "FastRate", 3}}) {
    r.action = NamedAction(BlinkRate->addAction(r.caption), r.name);
    const int rate = r.rate;
    connect(r.action, &QAction::triggered, this, [&p, rate] { SetBlinkRate(p, rate); });
  }

  ExitNotes = NamedAction(bar->addAction("E&xit"), "ExitNotes");
  connect(ExitNotes, &QAction::triggered, this, [&p] { lumora::ExitNotes(p); });
  HelpNotes = NamedAction(bar->addAction("&Help"), "HelpNotes");
  connect(HelpNotes, &QAction::triggered, this, [&p] { lumora::HelpNotes(p.platform.dialogs); });
}

void Form3::SyncFromNotes() {
  const ServiceNotes& notes = program_.notes;
  // While syncing_ is set, the textChanged that setPlainText raises is not treated as typing.
  syncing_ = true;
  setWindowTitle(ToQ(notes.Caption));
  menuBar()->setVisible(notes.MenusVisible);
  ClearNotes->setEnabled(notes.ClearEnabled);

  QPalette window = inner_->palette();
  window.setColor(QPalette::Window, ClassicColor(notes.WindowBackColor));
  inner_->setPalette(window);
  QPalette text = Text1->palette();
  text.setColor(QPalette::Base, ClassicColor(notes.TextBackColor));
  text.setColor(QPalette::Text, ClassicColor(notes.TextForeColor));
  Text1->setPalette(text);

  // Only a text that differs is put in, so the caret stays where the
  // operator left it.
  QString wanted = ToTextBox(notes.Text);
  if (Text1->toPlainText() != wanted) Text1->setPlainText(wanted);

  // Place runs only when the window goes from hidden to shown.
  if (notes.Visible && !isVisible()) {
    Place();
    show();
    raise();
  } else if (!notes.Visible && isVisible()) {
    hide();
  }
  syncing_ = false;
}

void Form3::Place() {
  // Example: a 1024×768 screen gives left 287, top 123 and a size of 461×307.
  const int width = program_.platform.screen.Width();
  const int height = program_.platform.screen.Height();
  QRect wanted(Scaled(0.28, width), Scaled(0.16, height), Scaled(0.45, width),
               Scaled(0.40, height));
  if (geometry() != wanted) setGeometry(wanted);
  PlaceText();
}

// Fits the text box inside the inner widget: 2% in from the left, 4% from the top, 95.5% wide and
// 93% high.
void Form3::PlaceText() {
  const int width = inner_->width();
  const int height = inner_->height();
  Text1->setGeometry(Scaled(0.02, width), Scaled(0.04, height), Scaled(0.955, width),
                     Scaled(0.93, height));
}

void Form3::TextEdited() {
  if (syncing_) return;
  NotesTextTyped(program_, FromTextBox(Text1->toPlainText()));
}

void Form3::closeEvent(QCloseEvent* event) {
  // Closing the window is its Exit: the notes are saved.
  event->ignore();
  lumora::ExitNotes(program_);
}

bool Form3::eventFilter(QObject* watched, QEvent* event) {
  if (watched == inner_ && event->type() == QEvent::Resize) PlaceText();
  // A mouse move over the inner widget or text box while shown puts the window back at its fixed
  // place, so a window the operator dragged away snaps back.
  if (event->type() == QEvent::MouseMove && isVisible()) Place();
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace lumora
