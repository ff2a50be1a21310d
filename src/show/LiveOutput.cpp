/*
 * Publishes the show's current item as live files under a prefix read from the live path file in
 * the data root. WriteLivePage reads that prefix, then either copies a web-page item or converts a
 * slide file's text into a simple HTML page. After a successful write it updates a session status
 * file and a date page. Failures go to an error log. The state shared through program.show is the
 * last good prefix, whether the log was last written empty, and the path of the item last written,
 * which WriteLiveShowEnded clears.
 */
#include "show/LiveOutput.h"

#include <ctime>
#include <string>
#include <vector>

#include "foundation/FileKinds.h"
#include "platform/Codepage.h"
#include "platform/Drives.h"
#include "platform/LineFile.h"
#include "program/Program.h"
#include "show/SlideCodeReader.h"

namespace lumora {
namespace {

using slidetext::FindNoCase;

// The data file's full path: DataRoot, a backslash, then the name.
std::string DataFile(const Program& program, const char* name) {
  return program.DataRoot + "\\" + name;
}

// The first line of livepath.txt: the prefix the live files are named by.
// An empty file has no first line and counts as unreadable.
bool ReadLivePrefix(const Program& program, std::string& prefix, std::string& error) {
  std::vector<std::string> lines;
  if (!ReadLineFile(program.platform.drives, DataFile(program, kLivePathFile), lines, &error))
    return false;
  // A file that reads without error but has no lines fails with this text in `error`.
  if (lines.empty()) {
    error = "Input past end of file";
    return false;
  }
  prefix = lines.front();
  return true;
}

// The prefix to write to: livepath.txt as it reads now, else the last one
// read well (empty before any).
std::string CurrentPrefix(Program& program) {
  std::string prefix, error;
  // A failed read leaves the stored prefix as it was, so writes keep going to the last prefix that
  // read well.
  if (ReadLivePrefix(program, prefix, error)) program.show.LivePrefix = prefix;
  return program.show.LivePrefix;
}

void WriteErrorLog(Program& program, const std::vector<std::string>& lines) {
  // A single empty line means no error. Once such a log has been written, later empty logs skip
  // the disk. Any other write, or a failed one, clears the flag so the next empty log is written
  // again.
  const bool empty = lines.size() == 1 && lines.front().empty();
  if (empty && program.show.LiveLogEmpty) return;
  program.show.LiveLogEmpty =
      WriteLineFile(program.platform.drives, DataFile(program, kLiveErrorFile), lines) && empty;
}

void WriteDatePage(const Program& program, const std::string& prefix, const std::string& middle) {
  WriteLineFile(program.platform.drives, prefix + kLiveDateFile, {"<HTML>", middle, "</HTML>"});
}

// The paragraphs of a slide file as the live page shows them: the text of
// each line before its codes, aligned as its <L> or <R> code says; lines that
// hold a path (":\") are left out.
void AppendSlideText(const std::vector<std::string>& fileLines, const std::string& fontName,
                     std::vector<std::string>& page) {
  const std::string quote = "\"";
  const std::string fontTag = "<FONT SIZE=" + quote + "3" + quote + " FACE=" + quote + fontName +
                              quote + " COLOR=" + quote + "YELLOW" + quote + ">";
  for (const std::string& line : fileLines) {
    std::string text = line;
    bool left = false, right = false;
    // Alignment codes are looked for in the whole line; the text is then cut at its first '<'.
    // Example: "Amen <R><B>" becomes "Amen " aligned right.
    const std::size_t open = text.find('<');
    if (open != std::string::npos) {
      left = FindNoCase(text, "<L>") != std::string::npos;
      right = FindNoCase(text, "<R>") != std::string::npos;
      text.erase(open);
    }
    // The path test runs only on the text before the codes.
    if (text.find(":\\") != std::string::npos) continue;
    if (right) {
      page.push_back("<P ALIGN=RIGHT>");
    } else if (left) {
      page.push_back("<P>");
    } else {
      page.push_back("<P>");
      page.push_back("<CENTER>");
    }
    // These closing lines follow every paragraph, whichever opening was chosen.
    page.push_back("<B>" + fontTag + text + "</FONT>");
    page.push_back("</B></CENTER>");
    page.push_back("</P>");
    page.push_back("</BODY>");
  }
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  // Example: "  Arial " has first 2 and last 6, giving substr(2, 5) = "Arial".
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string LiveDateTime(const Program& program) {
  const std::tm now = program.platform.pump.LocalTime();
  char text[128];
  // strftime returns 0 when the text does not fit, which gives an empty string.
  const std::size_t n = std::strftime(text, sizeof text, "%x %X", &now);
  return std::string(text, n);
}

void WriteLiveStatus(Program& program, const std::string& status) {
  WriteLineFile(program.platform.drives, CurrentPrefix(program) + kLiveSessionFile, {status});
}

void WriteLiveShowEnded(Program& program) {
  const std::string prefix = CurrentPrefix(program);
  WriteLineFile(program.platform.drives, prefix + kLiveSessionFile, {kLiveShowEnded});
  WriteDatePage(program, prefix, "OFF LIVE");
  // Forgetting the written item makes the next WriteLivePage write its page even when it is the
  // same file.
  program.show.LiveItemWritten.clear();
}

void WriteLivePage(Program& program) {
  const Drives& drives = program.platform.drives;
  ShowState& show = program.show;
  // The log is emptied first, so it only ever holds this call's error.
  WriteErrorLog(program, {""});

  std::string prefix, error;
  if (!ReadLivePrefix(program, prefix, error)) {
    // The status goes under the last good prefix, which is empty if none was ever read.
    WriteLineFile(drives, show.LivePrefix + kLiveSessionFile, {kLivePathMissing});
    WriteErrorLog(
        program,
        {"error " + error +
             " when opening Livepath. Put the absolute path where live.htm should be "
             "copied in livepath",
         "Example: file livepath = " + program.DataRoot + "\\live.htm", LiveDateTime(program)});
    return;
  }
  show.LivePrefix = prefix;

  const ShowTable& table = program.showTable;
  if (!table.HasItem(show.CurrentItem)) return;
  const std::string& path = table.Item(show.CurrentItem).ForegroundPath;
  // An item already published is skipped, so the status and the date page are not refreshed
  // either.
  if (path == show.LiveItemWritten) return;

  const std::string livePage = prefix + kLivePageFile;
  auto fail = [&](const std::string& description) {
    WriteErrorLog(program,
                  {"error " + description + " when converting to live.htm", LiveDateTime(program)});
  };
  // A web-page item is copied as it stands, with no conversion.
  if (MentionsWebPage(path)) {
    if (!drives.CopyFile(path, livePage, &error)) return fail(error);
  } else {
    std::vector<std::string> page = {"<HTML>", "<BODY>",
                                     "<BODY ID=" + std::to_string(program.CurrentCategory) + ">",
                                     "</BODY>", "<BODY BGCOLOR=\"BLACK\">"};
    std::vector<std::string> fileLines;
    if (!ReadLineFile(drives, path, fileLines, &error)) {
      // The page was begun before the item's file failed; it stays as far as it got.
      WriteLineFile(drives, livePage, page);
      return fail(error);
    }
    // The paragraphs use the surface's current font name with its spaces trimmed.
    AppendSlideText(fileLines, Trimmed(program.platform.surface.Font().name), page);
    page.push_back("</HTML>");
    if (!WriteLineFile(drives, livePage, page, &error)) return fail(error);
  }

  WriteLineFile(drives, prefix + kLiveSessionFile, {kLiveWritten});
  WriteDatePage(program, prefix, LiveDateTime(program));
  // Recorded only after a full success, since every failure returns earlier, so the next call
  // tries the same item again.
  show.LiveItemWritten = path;
}

}  // namespace lumora
