/*
 * Prints the open Service or writes it as a text listing. PrintService turns away an empty
 * Service, then shows the print dialog and passes the choice on. A normal print goes to
 * PrintOnPaper; print-to-file goes to WriteListing, which saves ServiceListingLines. Both walk the
 * thirteen Categories in order, skip empty ones, and take each item's two lines from
 * PrintoutItemLines. So paper and file differ only in fonts, header layout and the background
 * marker, and both headers take their date, title and file name from the same Program fields.
 */
#include "service/ServicePrintout.h"

#include "foundation/FileKinds.h"
#include "platform/Codepage.h"
#include "platform/LineFile.h"
#include "program/Program.h"
#include "service/LocalClock.h"
#include "service/Service.h"

namespace lumora {
namespace {

// The marker before an item's background on paper; the file listing uses kFileMarker instead.
constexpr const char* kPaperMarker = "         --- (Background - ";
constexpr const char* kFileMarker = "         --- (Backdrop - ";
// Between two Categories' blocks.
constexpr const char* kSeparator = " ";

// Pads item numbers so that they line up: 1 to 9 get two blanks and 10 and up get one, so 9 prints
// as "  9" and 10 as " 10".
std::string Lead(int number) { return number < 10 ? "  " : " "; }

// The service path without its last four characters, the extension: C:\s\easter.srv gives
// C:\s\easter. A path of four characters or fewer, including an empty one, gives an empty text,
// which both headers print as None.
std::string ServiceFileText(const Program& program) {
  const std::string& path = program.CurrentServicePath;
  return path.size() > 4 ? path.substr(0, path.size() - 4) : std::string();
}

std::string DatePrinted(const Program& program) {
  return ShortDateText(program.platform.pump.LocalTime());
}

void PrintOnPaper(Program& program, const CommonDialog& choice) {
  Dialogs& dialogs = program.platform.dialogs;
  Printer& printer = program.platform.printer;
  dialogs.Message(
      "The service will now be printed to your printer. Be sure that your printer is on",
      "PRINT SERVICE");
  dialogs.SetBusyPointer(true);
  printer.SetCopies(choice.Copies);
  std::string error;
  // Copies are set before the document begins; when Begin fails nothing is sent and the function
  // returns without EndDoc.
  if (!printer.Begin(&error)) {
    // Nothing was printed: the operator must not take the message before
    // for a printout on its way.
    dialogs.SetBusyPointer(false);
    dialogs.Message(error + "\rThe service was not printed.", "PRINT SERVICE",
                    MsgIcon::Exclamation);
    return;
  }
  printer.SetFont("Arial", 10, false);
  printer.NewLine();
  // Each header field prints its name in bold 12 point and its value in regular 12 point.
  auto field = [&](const char* name, const std::string& value) {
    printer.SetFont("Arial", 12, true);
    printer.PrintPart(name);
    printer.SetFont("Arial", 12, false);
    printer.Print(value);
  };
  printer.SetFont("Arial", 12, false);
  field("Date printed", ":     " + DatePrinted(program) + "      ");
  if (!program.Title.empty()) field("Title", ":                 " + program.Title);
  const std::string file = ServiceFileText(program);
  field("Filename", file.empty() ? ":          None" : ":          " + LowerCase(file));
  printer.NewLine();
  printer.NewLine();
  // Category 1 never gets a separator; every later Category that holds items gets one before its
  // title, even when it is the first one printed.
  for (int c = 1; c <= kCategoryCount; ++c) {
    const Category& category = program.category(c);
    if (category.items.empty()) continue;
    printer.SetFont("Arial", 12, false);
    if (c > 1) printer.Print(kSeparator);
    printer.SetFont("Arial", 14, true);
    printer.Print(category.title);
    printer.SetFont("Arial", 12, false);
    for (size_t i = 0; i < category.items.size(); ++i) {
      for (const std::string& line :
           PrintoutItemLines(static_cast<int>(i) + 1, category.items[i], true))
        printer.Print(line);
    }
  }
  printer.EndDoc();
  dialogs.SetBusyPointer(false);
}

void WriteListing(Program& program) {
  Dialogs& dialogs = program.platform.dialogs;
  Drives& drives = program.platform.drives;
  CommonDialog& d = program.PrintoutDialog;
  d.DialogTitle = "SAVE SERVICE TO A FILE";
  d.InitDir = ServiceDirectory(program);
  d.Filter = kTxtFilter;
  d.FilterIndex = 1;
  d.FileName.clear();
  if (!dialogs.ShowSave(d) || d.FileName.empty()) return;
  std::string path = d.FileName;
  // A name typed without an extension gets the one the dialog offers.
  if (path.find('.', path.find_last_of('\\') + 1) == std::string::npos) path += ".txt";
  if (drives.Exists(path) &&
      dialogs.Message("File already exist.  Do you want to replace it?", "FILE EXIST",
                      MsgIcon::None, MsgButtons::YesNo) != MsgAnswer::Yes) {
    dialogs.Message("File has not been saved", "FILE NOT SAVED", MsgIcon::Exclamation);
    return;
  }
  std::string error;
  // The listing goes to disk in one atomic write; a failure is shown with the path and nothing
  // else happens.
  if (!drives.WriteFileAtomic(path, JoinLines(ServiceListingLines(program)), &error))
    ShowWriteError(dialogs, error, path);
}

}  // namespace

std::vector<std::string> PrintoutItemLines(int number, const ServiceItem& item, bool onPaper) {
  const std::string lead = Lead(number);
  return {lead + std::to_string(number) + " - " + item.foreground,
          lead + (onPaper ? kPaperMarker : kFileMarker) + LowerCase(item.background) + ")"};
}

std::vector<std::string> ServiceListingLines(const Program& program) {
  std::vector<std::string> lines;
  if (!program.Title.empty()) {
    lines.push_back(program.Title);
    lines.emplace_back();
  }
  lines.push_back("DATE PRINTED: " + DatePrinted(program) + "      ");
  const std::string file = ServiceFileText(program);
  lines.push_back(file.empty() ? "SERVICE     : None" : "SERVICE: " + file);
  lines.emplace_back(" ");
  for (int c = 1; c <= kCategoryCount; ++c) {
    const Category& category = program.category(c);
    if (category.items.empty()) continue;
    if (c > 1) lines.emplace_back(kSeparator);
    lines.push_back(category.title);
    for (size_t i = 0; i < category.items.size(); ++i) {
      for (std::string& line : PrintoutItemLines(static_cast<int>(i) + 1, category.items[i], false))
        lines.push_back(std::move(line));
    }
  }
  return lines;
}

void PrintService(Program& program) {
  Dialogs& dialogs = program.platform.dialogs;
  // Checking for items first means an empty Service never reaches the printer dialog.
  if (!ServiceHasItems(program)) {
    dialogs.Message("There is nothing to print!!\r\rYou must first open or create a service",
                    "PRINT", MsgIcon::Information);
    return;
  }
  CommonDialog& d = program.PrintoutDialog;
  d.DialogTitle = "PRINT";
  d.Max = 99;
  d.PrintToFile = false;
  if (!dialogs.ShowPrinter(d)) return;
  if (d.PrintToFile) return WriteListing(program);
  // A print of the selection or of the current page is dropped without a message; only a full
  // print reaches PrintOnPaper.
  if (d.Flags & (kPrintSelection | kPrintCurrentPage)) return;
  PrintOnPaper(program, d);
}

}  // namespace lumora
