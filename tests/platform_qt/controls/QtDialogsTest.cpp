/*
 * Tests QtDialogs message boxes, input boxes, filter conversion, the open, save, colour, font and
 * printer dialogs, and the pointer overrides. Each call blocks until its dialog closes, so every
 * test first queues an OnModal handler, which finds the dialog while it is up, checks it and
 * closes it; the test then checks the value the call returned and what it wrote back into
 * CommonDialog. A handler returns false for any other widget so that OnModal keeps waiting.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "ModalDriver.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtText.h"
#include "support/TempDrive.h"

namespace lumora {
namespace {

using test::OnModal;
using test::TempDrive;

// defaultButton is a one-based button position; press is a standard button to click, or
// Qt::Key_Escape.
struct BoxCase {
  MsgIcon icon;
  MsgButtons buttons;
  int defaultButton;
  QMessageBox::Icon qtIcon;
  std::vector<QMessageBox::StandardButton> shown;
  QMessageBox::StandardButton expectedDefault;
  int press;  // a button to click, or Qt::Key_Escape
  MsgAnswer answer;
};

TEST(QtDialogs, MessageBoxIconsButtonsDefaultsAndAnswers) {
  using B = QMessageBox;
  const std::vector<BoxCase> cases = {
      {MsgIcon::None, MsgButtons::Ok, 1, B::NoIcon, {B::Ok}, B::Ok, B::Ok, MsgAnswer::Ok},
      {MsgIcon::Critical,
       MsgButtons::OkCancel,
       2,
       B::Critical,
       {B::Ok, B::Cancel},
       B::Cancel,
       B::Ok,
       MsgAnswer::Ok},
      {MsgIcon::Question,
       MsgButtons::YesNo,
       2,
       B::Question,
       {B::Yes, B::No},
       B::No,
       B::Yes,
       MsgAnswer::Yes},
      {MsgIcon::Exclamation,
       MsgButtons::YesNoCancel,
       3,
       B::Warning,
       {B::Yes, B::No, B::Cancel},
       B::Cancel,
       B::No,
       MsgAnswer::No},
      {MsgIcon::Information,
       MsgButtons::AbortRetryIgnore,
       2,
       B::Information,
       {B::Abort, B::Retry, B::Ignore},
       B::Retry,
       B::Ignore,
       MsgAnswer::Ignore},
      {MsgIcon::Exclamation,
       MsgButtons::RetryCancel,
       1,
       B::Warning,
       {B::Retry, B::Cancel},
       B::Retry,
       B::Retry,
       MsgAnswer::Retry},
      // A default beyond the buttons falls on the last one.
      {MsgIcon::Question,
       MsgButtons::YesNo,
       3,
       B::Question,
       {B::Yes, B::No},
       B::No,
       B::No,
       MsgAnswer::No},
      // Escape is Cancel where there is a Cancel.
      {MsgIcon::Question,
       MsgButtons::OkCancel,
       1,
       B::Question,
       {B::Ok, B::Cancel},
       B::Ok,
       Qt::Key_Escape,
       MsgAnswer::Cancel},
  };
  TempDrive drive;
  QtDialogs dialogs(drive.drives());
  for (size_t i = 0; i < cases.size(); ++i) {
    const BoxCase& c = cases[i];
    // Failures inside the handler are tagged with the case index.
    SCOPED_TRACE(i);
    OnModal([&c](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      if (!box) return false;
      EXPECT_EQ(box->icon(), c.qtIcon);
      EXPECT_EQ(box->buttons().size(), static_cast<qsizetype>(c.shown.size()));
      for (auto b : c.shown) EXPECT_NE(box->button(b), nullptr) << b;
      // The default must be the button the one-based position names.
      EXPECT_EQ(box->defaultButton(), box->button(c.expectedDefault));
      if (c.press == Qt::Key_Escape)
        QTest::keyClick(box, Qt::Key_Escape);
      else
        box->button(static_cast<QMessageBox::StandardButton>(c.press))->click();
      return true;
    });
    // Message blocks until the handler has pressed a button, then returns that button's answer.
    EXPECT_EQ(dialogs.Message("text", "TITLE", c.icon, c.buttons, c.defaultButton), c.answer);
  }
}

TEST(QtDialogs, MessageTextLineBreaksTitleAndPlainText) {
  TempDrive drive;
  QtDialogs dialogs(drive.drives());
  QString text, title;
  Qt::TextFormat format = Qt::AutoText;
  OnModal([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) return false;
    text = box->text();
    title = box->windowTitle();
    format = box->textFormat();
    box->button(QMessageBox::Ok)->click();
    return true;
  });
  // 0xE9 is the Windows-1252 e acute.
  dialogs.Message("First <b>line</b>\rSecond\r\rAfter a blank line\r\nLast caf\xE9", "FILE ERROR");
  // A lone CR and CR LF both become a newline, 0xE9 becomes é, and "<b>" stays literal because the
  // box uses plain text.
  EXPECT_EQ(text, QString::fromUtf8("First <b>line</b>\nSecond\n\nAfter a blank line\nLast café"));
  EXPECT_EQ(title, "FILE ERROR");
  EXPECT_EQ(format, Qt::PlainText);
}

TEST(QtDialogs, AFiveMegabytePathMakesAUsableBoxThatReturnCloses) {
  TempDrive drive;
  QtDialogs dialogs(drive.drives());
  // The 5 MiB path appears in both the text and the title.
  const std::string path = "c:\\church\\songs\\" + std::string(5 * 1024 * 1024, 'a') + ".txt";
  qsizetype shownLength = 0;
  int height = 0;
  OnModal([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) return false;
    shownLength = box->text().size() + box->windowTitle().size();
    height = box->sizeHint().height();
    // Return presses the default, which is Ok here.
    QTest::keyClick(box, Qt::Key_Return);
    return true;
  });
  EXPECT_EQ(dialogs.Message("Error --> Path not found\rwhen reading --> " + path, path,
                            MsgIcon::Exclamation, MsgButtons::OkCancel),
            MsgAnswer::Ok);
  EXPECT_GT(shownLength, 0);
  // Text and title together are cut to under 1000 characters, and the box stays less than 768
  // pixels high.
  EXPECT_LT(shownLength, 1000);
  EXPECT_LT(height, 768);
}

TEST(QtDialogs, InputBoxShowsPromptAndPresetAndGivesEmptyTextOnCancel) {
  TempDrive drive;
  QtDialogs dialogs(drive.drives());
  OnModal([](QWidget* modal) {
    auto* input = qobject_cast<QInputDialog*>(modal);
    if (!input) return false;
    // The CR in the prompt is shown as a newline.
    EXPECT_EQ(input->labelText(), "Enter filename\nto view");
    EXPECT_EQ(input->windowTitle(), "VIEW PARTIAL FILES");
    EXPECT_EQ(input->textValue(), "pr*");
    input->reject();
    return true;
  });
  // Cancel gives "" rather than the preset.
  EXPECT_EQ(dialogs.InputBox("Enter filename\rto view", "VIEW PARTIAL FILES", "pr*"), "");

  OnModal([](QWidget* modal) {
    auto* input = qobject_cast<QInputDialog*>(modal);
    if (!input) return false;
    input->setTextValue(QString::fromUtf8("Grüße"));
    input->accept();
    return true;
  });
  // The accepted text comes back as single bytes, ü as 0xFC and ß as 0xDF; the literal is split so
  // that "e" is not read as another hex digit.
  EXPECT_EQ(dialogs.InputBox("Name", "NAME", ""),
            "Gr\xFC\xDF"
            "e");
}

TEST(QtDialogs, NameFiltersFromClassicFilterText) {
  // Filter text is description and patterns separated by '|', and a trailing '|' adds nothing. A
  // description without a pattern list gets the patterns appended, ';' becomes a space, and a list
  // in the description is replaced by the real patterns.
  EXPECT_EQ(QtDialogs::NameFilters("Service Files (*.SRV)|*.SRV|"),
            QStringList{"Service Files (*.SRV)"});
  EXPECT_EQ(QtDialogs::NameFilters("EXE file|*.exe|"), QStringList{"EXE file (*.exe)"});
  EXPECT_EQ(QtDialogs::NameFilters("Pictures (*.bmp;*.gif)|*.bmp;*.gif|All|*.*"),
            (QStringList{"Pictures (*.bmp *.gif)", "All (*.*)"}));
  // The description's own pattern list gives way to the real patterns.
  EXPECT_EQ(QtDialogs::NameFilters("WAV,MID files (*.wav;*.mid)|*.wav;mid"),
            QStringList{"WAV,MID files (*.wav mid)"});
  EXPECT_TRUE(QtDialogs::NameFilters("").isEmpty());
}

// Types a name into the dialog's name field, as the operator would.
void TypeFileName(QFileDialog* dialog, const QString& name) {
  // Found by object name; the ASSERT returns from this helper when the field is missing.
  auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
  ASSERT_NE(edit, nullptr);
  edit->setText(name);
}

// Waits until the open dialog has read its directory, then returns the names
// it lists.
bool ListedNames(QFileDialog* dialog, QStringList& names) {
  auto* view = dialog->findChild<QListView*>("listView");
  // Returns false until the view lists rows, so OnModal waits for the directory to be read.
  if (!view || !view->model()) return false;
  names.clear();
  const QModelIndex root = view->rootIndex();
  for (int row = 0; row < view->model()->rowCount(root); ++row)
    names << view->model()->index(row, 0, root).data().toString();
  return !names.isEmpty();
}

TEST(QtDialogs, OpenGivesWindowsPathKeepsChosenDirectoryAndMatchesPatternsWithoutCase) {
  TempDrive drive;
  drive.Write("c:\\church\\service\\Easter.SRV", "x");
  drive.Write("c:\\church\\service\\advent.srv", "x");
  drive.Write("c:\\church\\service\\notes.txt", "x");
  QtDialogs dialogs(drive.drives());
  CommonDialog dialog;
  dialog.DialogTitle = "OPEN SERVICE";
  dialog.InitDir = "c:\\CHURCH\\service";
  dialog.Filter = "Service Files (*.SRV)|*.SRV|Text (*.txt)|*.txt|";
  // Index 1 selects the first filter.
  dialog.FilterIndex = 1;

  const QString serviceHost = QString::fromStdString(drive.HostPath("church/service").string());
  OnModal([&](QWidget* modal) {
    auto* files = qobject_cast<QFileDialog*>(modal);
    if (!files) return false;
    QStringList names;
    if (!ListedNames(files, names)) return false;
    EXPECT_EQ(files->windowTitle(), "OPEN SERVICE");
    EXPECT_EQ(files->directory().absolutePath(), serviceHost);
    EXPECT_EQ(files->selectedNameFilter(), "Service Files (*.SRV)");
    names.sort(Qt::CaseInsensitive);
    // Both .srv files match "*.SRV" without case, and notes.txt is left out.
    EXPECT_EQ(names, (QStringList{"advent.srv", "Easter.SRV"}));
    TypeFileName(files, "advent.srv");
    static_cast<QDialog*>(files)->accept();  // what the Open button does
    return true;
  });
  ASSERT_TRUE(dialogs.ShowOpen(dialog));
  // The chosen file comes back in Windows form with its directory's spelling on disk, not
  // InitDir's "CHURCH", and InitDir becomes that directory.
  EXPECT_EQ(dialog.FileName, "c:\\church\\service\\advent.srv");
  EXPECT_EQ(dialog.InitDir, "c:\\church\\service");
  EXPECT_EQ(dialog.FilterIndex, 1);

  // The next use starts where the last one ended, without InitDir being set;
  // Cancel leaves every property as it was.
  dialog.FileName.clear();
  dialog.InitDir = "c:\\church\\service";
  OnModal([&](QWidget* modal) {
    auto* files = qobject_cast<QFileDialog*>(modal);
    if (!files) return false;
    EXPECT_EQ(files->directory().absolutePath(), serviceHost);
    files->reject();
    return true;
  });
  // Cancel returns false and leaves FileName empty.
  EXPECT_FALSE(dialogs.ShowOpen(dialog));
  EXPECT_EQ(dialog.FileName, "");
  EXPECT_EQ(dialog.InitDir, "c:\\church\\service");
}

TEST(QtDialogs, OpenChoosingAnotherDirectoryMovesInitDir) {
  TempDrive drive;
  drive.Write("c:\\church\\songs\\amazing.txt", "x");
  QtDialogs dialogs(drive.drives());
  CommonDialog dialog;
  dialog.InitDir = "c:\\church";
  dialog.Filter = "Text|*.txt|";
  const QString chosen =
      QString::fromStdString(drive.HostPath("church/songs/amazing.txt").string());
  OnModal([&](QWidget* modal) {
    auto* files = qobject_cast<QFileDialog*>(modal);
    if (!files) return false;
    // A full host path typed as the name is turned back into its Windows form, and InitDir moves
    // to its directory.
    TypeFileName(files, chosen);
    static_cast<QDialog*>(files)->accept();  // what the Open button does
    return true;
  });
  ASSERT_TRUE(dialogs.ShowOpen(dialog));
  EXPECT_EQ(dialog.FileName, "c:\\church\\songs\\amazing.txt");
  EXPECT_EQ(dialog.InitDir, "c:\\church\\songs");
}

TEST(QtDialogs, SaveProposesTheNameAndAcceptsANewFile) {
  TempDrive drive;
  drive.Write("c:\\church\\service\\old.srv", "x");
  QtDialogs dialogs(drive.drives());
  CommonDialog dialog;
  dialog.DialogTitle = "SAVE SERVICE";
  dialog.InitDir = "c:\\church\\service";
  dialog.FileName = "sunday.srv";
  dialog.Filter = "Service Files (*.SRV)|*.SRV|";
  OnModal([&](QWidget* modal) {
    auto* files = qobject_cast<QFileDialog*>(modal);
    if (!files) return false;
    EXPECT_EQ(files->acceptMode(), QFileDialog::AcceptSave);
    auto* name = files->findChild<QLineEdit*>("fileNameEdit");
    // FileName is offered as the proposed name, and accepting joins it to InitDir.
    EXPECT_TRUE(name && name->text() == "sunday.srv");
    static_cast<QDialog*>(files)->accept();  // what the Open button does
    return true;
  });
  ASSERT_TRUE(dialogs.ShowSave(dialog));
  EXPECT_EQ(dialog.FileName, "c:\\church\\service\\sunday.srv");
}

TEST(QtDialogs, ColorStartsFromTheColourNumberAndReturnsTheChoice) {
  TempDrive drive;
  QtDialogs dialogs(drive.drives());
  CommonDialog dialog;
  // Colour numbers are red + 256*green + 65536*blue.
  dialog.Color = 255 + 256 * 128;  // red 255, green 128, blue 0
  OnModal([](QWidget* modal) {
    auto* colors = qobject_cast<QColorDialog*>(modal);
    if (!colors) return false;
    EXPECT_EQ(colors->currentColor(), QColor(255, 128, 0));
    colors->setCurrentColor(QColor(1, 2, 3));
    colors->accept();
    return true;
  });
  ASSERT_TRUE(dialogs.ShowColor(dialog));
  EXPECT_EQ(dialog.Color, 1u + 256u * 2u + 65536u * 3u);

  OnModal([](QWidget* modal) {
    auto* colors = qobject_cast<QColorDialog*>(modal);
    if (!colors) return false;
    colors->reject();
    return true;
  });
  EXPECT_FALSE(dialogs.ShowColor(dialog));
  // A cancelled colour dialog keeps the previous Color.
  EXPECT_EQ(dialog.Color, 1u + 256u * 2u + 65536u * 3u);
}

TEST(QtDialogs, FontStartsFromTheGivenFontAndReturnsTheChoice) {
  TempDrive drive;
  QtDialogs dialogs(drive.drives());
  CommonDialog dialog;
  dialog.FontName = "Arial";
  dialog.FontSize = 24;
  dialog.FontBold = true;
  // The dialog shows the substitute family for Arial.
  const QString arial = FontFamilyFor("Arial");
  OnModal([&](QWidget* modal) {
    auto* fonts = qobject_cast<QFontDialog*>(modal);
    if (!fonts) return false;
    EXPECT_EQ(fonts->currentFont().family(), arial);
    EXPECT_EQ(fonts->currentFont().pointSizeF(), 24);
    EXPECT_TRUE(fonts->currentFont().bold());
    static_cast<QDialog*>(fonts)->accept();
    return true;
  });
  ASSERT_TRUE(dialogs.ShowFont(dialog));
  // Taking the substitute as offered keeps the classic name.
  EXPECT_EQ(dialog.FontName, "Arial");
  EXPECT_EQ(dialog.FontSize, 24);
  EXPECT_TRUE(dialog.FontBold);

  QString other;
  for (const QString& family : QFontDatabase::families()) {
    // Takes the last scalable family other than the substitute and without a '[' in its name, so
    // that the result can be compared by name.
    if (family != arial && !family.contains('[') && QFontDatabase::isScalable(family))
      other = family;
  }
  ASSERT_FALSE(other.isEmpty());
  OnModal([&](QWidget* modal) {
    auto* fonts = qobject_cast<QFontDialog*>(modal);
    if (!fonts) return false;
    QFont font(other, 18);
    font.setItalic(true);
    font.setUnderline(true);
    fonts->setCurrentFont(font);
    static_cast<QDialog*>(fonts)->accept();
    return true;
  });
  ASSERT_TRUE(dialogs.ShowFont(dialog));
  // A different family is returned under its own name, with bold off and italic and underline on.
  EXPECT_EQ(ToQ(dialog.FontName), other);
  EXPECT_EQ(dialog.FontSize, 18);
  EXPECT_FALSE(dialog.FontBold);
  EXPECT_TRUE(dialog.FontItalic);
  EXPECT_TRUE(dialog.FontUnderline);
}

TEST(QtDialogs, PrinterLimitsAndReturnsTheCopies) {
  TempDrive drive;
  QtDialogs dialogs(drive.drives());
  CommonDialog dialog;
  dialog.Max = 99;
  OnModal([](QWidget* modal) {
    auto* print = qobject_cast<QPrintDialog*>(modal);
    if (!print) return false;
    auto* copies = print->findChild<QSpinBox*>("copies");
    // Max becomes the maximum of the copies spin box.
    EXPECT_TRUE(copies && copies->maximum() == 99);
    if (copies) copies->setValue(3);
    print->accept();
    return true;
  });
  ASSERT_TRUE(dialogs.ShowPrinter(dialog));
  EXPECT_EQ(dialog.Copies, 3);

  OnModal([](QWidget* modal) {
    auto* print = qobject_cast<QPrintDialog*>(modal);
    if (!print) return false;
    print->reject();
    return true;
  });
  EXPECT_FALSE(dialogs.ShowPrinter(dialog));
  // A cancelled printer dialog keeps the previous Copies.
  EXPECT_EQ(dialog.Copies, 3);
}

TEST(QtDialogs, BusyAndHiddenPointerNeverGetStuck) {
  TempDrive drive;
  auto shape = []() {
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::ArrowCursor;
  };
  {
    QtDialogs dialogs(drive.drives());
    dialogs.SetBusyPointer(true);
    // Repeated calls do not stack: a single SetBusyPointer(false) later removes the busy pointer.
    dialogs.SetBusyPointer(true);
    EXPECT_EQ(shape(), Qt::WaitCursor);
    dialogs.SetPointerVisible(false);
    dialogs.SetPointerVisible(false);
    // The hidden pointer takes precedence over the busy one.
    EXPECT_EQ(shape(), Qt::BlankCursor);
    // A box shows the normal pointer, and the hidden one comes back after it.
    OnModal([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      if (!box) return false;
      EXPECT_EQ(shape(), Qt::ArrowCursor);
      box->button(QMessageBox::Ok)->click();
      return true;
    });
    dialogs.Message("Slide file missing", "FILE ERROR");
    // The box showed the arrow, and afterwards the pointer is hidden again.
    EXPECT_EQ(shape(), Qt::BlankCursor);
    dialogs.SetPointerVisible(true);
    // Showing the pointer again reveals the busy pointer still beneath it.
    EXPECT_EQ(shape(), Qt::WaitCursor);
    dialogs.SetBusyPointer(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    dialogs.SetBusyPointer(false);
    dialogs.SetPointerVisible(true);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The pointer is left hidden so that the check after the block sees the destructor take it
    // back.
    dialogs.SetPointerVisible(false);
  }
  // Whatever was left on is taken back with the dialogs.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace lumora
