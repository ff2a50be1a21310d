#pragma once

#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/TempDrive.h"

namespace lumora::test {

// One installation on a fresh temporary drive, shared by the tests that only
// look at what was written (an installation takes a few seconds). Drive c:
// is mapped by the --drive option to a directory that does not exist yet.
struct Installation {
  Installation();
  TempDrive drive{false};
  std::time_t now = 0;
  int exitCode = -1;
  std::string out, err;
};
Installation& SharedInstallation();

// A moment in local time.
std::time_t LocalTime(int year, int month, int day, int hour, int minute);

// Every file below a host directory, by relative path, with its bytes.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& root);

// Runs the installer with the given arguments on a drive map.
int Install(const std::vector<std::string>& args, Drives& drives, std::string* out = nullptr,
            std::string* err = nullptr, std::time_t now = 0);

}  // namespace lumora::test
