/*
 * Tests the PDF output of QtPrinter and its page counting, how QtScreen chooses a reported size or
 * is forced to one and parses "WxH" text, and QtKeyState's NumLock where no keyboard can be
 * controlled.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>

#include "platform/qt/QtKeyState.h"
#include "platform/qt/QtPrinter.h"
#include "platform/qt/QtScreen.h"

namespace lumora {
namespace {

// Counts page objects in the PDF, leaving out "/Pages", and returns -1 when the file cannot be
// read or does not start with %PDF.
int PdfPages(const QString& file) {
  QFile pdf(file);
  if (!pdf.open(QIODevice::ReadOnly)) return -1;
  const QByteArray bytes = pdf.readAll();
  if (!bytes.startsWith("%PDF")) return -1;
  return static_cast<int>(
      QString::fromLatin1(bytes).count(QRegularExpression("/Type\\s*/Page(?!s)")));
}

TEST(QtPrinter, PrintsLinesIntoAPdfAndStartsNewPagesWhenFull) {
  QTemporaryDir dir;
  const QString one = dir.filePath("one.pdf");
  {
    QtPrinter printer;
    printer.SetOutputFile(one);
    std::string error;
    // Begin is called explicitly here; the loop below relies on the first Print to begin the
    // document.
    ASSERT_TRUE(printer.Begin(&error)) << error;
    printer.SetFont("Arial", 12, true);
    printer.Print("SERVICE FOR SUNDAY");
    printer.SetFont("Arial", 10, false);
    printer.NewLine();
    printer.Print("amazing.txt");
    printer.EndDoc();
    EXPECT_EQ(printer.PageCount(), 1);
  }
  EXPECT_EQ(PdfPages(one), 1);

  // A long listing, begun by its first line, runs over several pages; a
  // larger font needs more of them.
  const QString small = dir.filePath("small.pdf");
  const QString large = dir.filePath("large.pdf");
  int pages[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    QtPrinter printer;
    printer.SetOutputFile(i == 0 ? small : large);
    printer.SetFont("Arial", i == 0 ? 10 : 20, false);
    // 150 lines do not fit on one page at either size.
    for (int line = 0; line < 150; ++line) printer.Print("line " + std::to_string(line));
    printer.EndDoc();
    pages[i] = printer.PageCount();
  }
  EXPECT_GT(pages[0], 1);
  EXPECT_GT(pages[1], pages[0]);
  // PageCount agrees with the pages actually in the PDF.
  EXPECT_EQ(PdfPages(small), pages[0]);
  EXPECT_EQ(PdfPages(large), pages[1]);

  // A line printed in two parts (an underlined name, then its value) takes
  // one line, not two.
  QtPrinter parts;
  parts.SetOutputFile(dir.filePath("parts.pdf"));
  // Two copies still give the same PageCount as the single-copy run.
  parts.SetCopies(2);
  for (int line = 0; line < 150; ++line) {
    parts.SetFont("Arial", 10, true);
    // PrintPart keeps the pen on the same line, and the Print that follows ends it.
    parts.PrintPart("line");
    parts.SetFont("Arial", 10, false);
    parts.Print(" " + std::to_string(line));
  }
  parts.EndDoc();
  EXPECT_EQ(parts.PageCount(), pages[0]);
}

TEST(QtScreen, ReportsTheLargestClassicSizeOrTheForcedOne) {
  const QSize real = QGuiApplication::primaryScreen()->size();
  int width = 0, height = 0;
  // ScreenClassFor picks the classic size for the real screen, and a default QtScreen reports that
  // size.
  ScreenClassFor(real.width(), real.height(), width, height);
  QtScreen screen;
  EXPECT_EQ(screen.Width(), width);
  EXPECT_EQ(screen.Height(), height);

  // A given ScreenSize overrides the real screen.
  QtScreen forced(ScreenSize{1280, 1024});
  EXPECT_EQ(forced.Width(), 1280);
  EXPECT_EQ(forced.Height(), 1024);
}

TEST(QtScreen, ParsesWidthByHeight) {
  auto size = QtScreen::ParseSize("800x600");
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 800);
  EXPECT_EQ(size->height, 600);
  size = QtScreen::ParseSize("1024X768");
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 1024);
  // Rejected: missing parts, zero, a negative width, a third part, spaces, letters and a width too
  // large to hold.
  for (const char* bad : {"", "800", "800x", "x600", "0x600", "-800x600", "800x600x2", "800 x 600",
                          "axb", "99999999999x1"}) {
    EXPECT_FALSE(QtScreen::ParseSize(bad)) << bad;
  }
}

TEST(QtKeyState, RemembersNumLockWhereTheKeyboardCannotBeReached) {
  QtKeyState keyState;
  // Where the real keyboard is controlled the test is skipped; elsewhere SetNumLock only has to be
  // remembered.
  if (keyState.ControlsKeyboard()) GTEST_SKIP() << "runs on a real X11 keyboard";
  keyState.SetNumLock(true);
  EXPECT_TRUE(keyState.NumLock());
  keyState.SetNumLock(false);
  EXPECT_FALSE(keyState.NumLock());
}

}  // namespace
}  // namespace lumora
