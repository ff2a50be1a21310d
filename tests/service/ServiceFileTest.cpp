/*
 * Pins the service file format line by line. A service that differs from the defaults in many
 * settings is saved and compared byte for byte with a layout written out by hand. That file is
 * then loaded into a fresh program and saved again, and must give the same bytes. A second test
 * feeds CheckServiceLines headers with bad item counts and expects a past-end or overflow error
 * instead of a read beyond the lines.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ServiceFixture.h"
#include "service/Service.h"
#include "service/ServiceFile.h"

using namespace lumora;
using lumora::test::ServiceFixture;

namespace {

using Lines = std::vector<std::string>;

// The file layout written out by hand: header labels, items, and the 165
// settings lines in their order.
const std::array<const char*, 13> kLabels = {
    "OPENING SONG",       "PRAISE",        "ALTAR",          "CLOSING SONGS",
    "SONG REQUEST",       "SPECIAL",       "MISSIONS",       "PRAYER REQUEST",
    "GREETINGS",          "ANNOUNCEMENTS", "SERMON OUTLINE", "SERMON SCRIPTURE",
    "SERMON ILLUSTRATION"};
const std::array<const char*, 13> kTitles = {
    "OPENING", "PRAISE",   "ALTAR",         "CLOSING", "REQUESTS",  "SPECIAL",     "MISSIONS",
    "PRAYER",  "GREETING", "ANNOUNCEMENTS", "OUTLINE", "SCRIPTURE", "ILLUSTRATION"};
const std::array<const char*, 13> kDirectories = {
    "songs",  "songs",    "songs",    "songs",   "songs", "songs",   "missions",
    "prayer", "greeting", "announce", "outline", "verse", "Illustra"};

class ServiceFileTest : public ServiceFixture {
 protected:
  // A Service that differs from the defaults where a misplaced line shows.
  void BuildService() {
    Slide("c:\\church\\songs\\amazing.txt");
    Slide("c:\\church\\songs\\holy.txt");
    // The second drive in the round-trip test gets these same four files before it loads.
    Slide("c:\\church\\Illustra\\story.htm", "<html></html>");
    Picture("c:\\church\\backgrnd\\res1024\\cross.bmp");
    // Category 2 gets two items and category 13 gets one. These become the header counts at
    // 0-based positions 1 and 12 in ExpectedFile.
    program.category(2).items = {
        {"c:\\church\\songs\\amazing.txt", "NONE"},
        {"c:\\church\\songs\\holy.txt", "c:\\church\\backgrnd\\res1024\\cross.bmp"}};
    program.category(13).items = {{"c:\\church\\illustra\\story.htm", "NONE"}};
    program.ServiceBackColor = 128;
    program.Title = "Grace Chapel, Main St";
    // The fraction must survive the round trip, written as " 4000.5 ".
    program.WaitTime = 4000.5;
    program.ProgramColor = 255;
    program.category(1).fontName = "TIMES NEW ROMAN";
    program.category(1).fontSize = 28.5;
    program.category(3).justification = "LEFT";
    program.category(4).lineSpacing = "DOUBLE";
    program.category(5).visible = 0;
    program.category(8).linesPerPage = 12;
    program.category(9).italic = true;
    program.category(10).underline = true;
    program.category(11).bold = false;
    program.ShowHelp = 0;
    program.ViewMode = 1;
  }

  // Builds 13 label/count pairs (26 lines), each item's path and background (6 lines), then the
  // 165 settings lines. 56 + 2 + 13 + 65 + 3 + 13 line spacings + 13 justifications = 165.
  static Lines ExpectedFile() {
    Lines e;
    for (int i = 0; i < 13; ++i) {
      e.push_back(kLabels[static_cast<size_t>(i)]);
      // Numbers are written with a space on each side. The index is 0-based, so i == 1 is category
      // 2 and i == 12 is category 13.
      e.push_back(i == 1 ? " 2 " : i == 12 ? " 1 " : " 0 ");
    }
    e.insert(e.end(), {"c:\\church\\songs\\amazing.txt", "NONE", "c:\\church\\songs\\holy.txt",
                       "c:\\church\\backgrnd\\res1024\\cross.bmp",
                       "c:\\church\\illustra\\story.htm", "NONE"});
    // 1-56: colours, lines per page, title, wait time, visible, titles, directories.
    e.insert(e.end(), {" 128 ", " 65535 "});
    // Defaults are 6 for categories 1-7 and 45 for 8-13. Category 8 holds the 12 set above.
    for (int i = 1; i <= 13; ++i) e.push_back(i == 8 ? " 12 " : i <= 7 ? " 6 " : " 45 ");
    e.insert(e.end(), {"Grace Chapel, Main St", " 4000.5 "});
    for (int i = 1; i <= 13; ++i) e.push_back(i == 5 ? " 0 " : " 1 ");
    for (const char* t : kTitles) e.push_back(t);
    for (const char* d : kDirectories) e.push_back(d);
    // 57 reserved, 58 program colour, 59-71 visible again.
    e.insert(e.end(), {"", " 255 "});
    for (int i = 1; i <= 13; ++i) e.push_back(i == 5 ? " 0 " : " 1 ");
    // 72-136: font names, sizes, bold, italic, underline.
    for (int i = 1; i <= 13; ++i) e.push_back(i == 1 ? "TIMES NEW ROMAN" : "ARIAL");
    // Font sizes: category 1's 28.5, otherwise the defaults 34 for 1-7 and 30 for 8-13.
    for (int i = 1; i <= 13; ++i) e.push_back(i == 1 ? " 28.5 " : i <= 7 ? " 34 " : " 30 ");
    // Flags are written as the words True and False. Bold defaults to True, italic and underline
    // to False.
    for (int i = 1; i <= 13; ++i) e.push_back(i == 11 ? "False" : "True");
    for (int i = 1; i <= 13; ++i) e.push_back(i == 9 ? "True" : "False");
    for (int i = 1; i <= 13; ++i) e.push_back(i == 10 ? "True" : "False");
    // 137-139: show help, reserved, view mode.
    e.insert(e.end(), {" 0 ", " 8 ", " 1 "});
    for (int i = 1; i <= 13; ++i) e.push_back(i == 4 ? "DOUBLE" : "SINGLE");
    for (int i = 1; i <= 13; ++i) e.push_back(i == 3 ? "LEFT" : "CENTER");
    return e;
  }

  static std::string Bytes(const Lines& lines) {
    std::string out;
    // CRLF follows every line, the last one included.
    for (const auto& l : lines) out += l + "\r\n";
    return out;
  }
};

TEST_F(ServiceFileTest, SavedFileIsByteExactAndSurvivesLoadAndSaveAgain) {
  BuildService();
  program.ServiceModified = true;
  tp.dialogs.ExpectSave("c:\\church\\service\\easter.srv");
  ASSERT_TRUE(SaveService(program));
  const std::string expected = Bytes(ExpectedFile());
  // 26 header lines, 6 item lines and 165 settings lines.
  ASSERT_EQ(ExpectedFile().size(), 26u + 6u + 165u);
  EXPECT_EQ(Read("c:\\church\\service\\easter.srv"), expected);

  // Into a fresh program with default settings, then out again.
  test::TestPlatform other;
  // A second platform with default settings. A field read back into the wrong place would leave a
  // default in the re-saved bytes.
  other.drive.Write("c:\\church\\service\\easter.srv", expected);
  for (const char* f : {"songs\\amazing.txt", "songs\\holy.txt", "Illustra\\story.htm",
                        "backgrnd\\res1024\\cross.bmp"})
    other.drive.Write(std::string("c:\\church\\") + f, "x");
  ASSERT_TRUE(LoadServiceFile(other.program, "c:\\church\\service\\easter.srv"));
  other.dialogs.ExpectSave("c:\\church\\service\\again.srv");
  ASSERT_TRUE(SaveService(other.program));
  EXPECT_EQ(other.drive.Read("c:\\church\\service\\again.srv"), expected);
}

// Each case builds 13 label/count pairs with category 2's count varied, followed by that many
// path/background pairs.
TEST_F(ServiceFileTest, StructuralCheckNeverWalksPastTheLines) {
  struct Case {
    const char* name;
    const char* praiseCount;
    int pairs;
    bool ok;
    const char* error;
  };
  // " 3 " with 2 pairs runs past the end. "-4 " and "many" count as no items. " 30000 " with one
  // pair fails before reading further. " 99999999999 " is too large for the number field.
  const Case cases[] = {
      {"exact", " 2 ", 2, true, ""},
      {"announces more than it holds", " 3 ", 2, false, kPastEndError},
      {"negative stands for nothing", "-4 ", 0, true, ""},
      {"huge count, tiny file", " 30000 ", 1, false, kPastEndError},
      {"beyond a number field", " 99999999999 ", 1, false, kOverflowError},
      {"no number reads as 0", "many", 0, true, ""},
  };
  for (const Case& c : cases) {
    Lines lines;
    for (int i = 1; i <= 13; ++i) {
      lines.push_back("LABEL");
      lines.push_back(i == 2 ? c.praiseCount : " 0 ");
    }
    for (int k = 0; k < c.pairs; ++k) lines.insert(lines.end(), {"a.txt", "NONE"});
    std::string error;
    EXPECT_EQ(CheckServiceLines(lines, error), c.ok) << c.name;
    if (!c.ok) {
      EXPECT_EQ(error, c.error) << c.name;
    }
  }
  std::string error;
  // 25 lines is one short of the 26-line header, so the check fails as past end whatever the
  // counts say.
  EXPECT_FALSE(CheckServiceLines(Lines(25, " 0 "), error));
  EXPECT_EQ(error, kPastEndError);
}

}  // namespace
