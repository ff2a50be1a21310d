/*
 * Translates error codes into fixed message texts through ErrorText and ErrnoText. FileTarget
 * resolves a path that is to be opened as a file and refuses directories, which the read, write
 * and copy paths all share. Saves write a temporary file, sync it, rename it over the target and
 * then sync the directory. Temporaries left behind are recognised by IsAtomicTemporaryName and
 * removed by RemoveStaleTemporaries only when they are older than startedAt_. The query functions
 * use error_code overloads, so any failure reads as false or nothing rather than throwing.
 */
#include "platform/Drives.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Codepage.h"

// The file operations on Windows paths: each resolves its path through the
// drive map and reports a failure in the words the program shows.
namespace fs = std::filesystem;

namespace lumora {
namespace {

// Only the listed conditions get fixed texts, and every other code falls back to the platform's
// own message. A non-empty directory and a directory where a file was expected share one text.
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

// The one text for an unmapped drive or a missing directory.
const char* kBadPath = "Path not found";

// The text of an errno value, as ErrorText gives it.
std::string ErrnoText(int code) {
  return ErrorText(std::error_code(code, std::generic_category()));
}

// The host path of a Windows path that is to be opened as a file; nothing,
// with the error, when its drive is not mapped or it names a directory.
std::optional<fs::path> FileTarget(const Drives& drives, std::string_view path,
                                   std::string* error) {
  // A path that does not exist yet passes, because only a directory is refused, so writers can
  // create new files.
  auto host = drives.Resolve(path);
  if (!host) {
    SetError(error, kBadPath);
    return std::nullopt;
  }
  std::error_code ec;
  if (fs::is_directory(*host, ec)) {
    SetError(error, "Path/File access error");
    return std::nullopt;
  }
  return host;
}

// Converts the file clock to the system clock before counting seconds, since the epoch of
// file_time_type is not fixed.
std::int64_t ToEpochSeconds(fs::file_time_type t) {
  auto sys = std::chrono::file_clock::to_sys(t);
  return std::chrono::duration_cast<std::chrono::seconds>(sys.time_since_epoch()).count();
}

}  // namespace

// With the error_code overload, a permission problem reads as false instead of throwing.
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

// Reports the text of errno when the stream fails to open.
bool Drives::OpenForReading(std::string_view path, std::ifstream& in, std::string* error) const {
  auto host = FileTarget(*this, path, error);
  if (!host) return false;
  in.open(*host, std::ios::binary);
  if (!in) {
    SetError(error, ErrnoText(errno));
    return false;
  }
  return true;
}

bool Drives::CanRead(std::string_view path, std::string* error) const {
  std::ifstream in;
  return OpenForReading(path, in, error);
}

// The last partial block fails the read but leaves gcount() above zero, and the loop ends only
// when nothing more was read. For example, a 70000-byte file is appended as 65536 bytes and then
// 4464.
bool Drives::ReadFile(std::string_view path, std::string& bytes, std::string* error) const {
  std::ifstream in;
  if (!OpenForReading(path, in, error)) return false;
  // Read in large blocks: a character at a time is slow on long files.
  bytes.clear();
  char block[1 << 16];
  while (in.read(block, sizeof block) || in.gcount() > 0)
    bytes.append(block, static_cast<size_t>(in.gcount()));
  // bad() separates a device error from the fail state that reaching end of file always sets.
  if (in.bad()) {
    SetError(error, "Device I/O error");
    return false;
  }
  return true;
}

// The temporary sits in the target's directory so that rename stays on one file system. mkstemp
// fills in the six X's in place, which is why it gets a mutable copy of the name.
bool Drives::WriteFileAtomic(std::string_view path, std::string_view bytes,
                             std::string* error) const {
  auto host = FileTarget(*this, path, error);
  if (!host) return false;
  fs::path tmpl = host->parent_path() / ("." + host->filename().string() + ".XXXXXX");
  std::string name = tmpl.string();
  int fd = mkstemp(name.data());
  if (fd < 0) {
    SetError(error, ErrnoText(errno));
    return false;
  }
  const char* p = bytes.data();
  size_t left = bytes.size();
  // write may take only part of the buffer, so the loop advances by n. An interrupted call is
  // retried.
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      int saved = errno;
      ::close(fd);
      ::unlink(name.c_str());
      SetError(error, ErrnoText(saved));
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  // Keep the permissions an existing file had; a new one gets the usual mode.
  struct stat st {};
  // An existing target's mode bits carry over. A new file gets 0666 less the umask, which can only
  // be read by setting it and restoring it, and that change is process-wide for an instant.
  mode_t mode = 0666;
  if (::stat(host->c_str(), &st) == 0) {
    mode = st.st_mode & 07777;
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode &= ~mask;
  }
  ::fchmod(fd, mode);
  // The data is synced before the rename so that the name never points at unwritten bytes. On
  // failure the temporary is removed and the target is left untouched.
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    int saved = errno;
    ::unlink(name.c_str());
    SetError(error, ErrnoText(saved));
    return false;
  }
  if (::rename(name.c_str(), host->c_str()) != 0) {
    int saved = errno;
    ::unlink(name.c_str());
    SetError(error, ErrnoText(saved));
    return false;
  }
  // The rename lives in the directory: without syncing it too, a power cut
  // just after a save can bring the earlier file back.
  return SyncDirectory(host->parent_path(), error);
}

// EINVAL and EROFS mean the file system cannot sync a directory, and they count as success.
bool SyncDirectory(const fs::path& directory, std::string* error) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    SetError(error, ErrnoText(errno));
    return false;
  }
  const int synced = ::fsync(fd);
  const int saved = errno;
  ::close(fd);
  if (synced != 0 && saved != EINVAL && saved != EROFS) {
    SetError(error, ErrnoText(saved));
    return false;
  }
  return true;
}

// For example, ".a.txt.Ab3x9Q" passes: it is at least 9 characters long, has a '.' seven from the
// end, and ends in six letters or digits.
bool IsAtomicTemporaryName(std::string_view name) {
  constexpr std::size_t kRandomPart = 6;  // mkstemp's XXXXXX
  // "." + at least one character of the target's name + "." + the random part.
  if (name.size() < 1 + 1 + 1 + kRandomPart || name.front() != '.') return false;
  if (name[name.size() - kRandomPart - 1] != '.') return false;
  return std::all_of(name.end() - kRandomPart, name.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  });
}

// Only regular files with the temporary-name shape that were last written before this Drives was
// made are removed. An error on one entry skips just that entry, and the count includes only
// successful removals.
int Drives::RemoveStaleTemporaries(std::string_view directory) const {
  auto host = Resolve(directory);
  std::error_code ec;
  if (!host || !fs::is_directory(*host, ec)) return 0;
  int removed = 0;
  for (fs::directory_iterator it(*host, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::directory_entry& entry = *it;
    if (!IsAtomicTemporaryName(entry.path().filename().string())) continue;
    std::error_code entryError;
    if (!entry.is_regular_file(entryError) || entryError) continue;
    const auto written = entry.last_write_time(entryError);
    if (entryError || written >= startedAt_) continue;
    if (fs::remove(entry.path(), entryError) && !entryError) ++removed;
  }
  return removed;
}

// Append mode creates a missing file. Unlike the writes above, directories are not refused here
// and nothing is synced.
bool Drives::AppendFile(std::string_view path, std::string_view bytes, std::string* error) const {
  auto host = Resolve(path);
  if (!host) {
    SetError(error, kBadPath);
    return false;
  }
  std::ofstream out(*host, std::ios::binary | std::ios::app);
  if (!out) {
    SetError(error, ErrnoText(errno));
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

// An existing directory counts as success. Only the last level is created, so a missing parent
// fails, and a false result without an error code gets the generic access text.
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

// A directory or a missing path both give "File not found".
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

// fs::remove deletes only an empty directory; a non-empty one gives directory_not_empty, which
// ErrorText reports as "Path/File access error".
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

// Both paths are resolved before anything is checked. The source must exist, and the target's
// drive must be mapped.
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

// The whole file passes through memory. The target is replaced atomically and keeps its own
// permissions if it exists; the source's permissions are not copied.
bool Drives::CopyFile(std::string_view from, std::string_view to, std::string* error) const {
  std::string bytes;
  if (!ReadFile(from, bytes, error)) return false;
  return WriteFileAtomic(to, bytes, error);
}

// The list is cleared first. An error during iteration returns false and leaves the entries
// gathered up to that point.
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
      // An entry whose size cannot be read is listed with size 0, and one whose time cannot be
      // read keeps modified at 0.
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
