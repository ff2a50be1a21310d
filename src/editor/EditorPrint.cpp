// Print Window 1 / 2: a printable copy of the window in the document viewer.
#include <string>
#include <vector>

#include "editor/EditorFiles.h"
#include "files/ExternalPrograms.h"
#include "platform/Codepage.h"
#include "platform/LineFile.h"
#include "program/Program.h"
#include "show/SlideText.h"

namespace lumora {
namespace {

// The match ignores case, so "Repeat" and "(repeat)" count as repeat lines, while chorus lines
// must be in capitals.
bool IsRepeatLine(const std::string& trimmed) {
  const std::string upper = UpperCase(trimmed);
  return upper == "REPEAT" || upper == "(REPEAT)";
}

// Songs mark their chorus in capitals; a lower-case "chorus" is song text.
bool IsChorusLine(const std::string& trimmed) {
  return trimmed == "CHORUS" || trimmed == "(CHORUS)";
}

void ReportWriteError(Program& program, const std::string& path, const std::string& error) {
  program.platform.dialogs.Message(error + "\r\rwhen writing " + path, "PRINT",
                                   MsgIcon::Exclamation);
}

// The document viewer, found or chosen; "" when there is none.
std::string DocumentViewer(Program& program) {
  // A viewer already known is returned as it stands, without checking it again.
  if (!program.DocumentViewer.empty()) return program.DocumentViewer;
  if (ProgramUsable(program, kDefaultDocumentViewer)) {
    // The default viewer is kept in the program and written to its work file, so this search is
    // skipped once it succeeds.
    program.DocumentViewer = kDefaultDocumentViewer;
    WriteLineFile(program.platform.drives, EditorWorkFile(program, kDocumentViewerFile),
                  {program.DocumentViewer});
    return program.DocumentViewer;
  }
  ShowNoDocumentViewerMessage(program);
  // If the operator makes no choice, "" comes back and PrintWindow stops without printing.
  if (!ChooseDocumentViewer(program)) return {};
  return program.DocumentViewer;
}

}  // namespace

// Builds a heading from the first two lines in capitals, two spacer lines, then those two lines as
// read; later runs of blanks shrink to one. Example: "Amazing/Grace/(blank)/(blank)/Verse/CHORUS"
// gives "AMAZING GRACE", " ", " ", "Amazing", "Grace", "", "Verse", " ", "CHORUS".
std::vector<std::string> PrintableLines(Program& program, const std::string& text) {
  // The printout reads the codes on its own: the show's carried 3D colours
  // and once-messages stay as they were.
  SlideTextState scratch = program.show.text;
  SlideTextContext reading = MakeSlideTextContext(program, scratch);
  std::vector<std::string> shown;
  for (const std::string& line : SplitLines(text))
    shown.push_back(ReadLineCodes(line, reading).Text);

  // Empty text still yields the five heading lines, the first being a single space.
  const std::string first = shown.empty() ? std::string() : shown[0];
  const std::string second = shown.size() > 1 ? shown[1] : std::string();
  std::vector<std::string> out{UpperCase(first) + " " + UpperCase(second), " ", " ", first, second};
  bool blankBefore = false;
  for (std::size_t i = 2; i < shown.size(); ++i) {
    const std::string trimmed = TrimmedText(shown[i]);
    if (trimmed.empty()) {
      if (!blankBefore) out.emplace_back();
      blankBefore = true;
      continue;
    }
    blankBefore = false;
    // Repeat and chorus markers are printed trimmed; other lines keep their leading spaces.
    if (IsRepeatLine(trimmed)) {
      out.push_back(trimmed);
    } else if (IsChorusLine(trimmed)) {
      out.emplace_back(" ");
      out.push_back(trimmed);
    } else {
      out.push_back(shown[i]);
    }
  }
  return out;
}

bool PrintWindow(Program& program, int window) {
  Editor& editor = program.editor;
  // CurrentWindow is set first, because the text check takes no window.
  editor.CurrentWindow = window;
  if (!CheckWindowHasText(program)) return false;
  const std::string& text = editor.window(window).Text;

  const Drives& drives = program.platform.drives;
  std::string error;
  const std::string textCopy = EditorWorkFile(program, kPrintTextFile);
  // The plain text copy is written before the printable one; a failure here stops everything.
  if (!drives.WriteFileAtomic(textCopy, text, &error)) {
    ReportWriteError(program, textCopy, error);
    return false;
  }
  const std::string printable = LowerCase(EditorWorkFile(program, kPrintCopyFile));
  if (!WriteLineFile(drives, printable, PrintableLines(program, text), &error)) {
    ReportWriteError(program, printable, error);
    return false;
  }

  const std::string viewer = DocumentViewer(program);
  if (viewer.empty()) return false;
  Dialogs& dialogs = program.platform.dialogs;
  // The busy pointer covers only the viewer's start, and is cleared whether or not the start
  // succeeds.
  dialogs.SetBusyPointer(true);
  const bool started = program.platform.launcher.Start(viewer, {printable}, &error);
  dialogs.SetBusyPointer(false);
  if (!started) ReportStartFailure(program.platform.dialogs, viewer, error);
  return started;
}

}  // namespace lumora
