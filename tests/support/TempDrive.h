#pragma once

#include <filesystem>
#include <string>

#include "platform/Drives.h"

namespace lumora::test {

// A temporary host directory mapped as drive c:, removed at the end of the
// test. With `withDataRoot` it holds the two pointer files naming c:\church
// and the (empty) data root directory; the current directory is c:\.
class TempDrive {
 public:
  explicit TempDrive(bool withDataRoot = true);
  ~TempDrive();
  TempDrive(const TempDrive&) = delete;
  TempDrive& operator=(const TempDrive&) = delete;

  Drives& drives() { return drives_; }
  const std::filesystem::path& host() const { return host_; }
  // The host path of a file below the drive ("church/songs/a.txt").
  std::filesystem::path HostPath(const std::string& relative) const { return host_ / relative; }

  // Writes bytes (exactly as given) to a Windows path, creating directories.
  void Write(const std::string& windowsPath, const std::string& bytes);
  // The bytes of a Windows path, "" when missing.
  std::string Read(const std::string& windowsPath) const;

 private:
  std::filesystem::path host_;
  Drives drives_;
};

}  // namespace lumora::test
