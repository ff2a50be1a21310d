#pragma once

#include <string>

// Finding the data root from the two pointer files on drive c: and creating
// the category directories below it.
namespace lumora {

class Dialogs;
class Drives;

// The pointer files written by the installer.
inline constexpr const char* kChurchPathFile = "c:\\churpath.sy";
inline constexpr const char* kChurchDriveFile = "c:\\churdriv.sy";

// Sets `dataRoot` (lower case) from the church path and the drive text, makes
// its drive and directory current (creating the directory when missing) and
// returns true. When the church path is missing or names nothing, or the data
// root cannot be reached, shows the "SETUP ERROR" message and returns false:
// start-up must then end. A missing drive file is written with "c:\" and read
// again, once.
bool FindDataRoot(Drives& drives, Dialogs& dialogs, std::string& dataRoot);

// Creates each standard directory that `dataRoot` lacks; true when it created
// any (start-up then shows the first-time warning). Failures are ignored.
bool CreateCategoryDirectories(Drives& drives, const std::string& dataRoot);

}  // namespace lumora
