#include "platform/Drives.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <ostream>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Codepage.h"
#include "platform/LineFile.h"

namespace fs = std::filesystem;

namespace lumora {
namespace {

char DriveLetter(std::string_view path) {
  if (path.size() >= 2 && path[1] == ':') {
    char c = ToLower1252(path[0]);
    if (c >= 'a' && c <= 'z') return c;
  }
  return 0;
}

std::vector<std::string> Components(std::string_view path) {
  std::vector<std::string> parts;
  std::string cur;
  for (char c : path) {
    if (c == '\\' || c == '/') {
      if (!cur.empty()) parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) parts.push_back(cur);
  return parts;
}

std::string ErrorText(const std::error_code& ec) {
  if (ec == std::errc::no_such_file_or_directory) return "File not found";
  if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted)
    return "Permission denied";
  if (ec == std::errc::file_exists) return "File already exists";
  if (ec == std::errc::no_space_on_device) return "Disk full";
  if (ec == std::errc::is_a_directory) return "Path/File access error";
  if (ec == std::errc::not_a_directory) return "Path not found";
  if (ec == std::errc::directory_not_empty) return "Path/File access error";
  return ec.message();
}

void SetError(std::string* error, const std::string& text) {
  if (error) *error = text;
}

const char* kBadPath = "Path not found";

std::int64_t ToEpochSeconds(fs::file_time_type t) {
  auto sys = std::chrono::file_clock::to_sys(t);
  return std::chrono::duration_cast<std::chrono::seconds>(sys.time_since_epoch()).count();
}

}  // namespace

Drives Drives::WithDefaults() {
  Drives d;
  fs::path data;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    data = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    data = fs::path(home) / ".local" / "share";
  } else {
    data = "/tmp";
  }
  d.Map('c', data / "lumora" / "c");
  d.Map('z', "/");
  return d;
}

fs::path Drives::DefaultMapFile() {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
    return fs::path(xdg) / "lumora" / "drives";
  if (const char* home = std::getenv("HOME"); home && *home)
    return fs::path(home) / ".config" / "lumora" / "drives";
  return {};
}

void Drives::LoadMapFile(const fs::path& file, std::ostream& warnings) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  int skipped = 0;
  int lineNo = 0;
  int firstBad = 0;
  for (const auto& raw : SplitLines(bytes)) {
    ++lineNo;
    std::string line = raw;
    auto notBlank = line.find_first_not_of(" \t");
    if (notBlank == std::string::npos || line[notBlank] == '#') continue;
    line = line.substr(notBlank);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
    char letter = DriveLetter(line);
    auto rest = line.size() > 2 ? line.substr(2) : std::string();
    auto dirStart = rest.find_first_not_of(" \t=");
    bool separated = !rest.empty() && (rest[0] == ' ' || rest[0] == '\t' || rest[0] == '=');
    if (!letter || !separated || dirStart == std::string::npos || rest[dirStart] != '/') {
      if (skipped++ == 0) firstBad = lineNo;
      continue;
    }
    Map(letter, fs::path(rest.substr(dirStart)));
  }
  if (skipped > 0)
    warnings << "lumora: " << file.string() << ": skipped " << skipped
             << " line(s) that are not of the form \"c: /directory\" (first at line " << firstBad
             << ")\n";
}

bool Drives::ApplyOption(std::string_view option) {
  char letter = DriveLetter(option);
  if (!letter || option.size() < 4 || option[2] != '=' || option[3] != '/') return false;
  Map(letter, fs::path(std::string(option.substr(3))));
  return true;
}

void Drives::Map(char letter, const fs::path& hostDir) {
  letter = ToLower1252(letter);
  map_[letter] = hostDir.lexically_normal();
}

void Drives::Unmap(char letter) { map_.erase(ToLower1252(letter)); }

std::optional<fs::path> Drives::HostRoot(char letter) const {
  auto it = map_.find(ToLower1252(letter));
  if (it == map_.end()) return std::nullopt;
  return it->second;
}

std::vector<char> Drives::MappedDrives() const {
  std::vector<char> out;
  for (const auto& [letter, dir] : map_) out.push_back(letter);
  return out;
}

std::string Drives::CurrentDirectory() const {
  auto it = currentDirs_.find(currentDrive_);
  std::string dir = it == currentDirs_.end() ? std::string() : it->second;
  return CurrentDrive() + "\\" + dir;
}

bool Drives::ChangeDrive(std::string_view drive) {
  if (drive.empty()) return false;
  char letter = ToLower1252(drive[0]);
  if (!map_.count(letter)) return false;
  currentDrive_ = letter;
  return true;
}

bool Drives::ChangeDirectory(std::string_view path) {
  std::string full = FullPath(path);
  if (full.empty() || !IsDirectory(full)) return false;
  char letter = full[0];
  currentDirs_[letter] = full.size() > 3 ? full.substr(3) : std::string();
  currentDrive_ = letter;
  return true;
}

std::string Drives::FullPath(std::string_view path) const {
  if (path.empty()) return {};
  // UNC names (\\server\share) have no drive to map to.
  if (path.size() >= 2 && (path[0] == '\\' || path[0] == '/') && (path[1] == '\\' || path[1] == '/'))
    return {};
  char letter = DriveLetter(path);
  std::string_view rest = path;
  std::vector<std::string> parts;
  if (letter) {
    rest = path.substr(2);
  } else {
    letter = currentDrive_;
  }
  bool rooted = !rest.empty() && (rest[0] == '\\' || rest[0] == '/');
  if (!rooted) {
    auto it = currentDirs_.find(letter);
    if (it != currentDirs_.end()) parts = Components(it->second);
  }
  for (auto& part : Components(rest)) {
    if (part == ".") continue;
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    // Windows ignores trailing dots and blanks of a name.
    while (!part.empty() && (part.back() == ' ' || part.back() == '.')) part.pop_back();
    if (part.empty()) continue;
    parts.push_back(part);
  }
  std::string full(1, letter);
  full += ":\\";
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) full += '\\';
    full += parts[i];
  }
  return full;
}

std::optional<fs::path> Drives::Resolve(std::string_view path) const {
  std::string full = FullPath(path);
  if (full.empty()) return std::nullopt;
  auto root = HostRoot(full[0]);
  if (!root) return std::nullopt;
  fs::path host = *root;
  bool exists = true;
  for (const auto& part : Components(std::string_view(full).substr(2))) {
    std::string hostName = Cp1252ToUtf8(part);
    if (exists) {
      std::error_code ec;
      if (fs::exists(host / hostName, ec)) {
        host /= hostName;
        continue;
      }
      std::string match;
      for (fs::directory_iterator it(host, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (EqualsNoCase(Utf8ToCp1252(name), part)) {
          // Prefer the smallest name in host order, so the choice is stable
          // when several entries differ only in case.
          if (match.empty() || name < match) match = name;
        }
      }
      if (!match.empty()) {
        host /= match;
        continue;
      }
      exists = false;
    }
    host /= hostName;
  }
  return host;
}

std::optional<std::string> Drives::ToWindows(const fs::path& hostPath) const {
  fs::path host = hostPath.lexically_normal();
  char best = 0;
  size_t bestLen = 0;
  for (const auto& [letter, root] : map_) {
    auto r = root.begin();
    auto h = host.begin();
    size_t len = 0;
    for (; r != root.end() && h != host.end(); ++r, ++h, ++len) {
      if (r->empty()) {  // trailing separator of the root
        --len;
        break;
      }
      if (*r != *h) break;
    }
    bool rootConsumed = r == root.end() || r->empty();
    if (rootConsumed && (!best || len > bestLen)) {
      best = letter;
      bestLen = len;
    }
  }
  if (!best) return std::nullopt;
  const fs::path& root = map_.at(best);
  fs::path rel = host.lexically_relative(root);
  std::string out(1, best);
  out += ":";
  if (rel.empty() || rel == ".") return out + "\\";
  for (const auto& part : rel) {
    if (part.empty() || part == ".") continue;
    out += "\\" + Utf8ToCp1252(part.string());
  }
  return out;
}

bool Drives::Exists(std::string_view path) const {
  auto host = Resolve(path);
  std::error_code ec;
  return host && fs::exists(*host, ec);
}

bool Drives::IsFile(std::string_view path) const {
  auto host = Resolve(path);
  std::error_code ec;
  return host && fs::is_regular_file(*host, ec);
}

bool Drives::IsDirectory(std::string_view path) const {
  auto host = Resolve(path);
  std::error_code ec;
  return host && fs::is_directory(*host, ec);
}

std::optional<std::uintmax_t> Drives::FileSize(std::string_view path) const {
  auto host = Resolve(path);
  if (!host) return std::nullopt;
  std::error_code ec;
  auto size = fs::file_size(*host, ec);
  if (ec) return std::nullopt;
  return size;
}

bool Drives::OpenForReading(std::string_view path, std::ifstream& in, std::string* error) const {
  auto host = Resolve(path);
  if (!host) {
    SetError(error, kBadPath);
    return false;
  }
  std::error_code ec;
  if (fs::is_directory(*host, ec)) {
    SetError(error, "Path/File access error");
    return false;
  }
  in.open(*host, std::ios::binary);
  if (!in) {
    SetError(error, ErrorText(std::error_code(errno, std::generic_category())));
    return false;
  }
  return true;
}

bool Drives::CanRead(std::string_view path, std::string* error) const {
  std::ifstream in;
  return OpenForReading(path, in, error);
}

bool Drives::ReadFile(std::string_view path, std::string& bytes, std::string* error) const {
  std::ifstream in;
  if (!OpenForReading(path, in, error)) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    SetError(error, "Device I/O error");
    return false;
  }
  return true;
}

bool Drives::WriteFileAtomic(std::string_view path, std::string_view bytes,
                             std::string* error) const {
  auto host = Resolve(path);
  if (!host) {
    SetError(error, kBadPath);
    return false;
  }
  std::error_code ec;
  if (fs::is_directory(*host, ec)) {
    SetError(error, "Path/File access error");
    return false;
  }
  fs::path tmpl = host->parent_path() / ("." + host->filename().string() + ".XXXXXX");
  std::string name = tmpl.string();
  int fd = mkstemp(name.data());
  if (fd < 0) {
    SetError(error, ErrorText(std::error_code(errno, std::generic_category())));
    return false;
  }
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      int saved = errno;
      ::close(fd);
      ::unlink(name.c_str());
      SetError(error, ErrorText(std::error_code(saved, std::generic_category())));
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  // Keep the permissions an existing file had; a new one gets the usual mode.
  struct stat st {};
  mode_t mode = 0666;
  if (::stat(host->c_str(), &st) == 0) {
    mode = st.st_mode & 07777;
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode &= ~mask;
  }
  ::fchmod(fd, mode);
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    int saved = errno;
    ::unlink(name.c_str());
    SetError(error, ErrorText(std::error_code(saved, std::generic_category())));
    return false;
  }
  if (::rename(name.c_str(), host->c_str()) != 0) {
    int saved = errno;
    ::unlink(name.c_str());
    SetError(error, ErrorText(std::error_code(saved, std::generic_category())));
    return false;
  }
  return true;
}

bool Drives::AppendFile(std::string_view path, std::string_view bytes, std::string* error) const {
  auto host = Resolve(path);
  if (!host) {
    SetError(error, kBadPath);
    return false;
  }
  std::ofstream out(*host, std::ios::binary | std::ios::app);
  if (!out) {
    SetError(error, ErrorText(std::error_code(errno, std::generic_category())));
    return false;
  }
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.flush();
  if (!out) {
    SetError(error, "Device I/O error");
    return false;
  }
  return true;
}

bool Drives::CreateDirectory(std::string_view path, std::string* error) const {
  auto host = Resolve(path);
  if (!host) {
    SetError(error, kBadPath);
    return false;
  }
  std::error_code ec;
  if (fs::is_directory(*host, ec)) return true;
  if (!fs::create_directory(*host, ec)) {
    SetError(error, ec ? ErrorText(ec) : std::string("Path/File access error"));
    return false;
  }
  return true;
}

bool Drives::RemoveFile(std::string_view path, std::string* error) const {
  auto host = Resolve(path);
  std::error_code ec;
  if (!host || !fs::is_regular_file(*host, ec)) {
    SetError(error, "File not found");
    return false;
  }
  if (!fs::remove(*host, ec)) {
    SetError(error, ErrorText(ec));
    return false;
  }
  return true;
}

bool Drives::RemoveDirectory(std::string_view path, std::string* error) const {
  auto host = Resolve(path);
  std::error_code ec;
  if (!host || !fs::is_directory(*host, ec)) {
    SetError(error, kBadPath);
    return false;
  }
  if (!fs::remove(*host, ec)) {
    SetError(error, ErrorText(ec));
    return false;
  }
  return true;
}

bool Drives::Rename(std::string_view from, std::string_view to, std::string* error) const {
  auto a = Resolve(from);
  auto b = Resolve(to);
  std::error_code ec;
  if (!a || !fs::exists(*a, ec)) {
    SetError(error, "File not found");
    return false;
  }
  if (!b) {
    SetError(error, kBadPath);
    return false;
  }
  // Windows refuses to rename onto an existing file; callers rely on that.
  if (fs::exists(*b, ec) && !fs::equivalent(*a, *b, ec)) {
    SetError(error, "File already exists");
    return false;
  }
  fs::rename(*a, *b, ec);
  if (ec) {
    SetError(error, ErrorText(ec));
    return false;
  }
  return true;
}

bool Drives::CopyFile(std::string_view from, std::string_view to, std::string* error) const {
  std::string bytes;
  if (!ReadFile(from, bytes, error)) return false;
  return WriteFileAtomic(to, bytes, error);
}

bool Drives::ListDirectory(std::string_view path, std::vector<DirEntry>& entries,
                           std::string* error) const {
  entries.clear();
  auto host = Resolve(path);
  std::error_code ec;
  if (!host || !fs::is_directory(*host, ec)) {
    SetError(error, kBadPath);
    return false;
  }
  for (fs::directory_iterator it(*host, ec), end; !ec && it != end; it.increment(ec)) {
    DirEntry e;
    e.name = Utf8ToCp1252(it->path().filename().string());
    std::error_code ec2;
    e.isDirectory = it->is_directory(ec2);
    if (!e.isDirectory) {
      auto size = it->file_size(ec2);
      e.size = ec2 ? 0 : size;
    }
    auto t = it->last_write_time(ec2);
    if (!ec2) e.modified = ToEpochSeconds(t);
    entries.push_back(std::move(e));
  }
  if (ec) {
    SetError(error, ErrorText(ec));
    return false;
  }
  std::sort(entries.begin(), entries.end(), [](const DirEntry& a, const DirEntry& b) {
    return LowerCase(a.name) < LowerCase(b.name);
  });
  return true;
}

}  // namespace lumora
