/*
 * Makes a uniquely named directory under the system temp path, maps it as drive c:, and can seed
 * the two pointer files and the church directory. Write and Read go through that mapping, so tests
 * name files by Windows paths. The destructor removes the whole tree.
 */
#include "TempDrive.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace lumora::test {

TempDrive::TempDrive(bool withDataRoot) {
  std::string tmpl = (fs::temp_directory_path() / "lumora-test-XXXXXX").string();
  // mkdtemp replaces the trailing XXXXXX inside the buffer, so the string must be writable and
  // holds the real name afterwards.
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary directory");
  host_ = tmpl;
  drives_.Map('c', host_);
  if (withDataRoot) {
    Write("c:\\churpath.sy", "c:\\church\r\n");
    Write("c:\\churdriv.sy", "c:\\\r\n");
    fs::create_directories(host_ / "church");
  }
}

TempDrive::~TempDrive() {
  // The error_code overload keeps the destructor from throwing when removal fails.
  std::error_code ec;
  fs::remove_all(host_, ec);
}

void TempDrive::Write(const std::string& windowsPath, const std::string& bytes) {
  auto host = drives_.Resolve(windowsPath);
  if (!host) throw std::runtime_error("unmapped path " + windowsPath);
  fs::create_directories(host->parent_path());
  std::ofstream out(*host, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TempDrive::Read(const std::string& windowsPath) const {
  std::string bytes;
  drives_.ReadFile(windowsPath, bytes);
  return bytes;
}

}  // namespace lumora::test
