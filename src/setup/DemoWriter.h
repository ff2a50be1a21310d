#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Drives.h"

namespace lumora {

// Writes the files of a new data root. The tree is built below `target` (a
// directory that is renamed into place when everything is written), while the
// texts inside the files speak of the final `dataRoot`. The first failure is
// kept; later writes are skipped, so a generator need not check every step.
class DemoWriter {
 public:
  DemoWriter(const Drives& drives, std::string target, std::string dataRoot);

  // The final data root in Windows form, lower case ("c:\church").
  const std::string& DataRoot() const { return dataRoot_; }
  // DataRoot() + "\" + relative.
  std::string FinalPath(std::string_view relative) const;

  // Creates a directory below the target, with any missing parents.
  void MakeDirectory(std::string_view relative);
  // Writes bytes exactly as given.
  void WriteFile(std::string_view relative, std::string_view bytes);
  // Writes lines, each ending in CR LF.
  void WriteLines(std::string_view relative, const std::vector<std::string>& lines);

  // Records a failure that happened outside the writer (a picture that could
  // not be encoded); the first one is kept.
  void Fail(std::string message);

  bool Ok() const { return error_.empty(); }
  const std::string& Error() const { return error_; }
  int FilesWritten() const { return files_; }

 private:
  std::string TargetPath(std::string_view relative) const;

  const Drives& drives_;
  std::string target_;
  std::string dataRoot_;
  std::string error_;
  int files_ = 0;
};

// Creates a directory and its missing parents through the drive map.
bool MakeDirectories(const Drives& drives, std::string_view path, std::string* error);

}  // namespace lumora
