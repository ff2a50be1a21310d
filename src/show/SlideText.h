#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "program/ShowState.h"
#include "program/SlideLine.h"

// The reader of the slide text format: the control codes at the end of a line
// and the ones searched anywhere in it. Errors in codes are reported through
// Dialogs as they are met; the caller gets the line back, `Failed` when nothing
// of it may be shown.
namespace lumora {

class Dialogs;
class Drives;
class Surface;
struct Category;
struct Program;

// The show surface, and the Category whose font goes on it in the service's
// text colour.
struct CategoryFontTarget {
  const Category& category;
  std::uint32_t textColor;
  Surface& surface;
};

// Everything the reader needs from the rest of the program.
struct SlideTextContext {
  SlideTextContext(Dialogs& d, const Drives& dr, const std::string& backgroundDir,
                   SlideTextState& st)
      : dialogs(d), drives(dr), BackgroundDir(backgroundDir), state(st) {}

  Dialogs& dialogs;
  const Drives& drives;
  const std::string& BackgroundDir;  // a bare picture name in a code is taken from here
  SlideTextState& state;
  // The editor's preview opens a <BMPON>>path> picture as a test.
  bool TestPictures = false;
  // The file search is running: a picture that cannot be opened fails its
  // line without a message.
  bool Searching = false;
  // Where the reader puts the Category's default font at once, at the one
  // place where the format asks for that (a three-character code other than
  // <L> <C> <R> alone at the end of the line); all other font work is left to
  // the line renderer. Null while only the codes are read.
  const CategoryFontTarget* categoryFont = nullptr;
};

// A context over the program's own data root, dialogs and drives.
SlideTextContext MakeSlideTextContext(Program& program, SlideTextState& state);

// Every "@1" becomes "~1": done before a line is shown and when a file check
// stores a line.
void ReplaceMarkers(std::string& line);

// Reads the codes that may stand anywhere in `line.Text` (SAMEPAGE, CIRCLE with
// FULL, SLOW, BLINK, stay, AUTO, FLIP, AVI, KEEP, WAV), the first of each kind,
// sets their fields and takes them out of the text. The flip direction and the
// movie are read only on the first line of a page.
void ReadInlineCodes(SlideLine& line, bool firstLine, SlideTextContext& context);

// Takes the trailing codes off `line.Text` and reports them. The in-line codes
// SLOW, BLINK, stay, AUTO, flip, movie and sound are taken out again first, so
// the routine also serves alone; fields read earlier by ReadInlineCodes are
// kept. The trailing fields, the font block and `Failed` are set anew.
void ReadLineCodes(SlideLine& line, SlideTextContext& context);
// The same for a line on its own.
SlideLine ReadLineCodes(std::string_view text, SlideTextContext& context);

// The editor's preview shows no line whose text (its codes taken out) is
// longer than this.
constexpr std::size_t kMaxPreviewTextLength = 140;
// True, after telling the operator, when a line read for the editor's preview
// is too long to show; the preview then ends.
bool ReportPreviewLineTooLong(const SlideLine& line, Dialogs& dialogs);

// The <KEEP> carrying rule, run by the show for each line after
// ReadInlineCodes. A line without codes that follows a <KEEP> line takes the
// codes of the last line that had codes. Returns true when it appended them
// to the line; `storedLine`, when given, is the line as the page holds it,
// and gets the same codes so that it carries them when shown again.
bool ApplyKeep(SlideLine& line, KeepState& keep, std::string* storedLine = nullptr);

}  // namespace lumora
