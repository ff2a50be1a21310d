/*
 * Tests the setup run end to end on temporary drives. One shared installation is checked and then
 * run again; each other test builds its own drive, prepares pointer files, data roots or
 * leftovers, runs Install and compares Snapshot maps from before and after. As the tests expect
 * them, exit code 0 is success, 1 a failed setup and 2 bad options. The last test checks the demo
 * service's file name for given times.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "SetupFixture.h"
#include "setup/DemoService.h"

namespace fs = std::filesystem;

namespace lumora::test {
namespace {

// The relative paths whose presence or bytes differ between two snapshots.
std::vector<std::string> Differences(const std::map<std::string, std::string>& a,
                                     const std::map<std::string, std::string>& b) {
  // Paths changed or missing in b come first, in a's sorted order, then paths only in b; for a =
  // {x: "1"} and b = {x: "2", y: ""} the result is x, y, and an empty result means the trees
  // match.
  std::vector<std::string> out;
  for (const auto& [path, bytes] : a) {
    auto it = b.find(path);
    if (it == b.end() || it->second != bytes) out.push_back(path);
  }
  for (const auto& [path, bytes] : b)
    if (!a.count(path)) out.push_back(path);
  return out;
}

TEST(SetupRun, InstallsTheDemoAndASecondRunChangesNothing) {
  Installation& in = SharedInstallation();
  ASSERT_EQ(in.exitCode, 0) << in.err;
  EXPECT_EQ(in.err, "");
  EXPECT_TRUE(fs::is_directory(in.drive.host() / "not" / "yet" / "c"));  // c: root created
  // Pointer files are written in lower case with CRLF line ends; the drive file holds only the
  // drive root.
  EXPECT_EQ(in.drive.Read("c:\\churpath.sy"), "c:\\church\r\n");
  EXPECT_EQ(in.drive.Read("c:\\churdriv.sy"), "c:\\\r\n");
  const fs::path c = *in.drive.drives().HostRoot('c');
  for (const char* dir :
       {"songs", "missions", "prayer", "Special", "greeting", "announce", "verse", "outline",
        "Illustra", "Service", "Htm", "backgrnd/res640", "backgrnd/res800", "backgrnd/res1024"})
    EXPECT_TRUE(fs::is_directory(c / "church" / dir)) << dir;  // with exactly these names
  EXPECT_FALSE(in.drive.drives().Exists("c:\\church.partial"));
  EXPECT_FALSE(in.drive.drives().Exists("c:\\church\\lumora-setup.partial"));
  // The fixture's clock is 20:30 on 19 Sep 1999, so the demo service is named 09191999pm.
  EXPECT_NE(in.out.find("c:\\church\\service\\09191999pm.srv"), std::string::npos) << in.out;

  const auto before = Snapshot(c);
  std::string out, err;
  // No options: the setup finds the data root and pointer files in place and must leave every byte
  // as it was.
  EXPECT_EQ(Install({}, in.drive.drives(), &out, &err), 0) << err;
  EXPECT_EQ(Differences(before, Snapshot(c)), std::vector<std::string>{});
  EXPECT_NE(out.find("exists; its files are left as they are"), std::string::npos) << out;
  EXPECT_NE(out.find("already names c:\\church"), std::string::npos) << out;

  // The start script's call: the pointer file exists, so nothing happens at all.
  EXPECT_EQ(Install({"--if-missing"}, in.drive.drives(), &out, &err), 0);
  // With the pointer file present nothing is printed on either stream.
  EXPECT_EQ(out + err, "");
  EXPECT_EQ(Differences(before, Snapshot(c)), std::vector<std::string>{});
}

TEST(SetupRun, IfMissingWritesNothingWhenThePointerFileExists) {
  TempDrive drive(false);
  drive.Write("c:\\churpath.sy", "c:\\elsewhere\r\n");
  std::string out, err;
  EXPECT_EQ(Install({"--if-missing"}, drive.drives(), &out, &err), 0);
  EXPECT_EQ(out + err, "");
  auto files = Snapshot(drive.host());
  // The pointer file is the only entry on the host drive, so no directory was made either.
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files.begin()->first, "churpath.sy");
}

TEST(SetupRun, BadOptionsAreUsageErrorsAndWriteNothing) {
  // Each of these is expected to end as a usage error, exit code 2, with nothing written.
  const std::vector<std::vector<std::string>> cases{
      {"--drive", "c:/x"},
      {"--drive", "foo"},
      {"--drive"},
      {"--drive=c:=relative"},
      {"--bogus"},
      {"--data-root"},
      {"--data-root", "church"},
      {"--data-root", "c:\\"},
      {"--data-root", "c:\\---"},
      {"--data-root=q:\\church"},
      {"--screen", "big"},
  };
  for (const auto& args : cases) {
    // A fresh drive for each case, so one case's writes cannot hide another's.
    TempDrive drive(false);
    std::string out, err;
    EXPECT_EQ(Install(args, drive.drives(), &out, &err), 2) << args[0];
    EXPECT_NE(err.find("lumora-setup: "), std::string::npos) << args[0];
    EXPECT_NE(err.find("usage: lumora-setup"), std::string::npos) << args[0];
    EXPECT_EQ(out, "");
    EXPECT_TRUE(Snapshot(drive.host()).empty()) << args[0];
  }
}

TEST(SetupRun, ExistingDataRootAndPointerFilesAreLeftAsTheyAre) {
  TempDrive drive(true);                             // pointer files and an empty c:\church
  // Written in another letter case than the setup writes; the run still counts it as naming
  // c:\church.
  drive.Write("c:\\churpath.sy", "C:\\Church\r\n");  // as a user may have written it
  drive.Write("c:\\church\\songs\\mine.txt", "My song\r\n");
  const auto before = Snapshot(drive.host());
  std::string out, err;
  EXPECT_EQ(Install({}, drive.drives(), &out, &err), 0) << err;
  EXPECT_EQ(Differences(before, Snapshot(drive.host())), std::vector<std::string>{});
  EXPECT_NE(out.find("already names c:\\church"), std::string::npos) << out;
  // Naming the same data root again changes nothing either.
  EXPECT_EQ(Install({"--data-root", "c:/CHURCH"}, drive.drives(), &out, &err), 0) << err;
  EXPECT_EQ(Differences(before, Snapshot(drive.host())), std::vector<std::string>{});
}

TEST(SetupRun, MissingPointerFilesAreWrittenForAnExistingDataRoot) {
  TempDrive drive(false);
  fs::create_directories(drive.host() / "Church");
  std::string err;
  EXPECT_EQ(Install({}, drive.drives(), nullptr, &err), 0) << err;
  EXPECT_EQ(drive.Read("c:\\churpath.sy"), "c:\\church\r\n");
  EXPECT_EQ(drive.Read("c:\\churdriv.sy"), "c:\\\r\n");
  // An existing data root gets no demo files, only the pointer files that name it.
  EXPECT_TRUE(fs::is_empty(drive.host() / "Church"));

  // Only the drive file lost: it comes back, the path file stays as it was.
  drive.drives().RemoveFile("c:\\churdriv.sy");
  // A path file with no drive letter, which must stay as it is when only the drive file is written
  // back.
  drive.Write("c:\\churpath.sy", "church\r\n");
  EXPECT_EQ(Install({}, drive.drives(), nullptr, &err), 0) << err;
  EXPECT_EQ(drive.Read("c:\\churpath.sy"), "church\r\n");
  EXPECT_EQ(drive.Read("c:\\churdriv.sy"), "c:\\\r\n");
}

TEST(SetupRun, PointerFilesNamingAnUnmappedDriveStopTheSetup) {
  TempDrive drive(false);
  drive.Write("c:\\churpath.sy", "d:\\church\r\n");
  drive.Write("c:\\churdriv.sy", "d:\\\r\n");
  const auto before = Snapshot(drive.host());
  std::string out, err;
  // Exit code 1 with the unmapped path named, and nothing on the drive touched.
  EXPECT_EQ(Install({}, drive.drives(), &out, &err), 1);
  EXPECT_NE(err.find("d:\\church"), std::string::npos) << err;
  EXPECT_NE(err.find("not mapped"), std::string::npos) << err;
  EXPECT_EQ(Differences(before, Snapshot(drive.host())), std::vector<std::string>{});
}

TEST(SetupRun, DataRootOnAnotherDriveReplacesLeftoversOfAFailedRun) {
  TempDrive drive(false);
  const fs::path d = drive.host() / "d";
  fs::create_directories(d / "demo" / "church.partial");
  // With the lumora-setup.partial marker inside, the staging directory is removed and replaced;
  // the staging test below has no marker, and there the setup stops.
  std::ofstream(d / "demo" / "church.partial" / "lumora-setup.partial");
  std::ofstream(d / "demo" / "church.partial" / "half.txt") << "left by a failed run";
  std::string out, err;
  ASSERT_EQ(Install({"--drive", "d:=" + d.string(), "--data-root", "D:\\Demo\\Church"},
                    drive.drives(), &out, &err),
            0)
      << err;
  // The given root D:\Demo\Church is written in lower case, with its drive root in the drive file.
  EXPECT_EQ(drive.Read("c:\\churpath.sy"), "d:\\demo\\church\r\n");
  EXPECT_EQ(drive.Read("c:\\churdriv.sy"), "d:\\\r\n");
  EXPECT_FALSE(fs::exists(d / "demo" / "church.partial"));
  EXPECT_TRUE(fs::is_directory(d / "demo" / "church" / "songs"));
  // The files speak of the data root where it is.
  std::string greeting = drive.Read("d:\\demo\\church\\greeting\\welcome.txt");
  EXPECT_NE(greeting.find("<wav<d:\\demo\\church\\greeting\\chime.wav>"), std::string::npos);
  std::string service = drive.Read("d:\\demo\\church\\service\\09191999pm.srv");
  EXPECT_NE(service.find("\r\nd:\\demo\\church\\songs\\holy.txt\r\n"), std::string::npos);
}

TEST(SetupRun, StagingDirectoryThatIsNotOursStopsTheSetup) {
  TempDrive drive(false);
  // A staging directory with no marker file in it.
  drive.Write("c:\\church.partial\\notes.txt", "keep me");
  std::string err;
  EXPECT_EQ(Install({}, drive.drives(), nullptr, &err), 1);
  EXPECT_NE(err.find("c:\\church.partial"), std::string::npos) << err;
  EXPECT_EQ(drive.Read("c:\\church.partial\\notes.txt"), "keep me");
  EXPECT_FALSE(drive.drives().Exists("c:\\church"));
  EXPECT_FALSE(drive.drives().Exists("c:\\churpath.sy"));  // so the next start tries again
}

TEST(SetupRun, WriteFailureIsReportedAndPointsNowhere) {
  TempDrive drive(false);
  // A plain file where the data root's parent directory must go makes the write fail.
  drive.Write("c:\\blocker", "a file where a directory should be");
  std::string out, err;
  EXPECT_EQ(Install({"--data-root", "c:\\blocker\\church"}, drive.drives(), &out, &err), 1);
  EXPECT_NE(err.find("lumora-setup: "), std::string::npos);
  // Neither pointer file is left behind after the failed write.
  EXPECT_FALSE(drive.drives().Exists("c:\\churpath.sy"));
  EXPECT_FALSE(drive.drives().Exists("c:\\churdriv.sy"));
}

TEST(DemoService, NameIsTheDateAndTheHalfOfTheDay) {
  struct Case {
    int year, month, day, hour, minute;
    const char* name;
  } cases[] = {
      {1999, 9, 19, 0, 0, "09191999am"},  {1999, 9, 19, 11, 59, "09191999am"},
      {1999, 9, 19, 12, 0, "09191999pm"}, {1999, 9, 19, 23, 59, "09191999pm"},
      {2024, 1, 5, 7, 30, "01052024am"},
  };
  // Names are month, day and four-digit year, then am for hours 0 to 11 and pm from 12:00; 07:30
  // on 5 Jan 2024 gives 01052024am.
  for (const Case& c : cases)
    EXPECT_EQ(DateServiceName(LocalTime(c.year, c.month, c.day, c.hour, c.minute)), c.name);
}

}  // namespace
}  // namespace lumora::test
