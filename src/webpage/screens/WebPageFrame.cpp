// The web page builder's frame over the editor: its controls and layout, the
// seam through which the builder's routines reach it, and the builder's items
// in the editor's menus.
#include "webpage/screens/WebPageFrame.h"

#include <stdexcept>
#include <utility>

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QEvent>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QWebEngineView>  // complete for the web view's pointer

#include "editor/screens/EditorScreen.h"
#include "files/screens/FileSelectionWidgets.h"
#include "platform/qt/ClassicControls.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWebView.h"
#include "platform/qt/SSCommand.h"
#include "program/Program.h"
#include "service/screens/FileSelectionScreen.h"
#include "webpage/WebPageBuilder.h"
#include "webpage/WebPageElements.h"
#include "webpage/screens/WebPageScreen.h"

namespace lumora {
namespace {

// The page as it stands fills the right of the frame; the bottom right
// holds the full-screen button.
constexpr FractionRect kPreview{0.45, 0.022, 0.54, 0.78};
// Both rectangles are fractions of the frame. LayOut multiplies them by the frame's width and
// height whenever it lays out.
constexpr FractionRect kPreviewButton{0.45, 0.81, 0.2, 0.1};

// Looks the menu up by object name among the menu bar's children. If it is missing, a logic_error
// is thrown, so the frame can only be built over an editor that has the File, Create and Help
// menus.
QMenu& EditorMenu(Form14& editor, const char* name) {
  auto* menu = editor.menuBar()->findChild<QMenu*>(name);
  if (!menu) throw std::logic_error(std::string("the editor has no menu ") + name);
  return *menu;
}

}  // namespace

Frame3::Frame3(Program& program, Form14& editor, Form7& webPageScreen, QWidget* mainScreen,
               Form6* selectionScreen, std::unique_ptr<WebView> webView)
    : QGroupBox(editor.centralWidget()),
      program_(program),
      editor_(editor),
      webPageScreen_(webPageScreen),
      mainScreen_(mainScreen),
      selectionScreen_(selectionScreen) {
  setObjectName("Frame3");
  setTitle("CREATE WEB PAGE");
  setAutoFillBackground(true);
  // A view passed in is used as it is. Otherwise a real browser is made as a child of the frame
  // and reads its files through the program's drives; webView_ owns it, and WebBrowser2 is the
  // plain pointer the rest of the frame uses.
  webView_ =
      webView ? std::move(webView) : std::make_unique<QtWebView>(this, program_.platform.drives);
  WebBrowser2 = webView_.get();
  WebBrowser2->SetVisible(false);
  BuildControls();
  ConnectControls();
  AddEditorMenuItems();
  // The frame covers the editor's face whatever its size.
  editor.centralWidget()->installEventFilter(this);
  // The frame stays hidden until ShowBuilder brings it up.
  hide();
  program_.screens.webPage = this;
  ShowLook();
}

// The cast passes the frame as the WebPageView under which the constructor put it into
// program_.screens.
Frame3::~Frame3() { program_.screens.Release(static_cast<WebPageView*>(this)); }

// Creates every control as a child of the frame, with its classic object name. Only captions and
// text are set here; sizes and places come from LayOut.
void Frame3::BuildControls() {
  auto button = [this](const char* name, const char* caption) {
    auto* made = new SSCommand(caption, this);
    made->setObjectName(name);
    return made;
  };
  Label1 = new QLabel(
      "To create a web page, type in your text or add a graphics file and then select ADD", this);
  Label1->setObjectName("Label1");
  Label1->setWordWrap(true);
  Text4 = new QLineEdit(this);
  Text4->setObjectName("Text4");
  SSCommand51 = button("SSCommand51", "ADD TEXT");
  SSCommand58 = button("SSCommand58", "ADD LINE BREAK");
  SSCommand47 = button("SSCommand47", "ADD IMAGE");
  SSCommand57 = button("SSCommand57", "ADD SOUND");
  SSCommand48 = button("SSCommand48", "BACK PICTURE");
  SSCommand53 = button("SSCommand53", "FONT NAME");
  SSCommand49 = button("SSCommand49", "FONT SIZE");
  SSCommand50 = button("SSCommand50", "TEXT COLOR");
  SSCommand56 = button("SSCommand56", "BANNER STYLE OFF");
  SSCommand54 = button("SSCommand54", "CLEAR TEXT");
  Label2 = new QLabel("BACKGROUND COLOR", this);
  Label2->setObjectName("Label2");
  // SSRibbon1 has no caption; ShowLook paints it in the page's background colour.
  SSRibbon1 = button("SSRibbon1", "");
  auto check = [this](const char* name, const char* caption) {
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(name);
    return box;
  };
  Check1 = check("Check1", "Insert Text");
  Check2 = check("Check2", "Insert Image");
  Check3 = check("Check3", "Insert Sound");
  Check4 = check("Check4", "Insert Line Break");
  list1 = new QListWidget(this);
  list1->setObjectName("list1");
  list1->setSelectionMode(QAbstractItemView::SingleSelection);
  SSCommand52 = button("SSCommand52", "REMOVE");
  SSCommand55 = button("SSCommand55", "CLEAR PAGE");
  SSCommand46 = button("SSCommand46", "SAVE AS");
  SSCommand45 = button("SSCommand45", "EXIT");
  Command3D9 = button("Command3D9", "PREVIEW FULL SCREEN");
}

// Each button runs exactly one builder routine on the program. The frame is the context of every
// connection, so the connections end when the frame is destroyed.
void Frame3::ConnectControls() {
  Program& p = program_;
  auto on = [this](SSCommand* control, auto run) {
    connect(control, &QPushButton::clicked, this, run);
  };
  on(SSCommand51, [&p] { AddText(p); });
  on(SSCommand58, [&p] { AddLineBreak(p); });
  on(SSCommand47, [&p] { AddImage(p); });
  on(SSCommand57, [&p] { AddSound(p); });
  on(SSCommand48, [&p] { AddBackPicture(p); });
  on(SSRibbon1, [&p] { NextBackgroundColor(p); });
  on(SSCommand53, [&p] { ChooseFontName(p); });
  on(SSCommand49, [&p] { NextFontSize(p); });
  on(SSCommand50, [&p] { NextTextColor(p); });
  on(SSCommand56, [&p] { ToggleBanner(p); });
  on(SSCommand54, [&p] { ClearText(p); });
  on(SSCommand52, [&p] { RemoveElement(p); });
  on(SSCommand55, [&p] { ClearWebPage(p); });
  on(Command3D9, [&p] { PreviewFullScreen(p); });
  on(SSCommand46, [&p] { SaveWebPage(p); });
  on(SSCommand45, [&p] { ExitWebPageBuilder(p); });
  // Every edit in the text box is copied into the builder state at once. ShowText writes the text
  // back only when it differs, so the two directions do not feed each other.
  connect(Text4, &QLineEdit::textChanged, this,
          [this](const QString& text) { program_.webPage.Text = FromQ(text); });
  for (QCheckBox* box : {Check1, Check2, Check3, Check4}) {
    // Only a tick runs an insert; clicking a ticked box off does nothing.
    connect(box, &QCheckBox::clicked, this, [this, box](bool ticked) {
      if (ticked) InsertBoxTicked(box);
    });
  }
  // Keeps Highlighted as the selected row, or -1 when nothing is selected. While ShowElementList
  // refills the list, showingList_ makes this return early, so clearing and rebuilding the list
  // cannot overwrite the highlight it is restoring.
  connect(list1, &QListWidget::itemSelectionChanged, this, [this] {
    if (showingList_) return;
    const QList<QListWidgetItem*> selected = list1->selectedItems();
    program_.webPage.Highlighted = selected.isEmpty() ? -1 : list1->row(selected.front());
  });
}

// The four boxes work as momentary buttons. The other boxes are unticked, the ticked box picks the
// kind, InsertElement runs, and the box is cleared again. Any box that is not Check1 to Check3
// counts as a line break.
void Frame3::InsertBoxTicked(QCheckBox* box) {
  for (QCheckBox* other : {Check1, Check2, Check3, Check4}) {
    if (other != box) other->setChecked(false);
  }
  const InsertKind kind = box == Check1   ? InsertKind::Text
                          : box == Check2 ? InsertKind::Image
                          : box == Check3 ? InsertKind::Sound
                                          : InsertKind::LineBreak;
  InsertElement(program_, kind);
  box->setChecked(false);
}

void Frame3::AddEditorMenuItems() {
  Program& p = program_;
  QMenu& file = EditorMenu(editor_, "FileMenu");
  QMenu& create = EditorMenu(editor_, "CreateMenu");
  // Beside the Create menu of the File menu.
  const QList<QAction*> items = file.actions();
  // at is the position of the Create submenu's entry in the File menu, or -1 if it is not there.
  const qsizetype at = items.indexOf(create.menuAction());
  CreateHTMLPage = new QAction("Create &Web Page", &file);
  CreateHTMLPage->setObjectName("CreateHTMLPage");
  // Inserting before the entry that follows Create puts the new item right after Create. When
  // Create is missing or is the last entry, nullptr appends the item at the end of the menu
  // instead.
  file.insertAction(at >= 0 && at + 1 < items.size() ? items[at + 1] : nullptr, CreateHTMLPage);
  // Opened from the editor's menu, the builder later returns to the editor.
  connect(CreateHTMLPage, &QAction::triggered, this,
          [&p] { OpenWebPageBuilder(p, WebPageReturn::Editor); });

  QMenu& help = EditorMenu(editor_, "HelpMenu");
  WebPTuto = help.addAction("&Web Page Tutorial");
  WebPTuto->setObjectName("WebPTuto");
  connect(WebPTuto, &QAction::triggered, this, [&p] { ShowWebPageTutorial(p); });
  HTMLHelpHere = help.addAction("H&TML and Web Keys");
  HTMLHelpHere->setObjectName("HTMLHelpHere");
  connect(HTMLHelpHere, &QAction::triggered, this, [&p] { ShowHtmlHelp(p); });
}

// Every resize of the editor's face lays the frame out again to fill it. The event is always
// passed on, never consumed.
bool Frame3::eventFilter(QObject* watched, QEvent* event) {
  if (watched == editor_.centralWidget() && event->type() == QEvent::Resize) LayOut();
  return QGroupBox::eventFilter(watched, event);
}

void Frame3::LayOut() {
  setGeometry(editor_.centralWidget()->rect());
  // Rows of buttons on the left, fractions of the frame.
  auto row = [](double top, double height, std::initializer_list<QWidget*> controls,
                std::vector<ControlPlacement>& places, double points) {
    // Each row shares 0.43 of the width equally. Five buttons get 0.086 each, starting at 0.01
    // with 0.004 left as a gap, so the last one ends at 0.436.
    const double width = 0.43 / static_cast<double>(controls.size());
    double left = 0.01;
    for (QWidget* control : controls) {
      places.push_back({control, {left, top, width - 0.004, height}, points, true});
      left += width;
    }
  };
  std::vector<ControlPlacement> places{
      {Label1, {0.01, 0.03, 0.43, 0.05}, 10, true},
      {Text4, {0.01, 0.09, 0.43, 0.08}, 0, false},
      {Label2, {0.01, 0.355, 0.15, 0.035}, 9, true},
      {SSRibbon1, {0.17, 0.35, 0.1, 0.045}, 0, false},
      {list1, {0.01, 0.46, 0.43, 0.34}, 9, false},
      {Command3D9, kPreviewButton, 9, true},
  };
  row(0.19, 0.065, {SSCommand51, SSCommand58, SSCommand47, SSCommand57, SSCommand48}, places, 7);
  row(0.27, 0.065, {SSCommand53, SSCommand49, SSCommand50, SSCommand56, SSCommand54}, places, 7);
  row(0.41, 0.04, {Check1, Check2, Check3, Check4}, places, 7);
  row(0.82, 0.08, {SSCommand52, SSCommand55, SSCommand46, SSCommand45}, places, 9);
  PlaceControls(places, *this);
  // The size button keeps the font of the size it shows.
  ShowLook();
  // The preview rectangle in pixels of the frame. For a frame 1000 wide, left is 450.
  const QRect preview(
      static_cast<int>(kPreview.left * width()), static_cast<int>(kPreview.top * height()),
      static_cast<int>(kPreview.width * width()), static_cast<int>(kPreview.height * height()));
  // Place takes twips at 15 per pixel, so a left of 450 pixels goes in as 6750.
  WebBrowser2->Place(preview.x() * 15, preview.y() * 15, preview.width() * 15,
                     preview.height() * 15);
}

// Which screen opened the builder decides what is brought up and what is hidden. From the main or
// the selection screen, the editor comes up on the program colour and that screen hides. From the
// editor, nothing changes. The menu bar is then hidden while the builder covers the face.
void Frame3::ShowBuilder() {
  QWidget& face = *editor_.centralWidget();
  switch (program_.webPage.ReturnScreen) {
    case WebPageReturn::MainScreen:
      BringUpScreen(editor_, face, program_.ProgramColor);
      if (mainScreen_) mainScreen_->hide();
      break;
    case WebPageReturn::FileSelection:
      BringUpScreen(editor_, face, program_.ProgramColor);
      if (selectionScreen_) selectionScreen_->hide();
      break;
    case WebPageReturn::Editor:
      break;
  }
  editor_.menuBar()->hide();
  LayOut();
  show();
  raise();
  WebBrowser2->SetVisible(true);
  Text4->setFocus();
}

// The browser is emptied before it is hidden, and the editor's menu bar comes back. If the builder
// goes back to the editor, that is all. Otherwise ReturnFromScreen receives the selection screen
// only when returning there; QPointer gives null for any screen already destroyed.
void Frame3::LeaveBuilder(WebPageReturn to) {
  WebBrowser2->Navigate("");
  WebBrowser2->SetVisible(false);
  hide();
  editor_.menuBar()->show();
  if (to == WebPageReturn::Editor) return;
  ReturnFromScreen(editor_, *editor_.centralWidget(),
                   to == WebPageReturn::FileSelection ? selectionScreen_.data() : nullptr,
                   mainScreen_);
}

void Frame3::ShowText() {
  const QString text = ToQ(program_.webPage.Text);
  // Sets the text only when it differs. This avoids a textChanged round trip and keeps the cursor
  // where the operator left it.
  if (Text4->text() != text) Text4->setText(text);
}

// The text box shows the look of the next text: its font, bold and italic, in the text colour on
// the page's background colour. The size button shows its caption in the chosen point size, in
// bold Arial.
void Frame3::ShowLook() {
  const WebPageState& state = program_.webPage;
  SetClassicFont(*Text4, state.FontName, state.FontPoints, state.Bold, state.Italic);
  const QColor text = ClassicColor(TextColor(state.TextColorIndex).number);
  const QColor back = ClassicColor(BackgroundColor(state.BackColorIndex).number);
  QPalette colors = Text4->palette();
  colors.setColor(QPalette::Text, text);
  colors.setColor(QPalette::Base, back);
  Text4->setPalette(colors);
  SSCommand49->setCaption(SizeCaption(state.SizeIndex));
  SetClassicFont(*SSCommand49, "Arial", state.FontPoints, true);
  SSCommand50->setForeColor(text);
  SSRibbon1->setBackColor(back);
  SSCommand56->setCaption(state.Banner ? "BANNER STYLE ON" : "BANNER STYLE OFF");
}

// Rebuilds the list from state.Elements. The highlight is restored only when it is a row that
// exists, so -1 or a stale index leaves nothing selected.
void Frame3::ShowElementList() {
  const WebPageState& state = program_.webPage;
  showingList_ = true;
  list1->clear();
  for (const std::string& entry : state.Elements) list1->addItem(ToQ(entry));
  if (state.Highlighted >= 0 && state.Highlighted < list1->count()) {
    list1->setCurrentRow(state.Highlighted);
    list1->scrollToItem(list1->currentItem());
  }
  showingList_ = false;
}

void Frame3::ShowPage(const std::string& path) {
  // Emptied first, so the same page is read again from its file.
  WebBrowser2->Navigate("");
  WebBrowser2->Navigate(path);
}

// Reads the file through the program's drives and asks the image reader for the size from the
// picture's header. On failure it returns false, with either the read error or "Invalid picture
// format", and leaves width and height untouched.
bool Frame3::PictureSize(const std::string& path, int& width, int& height, std::string& error) {
  std::string bytes;
  if (!program_.platform.drives.ReadFile(path, bytes, &error)) return false;
  QByteArray data = QByteArray::fromStdString(bytes);
  QBuffer buffer(&data);
  // The buffer reads data, so data must stay alive until the reader and fromData are done.
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  QSize size = reader.size();
  // Formats that cannot tell their size without reading the picture.
  if (!size.isValid()) size = QImage::fromData(data).size();
  if (!size.isValid()) {
    error = "Invalid picture format";
    return false;
  }
  width = size.width();
  height = size.height();
  return true;
}

// The full-screen preview is the web page screen's, with its own view.
void Frame3::ShowFullScreen(const std::string& path) { webPageScreen_.ShowPage(path); }

}  // namespace lumora
