// The main screen's thirteen columns: category button, list, SHOW ALL and
// AUTO SHOW buttons, with the pick lists and round counts behind them.
#include <cmath>

#include <QListWidget>

#include "platform/qt/ClassicControls.h"
#include "platform/qt/QtText.h"
#include "platform/qt/SSCommand.h"
#include "program/Program.h"
#include "service/MainScreenTexts.h"
#include "service/Service.h"
#include "service/screens/MainScreen.h"
#include "show/ShowLauncher.h"
#include "ui/Navigation.h"

namespace lumora {
namespace {

// These are indices passed to QBColor, used for a button's face and for its caption colour.
constexpr int kLightBlue = 9;
constexpr int kLightRed = 12;
constexpr int kLightGrey = 7;

// Where each Category's column stands and what its controls are called.
struct ColumnSpec {
  // These members point into Form1, so each new control can be stored both in its named member and
  // in columns[i].
  SSCommand* Form1::*category;
  QListWidget* Form1::*list;
  SSCommand* Form1::*showAll;
  SSCommand* Form1::*autoShow;
  const char* categoryName;
  const char* listName;
  const char* showAllName;
  const char* autoShowName;
  // When true, the column uses kLowerRow. This holds for columns 1 to 7; columns 8 to 13 use
  // kUpperRow.
  bool lowerRow;
  // With a face 1000 pixels wide, 0.015 places column 1 at x = 15.
  double left;  // of the screen width
};

// #c turns each member name into the control's object name, so the object name always matches the
// member it is stored in.
#define LUMORA_COLUMN(c, l, s, a, lower, left) \
  { &Form1::c, &Form1::l, &Form1::s, &Form1::a, #c, #l, #s, #a, lower, left }
// Entry 0 is left empty so that array indices match the 1-based Category numbers used by columns,
// PickLists and AutoShowRounds.
const ColumnSpec kColumns[kCategoryCount + 1] = {
    {},
    LUMORA_COLUMN(Command3D1, list1, Command3D5, Command3D30, true, 0.015),
    LUMORA_COLUMN(Command3D2, List2, Command3D6, Command3D31, true, 0.158),
    LUMORA_COLUMN(Command3D17, List9, Command3D12, Command3D32, true, 0.301),
    LUMORA_COLUMN(Command3D3, List3, Command3D7, Command3D33, true, 0.439),
    LUMORA_COLUMN(Command3D9, List4, Command3D8, Command3D34, true, 0.577),
    LUMORA_COLUMN(Command3D36, List13, Command3D35, Command3D37, true, 0.719),
    LUMORA_COLUMN(Command3D39, List14, Command3D38, Command3D40, true, 0.855),
    LUMORA_COLUMN(Command3D11, List5, Command3D10, Command3D24, false, 0.017),
    LUMORA_COLUMN(Command3D4, List6, Command3D13, Command3D25, false, 0.181),
    LUMORA_COLUMN(Command3D19, List10, Command3D18, Command3D26, false, 0.335),
    LUMORA_COLUMN(Command3D14, List7, Command3D15, Command3D27, false, 0.53),
    LUMORA_COLUMN(Command3D21, List11, Command3D20, Command3D28, false, 0.685),
    LUMORA_COLUMN(Command3D23, List12, Command3D22, Command3D29, false, 0.827),
};
#undef LUMORA_COLUMN

// The rows top to bottom, as fractions of the screen height: SHOW ALL,
// category button, list, AUTO SHOW.
struct RowSpec {
  double showAll, category, list, listHeight, autoShow;
};
// In the upper row, the list starts at 23.5% of the height and is 19% tall, so it ends at 42.5%,
// just above AUTO SHOW at 43%.
constexpr RowSpec kUpperRow{0.13, 0.18, 0.235, 0.19, 0.43};
constexpr RowSpec kLowerRow{0.52, 0.569, 0.622, 0.185, 0.81};
constexpr double kColumnWidth = 0.14;
constexpr double kButtonHeight = 0.05;
constexpr double kShowButtonHeight = 0.045;

// This rounds to the nearest pixel, with halves rounded away from zero: 0.045 × 700 = 31.5 becomes
// 32.
int Scaled(double fraction, int size) { return static_cast<int>(std::lround(fraction * size)); }

// The button has a parent, so Qt deletes it together with that parent.
SSCommand* NewButton(QWidget* parent, const char* name) {
  auto* button = new SSCommand(parent);
  button->setObjectName(name);
  button->setBackColor(Form1::QBColor(kLightGrey));
  return button;
}

}  // namespace

// This fills columns[], which FilterControlEvent, LayOutColumns and every click handler index
// into, so it has to run before any of them. Each column gets three buttons and one list.
void Form1::BuildColumns() {
  for (int i = 1; i <= kCategoryCount; ++i) {
    const ColumnSpec& spec = kColumns[i];
    Column& col = columns[i];
    col.showAll = this->*spec.showAll = NewButton(face_, spec.showAllName);
    col.category = this->*spec.category = NewButton(face_, spec.categoryName);
    col.autoShow = this->*spec.autoShow = NewButton(face_, spec.autoShowName);
    col.list = this->*spec.list = new QListWidget(face_);
    col.list->setObjectName(spec.listName);
    // A click picks an entry, a second click on it picks it again.
    col.list->setSelectionMode(QAbstractItemView::MultiSelection);
    col.list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    col.category->setBevelWidth(3);
    // Both the category and AUTO SHOW buttons send their key presses to FilterControlEvent.
    col.category->installEventFilter(this);
    col.autoShow->installEventFilter(this);

    // i is captured by value, so each connection reports its own column number.
    connect(col.category, &QPushButton::clicked, this, [this, i] { CategoryClick(i); });
    connect(col.showAll, &QPushButton::clicked, this, [this, i] { ShowAllClick(i); });
    connect(col.autoShow, &QPushButton::clicked, this, [this, i] { AutoShowClick(i); });
    connect(col.list, &QListWidget::itemClicked, this,
            [this, i](QListWidgetItem* item) { ListClick(i, item); });
    connect(col.list, &QListWidget::itemDoubleClicked, this, [this, i] { ListDoubleClick(i); });
    // The captions are read from PickLists and AutoShowRounds, so both must already have an entry
    // at index i.
    SetShowAllCaption(i);
    SetAutoShowCaption(i);
  }
}

// Positions are recomputed from the face's current size on each call. For example, at 1000×700
// column 1's SHOW ALL button is placed at (15, 364) with size 140×32.
void Form1::LayOutColumns() {
  const int w = face_->width();
  const int h = face_->height();
  for (int i = 1; i <= kCategoryCount; ++i) {
    const ColumnSpec& spec = kColumns[i];
    const RowSpec& row = spec.lowerRow ? kLowerRow : kUpperRow;
    const Column& col = columns[i];
    const int left = Scaled(spec.left, w);
    const int width = Scaled(kColumnWidth, w);
    col.showAll->setGeometry(left, Scaled(row.showAll, h), width, Scaled(kShowButtonHeight, h));
    col.category->setGeometry(left, Scaled(row.category, h), width, Scaled(kButtonHeight, h));
    col.list->setGeometry(left, Scaled(row.list, h), width, Scaled(row.listHeight, h));
    col.autoShow->setGeometry(left, Scaled(row.autoShow, h), width, Scaled(kShowButtonHeight, h));
    SetClassicFont(*col.category, "Arial", ScaledPoints(10), true);
    SetClassicFont(*col.showAll, "Arial", ScaledPoints(8), true);
    SetClassicFont(*col.autoShow, "Arial", ScaledPoints(8), true);
    SetClassicFont(*col.list, "Arial", ScaledPoints(9));
  }
}

// The list is rebuilt from the Category's items only when the item count or any row's text differs
// from the current names.
void Form1::FillList(int index) {
  QStringList names;
  for (const ServiceItem& item : program_.category(index).items)
    names << ToQ(DisplayName(item.foreground));
  QListWidget* list = columns[index].list;
  // If the list has 3 rows and there are 3 names but row 1 differs, same becomes false and the
  // list is cleared and refilled.
  bool same = list->count() == names.size();
  for (int row = 0; same && row < list->count(); ++row)
    same = list->item(row)->text() == names[row];
  // An unchanged list keeps what the operator picked in it.
  if (same) return;
  list->clear();
  list->addItems(names);
}

// The busy pointer is shown while the Category is selected and its pick list is cleared. The
// selection screen opens only after the pointer is put back.
void Form1::CategoryClick(int index) {
  Dialogs& dialogs = program_.platform.dialogs;
  LastOpenedTitle = program_.category(index).title;
  dialogs.SetBusyPointer(true);
  SelectCategory(index);
  program_.PickLists.at(static_cast<size_t>(index)).clear();
  SetShowAllCaption(index);
  dialogs.SetBusyPointer(false);
  navigation_.OpenSelectionScreen(index);
}

void Form1::ListClick(int index, QListWidgetItem* item) {
  // Clicks are ignored while SelectionTransfer is set, which EnterSetup does. They are also
  // ignored until ShowCategoryButtons has allowed picking for this column.
  if (SelectionTransfer || !PickingPossible[index] || !item) return;
  // The SHOW ALL caption is refreshed only when PickListEntry reports true.
  if (PickListEntry(program_, index, columns[index].list->row(item))) SetShowAllCaption(index);
}

void Form1::ListDoubleClick(int index) {
  // Clearing first makes FillList see 0 rows, so it rebuilds the list whenever the Category has
  // items. That drops every highlighted row, matching the pick list cleared next.
  columns[index].list->clear();
  FillList(index);
  program_.PickLists.at(static_cast<size_t>(index)).clear();
  SetShowAllCaption(index);
}

void Form1::ShowAllClick(int index) { shows_.LaunchCategoryShow(index); }

void Form1::AutoShowClick(int index) {
  // The auto show is armed before the same launch that SHOW ALL performs.
  shows_.ArmAutoShow(index);
  shows_.LaunchCategoryShow(index);
}

// This undoes ShowCategoryButtons for every column: it hides both show buttons, empties the picks
// and blocks further picking.
void Form1::ResetShowButtons() {
  for (int i = 1; i <= kCategoryCount; ++i) {
    columns[i].showAll->hide();
    columns[i].autoShow->hide();
    program_.PickLists.at(static_cast<size_t>(i)).clear();
    PickingPossible[i] = false;
    SetShowAllCaption(i);
  }
}

void Form1::ShowCategoryButtons(int index) {
  columns[index].showAll->show();
  columns[index].autoShow->show();
  // The caption is not refreshed here; it keeps whatever the last SetShowAllCaption wrote.
  PickingPossible[index] = true;
}

void Form1::ResetAutoShowButtons() {
  for (int i = 1; i <= kCategoryCount; ++i) {
    program_.AutoShowRounds.at(static_cast<size_t>(i)) = 0;
    SetAutoShowCaption(i);
  }
}

// With two picks the caption is built from 2 and drawn light red; with none it is drawn light
// blue.
void Form1::SetShowAllCaption(int index) {
  const size_t picks = program_.PickLists.at(static_cast<size_t>(index)).size();
  columns[index].showAll->setCaption(ShowAllCaption(picks));
  columns[index].showAll->setForeColor(QBColor(picks ? kLightRed : kLightBlue));
}

// This uses the same colour rule as SHOW ALL, applied to the round count: any nonzero count is
// shown in light red.
void Form1::SetAutoShowCaption(int index) {
  const int rounds = program_.AutoShowRounds.at(static_cast<size_t>(index));
  columns[index].autoShow->setCaption(AutoShowCaption(rounds));
  columns[index].autoShow->setForeColor(QBColor(rounds ? kLightRed : kLightBlue));
}

}  // namespace lumora
