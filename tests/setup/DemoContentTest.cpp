/*
 * Checks the demo content an installation writes, all read from one shared installation. It checks
 * background and page-turn pictures at three screen widths, the codes of the slide text files and
 * where on a page they stand, the length of song pages, that every code is used and every named
 * file exists, and that lines drawn by the show's line rules do not overlap. It also checks the
 * service file's layout and default settings block, and the media and help files. The Check
 * functions are grouped into a few TEST_F cases, and DemoContent's SetUp stops each case first
 * when the installation's exit code is not 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

#include <QByteArray>
#include <QImage>

#include "SetupFixture.h"
#include "platform/Codepage.h"
#include "platform/LineFile.h"
#include "show/LinePageBed.h"
#include "support/RecordingSurface.h"

namespace lumora::test {
namespace {

// The matching heights are three quarters of each width: 480, 600 and 768.
constexpr int kWidths[] = {640, 800, 1024};

QImage Decode(const std::string& bytes) {
  return QImage::fromData(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

// A text shorter than the tail can never match, which also keeps the substr call within range.
bool EndsWithNoCase(const std::string& text, std::string_view tail) {
  return text.size() >= tail.size() &&
         EqualsNoCase(std::string_view(text).substr(text.size() - tail.size()), tail);
}

// Every line ends in CR LF, and no CR or LF stands elsewhere.
bool OnlyCrLf(const std::string& bytes) {
  // The file must end in CR LF, so an empty or one-byte file fails at once.
  if (bytes.size() < 2 || bytes.substr(bytes.size() - 2) != "\r\n") return false;
  for (size_t i = 0; i < bytes.size(); ++i) {
    // A CR must be followed by an LF and an LF must follow a CR, so a lone CR or a lone LF
    // anywhere makes the file fail.
    if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')) return false;
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) return false;
  }
  return true;
}

// The content tests look at one installation (SetupFixture.h).
Drives& drives() { return SharedInstallation().drive.drives(); }
std::string Read(const std::string& path) { return SharedInstallation().drive.Read(path); }

// Names of the files of a directory that end in one of `exts`.
std::vector<std::string> Files(const std::string& dir,
                               std::initializer_list<std::string_view> exts) {
  // ListDirectory fills the entries; directories are left out and the extension test ignores case.
  std::vector<DirEntry> entries;
  drives().ListDirectory(dir, entries);
  std::vector<std::string> names;
  for (const DirEntry& e : entries)
    for (std::string_view ext : exts)
      if (!e.isDirectory && EndsWithNoCase(e.name, ext)) names.push_back(e.name);
  return names;
}

class DemoContent : public ::testing::Test {
 protected:
  // An assertion in SetUp keeps the test body from running, so a failed installation is reported
  // once with its error text instead of as many missing files.
  void SetUp() override { ASSERT_EQ(SharedInstallation().exitCode, 0) << SharedInstallation().err; }
};

void CheckBackgrounds() {
  for (int width : kWidths) {
    // For example, c:\church\backgrnd\res800 for the 800-pixel screen.
    const std::string dir = "c:\\church\\backgrnd\\res" + std::to_string(width);
    auto bmp = Files(dir, {".bmp"});
    auto jpg = Files(dir, {".jpg"});
    // Each directory holds at least six pictures and at least one of each kind.
    EXPECT_GE(bmp.size() + jpg.size(), 6u) << dir;
    EXPECT_FALSE(bmp.empty()) << dir;
    EXPECT_FALSE(jpg.empty()) << dir;
    for (const auto* names : {&bmp, &jpg}) {
      for (const std::string& name : *names) {
        QImage picture = Decode(Read(dir + "\\" + name));
        // Every picture has the 4:3 size of its directory's screen; for width 1024 that is 1024 by
        // 768.
        EXPECT_EQ(picture.size(), QSize(width, width * 3 / 4)) << dir << "\\" << name;
      }
    }
  }
}

// Twelve pictures per screen size, each a different step of the page turning.
void CheckFlipPictures() {
  for (int width : kWidths) {
    QImage previous;
    for (int step = 1; step <= 12; ++step) {
      // Names such as "800h3.bmp": the width, "h", then the step.
      std::string name = std::to_string(width) + "h" + std::to_string(step) + ".bmp";
      QImage picture = Decode(Read("c:\\church\\" + name));
      ASSERT_EQ(picture.size(), QSize(width, width * 3 / 4)) << name;
      // Both sides are converted to one format so that only pixels are compared; at step 1 the
      // previous picture is still null, so that first comparison always differs.
      EXPECT_NE(picture.convertToFormat(QImage::Format_RGB32),
                previous.convertToFormat(QImage::Format_RGB32))
          << name << " repeats the step before it";
      previous = picture;
    }
  }
}

// --- A simple check of the slide text format, line by line -----------------

const std::set<std::string> kFirstLineCodes{"BMPON",    "BMPON>>", "BMPOFF",   "BACK",
                                            "BLANKOFF", "CHORUS",  "SAMEPAGE", "CIRCLE",
                                            "FULL",     "FLIPF",   "FLIPB",    "AVI"};
// Codes as CodesOf names them; "stay" is in lower case because CodesOf accepts it only that way,
// and WEBPAGE is not a code but stands for a line that names an .htm page.
const std::set<std::string> kAllCodes{
    "FONT", "U",        "L",      "C",        "R",     "3D",    "4D",      "5D",
    "6D",   "7D",       "8D",     "9D",       "9S",    "BMPON", "BMPON>>", "BMPOFF",
    "BACK", "BLANKOFF", "CHORUS", "SAMEPAGE", "KEEP",  "stay",  "SLOW",    "BLINK",
    "AUTO", "CIRCLE",   "FULL",   "FLIPF",    "FLIPB", "WAV",   "AVI",     "WEBPAGE"};

// Digits with at most one dot: "12", "1.5", "12." and ".5" count, while "" and "." do not.
bool IsNumber(const std::string& t) {
  if (t.empty() || t == ".") return false;
  int dots = 0;
  for (char c : t) {
    if (c == '.')
      ++dots;
    else if (c < '0' || c > '9')
      return false;
  }
  return dots <= 1;
}

bool StartsNoCase(const std::string& text, std::string_view head) {
  return text.size() >= head.size() &&
         EqualsNoCase(std::string_view(text).substr(0, head.size()), head);
}

// The codes of one line by name ("FONT", "3D", "BMPON>>", "stay", ...), or a
// description of what is wrong with them.
std::vector<std::string> CodesOf(const std::string& line, std::string& problem) {
  std::vector<std::string> tokens;
  // The codes begin at the first '<', and everything in front of it is the slide's text.
  size_t i = line.find('<');
  while (i != std::string::npos && i < line.size()) {
    // Once a code closes, the next character must open another one, so any text between or after
    // the codes is reported.
    if (line[i] != '<') {
      problem = "text after the codes";
      return {};
    }
    // For a picture code the search for the closing '>' starts after "<BMPON>>", so its own
    // brackets do not end it; "<BMPON>>dove.jpg>" gives the token "BMPON>>dove.jpg".
    size_t from = StartsNoCase(line.substr(i), "<BMPON>>") ? i + 8 : i + 1;
    size_t close = line.find('>', from);
    if (close == std::string::npos) {
      problem = "a code without its >";
      return {};
    }
    tokens.push_back(line.substr(i + 1, close - i - 1));
    i = close + 1;
  }
  std::vector<std::string> codes;
  // Past the end of the tokens this gives false, so a missing argument reads as not a number.
  auto number = [&](size_t k) { return k < tokens.size() && IsNumber(tokens[k]); };
  // The loop stops at the first problem, and the codes found up to that point are returned with
  // it.
  for (size_t k = 0; k < tokens.size() && problem.empty(); ++k) {
    const std::string& t = tokens[k];
    const std::string u = UpperCase(t);
    static const std::set<std::string> fonts{"ARIAL", "TIMES NEW ROMAN", "COURIER NEW",
                                             "WINGDINGS"};
    static const std::set<std::string> styles{"B ", " I", "BI", "  "};
    static const std::set<std::string> plain{"U",      "L",        "C",      "R",        "BMPON",
                                             "BMPOFF", "BLANKOFF", "CHORUS", "SAMEPAGE", "KEEP",
                                             "FULL",   "FLIPF",    "FLIPB"};
    static const std::set<std::string> raised{"3D", "4D", "5D", "6D", "7D", "8D", "9D", "9S"};
    // A font block uses four tokens: name, a size of at most three characters, a style from the
    // styles set and a colour number; <ARIAL><30><B ><255> yields a single "FONT".
    if (fonts.count(u)) {
      if (!number(k + 1) || tokens[k + 1].size() > 3 || k + 2 >= tokens.size() ||
          !styles.count(UpperCase(tokens[k + 2])) || !number(k + 3))
        problem = "a font block that is not <name><size><BI><colour>";
      codes.push_back("FONT");
      k += 3;
    } else if (u == "SLOW" || u == "AUTO") {
      // SLOW and AUTO each take one number after them.
      if (!number(k + 1)) problem = "<" + t + "> without its number";
      codes.push_back(u);
      k += 1;
    } else if (u == "BLINK") {
      if (!number(k + 1) || !number(k + 2)) problem = "<blink> without rate and count";
      codes.push_back(u);
      // BLINK needs a rate and a count and may take a third number, which is skipped as well.
      k += number(k + 3) ? 3 : 2;
    } else if (raised.count(u)) {
      codes.push_back(u);
      if (number(k + 1)) {
        if (!number(k + 2)) problem = "a 3D code with one colour";
        k += 2;
      }
    } else if (StartsNoCase(t, "CIRCLE ")) {
      // The number after "CIRCLE " is read as an integer and must lie from 1 to 18.
      int n = std::atoi(t.c_str() + 7);
      if (n < 1 || n > 18) problem = "a circle number outside 1 to 18";
      codes.push_back("CIRCLE");
    } else if (t == "stay") {
      codes.push_back("stay");
    } else if (plain.count(u)) {
      codes.push_back(u);
    } else if (StartsNoCase(t, "BMPON>>")) {
      if (!EndsWithNoCase(t, ".bmp") && !EndsWithNoCase(t, ".gif") && !EndsWithNoCase(t, ".jpg"))
        problem = "a picture code without a picture";
      codes.push_back("BMPON>>");
    } else if (StartsNoCase(t, "BACK<")) {
      // The text after "BACK<" must be a colour number.
      if (!IsNumber(t.substr(5))) problem = "<back< without a colour";
      codes.push_back("BACK");
    } else if (StartsNoCase(t, "WAV<") || StartsNoCase(t, "AVI<")) {
      // Sound and movie codes are kept as "WAV" or "AVI"; whether their file exists is checked by
      // CheckNamedFilesExist.
      codes.push_back(u.substr(0, 3));
    } else {
      problem = "an unknown code <" + t + ">";
    }
  }
  return codes;
}

// One slide text file: its path, its raw bytes for the line-end check, and its lines.
struct SlideFile {
  std::string path;
  std::string bytes;
  std::vector<std::string> lines;
};

// Each call reads every .txt file of the eight content folders again from the drive.
std::vector<SlideFile> SlideFiles() {
  std::vector<SlideFile> files;
  for (const char* dir :
       {"songs", "missions", "prayer", "greeting", "announce", "outline", "verse", "Illustra"}) {
    std::vector<DirEntry> entries;
    drives().ListDirectory(std::string("c:\\church\\") + dir, entries);
    for (const DirEntry& e : entries) {
      if (!EndsWithNoCase(e.name, ".txt")) continue;
      SlideFile f;
      f.path = std::string("c:\\church\\") + dir + "\\" + e.name;
      f.bytes = Read(f.path);
      f.lines = SplitLines(f.bytes);
      files.push_back(std::move(f));
    }
  }
  return files;
}

void CheckCodesAndPlaces() {
  auto files = SlideFiles();
  ASSERT_GE(files.size(), 12u);
  for (const SlideFile& f : files) {
    SCOPED_TRACE(f.path);
    EXPECT_TRUE(OnlyCrLf(f.bytes));
    ASSERT_FALSE(f.lines.empty());
    for (size_t n = 0; n < f.lines.size(); ++n) {
      const std::string& line = f.lines[n];
      SCOPED_TRACE("line " + std::to_string(n + 1) + ": " + line);
      // Empty lines separate pages, so a line starts a page when it comes first or follows an
      // empty line, and ends one when it comes last or is followed by an empty line.
      const bool first = n == 0 || f.lines[n - 1].empty();
      const bool last = n + 1 == f.lines.size() || f.lines[n + 1].empty();
      size_t lt = line.find('<');
      // The text in front of the codes fits the column limit, and so does a line without codes.
      EXPECT_LE(lt == std::string::npos ? line.size() : lt, 79u);
      // A line naming an .HTM page is a web page link; it may carry no codes and must fill its
      // page alone.
      if (UpperCase(line).find(".HTM") != std::string::npos) {
        EXPECT_EQ(lt, std::string::npos) << "a web page line carries codes";
        EXPECT_TRUE(first && last) << "a web page line is not alone on its page";
        continue;
      }
      if (lt == std::string::npos) continue;
      // Any line that holds a '<' must be at least four characters long.
      EXPECT_GE(line.size(), 4u) << "a line this short is never searched for codes";
      std::string problem;
      auto codes = CodesOf(line, problem);
      EXPECT_EQ(problem, "");
      auto has = [&](const char* c) { return std::count(codes.begin(), codes.end(), c) > 0; };
      for (const std::string& c : codes)
        EXPECT_TRUE(first || !kFirstLineCodes.count(c)) << c << " is not on a page's first line";
      EXPECT_TRUE(last || !has("AUTO")) << "<auto> is not on a page's last line";
      // <keep> must be the only code on its line.
      EXPECT_TRUE(codes.size() == 1 || !has("KEEP")) << "<keep> shares its line";
      EXPECT_TRUE(has("CIRCLE") || !has("FULL")) << "<full> without a circle";
      // A movie code must start at column 0, with no text in front of it.
      EXPECT_TRUE(lt == 0 || !has("AVI")) << "a movie line holds more than the movie";
    }
  }
}

// Songs show 6 lines per page: no page, with the pages a <samepage> adds to,
// may be cut in two by that limit.
void CheckSongPages() {
  for (const SlideFile& f : SlideFiles()) {
    if (f.path.find("\\songs\\") == std::string::npos &&
        f.path.find("\\missions\\") == std::string::npos)
      continue;
    // paragraph counts the lines of the current paragraph, and chain counts the lines of the page
    // it joins, which grows when a paragraph holds <samepage>.
    size_t chain = 0, paragraph = 0;
    bool samepage = false;
    auto endParagraph = [&] {
      // Worked example: a paragraph of 4 lines, then one of 2 with <samepage>, makes a chain of 6
      // and passes; a third paragraph of 1 line with <samepage> would make 7 and fail.
      chain = samepage ? chain + paragraph : paragraph;
      EXPECT_LE(chain, 6u) << f.path << ": a page of " << chain << " lines";
      paragraph = 0;
      samepage = false;
    };
    for (const std::string& line : f.lines) {
      if (line.empty()) {
        if (paragraph) endParagraph();
        continue;
      }
      if (UpperCase(line).find("<SAMEPAGE>") != std::string::npos) samepage = true;
      // A <stay> line shares its screen line with the line that follows, so it adds nothing to the
      // count.
      if (line.find("<stay>") == std::string::npos) ++paragraph;
    }
    // This closes the last paragraph of a file that does not end with an empty line.
    if (paragraph) endParagraph();
  }
}

void CheckEveryCodeUsed() {
  std::set<std::string> used;
  for (const SlideFile& f : SlideFiles()) {
    for (const std::string& line : f.lines) {
      if (UpperCase(line).find(".HTM") != std::string::npos) used.insert("WEBPAGE");
      std::string problem;
      // Problems are ignored here, since CheckCodesAndPlaces reports them.
      for (const std::string& c : CodesOf(line, problem)) used.insert(c);
    }
  }
  std::vector<std::string> missing;
  // set_difference needs sorted ranges, which std::set gives; missing lists every code that no
  // file uses.
  std::set_difference(kAllCodes.begin(), kAllCodes.end(), used.begin(), used.end(),
                      std::back_inserter(missing));
  EXPECT_EQ(missing, std::vector<std::string>{});
}

void CheckNamedFilesExist() {
  for (const SlideFile& f : SlideFiles()) {
    for (const std::string& line : f.lines) {
      SCOPED_TRACE(f.path + ": " + line);
      std::string upper = UpperCase(line);
      if (upper.find(".HTM") != std::string::npos) {
        // The whole line is the page's path.
        EXPECT_TRUE(drives().IsFile(line));
      }
      for (const char* code : {"<WAV<", "<AVI<"}) {
        size_t at = upper.find(code);
        if (at == std::string::npos) continue;
        // The path starts after the five characters of "<WAV<" or "<AVI<" and runs to the next
        // '>'.
        std::string path = line.substr(at + 5, line.find('>', at) - at - 5);
        EXPECT_TRUE(drives().IsFile(path)) << path;
      }
      size_t pic = upper.find("<BMPON>>");
      if (pic != std::string::npos) {
        // The picture name follows the eight characters of "<BMPON>>", and the picture must exist
        // in the background directory of each of the three widths.
        std::string name = line.substr(pic + 8, line.find('>', pic + 8) - pic - 8);
        for (int width : kWidths)
          EXPECT_TRUE(
              drives().IsFile("c:\\church\\backgrnd\\res" + std::to_string(width) + "\\" + name))
              << name;
      }
    }
  }
}

// Every page of every sample drawn with the show's line rules: the ink of a
// line never runs into the ink of another line (a stay line and the part
// that continues it share their screen line). Raised titles reach further
// down than the line end they leave behind, which is what this catches.
void CheckLinesDoNotOverlap() {
  // The vertical extent of a line's ink; it starts inverted, so a line that prints nothing keeps
  // top above bottom and is skipped below.
  struct Band {
    double top = 1e18, bottom = -1e18;
    bool stay = false;
  };
  for (const SlideFile& f : SlideFiles()) {
    std::vector<std::vector<std::string>> pages(1);
    for (const std::string& line : f.lines) {
      if (line.empty()) {
        // An empty line opens a new page only when the current page has lines, so runs of empty
        // lines make no empty pages.
        if (!pages.back().empty()) pages.emplace_back();
      } else if (UpperCase(line).find(".HTM") == std::string::npos &&
                 UpperCase(line).find("<AVI<") == std::string::npos) {
        pages.back().push_back(line);
      }
    }
    for (const auto& page : pages) {
      if (page.empty()) continue;
      LinePageBed<RecordingSurface> bed(16777215);
      // The 1024 background directory is where the page's picture codes find their pictures.
      bed.program.BackgroundDir = "c:\\church\\backgrnd\\res1024";
      std::vector<Band> bands(page.size());
      size_t printed = 0;
      // The callback runs after line i is drawn; every print since the previous callback belongs
      // to that line.
      DrawTestPage(bed.context, page, [&](size_t i) {
        const auto& prints = bed.surface.prints();
        for (; printed < prints.size(); ++printed) {
          const auto& p = prints[printed];
          // Prints made only of blanks leave no ink and are skipped.
          if (p.text.find_first_not_of(' ') == std::string::npos) continue;
          bands[i].top = std::min(bands[i].top, p.y);
          bands[i].bottom = std::max(bands[i].bottom, p.y + RecordingSurface::LineHeight(p.font.size));
        }
        bands[i].stay = page[i].find("<stay>") != std::string::npos;
      });
      for (size_t a = 0; a < page.size(); ++a) {
        for (size_t b = a + 1; b < page.size(); ++b) {
          // Lines that printed nothing visible are left out of the comparison.
          if (bands[a].top > bands[a].bottom || bands[b].top > bands[b].bottom) continue;
          // A stay line and the line after it share a screen line, so their overlap is allowed.
          if (b == a + 1 && bands[a].stay) continue;
          // Line heights hold some air above and below the letters.
          const double air = 0.15 * std::min(bands[a].bottom - bands[a].top,
                                             bands[b].bottom - bands[b].top);
          EXPECT_TRUE(bands[b].top + air >= bands[a].bottom || bands[a].top + air >= bands[b].bottom)
              << f.path << ": \"" << page[a] << "\" (" << bands[a].top << " to "
              << bands[a].bottom << ") and \"" << page[b] << "\" (" << bands[b].top << " to "
              << bands[b].bottom << ")";
        }
      }
    }
  }
}

TEST_F(DemoContent, ServiceFileHasTheServiceLayout) {
  auto services = Files("c:\\church\\Service", {".srv"});
  // The service directory holds exactly one service file.
  ASSERT_EQ(services, std::vector<std::string>{"09191999pm.srv"});
  const std::string bytes = Read("c:\\church\\service\\09191999pm.srv");
  EXPECT_TRUE(OnlyCrLf(bytes));
  auto lines = SplitLines(bytes);
  // At least 26 header lines, a label and a count for each of the 13 categories, and the 165 lines
  // of the settings block.
  ASSERT_GE(lines.size(), 26u + 165u);

  const char* labels[] = {"OPENING SONG",       "PRAISE",         "ALTAR",
                          "CLOSING SONGS",      "SONG REQUEST",   "SPECIAL",
                          "MISSIONS",           "PRAYER REQUEST", "GREETINGS",
                          "ANNOUNCEMENTS",      "SERMON OUTLINE", "SERMON SCRIPTURE",
                          "SERMON ILLUSTRATION"};
  size_t items = 0;
  for (size_t c = 0; c < 13; ++c) {
    // Even lines hold the labels, and odd lines hold the item counts written with a blank on each
    // side.
    EXPECT_EQ(lines[2 * c], labels[c]);
    const std::string& count = lines[2 * c + 1];
    ASSERT_TRUE(count.size() >= 3 && count.front() == ' ' && count.back() == ' ') << count;
    items += static_cast<size_t>(std::atoi(count.c_str()));
  }
  EXPECT_GE(items, 10u);
  // Each item adds two lines, so the total must match the counts exactly.
  ASSERT_EQ(lines.size(), 26 + 2 * items + 165);

  std::set<std::string> kinds;
  for (size_t i = 0; i < items; ++i) {
    const std::string& fg = lines[26 + 2 * i];
    const std::string& bg = lines[27 + 2 * i];
    EXPECT_EQ(fg, LowerCase(fg));
    EXPECT_EQ(fg.rfind("c:\\church\\", 0), 0u) << fg;
    EXPECT_TRUE(drives().IsFile(fg)) << fg;
    // The last four characters of the path, in upper case, give the item's kind.
    kinds.insert(UpperCase(fg.substr(fg.size() - 4)));
    if (bg == "NONE") continue;
    EXPECT_EQ(bg.find('\\'), std::string::npos) << bg;  // taken from the screen's own directory
    for (int width : kWidths)
      EXPECT_TRUE(drives().IsFile("c:\\church\\backgrnd\\res" + std::to_string(width) + "\\" + bg))
          << bg;
  }
  EXPECT_EQ(kinds, (std::set<std::string>{".TXT", ".HTM", ".JPG"}));

  // The settings block: the defaults, line by line where they differ by kind.
  const std::vector<std::string> block(lines.end() - 165, lines.end());
  const std::pair<size_t, const char*> expected[] = {
      {1, " 0 "},       {2, " 65535 "}, {3, " 6 "},        {10, " 45 "},         {16, "LUMORA"},
      {17, " 15000 "},  {18, " 1 "},    {31, "OPENING"},   {43, "ILLUSTRATION"}, {44, "songs"},
      {56, "Illustra"}, {57, ""},       {58, " 8421376 "}, {71, " 1 "},          {72, "ARIAL"},
      {85, " 34 "},     {92, " 30 "},   {98, "True"},      {111, "False"},       {136, "False"},
      {137, " 1 "},     {138, " 8 "},   {139, " 3 "},      {140, "SINGLE"},      {165, "CENTER"}};
  // The numbers in expected count from 1, like the lines of a settings file.
  for (const auto& [line, text] : expected) EXPECT_EQ(block[line - 1], text) << "line " << line;
}

void CheckHelpDocuments() {
  for (const char* name :
       {"lumora.wri", "howto.wri", "whatis.wri", "tutorial.wri", "webtutor.wri", "quickeys.wri"}) {
    std::string text = Read(std::string("c:\\church\\") + name);
    SCOPED_TRACE(name);
    // Each help document starts with an RTF header.
    EXPECT_EQ(text.rfind("{\\rtf1\\ansi", 0), 0u);
    EXPECT_GT(text.size(), 1500u);
    // Brace depth may never drop below 0 and must end at 0, so every group that opens also closes.
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\\') {
        ++i;  // an escaped character or the first letter of a control word
        continue;
      }
      depth += text[i] == '{' ? 1 : text[i] == '}' ? -1 : 0;
      ASSERT_GE(depth, 0) << "at " << i;
    }
    EXPECT_EQ(depth, 0);
  }
}

// Reads a little-endian 32-bit value, least significant byte first, at the given offset.
std::uint32_t Get32(const std::string& b, size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i)
    v = v << 8 | static_cast<unsigned char>(b[at + static_cast<size_t>(i)]);
  return v;
}

void CheckMedia() {
  const std::string wav = Read("c:\\church\\greeting\\chime.wav");
  ASSERT_GT(wav.size(), 44u);
  // The RIFF tag, with the WAVE form and its fmt chunk tag at bytes 8 to 15.
  EXPECT_EQ(wav.substr(0, 4) + wav.substr(8, 8), "RIFFWAVEfmt ");
  // The RIFF size counts every byte after the first eight.
  EXPECT_EQ(Get32(wav, 4), wav.size() - 8);
  EXPECT_EQ(Get32(wav, 20) & 0xFFFF, 1u);  // PCM
  EXPECT_EQ(wav.substr(36, 4), "data");
  // The data chunk begins at byte 36, and its length fills the rest of the file after a 44-byte
  // header.
  EXPECT_EQ(Get32(wav, 40), wav.size() - 44);

  const std::string avi = Read("c:\\church\\missions\\sunrise.avi");
  ASSERT_GT(avi.size(), 12u);
  EXPECT_EQ(avi.substr(0, 4) + avi.substr(8, 4), "RIFFAVI ");
  EXPECT_EQ(Get32(avi, 4), avi.size() - 8);
  size_t movi = avi.find("movi");
  size_t index = avi.rfind("idx1");
  ASSERT_NE(movi, std::string::npos);
  ASSERT_NE(index, std::string::npos);
  // The idx1 chunk's size divided by 16, the size of one index entry, gives the number of entries.
  const std::uint32_t entries = Get32(avi, index + 4) / 16;
  EXPECT_EQ(entries, 40u);
  // Each index entry points at a frame chunk that holds a 320 x 240 JPEG.
  for (std::uint32_t e = 0; e < entries; e += 13) {
    size_t entry = index + 8 + e * 16;
    // Offsets in the index count from the position of "movi".
    size_t chunk = movi + Get32(avi, entry + 8);
    ASSERT_EQ(avi.substr(chunk, 4), "00dc");
    std::uint32_t size = Get32(avi, chunk + 4);
    // The chunk's own size must agree with the size recorded in the index entry.
    EXPECT_EQ(size, Get32(avi, entry + 12));
    EXPECT_EQ(Decode(avi.substr(chunk + 8, size)).size(), QSize(320, 240));
  }

  const std::string page = Read("c:\\church\\Htm\\welcome.htm");
  EXPECT_NE(page.find("<HTML>"), std::string::npos);
  EXPECT_TRUE(drives().IsFile("c:\\church\\backgrnd\\res1024\\dove.jpg"));  // its background
  // The page links its background by a relative path from the Htm folder.
  EXPECT_NE(page.find("../backgrnd/res1024/dove.jpg"), std::string::npos);
}

// An installation takes a few seconds and every test runs in a process of its
// own, so related checks share a test.
TEST_F(DemoContent, PicturesLoadAtEveryScreenSize) {
  CheckBackgrounds();
  CheckFlipPictures();
  EXPECT_EQ(Decode(Read("c:\\church\\Illustra\\lighthse.jpg")).size(), QSize(640, 480));
}

TEST_F(DemoContent, SlideFilesFollowTheFormat) {
  CheckCodesAndPlaces();
  CheckSongPages();
  CheckLinesDoNotOverlap();
}

TEST_F(DemoContent, SlideFilesUseEveryCodeAndNameFilesThatExist) {
  CheckEveryCodeUsed();
  CheckNamedFilesExist();
}

TEST_F(DemoContent, MediaAndHelpDocumentsAreWellFormed) {
  CheckMedia();
  CheckHelpDocuments();
}

}  // namespace
}  // namespace lumora::test
