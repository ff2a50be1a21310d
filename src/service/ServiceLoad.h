#pragma once

#include <string>
#include <string_view>

#include "program/Program.h"

// Checking and loading a service file.
namespace lumora {

// The structural pre-check: the header and as many item lines as its counts
// announce. On failure it shows the "OPEN SERVICE ERROR" message and returns
// false with the Service untouched; otherwise it empties the thirteen lists,
// resets the SHOW buttons and returns true. Deletes old.SRV in the service
// directory first.
bool CheckServiceFile(Program& program, std::string_view path);

// Loads the service file at `path` as the Service:
// items (each checked), settings block, notes. True when the whole file was
// loaded. A file it cannot use is reported and leaves either the Service on
// screen (pre-check), the items read so far (a slide line whose fonts cannot
// be set) or an empty Service with the default settings (OPEN ERROR).
bool LoadServiceFile(Program& program, const std::string& path);

}  // namespace lumora
