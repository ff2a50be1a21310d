/*
 * Runs the save, open and new flows against the fixture's recorded screen calls and scripted
 * dialogs. Each test checks the dialog settings, the files left in the host service directory, and
 * the program's names and modified flag. It also checks DisplayName and DefaultServiceName. A
 * further test makes a write fail under a file size limit and checks that the earlier file is
 * kept.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "ServiceFixture.h"
#include "foundation/SettingsFiles.h"
#include "platform/LineFile.h"
#include "service/Service.h"

using namespace lumora;
using lumora::test::ServiceFixture;

namespace {

constexpr const char* kServiceDir = "c:\\church\\service";

class ServiceFlowsTest : public ServiceFixture {
 protected:
  // One existing item and the modified flag, so the save flows get as far as the save dialog.
  void SomeItems() {
    Slide("c:\\church\\songs\\amazing.txt");
    program.category(1).items = {{"c:\\church\\songs\\amazing.txt", "NONE"}};
    program.ServiceModified = true;
  }
  // Names of the files in the host's service directory.
  std::vector<std::string> HostServiceFiles() const {
    std::vector<std::string> names;
    // Lists the real host directory, so any file a save leaves behind is counted, temporary ones
    // included.
    for (const auto& e : std::filesystem::directory_iterator(tp.drive.HostPath("church/service")))
      names.push_back(e.path().filename().string());
    return names;
  }
};

TEST_F(ServiceFlowsTest, DisplayNameAndDefaultServiceName) {
  struct Case {
    const char* path;
    const char* name;
  };
  // Names are lower-cased. "AB.TXT" has no backslash and gives the whole path. For "c:\dir\.txt"
  // the backslash just before ".txt" is skipped, so the name starts after the one before it.
  for (const Case& c :
       {Case{"c:\\church\\songs\\Amazing.TXT", "amazing.txt"}, Case{"c:\\a.txt", "a.txt"},
        // The search starts five characters from the end.
        Case{"c:\\dir\\.txt", "dir\\.txt"}, Case{"AB.TXT", "ab.txt"}})
    EXPECT_EQ(DisplayName(c.path), c.name) << c.path;

  // From the fixture's fixed clock: two-digit month, two-digit day, four-digit year, then am or
  // pm.
  EXPECT_EQ(DefaultServiceName(program), "09191999pm");
  // tm_mon 0 is month 01, tm_mday 5 is 05, tm_year 124 plus 1900 gives 2024, and hour 9 is before
  // noon, which gives "01052024am".
  tp.pump.localTime = [] {
    std::tm t{};
    t.tm_year = 124;
    t.tm_mon = 0;
    t.tm_mday = 5;
    t.tm_hour = 9;
    return t;
  };
  EXPECT_EQ(DefaultServiceName(program), "01052024am");
  program.CurrentServicePath = "c:\\church\\service\\easter.srv";
  // With a current path, the default is that path without ".srv", directory included.
  EXPECT_EQ(DefaultServiceName(program), "c:\\church\\service\\easter");
  // A path too short to leave a name gives the date name, never an endless
  // search for one.
  program.CurrentServicePath = "c:\\.srv";
  EXPECT_EQ(DefaultServiceName(program), "01052024am");
}

TEST_F(ServiceFlowsTest, SavingANewServiceProposesTheDateName) {
  SomeItems();
  // The scripted dialog is cancelled, so SaveService returns false. The dialog it was shown is
  // still recorded for the checks below.
  tp.dialogs.ExpectSave("", false);
  EXPECT_FALSE(SaveService(program));
  const CommonDialog& d = tp.dialogs.last().dialog;
  EXPECT_EQ(d.DialogTitle, "SAVE SERVICE");
  EXPECT_EQ(d.FileName, "09191999pm.srv");
  EXPECT_EQ(d.InitDir, kServiceDir);
  EXPECT_EQ(d.Filter, "Service Files (*.SRV)|*.SRV|");
  EXPECT_EQ(d.FilterIndex, 1);
  EXPECT_TRUE(d.CancelError);
  // Cancelled: nothing written, still changed.
  EXPECT_TRUE(HostServiceFiles().empty());
  EXPECT_TRUE(program.ServiceModified);
}

TEST_F(ServiceFlowsTest, MixedCaseNameIsSavedLowerCaseWithSrvAndShownInCapitals) {
  SomeItems();
  tp.dialogs.ExpectSave("c:\\church\\service\\Easter.SRV");
  ASSERT_TRUE(SaveService(program));
  // The chosen name is lower-cased for the file, SaveName and ServiceName. Only the panel shows it
  // in capitals. A save clears the modified flag.
  EXPECT_EQ(HostServiceFiles(), std::vector<std::string>{"easter.srv"});
  EXPECT_EQ(program.SaveName, "c:\\church\\service\\easter.srv");
  EXPECT_EQ(program.ServiceName, "easter.srv");
  EXPECT_EQ(panel, "EASTER.SRV");
  EXPECT_FALSE(program.ServiceModified);

  // The next save proposes the same file from its directory, and asks
  // before replacing it; No writes nothing.
  program.category(1).items.push_back({"c:\\church\\songs\\amazing.txt", "NONE"});
  const std::string before = Read("c:\\church\\service\\easter.srv");
  // Saving over an existing file asks first, with the path in capitals. No returns false and the
  // bytes stay the same.
  tp.dialogs.ExpectSave("c:\\church\\service\\easter.srv")
      .ExpectMessage("FILE EXIST", MsgAnswer::No,
                     "File C:\\CHURCH\\SERVICE\\EASTER.SRV already exist.  Do you want to replace "
                     "it?");
  EXPECT_FALSE(SaveService(program));
  // shown()[0] is the first save's dialog. The second proposes only the file name, with the
  // service directory as its start.
  EXPECT_EQ(tp.dialogs.shown()[1].dialog.FileName, "easter.srv");
  EXPECT_EQ(tp.dialogs.shown()[1].dialog.InitDir, kServiceDir);
  EXPECT_EQ(Read("c:\\church\\service\\easter.srv"), before);

  tp.dialogs.ExpectSave("c:\\church\\service\\easter.srv")
      .ExpectMessage("FILE EXIST", MsgAnswer::Yes);
  // Yes replaces the file. The pushed item makes the new bytes differ.
  EXPECT_TRUE(SaveService(program));
  EXPECT_NE(Read("c:\\church\\service\\easter.srv"), before);
}

TEST_F(ServiceFlowsTest, NothingToSave) {
  // With no items, SaveService shows this box and returns false before any dialog.
  tp.dialogs.ExpectMessage("NO SONGS SELECTED", MsgAnswer::Ok, "No songs have been seleced");
  EXPECT_FALSE(SaveService(program));
}

// A write that fails (here: the file size limit) keeps the earlier file and
// says why instead of reporting success.
TEST_F(ServiceFlowsTest, FailedWriteKeepsTheEarlierFile) {
  SomeItems();
  const std::string earlier = "an earlier service file";
  Put("c:\\church\\service\\easter.srv", earlier);
  program.SaveName = "c:\\church\\service\\easter.srv";
  program.ServiceName = "before.srv";

  tp.dialogs.ExpectSave("c:\\church\\service\\easter.srv")
      .ExpectMessage("FILE EXIST", MsgAnswer::Yes)
      .ExpectMessage("FILE ERROR", MsgAnswer::Ok, "File too large\rwhen writing C:\\CHURCH\\");
  // Caps this process's file size at 64 bytes, smaller than any service file, and ignores SIGXFSZ
  // so the write fails with an error instead of a signal. Both are restored right after the call,
  // before any check.
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 64;
  setrlimit(RLIMIT_FSIZE, &small);
  bool saved = SaveService(program);
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(saved);
  // The failed save keeps the earlier bytes, leaves no other file, stays modified and keeps the
  // old ServiceName.
  EXPECT_EQ(Read("c:\\church\\service\\easter.srv"), earlier);
  EXPECT_EQ(HostServiceFiles().size(), 1u);  // no temporary file left behind
  EXPECT_TRUE(program.ServiceModified);
  EXPECT_EQ(program.ServiceName, "before.srv");
}

TEST_F(ServiceFlowsTest, OpenRefusesFilesOutsideTheServiceDirectory) {
  tp.dialogs.ExpectOpen("c:\\church\\songs\\easter.srv")
      .ExpectMessage("OPEN SERVICE", MsgAnswer::Ok,
                     "You must be in directory C:\\CHURCH\\SERVICE\r\rand the file must have an "
                     "extension of .SRV");
  // A file outside c:\church\service is refused with a box. The hint panel is hidden, and the
  // dialog opened in the service directory with no file name.
  EXPECT_FALSE(OpenService(program));
  const CommonDialog& d = tp.dialogs.shown()[0].dialog;
  EXPECT_EQ(d.DialogTitle, "OPEN SERVICE");
  EXPECT_EQ(d.InitDir, kServiceDir);
  EXPECT_EQ(d.FileName, "");
  EXPECT_TRUE(Called("hide hint"));

  // In the right directory, a missing file gives an error box that names the path as chosen, with
  // an exclamation icon.
  tp.dialogs.ExpectOpen("c:\\church\\service\\gone.srv")
      .ExpectMessage("OPEN SERVICE ERROR", MsgAnswer::Ok,
                     "File not found\rwhen opening c:\\church\\service\\gone.srv");
  EXPECT_FALSE(OpenService(program));
  EXPECT_EQ(tp.dialogs.last().icon, MsgIcon::Exclamation);
}

TEST_F(ServiceFlowsTest, OpenCompletesANameWithoutExtension) {
  Slide("c:\\church\\songs\\amazing.txt");
  ProgramData saved;
  saved.category(1).items = {{"c:\\church\\songs\\amazing.txt", "NONE"}};
  WriteService("c:\\church\\service\\easter.srv", saved);
  // A mixed-case name with no extension is lower-cased and given ".srv", then loaded.
  tp.dialogs.ExpectOpen("C:\\Church\\Service\\Easter");
  ASSERT_TRUE(OpenService(program));
  EXPECT_EQ(program.CurrentServicePath, "c:\\church\\service\\easter.srv");
  EXPECT_EQ(program.category(1).items.size(), 1u);
}

TEST_F(ServiceFlowsTest, ChangedServiceIsOnlyDiscardedAfterYes) {
  SomeItems();
  tp.dialogs.ExpectMessage("NEW SERVICE", MsgAnswer::No,
                           "All songs on the screen will be lost!! Are you sure you want to open a "
                           "new service?");
  // A modified service asks before Open and New. No leaves the items in place.
  EXPECT_FALSE(OpenService(program));
  tp.dialogs.ExpectMessage("NEW SERVICE", MsgAnswer::No,
                           "All songs on the screen will be lost!! Are you sure you want to start "
                           "a new service?");
  NewService(program);
  EXPECT_EQ(program.category(1).items.size(), 1u);

  // Unchanged: no question.
  program.ServiceModified = false;
  // Unmodified, Open goes straight to its dialog. Here the dialog is cancelled, so it returns
  // false.
  tp.dialogs.ExpectOpen("", false);
  EXPECT_FALSE(OpenService(program));
}

TEST_F(ServiceFlowsTest, NewServiceEmptiesAllAndRestoresTheUserSettings) {
  SomeItems();
  ProgramData user;
  user.Title = "Grace Chapel";
  user.category(2).fontName = "COURIER NEW";
  Put("c:\\church\\General.ch", JoinLines(GeneralSettingsLines(user)));
  Put("c:\\church\\fonts.ch", JoinLines(FontSettingsLines(user)));
  program.Title = "From a service";
  program.CurrentServicePath = "c:\\church\\service\\easter.srv";
  program.ServiceName = "easter.srv";
  program.SaveName = "c:\\church\\service\\easter.srv";
  program.notes.Text = "notes";
  program.notes.Visible = true;

  tp.dialogs.ExpectMessage("NEW SERVICE", MsgAnswer::Yes);
  // Yes empties every category, the notes and the three names. It reloads Title and fonts from
  // General.ch and fonts.ch, shows "LUMORA", and resets auto show before refreshing.
  NewService(program);
  EXPECT_FALSE(ServiceHasItems(program));
  EXPECT_EQ(program.notes.Text, "");
  EXPECT_FALSE(program.notes.Visible);
  EXPECT_EQ(program.CurrentServicePath, "");
  EXPECT_EQ(program.ServiceName, "");
  EXPECT_EQ(program.SaveName, "");
  EXPECT_EQ(program.Title, "Grace Chapel");
  EXPECT_EQ(program.category(2).fontName, "COURIER NEW");
  EXPECT_EQ(panel, "LUMORA");
  EXPECT_TRUE(Called("reset auto show"));
  EXPECT_TRUE(Called("refresh"));
}

// The service dialog keeps what a caller does not set between uses.
TEST_F(ServiceFlowsTest, DialogPropertiesNotSetAreKept) {
  program.ServiceDialog.Flags = 4;
  program.ServiceDialog.FontName = "kept";
  tp.dialogs.ExpectOpen("", false);
  OpenService(program);
  // Flags and FontName set before Open stay in the dialog that is shown and in
  // program.ServiceDialog afterwards.
  EXPECT_EQ(tp.dialogs.last().dialog.Flags, 4);
  EXPECT_EQ(program.ServiceDialog.FontName, "kept");
}

}  // namespace
