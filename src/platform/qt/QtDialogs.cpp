/*
 * Implements the Dialogs interface with Qt's message, input, file, colour, font and print dialogs.
 * Each method builds a modal dialog on the active window, runs it through Run and, only when it is
 * accepted, writes the results back into the caller's request. Paths cross between the caller's
 * Windows form and host paths through drives_ (Resolve one way, ToWindows the other). The pointer
 * state lives in busy_, hidden_ and overrideActive_: ApplyPointer turns the first two into at most
 * one override cursor, Run swaps in an arrow while a dialog is open, and the destructor removes
 * whatever is left.
 */
#include "platform/qt/QtDialogs.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include <QApplication>
#include <QColorDialog>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>

#include "platform/DialogText.h"
#include "platform/qt/ClassicControls.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/QtText.h"

namespace lumora {

namespace {

// A classic button set and the buttons it shows, left to right; the request's defaultButton counts
// 1-based along `order`.
struct ButtonSet {
  MsgButtons buttons;
  std::vector<QMessageBox::StandardButton> order;
};

// An unlisted button set falls back to the first entry, a single Ok.
const std::vector<QMessageBox::StandardButton>& ButtonsOf(MsgButtons buttons) {
  // Built once, on the first call.
  static const std::vector<ButtonSet> kSets = {
      {MsgButtons::Ok, {QMessageBox::Ok}},
      {MsgButtons::OkCancel, {QMessageBox::Ok, QMessageBox::Cancel}},
      {MsgButtons::AbortRetryIgnore, {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore}},
      {MsgButtons::YesNoCancel, {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}},
      {MsgButtons::YesNo, {QMessageBox::Yes, QMessageBox::No}},
      {MsgButtons::RetryCancel, {QMessageBox::Retry, QMessageBox::Cancel}},
  };
  for (const ButtonSet& set : kSets) {
    if (set.buttons == buttons) return set.order;
  }
  return kSets.front().order;
}

// Exclamation maps to Qt's Warning; None, and any value not listed, end up with no icon.
QMessageBox::Icon IconOf(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Critical:
      return QMessageBox::Critical;
    case MsgIcon::Question:
      return QMessageBox::Question;
    case MsgIcon::Exclamation:
      return QMessageBox::Warning;
    case MsgIcon::Information:
      return QMessageBox::Information;
    case MsgIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

// Every button not named here, Cancel among them, answers Cancel.
MsgAnswer AnswerOf(QMessageBox::StandardButton button) {
  switch (button) {
    case QMessageBox::Ok:
      return MsgAnswer::Ok;
    case QMessageBox::Abort:
      return MsgAnswer::Abort;
    case QMessageBox::Retry:
      return MsgAnswer::Retry;
    case QMessageBox::Ignore:
      return MsgAnswer::Ignore;
    case QMessageBox::Yes:
      return MsgAnswer::Yes;
    case QMessageBox::No:
      return MsgAnswer::No;
    default:
      return MsgAnswer::Cancel;
  }
}

// A box closed without a button (by the window manager) gives the answer
// that changes nothing.
MsgAnswer ClosedAnswer(MsgButtons buttons) {
  // For example, closing a Yes/No box answers No, and an Abort/Retry/Ignore box answers Abort.
  switch (buttons) {
    case MsgButtons::Ok:
      return MsgAnswer::Ok;
    case MsgButtons::YesNo:
      return MsgAnswer::No;
    case MsgButtons::AbortRetryIgnore:
      return MsgAnswer::Abort;
    default:
      return MsgAnswer::Cancel;
  }
}

// Null when no window of the program is active; the dialog is then a top-level window of its own.
QWidget* DialogParent() { return QApplication::activeWindow(); }

// What a box shows of `text`; when that is less than the whole, the whole text
// goes to the log so nothing of it is lost.
std::string ShownText(const std::string& text) {
  // A change in length is the only sign taken that ShortenedForDialog cut something.
  std::string shown = ShortenedForDialog(text);
  if (shown.size() != text.size())
    qWarning().noquote() << "A message was shortened for its box; the whole text:" << ToQ(text);
  return shown;
}

// A title left empty shows the program's name, as classic boxes do.
QString TitleText(const std::string& title) {
  // Titles are shortened through ShortenedTitle before they are shown.
  return title.empty() ? QGuiApplication::applicationDisplayName() : ToQ(ShortenedTitle(title));
}

// encodeName gives the host's byte form of the path, which std::filesystem::path then takes.
std::filesystem::path HostPathOf(const QString& host) {
  return std::filesystem::path(QFile::encodeName(host).toStdString());
}

QString HostString(const std::filesystem::path& host) {
  return QFile::decodeName(QByteArray::fromStdString(host.string()));
}

// Empty parts are kept, also at the end: "a|b|" gives "a", "b" and "", and "" gives one empty
// part.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(separator, start);
    if (end == std::string::npos) end = text.size();
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// A parenthesised tail counts as a pattern list when it holds "*", "?" or ".".
bool IsPatternList(const QString& text) {
  return text.contains('*') || text.contains('?') || text.contains('.');
}

}  // namespace

QtDialogs::QtDialogs(Drives& drives) : drives_(drives) {}

QtDialogs::~QtDialogs() {
  // Takes our override cursor off Qt's stack so no busy or blank pointer outlives this object.
  if (overrideActive_) QApplication::restoreOverrideCursor();
}

QString QtDialogs::MessageText(const std::string& text) {
  QString q = ToQ(text);
  // "\r\n" must go first; replacing lone "\r" first would turn each "\r\n" into two line breaks.
  q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  q.replace(QChar('\r'), QChar('\n'));
  return q;
}

MsgAnswer QtDialogs::MessageBox(const MessageRequest& request) {
  QMessageBox box(DialogParent());
  box.setWindowTitle(TitleText(request.title));
  // Plain text, so text that looks like markup is shown as typed.
  box.setTextFormat(Qt::PlainText);
  box.setText(MessageText(ShownText(request.text)));
  box.setIcon(IconOf(request.icon));
  const auto& order = ButtonsOf(request.buttons);
  for (QMessageBox::StandardButton b : order) box.addButton(b);
  // defaultButton is 1-based and clamped into range: with Yes/No/Cancel, 2 picks No, 0 picks Yes
  // and 5 picks Cancel.
  const int index = std::clamp(request.defaultButton, 1, static_cast<int>(order.size())) - 1;
  box.setDefaultButton(order[static_cast<size_t>(index)]);
  Run(box);
  QAbstractButton* clicked = box.clickedButton();
  // clickedButton() is null when the box was closed without a button.
  if (!clicked) return ClosedAnswer(request.buttons);
  return AnswerOf(box.standardButton(clicked));
}

std::string QtDialogs::InputBox(const std::string& prompt, const std::string& title,
                                const std::string& preset) {
  QInputDialog dialog(DialogParent());
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(TitleText(title));
  dialog.setLabelText(MessageText(ShownText(prompt)));
  dialog.setTextValue(ToQ(preset));
  // A cancelled box returns "", the same as an accepted empty entry.
  if (Run(dialog) != QDialog::Accepted) return {};
  return FromQ(dialog.textValue());
}

QStringList QtDialogs::NameFilters(const std::string& filter) {
  // Split keeps empty parts, and the trailing ones are then dropped, so "Text|*.txt|" makes a
  // single pair.
  std::vector<std::string> parts = Split(filter, '|');
  while (!parts.empty() && parts.back().empty()) parts.pop_back();
  QStringList filters;
  // Parts come in pairs, description then patterns; an odd description at the end gets no patterns
  // and so matches "*".
  for (size_t i = 0; i < parts.size(); i += 2) {
    QString description = ToQ(parts[i]).trimmed();
    const std::string patternText = i + 1 < parts.size() ? parts[i + 1] : std::string();
    QStringList patterns;
    for (const std::string& p : Split(patternText, ';')) {
      const QString pattern = ToQ(p).trimmed();
      if (!pattern.isEmpty()) patterns << pattern;
    }
    if (patterns.isEmpty()) patterns << QStringLiteral("*");
    // The description usually repeats its patterns in parentheses; the
    // toolkit reads the patterns from there, so that part shows the real ones.
    if (description.endsWith(')')) {
      // "Text (*.txt)" with patterns "*.txt;*.doc" becomes "Text (*.txt *.doc)"; a tail such as
      // "(notes)" holds no pattern character and stays in the description.
      const qsizetype open = description.lastIndexOf('(');
      if (open >= 0 && IsPatternList(description.mid(open)))
        description = description.left(open).trimmed();
    }
    // A missing description shows the patterns themselves, e.g. "*.txt (*.txt)".
    if (description.isEmpty()) description = patterns.join(' ');
    filters << description + QStringLiteral(" (") + patterns.join(' ') + QStringLiteral(")");
  }
  return filters;
}

QString QtDialogs::HostDirectory(const std::string& windowsPath) const {
  // "" for an empty path, for a path that is not a directory, or when it maps to no host path;
  // callers then try the next start directory.
  if (windowsPath.empty() || !drives_.IsDirectory(windowsPath)) return {};
  auto host = drives_.Resolve(windowsPath);
  return host ? HostString(*host) : QString();
}

bool QtDialogs::ShowFileDialog(CommonDialog& dialog, bool save) {
  QFileDialog fileDialog(DialogParent());
  fileDialog.setOption(QFileDialog::DontUseNativeDialog);
  fileDialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Open accepts only files that already exist; Save accepts any name.
  fileDialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // Callers ask about replacing a file themselves.
  if (save) fileDialog.setOption(QFileDialog::DontConfirmOverwrite);
  fileDialog.setWindowTitle(dialog.DialogTitle.empty() ? (save ? "Save As" : "Open")
                                                       : ToQ(dialog.DialogTitle));

  const QStringList filters = NameFilters(dialog.Filter);
  if (!filters.isEmpty()) {
    fileDialog.setNameFilters(filters);
    // FilterIndex is 1-based and clamped, so 0 or a too-large index still selects a filter.
    const int index = std::clamp(dialog.FilterIndex, 1, static_cast<int>(filters.size())) - 1;
    fileDialog.selectNameFilter(filters[index]);
  }

  // Start in InitDir; a proposed name with a directory part starts there
  // instead, as the classic dialog does; else the current directory.
  QString directory = HostDirectory(dialog.InitDir);
  QString proposed = ToQ(dialog.FileName);
  // For "c:\songs\a.txt" the folder is "c:\songs\" and the proposed name "a.txt"; for "d:a.txt"
  // the folder is "d:". The name loses its folder even when the folder is no directory, and then
  // the start directory stays as before.
  if (dialog.FileName.find_first_of("\\:/") != std::string::npos) {
    const size_t slash = dialog.FileName.find_last_of("\\/:");
    const std::string folder = dialog.FileName.substr(0, slash + 1);
    const QString folderHost = HostDirectory(folder);
    if (!folderHost.isEmpty()) directory = folderHost;
    proposed = ToQ(dialog.FileName.substr(slash + 1));
  }
  // Fallbacks in order: InitDir or the name's folder, the drives' current directory, then the host
  // home directory.
  if (directory.isEmpty()) directory = HostDirectory(drives_.CurrentDirectory());
  if (directory.isEmpty()) directory = QDir::homePath();
  fileDialog.setDirectory(directory);
  if (!proposed.isEmpty()) fileDialog.selectFile(proposed);

  if (Run(fileDialog) != QDialog::Accepted) return false;
  const QStringList chosen = fileDialog.selectedFiles();
  if (chosen.isEmpty()) return false;
  // cleanPath removes "." and ".." parts and doubled separators before the path is mapped back.
  const QString chosenHost = QDir::cleanPath(chosen.front());
  // A file outside every mapped drive has no Windows form; the caller is told, gets false, and the
  // request stays unchanged.
  auto windowsPath = drives_.ToWindows(HostPathOf(chosenHost));
  if (!windowsPath) {
    Message("The file " + FromQ(QDir::toNativeSeparators(chosenHost)) +
                " lies on no drive of this program.",
            "", MsgIcon::Exclamation);
    return false;
  }
  // Only here is the request written: the file, then its folder as InitDir (only when that folder
  // maps), then the chosen filter.
  dialog.FileName = *windowsPath;
  if (auto folder = drives_.ToWindows(HostPathOf(QFileInfo(chosenHost).absolutePath())))
    dialog.InitDir = *folder;
  // -1 when the chosen filter is not one of ours; FilterIndex then keeps its old value.
  const qsizetype filterIndex = filters.indexOf(fileDialog.selectedNameFilter());
  if (filterIndex >= 0) dialog.FilterIndex = static_cast<int>(filterIndex) + 1;
  return true;
}

bool QtDialogs::ShowOpen(CommonDialog& dialog) { return ShowFileDialog(dialog, false); }

bool QtDialogs::ShowSave(CommonDialog& dialog) { return ShowFileDialog(dialog, true); }

bool QtDialogs::ShowColor(CommonDialog& dialog) {
  // The request's classic colour number is the starting colour; the choice goes back the same way.
  QColorDialog colorDialog(ClassicColor(dialog.Color), DialogParent());
  colorDialog.setOption(QColorDialog::DontUseNativeDialog);
  if (!dialog.DialogTitle.empty()) colorDialog.setWindowTitle(ToQ(dialog.DialogTitle));
  if (Run(colorDialog) != QDialog::Accepted) return false;
  dialog.Color = ClassicColorNumber(colorDialog.selectedColor());
  return true;
}

bool QtDialogs::ShowFont(CommonDialog& dialog) {
  // The dialog lists the families that really exist, so a classic name
  // served by a substitute (Arial by Liberation Sans) starts on that one.
  const QString startFamily = dialog.FontName.empty() ? QString() : FontFamilyFor(dialog.FontName);
  // The dialog starts on the family that is really drawn, so its family list can show it selected.
  QFont start(startFamily);
  // A size of 0 or less keeps the font's default size.
  if (dialog.FontSize > 0) start.setPointSizeF(dialog.FontSize);
  start.setBold(dialog.FontBold);
  start.setItalic(dialog.FontItalic);
  start.setUnderline(dialog.FontUnderline);
  QFontDialog fontDialog(start, DialogParent());
  fontDialog.setOption(QFontDialog::DontUseNativeDialog);
  if (!dialog.DialogTitle.empty()) fontDialog.setWindowTitle(ToQ(dialog.DialogTitle));
  if (Run(fontDialog) != QDialog::Accepted) return false;
  // With FontName "Arial" drawn by a substitute, keeping that substitute leaves "Arial" in the
  // request; choosing another family writes that family's name.
  const QFont font = fontDialog.selectedFont();
  // Keeping the substitute keeps the name the caller gave, so files go on
  // naming the classic font.
  if (startFamily.isEmpty() || font.family().compare(startFamily, Qt::CaseInsensitive) != 0)
    dialog.FontName = FromQ(font.family());
  dialog.FontSize = font.pointSizeF();
  dialog.FontBold = font.bold();
  dialog.FontItalic = font.italic();
  dialog.FontUnderline = font.underline();
  return true;
}

bool QtDialogs::ShowPrinter(CommonDialog& dialog) {
  QPrinter printer;
  // A copy count of 0 or less leaves the printer's own default.
  if (dialog.Copies > 0) printer.setCopyCount(dialog.Copies);
  // A print file is preset only when its path resolves on a drive, and then as PDF output.
  if (dialog.PrintToFile && !dialog.PrintFileName.empty()) {
    if (auto host = drives_.Resolve(dialog.PrintFileName)) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(HostString(*host));
    }
  }
  QPrintDialog printDialog(&printer, DialogParent());
  if (!dialog.DialogTitle.empty()) printDialog.setWindowTitle(ToQ(dialog.DialogTitle));
  // The dialog has no setting for the copy limit; its copies box does.
  if (dialog.Max > 0) {
    // The limit goes on each spin box named "copies" inside the dialog; if there is none, nothing
    // is limited here and the clamp below still applies.
    for (QSpinBox* copies : printDialog.findChildren<QSpinBox*>(QStringLiteral("copies")))
      copies->setMaximum(dialog.Max);
  }
  if (Run(printDialog) != QDialog::Accepted) return false;
  int copies = printer.copyCount();
  // The count is clamped again after the dialog, then raised to at least 1.
  if (dialog.Max > 0) copies = std::min(copies, dialog.Max);
  dialog.Copies = std::max(copies, 1);
  // All pages leaves 0, so none of the range flags ends up set.
  int range = 0;
  switch (printDialog.printRange()) {
    case QAbstractPrintDialog::Selection:
      range = kPrintSelection;
      break;
    case QAbstractPrintDialog::PageRange:
      range = kPrintPageNumbers;
      break;
    case QAbstractPrintDialog::CurrentPage:
      range = kPrintCurrentPage;
      break;
    case QAbstractPrintDialog::AllPages:
      break;
  }
  // Only the range bits are replaced; every other flag the caller set is kept.
  dialog.Flags = (dialog.Flags & ~kPrintRangeFlags) | range;
  // PrintToFile follows whether the printer ended up with an output file; PrintFileName changes
  // only when that file maps to a drive.
  dialog.PrintToFile = !printer.outputFileName().isEmpty();
  if (dialog.PrintToFile) {
    if (auto file = drives_.ToWindows(HostPathOf(printer.outputFileName())))
      dialog.PrintFileName = *file;
  }
  return true;
}

// The operator needs a normal pointer to answer a box, also while the
// hourglass is up or the pointer is hidden for a show.
int QtDialogs::Run(QDialog& dialog) {
  // Only our own override is swapped for an arrow; with none active, the pointer is left alone.
  if (overrideActive_) QApplication::changeOverrideCursor(QCursor(Qt::ArrowCursor));
  const int result = dialog.exec();
  // Puts back the busy or blank pointer the current state asks for, whatever happened during the
  // dialog.
  ApplyPointer();
  return result;
}

void QtDialogs::SetBusyPointer(bool busy) {
  // The state is kept so that Run and later requests can put it back.
  busy_ = busy;
  ApplyPointer();
}

void QtDialogs::SetPointerVisible(bool visible) {
  hidden_ = !visible;
  ApplyPointer();
}

// One override cursor of ours at most, whatever order the requests came in, so
// the pointer never stays hidden or busy after the last request said otherwise.
void QtDialogs::ApplyPointer() {
  // Neither hidden nor busy: our cursor comes off the stack if it is on, and nothing is pushed.
  if (!hidden_ && !busy_) {
    if (overrideActive_) QApplication::restoreOverrideCursor();
    overrideActive_ = false;
    return;
  }
  // Hidden wins over busy: busy and hidden together give a blank pointer.
  const QCursor cursor(hidden_ ? Qt::BlankCursor : Qt::WaitCursor);
  if (overrideActive_) {
    // Changing the top entry instead of pushing again keeps one entry of ours however many
    // requests came.
    QApplication::changeOverrideCursor(cursor);
  } else {
    QApplication::setOverrideCursor(cursor);
    overrideActive_ = true;
  }
}

}  // namespace lumora
