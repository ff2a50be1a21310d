/*
 * Helpers for the setup tests: LocalTime turns calendar fields into a time_t, Install runs
 * RunSetup with captured output and a fixed clock unless one is given, Installation installs once
 * into a host directory that does not exist yet, and Snapshot reads a host tree into a map so two
 * runs can be compared.
 */
#include "SetupFixture.h"

#include <fstream>
#include <sstream>

#include "setup/SetupRun.h"

namespace fs = std::filesystem;

namespace lumora::test {

std::time_t LocalTime(int year, int month, int day, int hour, int minute) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  // -1 lets mktime decide whether daylight saving applies, so the fields are read as wall-clock
  // local time.
  t.tm_isdst = -1;
  return std::mktime(&t);
}

int Install(const std::vector<std::string>& args, Drives& drives, std::string* out,
            std::string* err, std::time_t now) {
  std::ostringstream o, e;
  // When now is 0 the run gets 19 Sep 1999 20:30, so output such as the service name is the same
  // on every run.
  int rc = RunSetup(args, drives, o, e, now ? now : LocalTime(1999, 9, 19, 20, 30));
  if (out) *out = o.str();
  if (err) *err = e.str();
  return rc;
}

Installation::Installation() : now(LocalTime(1999, 9, 19, 20, 30)) {
  std::string c = (drive.host() / "not" / "yet" / "c").string();
  // --screen is the program's option; the start script passes it on.
  exitCode = Install({"--if-missing", "--screen", "800x600", "--drive", "c:=" + c}, drive.drives(),
                     &out, &err, now);
}

Installation& SharedInstallation() {
  // Built on the first call only, so every test that calls this sees one and the same
  // installation.
  static Installation installation;
  return installation;
}

std::map<std::string, std::string> Snapshot(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    std::string rel = fs::relative(entry.path(), root).string();
    if (entry.is_directory()) {
      // A trailing slash keeps directories in the map, empty ones too, apart from files of the
      // same name.
      files[rel + "/"] = "";
      continue;
    }
    std::ifstream in(entry.path(), std::ios::binary);
    files[rel] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

}  // namespace lumora::test
