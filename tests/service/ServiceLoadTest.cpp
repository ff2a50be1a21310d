/*
 * Tests for loading a service file through the fixture's Load, and for OpenService, SaveService
 * and RestoreKeptSettings. Each test writes files to the fixture's drive with Put, Slide and
 * Picture, scripts the dialogs it expects on tp.dialogs, and runs the load. It then checks program
 * state, the last message box, the status panel, the recorded screen calls and the files on disk.
 * A service file holds a label line and a count line for every Category, then a foreground and a
 * background line for each item, then a settings block from WriteServiceSettings. The cases cover
 * a precheck that leaves everything as it was, errors that fall back to default settings and keep
 * copies of the old ones, damaged files that are copied aside, and a bad slide line that stops the
 * load but keeps the items read before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServiceFixture.h"
#include "foundation/SettingsFiles.h"
#include "platform/LineFile.h"
#include "platform/Numbers.h"
#include "service/Notes.h"
#include "service/Service.h"
#include "service/ServiceFile.h"
#include "service/ServiceLoad.h"
#include "service/SettingsReset.h"

using namespace lumora;
using lumora::test::ServiceFixture;

namespace {

using Lines = std::vector<std::string>;

// Directory constants end in a backslash so a test builds an item path by appending a bare file
// name.
constexpr const char* kSongs = "c:\\church\\songs\\";
constexpr const char* kBackgrounds = "c:\\church\\backgrnd\\res1024\\";
// The service file most tests write and load; error messages quote this path exactly as written
// here.
constexpr const char* kEaster = "c:\\church\\service\\easter.srv";

class ServiceLoadTest : public ServiceFixture {
 protected:
  // Settings in memory and in the settings files that differ from the
  // defaults, so a reset shows.
  void ChangeUserSettings() {
    // The settings are written to General.ch and fonts.ch and then read back, so memory and disk
    // agree before a failed load is asked to keep copies of them.
    ProgramData changed;
    changed.Title = "Grace Chapel";
    changed.WaitTime = 4000;
    for (int i = 1; i <= kCategoryCount; ++i) {
      changed.category(i).fontName = "COURIER NEW";
      changed.category(i).linesPerPage = 3;
      changed.category(i).justification = "LEFT";
    }
    Put("c:\\church\\General.ch", JoinLines(GeneralSettingsLines(changed)));
    Put("c:\\church\\fonts.ch", JoinLines(FontSettingsLines(changed)));
    // ASSERT_TRUE inside a void helper ends only the helper on failure; the calling test goes on.
    ASSERT_TRUE(ReadGeneralSettings(program.platform.drives, program.DataRoot, program));
    ASSERT_TRUE(ReadFontSettings(program.platform.drives, program.DataRoot, program));
    // Justification is set again after both reads, so memory holds "LEFT" whatever the reads left
    // there, and a reset to "CENTER" can be seen.
    for (int i = 1; i <= kCategoryCount; ++i) program.category(i).justification = "LEFT";
  }

  // A service file whose header and items are given as lines, followed by a
  // default settings block.
  void PutLines(const std::string& path, const Lines& headAndItems, bool settings = true) {
    Lines lines = headAndItems;
    // With settings false the file ends right after the items, which the short-file test relies on
    // to run out of input.
    if (settings) WriteServiceSettings(ProgramData(), lines);
    Put(path, JoinLines(lines));
  }
  // Header({0, 3}) gives "LABEL", 0, "LABEL", 3 and then "LABEL", 0 for every remaining Category,
  // because a count missing from the vector is taken as zero.
  static Lines Header(const std::vector<int>& counts) {
    Lines lines;
    for (int i = 0; i < kCategoryCount; ++i) {
      lines.push_back("LABEL");
      lines.push_back(
          FileNumber(i < static_cast<int>(counts.size()) ? counts[static_cast<size_t>(i)] : 0));
    }
    return lines;
  }
  // True only when no Category list holds an item.
  static bool AllListsEmpty(const ProgramData& data) { return !ServiceHasItems(data); }
};

TEST_F(ServiceLoadTest, ShortFileFailsThePrecheckAndLeavesTheScreenAsItWas) {
  program.category(1).items = {{"c:\\church\\songs\\old.txt", "NONE"}};
  program.Title = "Before";
  // Category 2 claims three items, but only two pairs follow and there is no settings block, so
  // the file ends before the load expects it to.
  Lines lines = Header({0, 3});
  lines.insert(lines.end(), {"a.txt", "NONE", "b.txt", "NONE"});
  PutLines("c:\\church\\service\\short.srv", lines, /*settings=*/false);
  // A stale file with an upper-case .SRV extension; the test expects it to be gone after the
  // failed precheck.
  Put("c:\\church\\service\\old.SRV", "stale");

  tp.dialogs.ExpectMessage("OPEN SERVICE ERROR");
  EXPECT_FALSE(Load("c:\\church\\service\\short.srv"));
  // The message shows the service path in upper case, whatever case the path was given in.
  EXPECT_EQ(LastBox().text,
            "Input past end of file\rwhen reading \rFile: C:\\CHURCH\\SERVICE\\SHORT.SRV\r\r"
            "Some of the files or directories that were created with this service, have been "
            "either deleted or renamed. \r\rDelete this service and re-created it.\r\r"
            "From the main menu, select FILE, DELETE SERVICE.");
  EXPECT_EQ(LastBox().icon, MsgIcon::Exclamation);
  // A failed precheck leaves the old item, title, show buttons and panel exactly as they were
  // before the load.
  ASSERT_EQ(program.category(1).items.size(), 1u);
  EXPECT_EQ(program.Title, "Before");
  EXPECT_FALSE(Called("reset show buttons"));
  EXPECT_EQ(panel, "(untouched)");
  EXPECT_FALSE(Exists("c:\\church\\service\\old.SRV"));
  EXPECT_FALSE(tp.dialogs.busy());
}

TEST_F(ServiceLoadTest, LoadsItemsSettingsAndNotes) {
  Slide(std::string(kSongs) + "amazing.txt");
  Slide(std::string(kSongs) + "holy.txt");
  Slide("c:\\church\\verse\\john3.txt");
  Picture(std::string(kBackgrounds) + "cross.bmp");
  Put("c:\\church\\service\\easter.txt", "Bring candles");
  ProgramData saved;
  saved.Title = "Easter";
  saved.category(5).visible = 0;  // hidden, but it holds items
  saved.category(7).visible = 0;  // hidden and empty: stays hidden
  for (int i = 1; i <= kCategoryCount; ++i)
    saved.category(i).justification = i % 2 ? "LEFT" : "CENTER";
  saved.category(3).justification = "LEFT";
  saved.category(3).lineSpacing = "DOUBLE";
  // Counts of 1, 2 and 1 for Categories 1, 5 and 12 need four pairs, which are the eight lines
  // inserted below, read in Category order.
  Lines lines = Header({1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 1});
  // Bare names come from the Category's directory and the background
  // directory; "none" in any case is no background.
  lines.insert(lines.end(), {"AMAZING.TXT", "cross.bmp", "c:\\church\\songs\\holy.txt", "none",
                             "amazing.txt", "NoNe", "c:\\CHURCH\\verse\\John3.txt",
                             "C:\\church\\backgrnd\\res1024\\CROSS.BMP"});
  WriteServiceSettings(saved, lines);
  Put(kEaster, JoinLines(lines));
  // A non-empty SaveName shows that a successful load clears it.
  program.SaveName = "something";

  ASSERT_TRUE(Load(kEaster));
  ASSERT_EQ(program.category(1).items.size(), 1u);
  // Paths come back in lower case whatever case the file held: "AMAZING.TXT" becomes
  // c:\church\songs\amazing.txt, and the upper-case CROSS.BMP path becomes the lower-case
  // background path.
  EXPECT_EQ(program.category(1).items[0].foreground, "c:\\church\\songs\\amazing.txt");
  EXPECT_EQ(program.category(1).items[0].background, "c:\\church\\backgrnd\\res1024\\cross.bmp");
  ASSERT_EQ(program.category(5).items.size(), 2u);
  // Both "none" and "NoNe" are stored as "NONE".
  EXPECT_EQ(program.category(5).items[0].background, "NONE");
  EXPECT_EQ(program.category(5).items[1].background, "NONE");
  EXPECT_EQ(program.category(12).items[0].foreground, "c:\\church\\verse\\john3.txt");
  EXPECT_EQ(program.category(12).items[0].background, "c:\\church\\backgrnd\\res1024\\cross.bmp");

  EXPECT_EQ(program.Title, "Easter");
  // Category 5 was saved hidden but holds items, so the load makes it visible and shows its
  // buttons; Category 7 has no items and stays hidden.
  EXPECT_EQ(program.category(5).visible, 1);
  EXPECT_EQ(program.category(7).visible, 0);
  EXPECT_TRUE(Called("show buttons 5"));
  EXPECT_FALSE(Called("show buttons 7"));
  for (int i = 1; i <= kCategoryCount; ++i)
    EXPECT_EQ(program.category(i).justification, i % 2 ? "LEFT" : "CENTER") << i;
  EXPECT_EQ(program.category(3).lineSpacing, "DOUBLE");

  // The name, the dialog directory (with no trailing backslash) and the panel text all come from
  // the path that was loaded.
  EXPECT_EQ(program.CurrentServicePath, kEaster);
  EXPECT_EQ(program.ServiceName, "easter.srv");
  EXPECT_EQ(program.ServiceDialogDir, "c:\\church\\service");
  EXPECT_EQ(program.SaveName, "");
  EXPECT_EQ(panel, "easter.srv");
  EXPECT_TRUE(Called("reset auto show"));
  // The notes come from the .txt file beside the .srv; the caption uses the service name without
  // its extension, and the notes window stays hidden.
  EXPECT_EQ(program.notes.Text, "Bring candles");
  EXPECT_EQ(program.notes.Caption, "Notes for easter");
  EXPECT_FALSE(program.notes.Visible);
  EXPECT_FALSE(tp.dialogs.busy());
}

TEST_F(ServiceLoadTest, MissingBackgroundIsAnOpenErrorThatRestoresTheDefaultSettings) {
  ChangeUserSettings();
  // Both files are read before the load so the kept copies can be compared with them.
  const std::string earlierGeneral = Read("c:\\church\\General.ch");
  const std::string earlierFonts = Read("c:\\church\\fonts.ch");
  Slide(std::string(kSongs) + "amazing.txt");
  Lines lines = Header({1});
  lines.insert(lines.end(), {"c:\\church\\songs\\amazing.txt", "gone.bmp"});
  ProgramData saved;
  saved.Title = "From the file";
  WriteServiceSettings(saved, lines);
  Put(kEaster, JoinLines(lines));
  Put("c:\\church\\service\\easter.txt", "never loaded");

  tp.dialogs.ExpectMessage("OPEN ERROR");
  EXPECT_FALSE(Load(kEaster));
  // The bare name "gone.bmp" is resolved against the background directory, and that resolved path
  // is the one the advice tells the operator to recreate.
  const std::string gone = "c:\\church\\backgrnd\\res1024\\gone.bmp";
  EXPECT_EQ(LastBox().text,
            "Error --> File not found\rwhen reading --> C:\\CHURCH\\BACKGRND\\RES1024\\GONE.BMP\r"
            "while accessing service file --> " +
                std::string(kEaster) +
                "\r\rSomeone probably deleted this file after the service was created\r"
                "To load this service, from the main menu, select:\rFILE\rCREATE TEXT FILES.\r\r"
                "Then in the edit text window,  enter a few spaces and save it as\r" +
                gone + "\r\r and then re-load this service by selecting\rFILE\rSERVICE\rOPEN\r" +
                kEaster +
                "\r\rAfter you load the service, you can remove this file from the service and "
                "re-save this service"
                "\r\rThe default settings are now in use. The settings from before were kept in:"
                "\rc:\\church\\General.ch.before-open-error\rc:\\church\\fonts.ch.before-open-error"
                "\rTo put them back, select DEFAULT, SETTINGS BEFORE LAST OPEN ERROR.");
  EXPECT_EQ(LastBox().icon, MsgIcon::Exclamation);
  EXPECT_EQ(Read("c:\\church\\General.ch.before-open-error"), earlierGeneral);
  EXPECT_EQ(Read("c:\\church\\fonts.ch.before-open-error"), earlierFonts);

  // Defaults in memory and in both files.
  const ProgramData defaults;
  // The failed load leaves default values in memory, not the changed ones and not those saved in
  // the service.
  EXPECT_EQ(program.Title, "LUMORA");
  EXPECT_EQ(program.category(1).fontName, "ARIAL");
  EXPECT_EQ(program.category(1).justification, "CENTER");
  EXPECT_EQ(program.category(8).linesPerPage, 45);
  // Both settings files on disk are rewritten line for line as the writers produce them for a
  // default ProgramData.
  EXPECT_EQ(SplitLines(Read("c:\\church\\General.ch")), GeneralSettingsLines(defaults));
  EXPECT_EQ(SplitLines(Read("c:\\church\\fonts.ch")), FontSettingsLines(defaults));

  // Lists are emptied and ServiceName cleared, while CurrentServicePath keeps the failed path; the
  // notes file beside it is never read.
  EXPECT_TRUE(AllListsEmpty(program));
  EXPECT_EQ(program.CurrentServicePath, kEaster);
  EXPECT_EQ(program.ServiceName, "");
  EXPECT_EQ(program.ServiceDialogDir, "c:\\church\\service");
  EXPECT_EQ(panel, "");
  EXPECT_EQ(program.notes.Text, "");
  EXPECT_FALSE(tp.dialogs.busy());
}

// Counts the load refuses before it reads a single item, and what the
// operator is told.
TEST_F(ServiceLoadTest, CountsOutsideTheListAreRefused) {
  // Each case has a count for Category 2, how many item pairs actually follow it, and the dialog
  // title and first message line the test expects.
  struct Case {
    const char* name;
    int count;
    int pairs;
    const char* title;
    const char* error;
  };
  // Negative counts and counts over 100 are refused as out of range, even when the file holds 101
  // pairs. A count of 30000 with two pairs runs out of input, and 70000 is reported as an
  // overflow.
  const Case cases[] = {
      {"negative", -1, 0, "OPEN ERROR", "Error --> Subscript out of range\r"},
      {"over 100", 101, 101, "OPEN ERROR", "Error --> Subscript out of range\r"},
      {"more than the file holds", 30000, 2, "OPEN SERVICE ERROR", "Input past end of file\r"},
      {"too large for a number", 70000, 2, "OPEN SERVICE ERROR", "Overflow\r"},
  };
  Slide(std::string(kSongs) + "a.txt");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lines lines = Header({0, c.count});
    for (int k = 0; k < c.pairs; ++k) lines.insert(lines.end(), {"a.txt", "NONE"});
    // Each case writes kEaster again, so one case's file never leaks into the next.
    PutLines(kEaster, lines);
    tp.dialogs.ExpectMessage(c.title, MsgAnswer::Ok, c.error);
    EXPECT_FALSE(Load(kEaster));
    EXPECT_TRUE(AllListsEmpty(program));
  }
}

TEST_F(ServiceLoadTest, SettingsBlockThatDoesNotReadIsAnOpenError) {
  Slide(std::string(kSongs) + "a.txt");
  Lines lines = Header({1});
  lines.insert(lines.end(), {"a.txt", "NONE"});
  Lines settings;
  WriteServiceSettings(ProgramData(), settings);

  // Short: the long message naming the settings.
  Lines shortBlock = lines;
  // Only the first 100 lines of the settings block are kept, so the read of the settings runs out
  // of input.
  shortBlock.insert(shortBlock.end(), settings.begin(), settings.begin() + 100);
  Put(kEaster, JoinLines(shortBlock));
  tp.dialogs.ExpectMessage("OPEN ERROR");
  EXPECT_FALSE(Load(kEaster));
  // The fault is in the service file itself: no advice to write over it.
  const std::string damaged =
      "\r\rThe service file is damaged and cannot be loaded.\rA copy of it was kept as\r" +
      std::string(kEaster) + ".damaged";
  EXPECT_EQ(LastBox().text,
            std::string("Error --> Input past end of file\r"
                        "when reading -->  SETTING THE FONTS AND BUTTON ATTRIBUTES\r"
                        "while accessing service file --> ") +
                kEaster + damaged);

  // A number too large for its field: the short message.
  Lines overflow = lines;
  overflow.insert(overflow.end(), settings.begin(), settings.end());
  // The index steps past the header's lines and the two item lines into the settings block; a
  // five-digit value there is refused as an overflow.
  overflow[26 + 2 + 2] = " 99999 ";  // lines per page of Category 1
  Put(kEaster, JoinLines(overflow));
  tp.dialogs.ExpectMessage("OPEN ERROR");
  EXPECT_FALSE(Load(kEaster));
  EXPECT_EQ(LastBox().text,
            std::string("Error --> Overflow\rwhen reading -->  SETTING THE FONTS "
                        "AND BUTTON ATTRIBUTES\rwhile accessing service file --> ") +
                kEaster + damaged);
}

TEST_F(ServiceLoadTest, SlideLineWhoseFontsCannotBeSetEndsTheLoadKeepingEarlierItems) {
  Slide(std::string(kSongs) + "one.txt", "First\r\n");
  // Both Slide files hold text; two.txt has a second line whose control codes ask for an
  // impossible colour.
  Slide(std::string(kSongs) + "two.txt", "Fine line\r\nBad colour<arial><24><B ><99999999>\r\n");
  Slide(std::string(kSongs) + "three.txt");
  Picture(std::string(kBackgrounds) + "cross.bmp");
  // A web page is not a slide: its text is never checked, or it would fail first.
  Slide(std::string(kSongs) + "page.htm", "never a slide<arial><24><B ><99999999>");
  program.Title = "Before";
  Lines lines = Header({4});
  // The items are read in order: the web page and one.txt are stored, two.txt fails, and three.txt
  // is never reached.
  lines.insert(lines.end(), {"page.htm", "NONE", "one.txt", "NONE", "two.txt", "cross.bmp",
                             "three.txt", "NONE"});
  PutLines(kEaster, lines);

  // The line's own message comes first, then the load's.
  tp.dialogs.ExpectMessage("Cannot change the font color 99999999");
  tp.dialogs.ExpectMessage("READ ERROR");
  EXPECT_FALSE(Load(kEaster));
  EXPECT_EQ(LastBox().text,
            "Cannot read one of the lines that have control codes for fonts and colors in "
            "file:\r\rc:\\church\\songs\\two.txt\r\rEdit this file and remove all control codes, "
            "re-save and load service again\r\rNote: Left and right brackets <> must also be "
            "removed.");
  // This message carries the Information icon, not the Exclamation icon the open errors use.
  EXPECT_EQ(LastBox().icon, MsgIcon::Information);
  // The two items read before the failure stay, with one.txt second behind the web page; the title
  // is untouched because the settings block was never reached.
  ASSERT_EQ(program.category(1).items.size(), 2u);
  EXPECT_EQ(program.category(1).items[1].foreground, "c:\\church\\songs\\one.txt");
  EXPECT_EQ(program.Title, "Before");
  EXPECT_FALSE(tp.dialogs.busy());
}

TEST_F(ServiceLoadTest, BlankFileNameOnlyResetsTheNotes) {
  program.notes.Text = "old notes";
  // A name of blanks shows no dialog and returns false, but it still clears the notes and resets
  // the auto show.
  EXPECT_FALSE(Load("   "));
  EXPECT_TRUE(tp.dialogs.shown().empty());
  EXPECT_EQ(program.notes.Text, "");
  EXPECT_TRUE(Called("reset auto show"));
}

TEST_F(ServiceLoadTest, TwoServicesOpenedOneAfterTheOtherSaveOnlyTheSecond) {
  Slide(std::string(kSongs) + "a.txt");
  Slide(std::string(kSongs) + "b.txt");
  Slide("c:\\church\\prayer\\c.txt");
  ProgramData first;
  first.category(1).items = {{std::string(kSongs) + "a.txt", "NONE"},
                             {std::string(kSongs) + "b.txt", "NONE"}};
  first.category(8).items = {{"c:\\church\\prayer\\c.txt", "NONE"}};
  WriteService("c:\\church\\service\\first.srv", first);
  ProgramData second;
  second.category(2).items = {{std::string(kSongs) + "b.txt", "NONE"}};
  WriteService("c:\\church\\service\\second.srv", second);

  tp.dialogs.ExpectOpen("c:\\church\\service\\first.srv")
      .ExpectOpen("c:\\church\\service\\second.srv")
      .ExpectSave("c:\\church\\service\\third.srv");
  // Opening the second service replaces the first rather than adding to it, so the saved third
  // file matches second.srv exactly.
  ASSERT_TRUE(OpenService(program));
  ASSERT_TRUE(OpenService(program));
  ASSERT_TRUE(SaveService(program));
  EXPECT_EQ(Read("c:\\church\\service\\third.srv"), Read("c:\\church\\service\\second.srv"));
}

// A service that cannot load with settings that differ from the defaults.
class KeptSettingsTest : public ServiceLoadTest {
 protected:
  // The only item names a song that was never written, so every call fails with an open error.
  void FailALoad() {
    Lines lines = Header({1});
    lines.insert(lines.end(), {"c:\\church\\songs\\gone.txt", "NONE"});
    PutLines(kEaster, lines);
    tp.dialogs.ExpectMessage("OPEN ERROR");
    ASSERT_FALSE(Load(kEaster));
  }
};

TEST_F(KeptSettingsTest, ASecondFailedLoadKeepsTheFirstCopiesAndTheMenuPutsThemBack) {
  ChangeUserSettings();
  const std::string earlier = Read("c:\\church\\General.ch");
  FailALoad();
  // The first failure copies the changed settings aside and says where the copies are.
  EXPECT_NE(LastBox().text.find("General.ch.before-open-error"), std::string::npos);
  EXPECT_EQ(program.Title, "LUMORA");

  // The defaults are on disk now: a second failure changes nothing and keeps
  // the copies of the operator's settings.
  FailALoad();
  // The second failure finds only defaults on disk, so it makes no new copies, does not mention
  // them, and the first copies survive.
  EXPECT_EQ(LastBox().text.find("before-open-error"), std::string::npos);
  EXPECT_EQ(Read("c:\\church\\General.ch.before-open-error"), earlier);

  // Answering No to the question leaves the defaults in place and returns false.
  tp.dialogs.ExpectMessage("EARLIER SETTINGS", MsgAnswer::No);
  EXPECT_FALSE(RestoreKeptSettings(program));
  EXPECT_EQ(program.Title, "LUMORA");

  tp.dialogs.ExpectMessage("EARLIER SETTINGS", MsgAnswer::Yes)
      .ExpectMessage("EARLIER SETTINGS", MsgAnswer::Ok, "The earlier settings have been put back.");
  // Answering Yes copies the kept files back, reloads them into memory and asks for a refresh of
  // the screen.
  ASSERT_TRUE(RestoreKeptSettings(program));
  EXPECT_EQ(Read("c:\\church\\General.ch"), earlier);
  EXPECT_EQ(program.Title, "Grace Chapel");
  EXPECT_EQ(program.category(1).fontName, "COURIER NEW");
  EXPECT_TRUE(Called("refresh"));
}

TEST_F(KeptSettingsTest, WithoutCopiesTheMenuSaysSo) {
  tp.dialogs.ExpectMessage("EARLIER SETTINGS", MsgAnswer::Ok,
                           "No settings have been kept from before a service that failed to load.");
  // With no kept copies, the menu only reports that there are none and returns false.
  EXPECT_FALSE(RestoreKeptSettings(program));
}

TEST_F(ServiceLoadTest, ADamagedServiceFileIsCopiedAndNoAdviceWritesOverIt) {
  Slide(std::string(kSongs) + "a.txt");
  Lines lines = Header({0, 101});
  // A count of 101 for Category 2, backed by 101 pairs, is refused as out of range, which the load
  // treats as damage in the service file itself.
  for (int k = 0; k < 101; ++k) lines.insert(lines.end(), {"a.txt", "NONE"});
  PutLines(kEaster, lines);
  const std::string original = Read(kEaster);

  tp.dialogs.ExpectMessage("OPEN ERROR");
  EXPECT_FALSE(Load(kEaster));
  const std::string& text = LastBox().text;
  EXPECT_NE(text.find("\r\rThe service file is damaged and cannot be loaded.\r"
                      "A copy of it was kept as\rc:\\church\\service\\easter.srv.damaged"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("save it as"), std::string::npos);
  // The .damaged copy matches the file byte for byte, and the original is left in place,
  // unchanged.
  EXPECT_EQ(Read("c:\\church\\service\\easter.srv.damaged"), original);
  EXPECT_EQ(Read(kEaster), original);
}

TEST_F(ServiceLoadTest, AnItemWithAFiveMegabytePathIsAnOpenError) {
  // 5 << 20 is 5,242,880 'a' characters, so the path is a little over five megabytes long.
  const std::string path = std::string(kSongs) + std::string(5 << 20, 'a') + ".txt";
  Lines lines = Header({1});
  lines.insert(lines.end(), {path, "NONE"});
  PutLines(kEaster, lines);
  tp.dialogs.ExpectMessage("OPEN ERROR");
  EXPECT_FALSE(Load(kEaster));
  EXPECT_TRUE(AllListsEmpty(program));
}

}  // namespace
