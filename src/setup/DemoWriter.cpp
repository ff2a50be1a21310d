/*
 * Carries out DemoWriter's writes: each relative path is joined to target_ for the disk operation
 * but to the data root for error messages, so errors name the file where it will finally live.
 * Once error_ is set, every write returns at once, and Fail never replaces an existing message.
 */
#include "setup/DemoWriter.h"

#include <utility>

#include "platform/LineFile.h"

namespace lumora {

// Returns false with "Path not found" when the drive map gives no full path. Starting at 3 skips a
// drive root such as "c:\"; for "c:\a\b" it checks "c:\a", then "c:\a\b".
bool MakeDirectories(const Drives& drives, std::string_view path, std::string* error) {
  std::string full = drives.FullPath(path);
  if (full.empty()) {
    if (error) *error = "Path not found";
    return false;
  }
  // Walk the components from the drive root down, creating what is missing.
  for (size_t pos = 3; pos <= full.size(); ++pos) {
    if (pos < full.size() && full[pos] != '\\') continue;
    std::string part = full.substr(0, pos);
    if (part.size() > 3 && !drives.IsDirectory(part) && !drives.CreateDirectory(part, error))
      return false;
  }
  return true;
}

DemoWriter::DemoWriter(const Drives& drives, std::string target, std::string dataRoot)
    : drives_(drives), target_(std::move(target)), dataRoot_(std::move(dataRoot)) {}

std::string DemoWriter::FinalPath(std::string_view relative) const {
  return dataRoot_ + "\\" + std::string(relative);
}

std::string DemoWriter::TargetPath(std::string_view relative) const {
  return target_ + "\\" + std::string(relative);
}

void DemoWriter::Fail(std::string message) {
  if (Ok()) error_ = std::move(message);
}

void DemoWriter::MakeDirectory(std::string_view relative) {
  if (!Ok()) return;
  std::string err;
  if (!MakeDirectories(drives_, TargetPath(relative), &err))
    error_ = err + " when creating " + FinalPath(relative);
}

void DemoWriter::WriteFile(std::string_view relative, std::string_view bytes) {
  if (!Ok()) return;
  std::string err;
  if (!drives_.WriteFileAtomic(TargetPath(relative), bytes, &err)) {
    error_ = err + " when writing " + FinalPath(relative);
    return;
  }
  ++files_;
}

void DemoWriter::WriteLines(std::string_view relative, const std::vector<std::string>& lines) {
  WriteFile(relative, JoinLines(lines));
}

}  // namespace lumora
