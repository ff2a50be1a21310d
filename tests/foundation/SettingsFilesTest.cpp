/*
 * Checks the readers and writers of the five settings files in the data root c:\church:
 * General.ch, fonts.ch, LineData.dt, Justify.dt and SetWindow. Two helpers build the default
 * General.ch and fonts.ch as line lists. Tests compare these byte for byte against the writers, or
 * damage one line at a time and expect a failed read. Writing every file and reading it into a
 * second Program proves a round trip. The readers that never fail are shown replacing a missing,
 * short or unusable file with defaults and keeping those defaults in memory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/SettingsFiles.h"
#include "platform/LineFile.h"
#include "support/TestPlatform.h"

namespace fs = std::filesystem;
using namespace lumora;

namespace {

// Default category titles in category order; in kDirectories the first six categories share songs
// and each of the other seven has its own directory.
const char* const kTitles[] = {"OPENING", "PRAISE",    "ALTAR",       "CLOSING",  "REQUESTS",
                               "SPECIAL", "MISSIONS",  "PRAYER",      "GREETING", "ANNOUNCEMENTS",
                               "OUTLINE", "SCRIPTURE", "ILLUSTRATION"};
const char* const kDirectories[] = {"songs",   "songs",    "songs",   "songs",    "songs",
                                    "songs",   "missions", "prayer",  "greeting", "announce",
                                    "outline", "verse",    "Illustra"};

// Appends CRLF after every line, the last included, which is how each file here is expected to
// end.
std::string Crlf(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}

// General.ch as the defaults writer (line 57 " 1 ") or the settings writer
// (line 57 empty) leaves it with every default value.
std::vector<std::string> DefaultGeneralLines(const std::string& line57, const std::string& back,
                                             const std::string& fore, const std::string& bible) {
  // General.ch is 61 lines: two colours, then thirteen lines per page (6 for the first seven
  // categories, 45 for the rest), the title and the wait time. Thirteen visible flags, thirteen
  // titles and thirteen directories follow. The file ends with the caller's line57 text, the
  // background editor, the foreground editor, another colour and the Bible program.
  std::vector<std::string> l = {" 0 ", " 65535 "};
  for (int i = 1; i <= 13; ++i) l.push_back(i <= 7 ? " 6 " : " 45 ");
  l.push_back("LUMORA");
  l.push_back(" 15000 ");
  for (int i = 1; i <= 13; ++i) l.push_back(" 1 ");
  for (auto t : kTitles) l.push_back(t);
  for (auto d : kDirectories) l.push_back(d);
  l.insert(l.end(), {line57, back, fore, " 8421376 ", bible});
  return l;
}

std::vector<std::string> DefaultFontLines() {
  // fonts.ch is 68 lines: thirteen font names, thirteen sizes (34 for the first seven categories,
  // 30 for the rest), thirteen True flags, twenty-six False flags, then three numbers, the last
  // being the view mode.
  std::vector<std::string> l;
  for (int i = 1; i <= 13; ++i) l.push_back("ARIAL");
  for (int i = 1; i <= 13; ++i) l.push_back(i <= 7 ? " 34 " : " 30 ");
  for (int i = 1; i <= 13; ++i) l.push_back("True");
  for (int i = 1; i <= 26; ++i) l.push_back("False");
  l.insert(l.end(), {" 1 ", " 8 ", " 3 "});
  return l;
}

class SettingsFilesTest : public ::testing::Test {
 protected:
  // Both helpers address a file by name inside c:\church, the data root that the fixture's program
  // uses.
  std::string File(const char* name) { return tp.drive.Read(std::string("c:\\church\\") + name); }
  void Put(const char* name, const std::string& bytes) {
    tp.drive.Write(std::string("c:\\church\\") + name, bytes);
  }
  test::TestPlatform tp;
  // A reference into tp; it is declared after tp, so tp is built first and the reference is bound
  // to a constructed object.
  Program& program = tp.program;
};

}  // namespace

// WriteDefaultGeneralSettings takes only the program paths from memory, and keeps only those with
// a drive. So pbrush.exe and the empty Bible path both become NONE, while the title and lines per
// page set here never reach the file. The defaults writer puts " 1 " on the line that the settings
// writer leaves empty.
TEST_F(SettingsFilesTest, DefaultFilesAreWrittenByteForByte) {
  program.BackgroundEditor = "c:\\tools\\pbrush.exe";
  program.ForegroundEditor = "pbrush.exe";  // no drive: a reset does not keep it
  program.BibleProgram = "";
  program.Title = "Other";  // only the program paths come from memory
  program.category(4).linesPerPage = 12;
  ASSERT_TRUE(WriteDefaultGeneralSettings(program.platform.drives, program.DataRoot, program));
  EXPECT_EQ(File("General.ch"),
            Crlf(DefaultGeneralLines(" 1 ", "c:\\tools\\pbrush.exe", "NONE", "NONE")));

  // A fresh ProgramData holds the font defaults, so writing its lines must give the default
  // fonts.ch.
  ProgramData defaults;
  ASSERT_TRUE(
      WriteLineFile(tp.drive.drives(), "c:\\church\\fonts.ch", FontSettingsLines(defaults)));
  EXPECT_EQ(File("fonts.ch"), Crlf(DefaultFontLines()));

  // The never-failing readers write the default file when it is missing.
  ReadLineSpacing(program.platform.drives, program.DataRoot, program);
  ReadJustification(program.platform.drives, program.DataRoot, program);
  ReadEditorWindowSettings(program.platform.drives, program.DataRoot, program);
  // Each missing file is written with thirteen entries, one per category.
  EXPECT_EQ(File("LineData.dt"), Crlf(std::vector<std::string>(13, "SINGLE")));
  EXPECT_EQ(File("Justify.dt"), Crlf(std::vector<std::string>(13, "CENTER")));
  // The text colour is the system's window-text colour, written as the
  // classic signed colour number.
  EXPECT_EQ(File("SetWindow"),
            "MS Sans Serif\r\n 8 \r\nFalse\r\nFalse\r\n-2147483640 \r\n 16777215 \r\n");
  EXPECT_EQ(program.EditorWindow.ForeColor, kWindowTextColor);
}

// Sets a value away from its default in every kind of field, writes all five files, reads them
// into a second Program and compares field by field.
TEST_F(SettingsFilesTest, NonDefaultValuesSurviveARoundTrip) {
  program.ServiceBackColor = 8388608;
  // 0xFF000001 is 4278190081; written signed it becomes 4278190081 minus 2^32, that is -16777215,
  // and it must read back as the original unsigned value.
  program.ServiceForeColor = 0xFF000001u;  // high bit: written signed, read back the same
  // The commas in this title and in category 5's title check that text lines are read whole,
  // unlike numbers, which stop at a comma.
  program.Title = "First Church, Main St., Springfield";
  program.WaitTime = 2500.5;
  program.category(3).visible = 0;
  program.category(9).visible = 0;
  program.category(2).linesPerPage = 12;
  program.category(5).title = "Hymns, old and new";
  program.category(5).directory = "hymns";
  program.BackgroundEditor = "z:\\usr\\bin\\gimp";
  program.ForegroundEditor = "c:\\paint\\paint.exe";
  program.BibleProgram = "c:\\bible\\bible.exe";
  program.ProgramColor = 12632256;
  program.category(1).fontName = "Times New Roman";
  program.category(1).fontSize = 28.5;
  program.category(6).bold = false;
  program.category(7).italic = true;
  program.category(13).underline = true;
  program.ShowHelp = 0;
  program.ReservedFontValue = 5;
  program.ViewMode = 2;
  program.category(8).lineSpacing = "DOUBLE";
  program.category(11).justification = "LEFT";
  program.EditorWindow = {"Courier New", 12, true, true, 255, 0};
  ASSERT_TRUE(WriteGeneralSettings(program.platform.drives, program.DataRoot, program));
  ASSERT_TRUE(WriteFontSettings(program.platform.drives, program.DataRoot, program));
  ASSERT_TRUE(WriteLineSpacing(program.platform.drives, program.DataRoot, program));
  ASSERT_TRUE(WriteJustification(program.platform.drives, program.DataRoot, program));
  ASSERT_TRUE(WriteEditorWindowSettings(program.platform.drives, program.DataRoot, program));
  // The wait time keeps its fraction in the file, written between spaces like the other numbers.
  EXPECT_NE(File("General.ch").find("\r\n 2500.5 \r\n"), std::string::npos);

  // Only DataRoot is copied into the second Program, so the changed values can come back only
  // through the five files.
  Program back(tp.platform);
  back.DataRoot = program.DataRoot;
  ASSERT_TRUE(ReadGeneralSettings(back.platform.drives, back.DataRoot, back));
  ASSERT_TRUE(ReadFontSettings(back.platform.drives, back.DataRoot, back));
  ReadLineSpacing(back.platform.drives, back.DataRoot, back);
  ReadJustification(back.platform.drives, back.DataRoot, back);
  ReadEditorWindowSettings(back.platform.drives, back.DataRoot, back);

  EXPECT_EQ(back.ServiceBackColor, program.ServiceBackColor);
  EXPECT_EQ(back.ServiceForeColor, program.ServiceForeColor);
  EXPECT_EQ(back.Title, program.Title);
  EXPECT_EQ(back.WaitTime, 2500.5);
  EXPECT_EQ(back.BackgroundEditor, program.BackgroundEditor);
  EXPECT_EQ(back.ForegroundEditor, program.ForegroundEditor);
  EXPECT_EQ(back.BibleProgram, program.BibleProgram);
  EXPECT_EQ(back.ProgramColor, program.ProgramColor);
  EXPECT_EQ(back.ShowHelp, 0);
  EXPECT_EQ(back.ReservedFontValue, 5);
  EXPECT_EQ(back.ViewMode, 2);
  for (int i = 1; i <= kCategoryCount; ++i) {
    SCOPED_TRACE(i);
    const Category& a = program.category(i);
    const Category& b = back.category(i);
    EXPECT_EQ(b.title, a.title);
    EXPECT_EQ(b.directory, a.directory);
    EXPECT_EQ(b.visible, a.visible);
    EXPECT_EQ(b.linesPerPage, a.linesPerPage);
    EXPECT_EQ(b.fontName, a.fontName);
    EXPECT_EQ(b.fontSize, a.fontSize);
    EXPECT_EQ(b.bold, a.bold);
    EXPECT_EQ(b.italic, a.italic);
    EXPECT_EQ(b.underline, a.underline);
    EXPECT_EQ(b.lineSpacing, a.lineSpacing);
    EXPECT_EQ(b.justification, a.justification);
  }
  EXPECT_EQ(back.EditorWindow.FontName, "Courier New");
  EXPECT_EQ(back.EditorWindow.FontSize, 12);
  EXPECT_TRUE(back.EditorWindow.FontBold && back.EditorWindow.FontItalic);
  EXPECT_EQ(back.EditorWindow.ForeColor, 255u);
  EXPECT_EQ(back.EditorWindow.BackColor, 0u);
}

// Each General.ch line is read by its kind: a number stops at a comma, while titles and program
// paths are taken whole. The line given by line57 accepts any text, and lines after the last
// expected one are ignored.
TEST_F(SettingsFilesTest, GeneralLinesAreReadByTheirKind) {
  auto lines = DefaultGeneralLines("anything, at all", "c:\\a, b.exe", "NONE", "NONE");
  // A title of spaces only gives Title "LUMORA", the value checked below.
  lines[15] = "     ";         // a blank title
  lines[16] = " 15000 , 7";    // a number ends at a comma
  lines[30] = "Songs, Hymns";  // a title is read whole
  lines.push_back("extra lines are ignored");
  Put("General.ch", Crlf(lines));
  ASSERT_TRUE(ReadGeneralSettings(program.platform.drives, program.DataRoot, program));
  EXPECT_EQ(program.Title, "LUMORA");
  EXPECT_EQ(program.WaitTime, 15000);
  EXPECT_EQ(program.category(1).title, "Songs, Hymns");
  EXPECT_EQ(program.BackgroundEditor, "c:\\a, b.exe");

  lines[15] = " First Church, Springfield ";
  Put("General.ch", Crlf(lines));
  ASSERT_TRUE(ReadGeneralSettings(program.platform.drives, program.DataRoot, program));
  // A title with text keeps its leading and trailing spaces as they are.
  EXPECT_EQ(program.Title, " First Church, Springfield ");
}

// Each case damages one line of a default file, or drops its last line, and the read must fail.
// Colours accept the whole unsigned and signed 32-bit ranges, so 4294967296 and -2147483649 lie
// just outside. A flag of 40000 and a view mode of 99999 are both above 32767, the signed 16-bit
// limit.
TEST_F(SettingsFilesTest, AValueThatDoesNotFitIsAFailedRead) {
  struct Case {
    const char* what;
    int line;  // 1-based; 0 drops the last line
    std::string text;
  };
  const std::vector<Case> general = {
      {"60 lines", 0, ""},
      {"lines per page 1e30", 3, " 1E+30 "},
      {"negative lines per page", 9, "-3 "},
      {"no lines per page", 15, ""},
      {"a colour beyond 32 bits", 1, " 4294967296 "},
      {"a colour below the signed range", 60, "-2147483649 "},
      {"a negative wait time", 17, "-1 "},
      {"a wait time of a megabyte of digits", 17, std::string(1 << 20, '9')},
      {"a visible flag beyond 16 bits", 20, " 40000 "},
  };
  for (const auto& c : general) {
    SCOPED_TRACE(c.what);
    auto lines = DefaultGeneralLines("", "NONE", "NONE", "NONE");
    // The case's 1-based line number becomes a vector index by subtracting one.
    if (c.line == 0)
      lines.pop_back();
    else
      lines[static_cast<size_t>(c.line - 1)] = c.text;
    Put("General.ch", Crlf(lines));
    EXPECT_FALSE(ReadGeneralSettings(program.platform.drives, program.DataRoot, program));
  }

  const std::vector<Case> fonts = {
      {"67 lines", 0, ""},
      {"font size 0", 14, " 0 "},
      {"font size beyond the dialog's limit", 26, " 5000 "},
      {"a flag that is no flag", 30, "Yes"},
      {"a view mode beyond 16 bits", 68, " 99999 "},
  };
  for (const auto& c : fonts) {
    SCOPED_TRACE(c.what);
    auto lines = DefaultFontLines();
    if (c.line == 0)
      lines.pop_back();
    else
      lines[static_cast<size_t>(c.line - 1)] = c.text;
    Put("fonts.ch", Crlf(lines));
    EXPECT_FALSE(ReadFontSettings(program.platform.drives, program.DataRoot, program));
  }
  // A missing fonts.ch also makes ReadFontSettings return false.
  fs::remove(tp.drive.HostPath("church/fonts.ch"));
  EXPECT_FALSE(ReadFontSettings(program.platform.drives, program.DataRoot, program));
  // The explicit length of 14 keeps every byte after the leading NUL; built from the literal
  // alone, the string would end at that NUL and be empty.
  Put("General.ch", std::string("\0\xff\x01\r\x80garbage\n\n", 14));
  EXPECT_FALSE(ReadGeneralSettings(program.platform.drives, program.DataRoot, program));
}

// A General.ch one line short fails the read, yet values read before the gap stay. Category 1's
// lines per page becomes 9 and the foreground editor is taken, while the Bible path, on the
// dropped last line, stays NONE.
TEST_F(SettingsFilesTest, AShortGeneralFileKeepsWhatWasRead) {
  auto lines = DefaultGeneralLines("", "c:\\back.exe", "c:\\fore.exe", "c:\\bible.exe");
  lines[2] = " 9 ";
  lines.pop_back();
  Put("General.ch", Crlf(lines));
  EXPECT_FALSE(ReadGeneralSettings(program.platform.drives, program.DataRoot, program));
  EXPECT_EQ(program.category(1).linesPerPage, 9);
  EXPECT_EQ(program.ForegroundEditor, "c:\\fore.exe");
  EXPECT_EQ(program.BibleProgram, "NONE");
}

// A path is kept only when it names a drive, even a bare "z:"; a lone "c", a name without a drive
// and the empty path become NONE.
TEST(KeptProgramPath, KeepsOnlyPathsWithADrive) {
  for (auto [path, kept] : {std::pair{"c:\\paint.exe", "c:\\paint.exe"},
                            {"paint.exe", "NONE"},
                            {"", "NONE"},
                            {"c", "NONE"},
                            {"z:", "z:"}}) {
    EXPECT_EQ(KeptProgramPath(path), kept) << path;
  }
}

TEST_F(SettingsFilesTest, LineSpacingAndJustificationFallBackOnTheirDefaults) {
  program.category(2).lineSpacing = "DOUBLE";
  // Three entries instead of thirteen: the file is rewritten with the defaults, and category 2's
  // DOUBLE in memory is replaced by SINGLE.
  Put("LineData.dt", Crlf({"double", " Single ", "DOUBLE"}));  // short
  ReadLineSpacing(program.platform.drives, program.DataRoot, program);
  EXPECT_EQ(File("LineData.dt"), Crlf(std::vector<std::string>(13, "SINGLE")));
  EXPECT_EQ(program.category(2).lineSpacing, "SINGLE");

  // Entries are trimmed and upper-cased, so " left " in the fifth entry reads as LEFT for category
  // 5.
  std::vector<std::string> justify(13, "center");
  justify[4] = " left ";
  Put("Justify.dt", Crlf(justify));
  ReadJustification(program.platform.drives, program.DataRoot, program);
  EXPECT_EQ(program.category(5).justification, "LEFT");
  EXPECT_EQ(program.category(6).justification, "CENTER");
  // With RIGHT in the seventh entry, category 5 reads CENTER instead of LEFT, so the whole file
  // falls back on the defaults, not just one entry.
  justify[6] = "RIGHT";
  Put("Justify.dt", Crlf(justify));
  ReadJustification(program.platform.drives, program.DataRoot, program);
  EXPECT_EQ(program.category(5).justification, "CENTER");

  // A file that can be neither read nor written: the defaults stay in memory
  // and the program goes on.
  program.category(1).lineSpacing = "DOUBLE";
  fs::remove(tp.drive.HostPath("church/LineData.dt"));
  fs::create_directories(tp.drive.HostPath("church/LineData.dt"));
  ReadLineSpacing(program.platform.drives, program.DataRoot, program);
  // Category 1's DOUBLE is replaced by SINGLE in memory, even though nothing could be read or
  // written.
  EXPECT_EQ(program.category(1).lineSpacing, "SINGLE");
}

// SetWindow's font name is read as a field: leading spaces go and it ends at a comma. The size is
// rounded with halves going to the even number, so 9.5 gives 10, 8.5 gives 8 and 12.4 gives 12. A
// three-line file, an empty font name or a size of 0 brings back the defaults, MS Sans Serif at 8.
TEST_F(SettingsFilesTest, EditorWindowSettingsReadTheFontAsAFieldAndRoundTheSize) {
  struct Case {
    const char* file;
    const char* font;
    double size;
  };
  for (auto c :
       {Case{" Courier New, bold\r\n 9.5 \r\nTrue\r\nFalse\r\n 0 \r\n 65535 \r\n", "Courier New",
             10},
        Case{"Arial\r\n 8.5 \r\nFalse\r\nFalse\r\n 0 \r\n 65535 \r\n", "Arial", 8},
        Case{"Arial\r\n 12.4 \r\nFalse\r\nFalse\r\n-2147483640 \r\n 65535 \r\n", "Arial", 12},
        // A broken file is replaced by the defaults.
        Case{"Arial\r\n 12 \r\nFalse\r\n", "MS Sans Serif", 8},
        Case{", x\r\n 12 \r\nFalse\r\nFalse\r\n 0 \r\n 0 \r\n", "MS Sans Serif", 8},
        Case{"Arial\r\n 0 \r\nFalse\r\nFalse\r\n 0 \r\n 0 \r\n", "MS Sans Serif", 8}}) {
    SCOPED_TRACE(c.file);
    Put("SetWindow", c.file);
    ReadEditorWindowSettings(program.platform.drives, program.DataRoot, program);
    EXPECT_EQ(program.EditorWindow.FontName, c.font);
    EXPECT_EQ(program.EditorWindow.FontSize, c.size);
  }
}
