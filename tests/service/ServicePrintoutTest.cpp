// The service printout on a recording printer and as a text listing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServiceFixture.h"
#include "platform/LineFile.h"
#include "service/ServicePrintout.h"

namespace lumora::test {
namespace {

// The fixture gives short names for the recording printer and the scripted dialogs of the shared
// test platform.
class ServicePrintout : public ServiceFixture {
 protected:
  RecordingPrinter& printer = tp.printer;
  ScriptedDialogs& dialogs = tp.dialogs;
  // Two files of Category 10, the second with a background.
  void TwoAnnouncements() {
    // The second background is stored in upper case; both the paper and the file output show it as
    // "rays.jpg".
    program.category(10).items = {{"c:\\church\\announce\\a.txt", "NONE"},
                                  {"c:\\church\\announce\\b.txt", "RAYS.JPG"}};
  }
  // The printed lines, parts of a line joined, each with " [u]" when some
  // part was underlined.
  std::vector<std::string> Printed() const {
    // Printer fragments are joined until one marks the line end. " [u]" is added if any fragment
    // of that line was underlined, and the flag is cleared for the next line. Fragments after the
    // last line end are dropped.
    std::vector<std::string> out;
    std::string line;
    bool underlined = false;
    for (const auto& l : printer.lines) {
      line += l.text;
      underlined = underlined || l.underline;
      if (l.lineEnd) {
        out.push_back(line + (underlined ? " [u]" : ""));
        line.clear();
        underlined = false;
      }
    }
    return out;
  }
};

TEST_F(ServicePrintout, AnEmptyServiceHasNothingToPrint) {
  dialogs.ExpectMessage("PRINT", MsgAnswer::Ok, "There is nothing to print!!");
  // With no items, only the message is shown and the printer is never begun.
  PrintService(program);
  EXPECT_FALSE(printer.begun);
}

TEST_F(ServicePrintout, OnPaperTheHeaderThenEachCategoryWithItsNumberedItems) {
  TwoAnnouncements();
  program.category(1).items = {{"c:\\church\\songs\\holy.txt", "rays.jpg"}};
  for (int i = 0; i < 10; ++i)
    program.category(1).items.push_back({"c:\\church\\songs\\s" + std::to_string(i) + ".txt",
                                         "NONE"});
  // The path is printed in lower case and without its ".srv" extension.
  program.CurrentServicePath = "C:\\Church\\Service\\Easter.srv";
  program.Title = "FIRST CHURCH";
  CommonDialog choice;
  choice.Copies = 3;
  dialogs.ExpectPrinter(true, choice)
      .ExpectMessage("PRINT SERVICE", MsgAnswer::Ok, "Be sure that your printer is on");
  PrintService(program);

  // The printer dialog is the first one shown, and it allows at most 99 copies.
  EXPECT_EQ(dialogs.shown()[0].dialog.Max, 99);
  EXPECT_EQ(dialogs.shown()[0].title, "PRINT");
  EXPECT_EQ(printer.copies, 3);
  ASSERT_TRUE(printer.ended);
  const std::vector<std::string> lines = Printed();
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "Date printed:     9/19/1999       [u]");
  EXPECT_EQ(lines[2], "Title:                 FIRST CHURCH [u]");
  EXPECT_EQ(lines[3], "Filename:          c:\\church\\service\\easter [u]");
  EXPECT_EQ(lines[6], program.category(1).title + " [u]");  // no separator before Category 1
  // Each item takes two lines, starting at index 7, so item k is at 7 + 2(k-1). Item 10 is at 25,
  // and it is s8 because holy.txt comes first. After the eleventh item comes the blank separator
  // at 29, Category 10's title at 30, and two items of two lines each, for 35 lines in all.
  EXPECT_EQ(lines[7], "  1 - c:\\church\\songs\\holy.txt");
  EXPECT_EQ(lines[8], "           --- (Background - rays.jpg)");
  // Item 10 and later stand one blank further left.
  EXPECT_EQ(lines[25], " 10 - c:\\church\\songs\\s8.txt");
  EXPECT_EQ(lines[26], "          --- (Background - none)");
  EXPECT_EQ(lines[29], " ");
  EXPECT_EQ(lines[30], program.category(10).title + " [u]");
  EXPECT_EQ(lines.size(), 35u);
  // Titles in 14 points, everything else in 12 after the first empty line.
  for (size_t i = 1; i < printer.lines.size(); ++i) {
    const auto& l = printer.lines[i];
    const bool title = l.text == program.category(1).title || l.text == program.category(10).title;
    EXPECT_EQ(l.size, title ? 14 : 12) << l.text;
  }
  EXPECT_FALSE(dialogs.busy());
}

TEST_F(ServicePrintout, CancelSelectionAndCurrentPagePrintNothing) {
  TwoAnnouncements();
  for (int flags : {-1, kPrintSelection, kPrintCurrentPage}) {
    CommonDialog choice;
    // -1 stands for a cancelled dialog (ExpectPrinter(false)); the other two pass the chosen flag
    // back as if the dialog were accepted.
    choice.Flags = flags < 0 ? 0 : flags;
    dialogs.ExpectPrinter(flags >= 0, choice);
    PrintService(program);
    EXPECT_FALSE(printer.begun) << flags;
  }
  // A page range prints.
  CommonDialog pages;
  pages.Flags = kPrintPageNumbers;
  // Page numbers count as a real print job, so the confirmation is asked and the printer is ended.
  dialogs.ExpectPrinter(true, pages).ExpectMessage("PRINT SERVICE");
  PrintService(program);
  EXPECT_TRUE(printer.ended);
}

TEST_F(ServicePrintout, APrinterThatCannotBeOpenedIsReported) {
  TwoAnnouncements();
  printer.fail = true;
  // The print is confirmed first; only then does opening the failing printer bring the second
  // message.
  dialogs.ExpectPrinter()
      .ExpectMessage("PRINT SERVICE")
      .ExpectMessage("PRINT SERVICE", MsgAnswer::Ok,
                     "No printer is installed\rThe service was not printed.");
  PrintService(program);
  // Nothing reaches the printer when it cannot be opened.
  EXPECT_TRUE(printer.lines.empty());
  EXPECT_FALSE(dialogs.busy());
}

TEST_F(ServicePrintout, PrintToFileWritesTheListing) {
  TwoAnnouncements();
  CommonDialog toFile;
  toFile.PrintToFile = true;
  dialogs.ExpectPrinter(true, toFile).ExpectSave("c:\\church\\service\\order.txt");
  PrintService(program);
  EXPECT_FALSE(printer.begun);
  // The save dialog is the second one shown, after the printer dialog.
  const auto& save = dialogs.shown()[1];
  EXPECT_EQ(save.title, "SAVE SERVICE TO A FILE");
  EXPECT_EQ(save.dialog.InitDir, "c:\\church\\service");
  EXPECT_EQ(save.dialog.Filter, "TXT files (*.txt)|*.txt|");
  const std::string title10 = program.category(10).title;
  // The file listing differs from the paper one: the program title comes first, the date label is
  // in upper case, the service reads "None" when no path is set, and the background lines say
  // "Backdrop".
  EXPECT_EQ(SplitLines(Read("c:\\church\\service\\order.txt")),
            (std::vector<std::string>{"LUMORA", "", "DATE PRINTED: 9/19/1999      ",
                                      "SERVICE     : None", " ", " ", title10,
                                      "  1 - c:\\church\\announce\\a.txt",
                                      "           --- (Backdrop - none)",
                                      "  2 - c:\\church\\announce\\b.txt",
                                      "           --- (Backdrop - rays.jpg)"}));
}

TEST_F(ServicePrintout, AnExistingListingIsReplacedOnlyOnYes) {
  TwoAnnouncements();
  Put("c:\\church\\service\\order.txt", "keep");
  CommonDialog toFile;
  toFile.PrintToFile = true;
  dialogs.ExpectPrinter(true, toFile)
      .ExpectSave("c:\\church\\service\\order.txt")
      .ExpectMessage("FILE EXIST", MsgAnswer::No, "File already exist.  Do you want to replace it?")
      .ExpectMessage("FILE NOT SAVED", MsgAnswer::Ok, "File has not been saved");
  PrintService(program);
  // Answering No leaves the existing file as it was.
  EXPECT_EQ(Read("c:\\church\\service\\order.txt"), "keep");

  // The name typed without its extension is the same file.
  program.Title.clear();
  // With no title, the listing starts at the date line, and the service line shows the path
  // without its extension.
  program.CurrentServicePath = "c:\\church\\service\\easter.srv";
  dialogs.ExpectPrinter(true, toFile)
      .ExpectSave("c:\\church\\service\\order")
      .ExpectMessage("FILE EXIST", MsgAnswer::Yes);
  PrintService(program);
  const auto lines = SplitLines(Read("c:\\church\\service\\order.txt"));
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "DATE PRINTED: 9/19/1999      ");
  EXPECT_EQ(lines[1], "SERVICE: c:\\church\\service\\easter");
}

}  // namespace
}  // namespace lumora::test
