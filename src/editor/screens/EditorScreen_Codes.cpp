// The editor's control-code menus (Stay, Marker, Fonts, Multimedia,
// Effects), the bullet palette and the 3D style picker with their modal
// wait, the caret and highlight of the windows as the commands see them, and
// the picture panel of Add Picture with its drags.
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextBlock>

#include "editor/EditorCodes.h"
#include "editor/EditorFiles.h"
#include "editor/screens/EditorMenuItems.h"
#include "editor/screens/EditorScreen.h"
#include "files/FileSelectionList.h"
#include "platform/qt/ClassicControls.h"
#include "platform/qt/DirListBox.h"
#include "platform/qt/DriveListBox.h"
#include "platform/qt/FileListBox.h"
#include "platform/qt/QtSurface.h"
#include "platform/qt/SSCommand.h"
#include "program/Program.h"
#include "show/LineRender.h"
#include "show/SlideText.h"

namespace lumora {
namespace {

constexpr const char* kPictureDragSource = "File1";
constexpr const char* kFrameCaption = "Make a selection";

// The bullets of the palette's buttons 1 to 36, single Windows-1252 bytes
// drawn in Wingdings. Button 33 is the large one.
constexpr std::array<unsigned char, 36> kBullets = {
    0x22, 0x27, 0x40, 0x4B, 0xA5, 0x57, 0x52, 0xE8, 0x59, 0x55, 0x49, 0x41,
    0x53, 0xC4, 0xE7, 0x44, 0x47, 0x48, 0x4A, 0xDC, 0x4C, 0x43, 0x56, 0x42,
    0xC6, 0x3F, 0x45, 0x5D, 0x46, 0x5A, 0x78, 0x6C, 0x26, 0x75, 0xB5, 0xFC};
constexpr int kLargeBullet = 33;
constexpr int kBulletPoints = 36;

// The picker's buttons 37 to 44 and the styles they stand for, in the order
// they stand on the picker.
constexpr std::array<std::pair<int, const char*>, 8> kStyleButtons = {{
    {37, "3D"},
    {38, "4D"},
    {40, "5D"},
    {39, "6D"},
    {41, "7D"},
    {42, "8D"},
    {43, "9D"},
    {44, "9S"},
}};

// A sample of a raised style: the word drawn by the show's own routine on a
// small canvas of its own, in the style's colours.
constexpr int kSampleWidth = 200, kSampleHeight = 110;  // logical pixels
constexpr const char* kSampleText = "Amen";
constexpr std::uint32_t kSampleBack = 16777215, kSampleShadow = 8421504, kSampleFace = 16711680;

QImage DrawRaisedSample(Program& program, const std::string& style) {
  QtSurface surface(kSampleWidth, kSampleHeight, QSize(kSampleWidth * 2, kSampleHeight * 2));
  surface.SetBackColor(kSampleBack);
  surface.Clear();
  surface.SetFont({"Arial", 36, true, false, false});
  SlideTextState textState;
  SlideTextContext text = MakeSlideTextContext(program, textState);
  LineState state;
  NoShowEffects effects;
  LineRenderContext context(surface, program, program.CurrentCategory, text, state, effects);
  SlideLine line;
  line.Text = kSampleText;
  line.Effect3D = style;
  line.ShadowColor = std::to_string(kSampleShadow);
  line.FaceColor = std::to_string(kSampleFace);
  // Room for the styles that draw above and left of the pen (4D) and for
  // those that move far down (8D, 9D, 9S).
  surface.SetCurrentX(300);
  surface.SetCurrentY(100);
  Draw3DLine(context, line, LinePlace{});
  return surface.Image().copy();
}

// A place of a window's document as a line and column.
TextPoint PointOfPosition(const QTextDocument& document, int position) {
  const QTextBlock block = document.findBlock(position);
  return {block.blockNumber(), position - block.position()};
}

}  // namespace

void Form14::BuildCodeMenus() {
  QMenuBar* bar = menuBar();
  Program& p = program_;

  QMenu* stay = AddNamedMenu(bar, "StayMenu", "St&ay");
  FirstLine = AddNamedItem(this, stay, "FirstLine", "&First Line", [&p] { FirstLineCommand(p); });
  StaySameLine =
      AddNamedItem(this, stay, "StaySameLine", "Same &Line", [&p] { SameLineCommand(p); });
  SameFont = AddNamedItem(this, stay, "SameFont", "Same &Control Codes As Previous Line",
                          [&p] { SameControlCodesCommand(p); });
  StaySamePagee =
      AddNamedItem(this, stay, "StaySamePagee", "Same &Page", [&p] { SamePageCommand(p); });
  AutoshowDelay = AddNamedItem(this, stay, "AutoshowDelay", "&Auto Show Delay For This Page",
                               [&p] { AutoShowDelayCommand(p); });

  Marker = AddNamedItem(this, bar, "Marker", "Mar&ker", [&p] { ChorusMarkerCommand(p); });

  QMenu* fonts = AddNamedMenu(bar, "FontsMenu", "Fo&nts");
  FontsColorsHere = AddNamedItem(this, fonts, "FontsColorsHere", "&Fonts And Colors",
                                 [&p] { FontsAndColorsCommand(p); });
  QMenu* align = AddNamedMenu(fonts, "AlignmentMenu", "&Alignment");
  LeftAlignhere =
      AddNamedItem(this, align, "LeftAlignhere", "&Left", [&p] { AlignCommand(p, "L"); });
  RightAlignHere =
      AddNamedItem(this, align, "RightAlignHere", "&Right", [&p] { AlignCommand(p, "R"); });
  CenterAlignHere =
      AddNamedItem(this, align, "CenterAlignHere", "&Center", [&p] { AlignCommand(p, "C"); });
  UnderlineAlignHere =
      AddNamedItem(this, align, "UnderlineAlignHere", "&UnderLine", [&p] { AlignCommand(p, "U"); });

  QMenu* media = AddNamedMenu(bar, "MultimediaMenu", "&Multimedia");
  FliipForward =
      AddNamedItem(this, media, "FliipForward", "Flip &Forward", [&p] { FlipCommand(p, true); });
  FlipBackwards = AddNamedItem(this, media, "FlipBackwards", "Flip &Backwards",
                               [&p] { FlipCommand(p, false); });
  AddMovieAvi =
      AddNamedItem(this, media, "AddMovieAvi", "Add &Movie (avi)", [&p] { AddMovieCommand(p); });
  AddSound = AddNamedItem(this, media, "AddSound", "Add &Sound (wav mid mp2 mp3)",
                          [&p] { AddSoundCommand(p); });

  QMenu* effects = AddNamedMenu(bar, "EffectsMenu", "Effec&ts");
  AddPicture =
      AddNamedItem(this, effects, "AddPicture", "&Add Picture", [&p] { AddPictureCommand(p); });
  PictureOff =
      AddNamedItem(this, effects, "PictureOff", "&Picture Off", [&p] { PictureOffCommand(p); });
  ADDHTMLFILE = AddNamedItem(this, effects, "ADDHTMLFILE", "Insert HTML &File",
                             [&p] { InsertHtmlFileCommand(p); });
  BackColorSelect =
      AddNamedItem(this, effects, "BackColorSelect", "Bac&kcolor", [&p] { BackColorCommand(p); });
  CircleEffects = AddNamedItem(this, effects, "CircleEffects", "&Circle Effect",
                               [&p] { CircleEffectCommand(p); });
  bulletscaption = AddNamedItem(this, effects, "bulletscaption", "B&ullets and Wingdings",
                                [&p] { BulletsCommand(p); });
  Effects3d =
      AddNamedItem(this, effects, "Effects3d", "&3D Effects", [&p] { Effects3DCommand(p); });
  DelayThisLine = AddNamedItem(this, effects, "DelayThisLine", "D&isplay Line Slowly",
                               [&p] { DisplayLineSlowlyCommand(p); });
  BlinkThisLine = AddNamedItem(this, effects, "BlinkThisLine", "&Blink", [&p] { BlinkCommand(p); });
}

// ---- The palette and the picker ----

void Form14::BuildChoiceFrames() {
  auto frame = [this](const char* name) {
    auto* box = new QGroupBox(QString::fromLatin1(kFrameCaption), face_);
    box->setObjectName(name);
    box->setAutoFillBackground(true);
    box->hide();
    return box;
  };
  auto button = [this](QWidget* parent, int number) {
    const std::string name = "SSCommand" + std::to_string(number);
    auto* made = new SSCommand(parent);
    made->setObjectName(QString::fromStdString(name));
    made->installEventFilter(this);
    choiceButtons_.at(static_cast<std::size_t>(number - 1)) = made;
    return made;
  };

  Frame1 = frame("Frame1");
  auto* palette = new QGridLayout(Frame1);
  for (int number = 1; number <= static_cast<int>(kBullets.size()); ++number) {
    SSCommand* made = button(Frame1, number);
    const std::string bullet(1,
                             static_cast<char>(kBullets.at(static_cast<std::size_t>(number - 1))));
    // "&" marks an access key in a caption; doubled it shows itself.
    made->setCaption(bullet == "&" ? "&&" : bullet);
    made->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(made, &QPushButton::clicked, this, [this, bullet] { EndChoice(bullet); });
    // Eight to a row; the large button takes two rows and two columns
    // below them, the last three stand beside it.
    if (number < kLargeBullet) {
      palette->addWidget(made, (number - 1) / 8, (number - 1) % 8);
    } else if (number == kLargeBullet) {
      palette->addWidget(made, 4, 0, 2, 2);
    } else {
      palette->addWidget(made, 4, 2 + number - kLargeBullet - 1);
    }
  }

  Frame2 = frame("Frame2");
  auto* picker = new QGridLayout(Frame2);
  for (std::size_t i = 0; i < kStyleButtons.size(); ++i) {
    const auto& [number, style] = kStyleButtons.at(i);
    SSCommand* made = button(Frame2, number);
    made->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    made->setToolTip(QString::fromLatin1(style));
    const std::string chosen = style;
    connect(made, &QPushButton::clicked, this, [this, chosen] { EndChoice(chosen); });
    picker->addWidget(made, static_cast<int>(i / 4), static_cast<int>(i % 4));
  }
}

void Form14::LayOutChoiceFrames() {
  PlaceByFractions(*Frame1, {0.2, 0.12, 0.6, 0.7}, *face_);
  PlaceByFractions(*Frame2, {0.15, 0.2, 0.7, 0.5}, *face_);
  const double scale = std::max(face_->height(), 1) / 768.0;
  for (int number = 1; number <= static_cast<int>(kBullets.size()); ++number) {
    SetClassicFont(*ChoiceButton(number), "Wingdings",
                   (number == kLargeBullet ? 2 : 1) * kBulletPoints * scale, true);
  }
  for (QGroupBox* frame : {Frame1, Frame2}) SetClassicFont(*frame, "Arial", 12 * scale, true);
}

SSCommand* Form14::ChoiceButton(int number) const {
  return choiceButtons_.at(static_cast<std::size_t>(number - 1));
}

std::string Form14::ChooseBullet() { return WaitForChoice(Frame1); }

std::string Form14::Choose3DStyle() {
  if (!samplesDrawn_) {
    // Drawn once, when the picker is first wanted: the show's routine prints
    // each style hundreds of times.
    for (const auto& [number, style] : kStyleButtons)
      ChoiceButton(number)->setPicture(DrawRaisedSample(program_, style));
    samplesDrawn_ = true;
  }
  return WaitForChoice(Frame2);
}

// The frame comes up and the screen waits, responsive, until one of its
// buttons is pressed; meanwhile nothing else of the screen takes input.
std::string Form14::WaitForChoice(QGroupBox* frame) {
  choice_.clear();
  choosing_ = true;
  QWidget* others[] = {menuBar(), Text2, Text3, FilePanel, PicturePanel};
  for (QWidget* other : others) other->setEnabled(false);
  LayOutChoiceFrames();
  frame->show();
  frame->raise();
  if (auto* first = frame->findChild<SSCommand*>()) first->setFocus();
  program_.platform.pump.WaitUntil([this] { return !choosing_; });
  frame->hide();
  for (QWidget* other : others) other->setEnabled(true);
  return choice_;
}

void Form14::EndChoice(const std::string& choice) {
  if (!choosing_) return;
  choice_ = choice;
  choosing_ = false;
}

void Form14::HideChoiceFrames() {
  EndChoice({});
  Frame1->hide();
  Frame2->hide();
}

bool Form14::FilterChoiceEvent(QObject* watched, QEvent* event) {
  // Escape on the palette or the picker closes it without a choice.
  if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
    return false;
  if (std::find(choiceButtons_.begin(), choiceButtons_.end(), watched) == choiceButtons_.end())
    return false;
  EndChoice({});
  return true;
}

// ---- The caret and the highlight ----

TextRange Form14::Selection(int window) {
  const QPlainTextEdit* text = TextWindow(window);
  const QTextCursor cursor = text->textCursor();
  const QTextDocument& document = *text->document();
  return {PointOfPosition(document, cursor.selectionStart()),
          PointOfPosition(document, cursor.selectionEnd())};
}

void Form14::PlaceCaret(int window, TextPoint at) {
  QPlainTextEdit* text = TextWindow(window);
  const QTextBlock block = text->document()->findBlockByNumber(at.line);
  if (!block.isValid()) return;
  QTextCursor cursor(block);
  cursor.setPosition(block.position() + std::clamp(at.column, 0, block.length() - 1));
  text->setTextCursor(cursor);
  text->ensureCursorVisible();
}

// ---- The picture panel of Add Picture ----

void Form14::OpenPicturePanel(const std::string& directory) {
  opening_ = true;
  Drive1->setDrive(program_.DataRoot);
  if (!Dir1->setPath(directory)) Dir1->setPath(program_.DataRoot);
  File1->setPath(Dir1->path());
  opening_ = false;
  ClearPicturePreview(*Image1);
  PicturePanel->show();
  LayOut();
  PicturePanel->raise();
}

void Form14::ConnectPicturePanel() {
  File1->viewport()->installEventFilter(this);
  File1->installEventFilter(this);
  connect(Command3D32, &QPushButton::clicked, this,
          [this] { program_.editor.PicturePanelForCodes = false; });
}

bool Form14::FilterPicturePanelEvent(QObject* watched, QEvent* event) {
  if (watched == File1->viewport()) {
    if (FollowDragMouse(File1, event, pictureDragPress_) != DragStep::Starts) return false;
    StartSelectionDrag(*File1, kPictureDragSource, File1->fileName());
    return true;
  }
  // Space on a picture shows it in the preview.
  if (watched == File1 && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
    const std::string name = File1->fileName();
    if (name.empty()) return true;
    const std::string path = JoinPath(Dir1->path(), name);
    std::string error;
    if (!LoadPicturePreview(program_, *Image1, path, error) && !error.empty())
      program_.platform.dialogs.Message("Cannot read " + path, "FILE ERROR", MsgIcon::Exclamation);
    return true;
  }
  return false;
}

// A drop from the picture list on window `number`.
bool Form14::DropFromPicturePanel(int number, QEvent* event) {
  if (!AcceptSourceDrag(event, kPictureDragSource)) return false;
  if (event->type() == QEvent::Drop) {
    const std::string name = File1->fileName();
    DropPicture(program_, number, name.empty() ? std::string() : JoinPath(Dir1->path(), name));
  }
  return true;
}

}  // namespace lumora
