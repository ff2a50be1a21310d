#pragma once

#include <ctime>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/Drives.h"

namespace lumora {

// Exit codes of the installer.
constexpr int kSetupOk = 0;
constexpr int kSetupFailed = 1;  // a file or directory could not be written
constexpr int kSetupUsage = 2;   // a bad command line

// The installer: lumora-setup [--drive c:=/dir]... [--if-missing] [--data-root c:\church]
//
// `drives` is the map built like the program's (defaults, then the map
// file); the --drive options are applied on top. It writes a complete demo
// data root (c:\church unless --data-root or existing pointer files name
// another) and the pointer files "c:\churpath.sy" and "c:\churdriv.sy".
// An existing data root is never touched; a pointer file is written when it
// is missing or when the pointer files lead to another data root. With
// --if-missing nothing at all happens when "c:\churpath.sy" exists. --screen is accepted and ignored, so the program's
// options can be passed on unchanged. `now` names the demo service file.
// A summary goes to `out`, errors to `err`.
int RunSetup(const std::vector<std::string>& args, Drives& drives, std::ostream& out,
             std::ostream& err, std::time_t now);

}  // namespace lumora
