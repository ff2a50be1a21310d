/*
 * Moves ProgramData to and from the line lists of the five settings files, and reads and writes
 * those files under the data root. Block readers pull fields from a SettingsReader in a fixed
 * order, with per-category fields as runs of kCategoryCount lines in index order, and each block
 * writer pushes the same fields in that same order. Parse and Lines functions add each file's own
 * trailing lines; Read and Write functions add the path and the file access. The spacing,
 * justification and SetWindow reads go through ReadOrRestore.
 */
#include "foundation/SettingsFiles.h"

#include <array>
#include <functional>
#include <string_view>

#include "foundation/CategoryTable.h"
#include "platform/LineFile.h"
#include "platform/Numbers.h"

namespace lumora {
namespace {

// Ranges of the number fields. A value outside its range makes the read of
// the file fail (start-up then resets the settings), so nothing downstream
// ever sees a size or count it cannot work with:
//   lines per page   1 to 32767 (the lines-per-page dialogue refuses below 1)
//   visible, show-help flag, reserved value, view mode   -32768 to 32767
//   colours          any 32-bit value, written signed or unsigned
//   wait time        0 to 2147483647 ms, fractions allowed (a timer interval)
//   font sizes       1 to 1638 points (the common font dialog's limit);
//                    category sizes keep a fraction, SetWindow's is rounded
constexpr int kMinLinesPerPage = 1;
constexpr int kMaxLinesPerPage = 32767;
// Signed 16-bit limits; they bound the visible values and the three fonts.ch view values.
constexpr int kMinShort = -32768;
constexpr int kMaxShort = 32767;
constexpr double kMaxWaitTime = 2147483647.0;
constexpr int kMinFontSize = 1;
// Category sizes go through Number, so 10.5 stays 10.5; SetWindow's size goes through Whole, so
// 8.5 reads as 8.
constexpr int kMaxFontSize = 1638;

// The same text as ProgramData's default Title; it replaces a read title that is empty or all
// spaces.
constexpr const char* kDefaultTitle = "LUMORA";

// Joins with one backslash: "C:\data" and "fonts.ch" give "C:\data\fonts.ch", while a root already
// ending in a backslash gives a doubled one.
std::string FilePath(const std::string& dataRoot, const char* name) {
  return dataRoot + "\\" + name;
}

// Whole fields such as linesPerPage convert to double here, so every number in the files goes
// through the one FileNumber form.
std::string Number(double value) { return FileNumber(value); }

// Thirteen values of one kind, one per Category in index order.
template <class Read>
bool ReadPerCategory(ProgramData& data, Read read) {
  for (int i = 1; i <= kCategoryCount; ++i) {
    if (!read(data.category(i))) return false;
  }
  return true;
}

template <class Line>
void WritePerCategory(const ProgramData& data, std::vector<std::string>& out, Line line) {
  for (int i = 1; i <= kCategoryCount; ++i) out.push_back(line(data.category(i)));
}

// Thirteen words, committed only when all are good.
bool ReadChoiceBlock(SettingsReader& in, ProgramData& data, std::string Category::*field,
                     std::string_view first, std::string_view second) {
  // Staging the words here means a bad seventh word leaves every category's old value in place.
  std::array<std::string, kCategoryCount + 1> words;
  for (int i = 1; i <= kCategoryCount; ++i) {
    if (!in.Choice(words[static_cast<size_t>(i)], first, second)) return false;
  }
  // field is a member pointer, so this one routine fills either lineSpacing or justification.
  for (int i = 1; i <= kCategoryCount; ++i) data.category(i).*field = words[static_cast<size_t>(i)];
  return true;
}

bool ReadFile(const Drives& drives, const std::string& dataRoot, const char* name,
              std::vector<std::string>& lines) {
  return ReadLineFile(drives, FilePath(dataRoot, name), lines);
}

bool WriteFile(const Drives& drives, const std::string& dataRoot, const char* name,
               const std::vector<std::string>& lines) {
  return WriteLineFile(drives, FilePath(dataRoot, name), lines);
}

// The read of a file that must not fail: on any error the default file is
// written and read once more; if that fails as well, `useDefaults` puts the
// defaults in memory. A default file that cannot be written is no error here.
void ReadOrRestore(const Drives& drives, const std::string& dataRoot, const char* name,
                   const std::function<bool(const std::vector<std::string>&)>& parse,
                   const std::vector<std::string>& defaultLines,
                   const std::function<void()>& useDefaults) {
  std::vector<std::string> lines;
  // Each caller's parse commits only on success, so a failed attempt leaves data as it was.
  if (ReadFile(drives, dataRoot, name, lines) && parse(lines)) return;
  // The write's result is ignored; if it failed, the second read meets the same bad file, fails
  // again and falls through to useDefaults.
  WriteFile(drives, dataRoot, name, defaultLines);
  if (ReadFile(drives, dataRoot, name, lines) && parse(lines)) return;
  useDefaults();
}

// kCategoryCount copies of word: the default content of LineData.dt or Justify.dt.
std::vector<std::string> Repeated(const char* word) {
  return std::vector<std::string>(kCategoryCount, word);
}

}  // namespace

// Only the second character is tested: "c:\bible.exe" and even "c:" are kept, while "",
// "bible.exe" and "\\server\x" become "NONE".
std::string KeptProgramPath(const std::string& path) {
  return path.size() >= 2 && path[1] == ':' ? path : "NONE";
}

// Reads 56 lines: two colours, the lines-per-page run, the title, the wait time, then runs of
// visible values, titles and directories. Fields go straight into data, so a failure midway leaves
// the earlier ones changed.
bool ReadGeneralBlock(SettingsReader& in, ProgramData& data) {
  if (!in.Colour(data.ServiceBackColor) || !in.Colour(data.ServiceForeColor)) return false;
  if (!ReadPerCategory(data, [&](Category& c) {
        return in.Whole(c.linesPerPage, kMinLinesPerPage, kMaxLinesPerPage);
      }))
    return false;
  // Read into a local so a blank title can be swapped first. An empty line also gives npos and so
  // the default; only spaces count, so a title of tabs is kept.
  std::string title;
  if (!in.Text(title)) return false;
  // A title of blanks would leave the main screen without a caption.
  data.Title = title.find_first_not_of(' ') == std::string::npos ? kDefaultTitle : title;
  if (!in.Number(data.WaitTime, 0, kMaxWaitTime)) return false;
  return ReadPerCategory(data,
                         [&](Category& c) { return in.Whole(c.visible, kMinShort, kMaxShort); }) &&
         ReadPerCategory(data, [&](Category& c) { return in.Text(c.title); }) &&
         ReadPerCategory(data, [&](Category& c) { return in.Text(c.directory); });
}

// Mirrors ReadGeneralBlock line for line, producing the same 56 lines.
void WriteGeneralBlock(const ProgramData& data, std::vector<std::string>& out) {
  out.push_back(ColourNumber(data.ServiceBackColor));
  out.push_back(ColourNumber(data.ServiceForeColor));
  WritePerCategory(data, out, [](const Category& c) { return Number(c.linesPerPage); });
  out.push_back(data.Title);
  out.push_back(Number(data.WaitTime));
  WritePerCategory(data, out, [](const Category& c) { return Number(c.visible); });
  WritePerCategory(data, out, [](const Category& c) { return c.title; });
  WritePerCategory(data, out, [](const Category& c) { return c.directory; });
}

// Five runs of kCategoryCount lines plus three single values make the kFontLines lines; bold,
// italic and underline must read True or False.
bool ReadFontBlock(SettingsReader& in, ProgramData& data) {
  return ReadPerCategory(data, [&](Category& c) { return in.Text(c.fontName); }) &&
         ReadPerCategory(
             data,
             [&](Category& c) { return in.Number(c.fontSize, kMinFontSize, kMaxFontSize); }) &&
         ReadPerCategory(data, [&](Category& c) { return in.Flag(c.bold); }) &&
         ReadPerCategory(data, [&](Category& c) { return in.Flag(c.italic); }) &&
         ReadPerCategory(data, [&](Category& c) { return in.Flag(c.underline); }) &&
         in.Whole(data.ShowHelp, kMinShort, kMaxShort) &&
         in.Whole(data.ReservedFontValue, kMinShort, kMaxShort) &&
         in.Whole(data.ViewMode, kMinShort, kMaxShort);
}

void WriteFontBlock(const ProgramData& data, std::vector<std::string>& out) {
  WritePerCategory(data, out, [](const Category& c) { return c.fontName; });
  WritePerCategory(data, out, [](const Category& c) { return Number(c.fontSize); });
  WritePerCategory(data, out, [](const Category& c) { return FlagText(c.bold); });
  WritePerCategory(data, out, [](const Category& c) { return FlagText(c.italic); });
  WritePerCategory(data, out, [](const Category& c) { return FlagText(c.underline); });
  out.push_back(Number(data.ShowHelp));
  out.push_back(Number(data.ReservedFontValue));
  out.push_back(Number(data.ViewMode));
}

// Choice stores the word as spelled here, so a file line " double " is kept as "DOUBLE".
bool ReadLineSpacingBlock(SettingsReader& in, ProgramData& data) {
  return ReadChoiceBlock(in, data, &Category::lineSpacing, "SINGLE", "DOUBLE");
}

void WriteLineSpacingBlock(const ProgramData& data, std::vector<std::string>& out) {
  WritePerCategory(data, out, [](const Category& c) { return c.lineSpacing; });
}

bool ReadJustificationBlock(SettingsReader& in, ProgramData& data) {
  return ReadChoiceBlock(in, data, &Category::justification, "CENTER", "LEFT");
}

void WriteJustificationBlock(const ProgramData& data, std::vector<std::string>& out) {
  WritePerCategory(data, out, [](const Category& c) { return c.justification; });
}

bool ParseGeneralSettings(const std::vector<std::string>& lines, ProgramData& data) {
  SettingsReader in(lines);
  return ReadGeneralBlock(in, data) && in.Skip() /* reserved field, ignored */ &&
         in.Text(data.BackgroundEditor) && in.Text(data.ForegroundEditor) &&
         in.Colour(data.ProgramColor) && in.Text(data.BibleProgram);
}

// An empty line stands for the reserved field, which Skip accepts; 56 block lines plus five make
// kGeneralLines.
std::vector<std::string> GeneralSettingsLines(const ProgramData& data) {
  std::vector<std::string> out;
  out.reserve(kGeneralLines);
  WriteGeneralBlock(data, out);
  out.push_back("");
  out.push_back(KeptProgramPath(data.BackgroundEditor));
  out.push_back(KeptProgramPath(data.ForegroundEditor));
  out.push_back(ColourNumber(data.ProgramColor));
  out.push_back(KeptProgramPath(data.BibleProgram));
  return out;
}

// All but the three paths come from a fresh ProgramData, so a reset keeps the chosen programs. The
// reserved line is 1 here and empty in GeneralSettingsLines; reads skip either.
std::vector<std::string> DefaultGeneralSettingsLines(const ProgramData& data) {
  ProgramData defaults;
  std::vector<std::string> out;
  out.reserve(kGeneralLines);
  WriteGeneralBlock(defaults, out);
  out.push_back(Number(1));
  out.push_back(KeptProgramPath(data.BackgroundEditor));
  out.push_back(KeptProgramPath(data.ForegroundEditor));
  out.push_back(ColourNumber(defaults.ProgramColor));
  out.push_back(KeptProgramPath(data.BibleProgram));
  return out;
}

bool ParseFontSettings(const std::vector<std::string>& lines, ProgramData& data) {
  SettingsReader in(lines);
  return ReadFontBlock(in, data);
}

std::vector<std::string> FontSettingsLines(const ProgramData& data) {
  std::vector<std::string> out;
  out.reserve(kFontLines);
  WriteFontBlock(data, out);
  return out;
}

bool ParseLineSpacing(const std::vector<std::string>& lines, ProgramData& data) {
  SettingsReader in(lines);
  return ReadLineSpacingBlock(in, data);
}

bool ParseJustification(const std::vector<std::string>& lines, ProgramData& data) {
  SettingsReader in(lines);
  return ReadJustificationBlock(in, data);
}

// Reads into a default-built copy so window changes only when all six lines pass; the size is read
// whole, then stored as a double.
bool ParseEditorWindowSettings(const std::vector<std::string>& lines,
                               EditorWindowSettings& window) {
  SettingsReader in(lines);
  EditorWindowSettings read;
  int size = 0;
  // Field trims only leading blanks: " Arial , 10" gives "Arial ", and an all-blank name gives ""
  // and is refused below.
  if (!in.Field(read.FontName) || !in.Whole(size, kMinFontSize, kMaxFontSize) ||
      !in.Flag(read.FontBold) || !in.Flag(read.FontItalic) || !in.Colour(read.ForeColor) ||
      !in.Colour(read.BackColor))
    return false;
  // A window cannot be given a font without a name.
  if (read.FontName.empty()) return false;
  read.FontSize = size;
  window = read;
  return true;
}

// Six lines in the order ParseEditorWindowSettings reads them; a fractional FontSize goes out as
// stored and is rounded when read back.
std::vector<std::string> EditorWindowSettingsLines(const EditorWindowSettings& window) {
  return {window.FontName,
          Number(window.FontSize),
          FlagText(window.FontBold),
          FlagText(window.FontItalic),
          ColourNumber(window.ForeColor),
          ColourNumber(window.BackColor)};
}

// ParseGeneralSettings is not staged, so a failure leaves the fields read before it changed in
// data.
bool ReadGeneralSettings(const Drives& drives, const std::string& dataRoot, ProgramData& data) {
  std::vector<std::string> lines;
  return ReadFile(drives, dataRoot, kGeneralFile, lines) && ParseGeneralSettings(lines, data);
}

bool WriteGeneralSettings(const Drives& drives, const std::string& dataRoot,
                          const ProgramData& data) {
  return WriteFile(drives, dataRoot, kGeneralFile, GeneralSettingsLines(data));
}

bool WriteDefaultGeneralSettings(const Drives& drives, const std::string& dataRoot,
                                 const ProgramData& data) {
  return WriteFile(drives, dataRoot, kGeneralFile, DefaultGeneralSettingsLines(data));
}

bool ReadFontSettings(const Drives& drives, const std::string& dataRoot, ProgramData& data) {
  std::vector<std::string> lines;
  return ReadFile(drives, dataRoot, kFontsFile, lines) && ParseFontSettings(lines, data);
}

bool WriteFontSettings(const Drives& drives, const std::string& dataRoot, const ProgramData& data) {
  return WriteFile(drives, dataRoot, kFontsFile, FontSettingsLines(data));
}

// The last resort sets only lineSpacing, leaving every other category field alone;
// ReadJustification below follows the same scheme with "CENTER".
void ReadLineSpacing(const Drives& drives, const std::string& dataRoot, ProgramData& data) {
  ReadOrRestore(
      drives, dataRoot, kLineSpacingFile,
      [&](const std::vector<std::string>& lines) { return ParseLineSpacing(lines, data); },
      Repeated("SINGLE"),
      [&] {
        for (int i = 1; i <= kCategoryCount; ++i) data.category(i).lineSpacing = "SINGLE";
      });
}

bool WriteLineSpacing(const Drives& drives, const std::string& dataRoot, const ProgramData& data) {
  std::vector<std::string> out;
  WriteLineSpacingBlock(data, out);
  return WriteFile(drives, dataRoot, kLineSpacingFile, out);
}

void ReadJustification(const Drives& drives, const std::string& dataRoot, ProgramData& data) {
  ReadOrRestore(
      drives, dataRoot, kJustificationFile,
      [&](const std::vector<std::string>& lines) { return ParseJustification(lines, data); },
      Repeated("CENTER"),
      [&] {
        for (int i = 1; i <= kCategoryCount; ++i) data.category(i).justification = "CENTER";
      });
}

bool WriteJustification(const Drives& drives, const std::string& dataRoot,
                        const ProgramData& data) {
  std::vector<std::string> out;
  WriteJustificationBlock(data, out);
  return WriteFile(drives, dataRoot, kJustificationFile, out);
}

// The default file comes from a fresh EditorWindowSettings: "MS Sans Serif", 8, False, False, the
// window-text colour written signed as -2147483640, and 16777215.
void ReadEditorWindowSettings(const Drives& drives, const std::string& dataRoot,
                              ProgramData& data) {
  ReadOrRestore(
      drives, dataRoot, kEditorWindowFile,
      [&](const std::vector<std::string>& lines) {
        return ParseEditorWindowSettings(lines, data.EditorWindow);
      },
      EditorWindowSettingsLines(EditorWindowSettings{}),
      [&] { data.EditorWindow = EditorWindowSettings{}; });
}

bool WriteEditorWindowSettings(const Drives& drives, const std::string& dataRoot,
                               const ProgramData& data) {
  return WriteFile(drives, dataRoot, kEditorWindowFile,
                   EditorWindowSettingsLines(data.EditorWindow));
}

}  // namespace lumora
