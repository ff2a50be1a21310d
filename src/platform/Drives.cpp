/*
 * Keeps three pieces of state: map_ from a lower-case letter to a normalised host directory, a
 * current directory per drive in currentDirs_, and currentDrive_. WithDefaults, LoadMapFile and
 * ApplyOption all fill map_ through Map. FullPath turns any Windows path into the canonical
 * "x:\a\b" form using the current drive and directory. Resolve then walks that form down the host
 * tree, matching components without regard to case. ToWindows goes the other way by picking the
 * drive whose root is the longest prefix of a host path.
 */
#include "platform/Drives.h"

#include <cstdlib>
#include <fstream>
#include <ostream>
#include <system_error>

#include "platform/Codepage.h"
#include "platform/LineFile.h"

// The drive map and the way from a Windows path to a host path and back. The
// file operations on Windows paths are in Drives_Files.cpp.
namespace fs = std::filesystem;

namespace lumora {
namespace {

// Returns 0 unless the text starts with an ASCII letter and a colon; callers use 0 to mean "no
// drive given".
char DriveLetter(std::string_view path) {
  if (path.size() >= 2 && path[1] == ':') {
    char c = ToLower1252(path[0]);
    if (c >= 'a' && c <= 'z') return c;
  }
  return 0;
}

// Either separator splits, and empty pieces are dropped, so "\\a//b\\" yields {"a", "b"}.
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

}  // namespace

// The data directory comes from XDG_DATA_HOME, then from HOME, and falls back to /tmp when neither
// is set or both are empty.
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

// Returns an empty path when neither variable is set, and an empty path opens no file.
fs::path Drives::DefaultMapFile() {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
    return fs::path(xdg) / "lumora" / "drives";
  if (const char* home = std::getenv("HOME"); home && *home)
    return fs::path(home) / ".config" / "lumora" / "drives";
  return {};
}

// Each line is trimmed of blanks and tabs, and blank lines and '#' lines are ignored. A usable
// line has a drive letter and colon, at least one blank, tab or '=' after them, and then an
// absolute directory. For example, "d: /mnt/x" maps d: to /mnt/x, but "d:/mnt" is counted as bad.
// Only the number of bad lines and the first one's number are reported.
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
    // The character right after the colon must be a separator, so a directory glued to the colon
    // is refused.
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

// The option must be exactly "x:=/...". For example, "d:=/mnt" keeps substr(3) = "/mnt" with its
// leading slash.
bool Drives::ApplyOption(std::string_view option) {
  char letter = DriveLetter(option);
  if (!letter || option.size() < 4 || option[2] != '=' || option[3] != '/') return false;
  Map(letter, fs::path(std::string(option.substr(3))));
  return true;
}

// A later mapping of the same letter replaces the earlier one. lexically_normal folds "/a/./b" to
// "/a/b" but keeps a trailing separator, which ToWindows allows for.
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

// The root of a drive is stored as an empty string, so it shows as "c:\".
std::string Drives::CurrentDirectory() const {
  auto it = currentDirs_.find(currentDrive_);
  std::string dir = it == currentDirs_.end() ? std::string() : it->second;
  return CurrentDrive() + "\\" + dir;
}

// Only the first character is read, so "d:\x" makes d: current. That drive's own current directory
// is kept.
bool Drives::ChangeDrive(std::string_view drive) {
  if (drive.empty()) return false;
  char letter = ToLower1252(drive[0]);
  if (!map_.count(letter)) return false;
  currentDrive_ = letter;
  return true;
}

// The directory is stored without its "x:\" prefix, so "c:\church" stores "church", and a drive
// root stores "".
bool Drives::ChangeDirectory(std::string_view path) {
  std::string full = FullPath(path);
  if (full.empty() || !IsDirectory(full)) return false;
  char letter = full[0];
  currentDirs_[letter] = full.size() > 3 ? full.substr(3) : std::string();
  currentDrive_ = letter;
  return true;
}

// For example, with current drive c: and directory "church", "songs\..\a.txt" starts from
// {church}, adds and then drops songs, and gives "c:\church\a.txt". A drive without a current
// directory starts at its root. ".." at the root is ignored. The letter is not checked against
// map_.
std::string Drives::FullPath(std::string_view path) const {
  if (path.empty()) return {};
  // UNC names (\\server\share) have no drive to map to.
  if (path.size() >= 2 && (path[0] == '\\' || path[0] == '/') &&
      (path[1] == '\\' || path[1] == '/'))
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

// Each component is converted to UTF-8 and taken as spelt if it exists. Otherwise the directory is
// scanned for a name equal without regard to case. From the first component found in neither way,
// the rest keep the given spelling without looking at the disk, so a path to a file not yet
// created still resolves.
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
      // A directory that cannot be read ends the scan with no match.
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

// Each root is compared with the host path element by element and counts only when every element
// of the root matched. The longest root wins, and with strict > a tie keeps the earlier letter in
// map order. For example, with z: at "/" and c: at "/home/u/c", "/home/u/c/songs" matches c: with
// 4 elements against 1 and gives "c:\songs".
std::optional<std::string> Drives::ToWindows(const fs::path& hostPath) const {
  fs::path host = hostPath.lexically_normal();
  char best = 0;
  size_t bestLen = 0;
  for (const auto& [letter, root] : map_) {
    auto r = root.begin();
    auto h = host.begin();
    size_t len = 0;
    for (; r != root.end() && h != host.end(); ++r, ++h, ++len) {
      // A root stored with a trailing separator ends in an empty element, which must neither be
      // compared nor counted.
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
  // A host path equal to the root is the drive's root, "x:\".
  if (rel.empty() || rel == ".") return out + "\\";
  for (const auto& part : rel) {
    if (part.empty() || part == ".") continue;
    out += "\\" + Utf8ToCp1252(part.string());
  }
  return out;
}

}  // namespace lumora
