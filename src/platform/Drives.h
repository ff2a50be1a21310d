#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The one way to the file system. The program and its files speak of Windows
// paths (c:\church\songs\amazing.txt); a drive map turns each drive letter into
// a host directory, and each component is matched without regard to case: an
// existing entry whose name differs only in case is used, a missing one keeps
// the spelling given. Windows paths are Windows-1252 text; host names are
// UTF-8.
namespace lumora {

struct DirEntry {
  std::string name;  // Windows-1252
  bool isDirectory = false;
  std::uintmax_t size = 0;
  std::int64_t modified = 0;  // seconds since the epoch
};

class Drives {
 public:
  // c: is $XDG_DATA_HOME/lumora/c (normally ~/.local/share/lumora/c), z: is /.
  // The current drive is c: and its current directory the root.
  static Drives WithDefaults();

  // Lines "c: /dir" of the drive map file (~/.config/lumora/drives). Lines it
  // cannot use are skipped; when there are any, one warning goes to `warnings`.
  // A missing file is no error.
  void LoadMapFile(const std::filesystem::path& file, std::ostream& warnings);
  // "c:=/dir" from the command line; false when the text has another shape.
  bool ApplyOption(std::string_view option);
  // The map file's place: $XDG_CONFIG_HOME/lumora/drives or ~/.config/lumora/drives.
  static std::filesystem::path DefaultMapFile();

  void Map(char letter, const std::filesystem::path& hostDir);
  void Unmap(char letter);
  std::optional<std::filesystem::path> HostRoot(char letter) const;
  std::vector<char> MappedDrives() const;  // lower-case letters in order

  // The current drive ("c:") and directory ("c:\church"), both Windows form.
  std::string CurrentDrive() const { return std::string(1, currentDrive_) + ":"; }
  std::string CurrentDirectory() const;
  // Makes the drive named by the first letter of `drive` current; false when it
  // is not mapped.
  bool ChangeDrive(std::string_view drive);
  // Makes an existing directory current (and its drive's current directory).
  bool ChangeDirectory(std::string_view path);

  // The absolute, normalised Windows form of a path that may be relative to the
  // current drive and directory ("a\b", "\a", "c:a"). Separators become "\",
  // "." and ".." are folded. Empty when the text is no usable path.
  std::string FullPath(std::string_view path) const;

  // The host path of a Windows path; nothing when its drive is not mapped.
  std::optional<std::filesystem::path> Resolve(std::string_view path) const;
  // The Windows form of a host path through the longest matching drive.
  std::optional<std::string> ToWindows(const std::filesystem::path& host) const;

  // File operations on Windows paths. On failure they return false and, when
  // `error` is given, the platform's description of the failure.
  bool Exists(std::string_view path) const;
  bool IsFile(std::string_view path) const;
  bool IsDirectory(std::string_view path) const;
  std::optional<std::uintmax_t> FileSize(std::string_view path) const;
  bool ReadFile(std::string_view path, std::string& bytes, std::string* error = nullptr) const;
  // Opens a file for reading and closes it again: whether a named file can be
  // used, without reading it.
  bool CanRead(std::string_view path, std::string* error = nullptr) const;
  // Writes to a temporary file beside the target and renames it over the target,
  // so a failure leaves the earlier file as it was.
  bool WriteFileAtomic(std::string_view path, std::string_view bytes,
                       std::string* error = nullptr) const;
  bool AppendFile(std::string_view path, std::string_view bytes,
                  std::string* error = nullptr) const;
  bool CreateDirectory(std::string_view path, std::string* error = nullptr) const;
  bool RemoveFile(std::string_view path, std::string* error = nullptr) const;
  bool RemoveDirectory(std::string_view path, std::string* error = nullptr) const;
  bool Rename(std::string_view from, std::string_view to, std::string* error = nullptr) const;
  bool CopyFile(std::string_view from, std::string_view to, std::string* error = nullptr) const;
  // Removes from `directory` the temporary files that WriteFileAtomic leaves
  // when the program is killed between writing and renaming (".name.XXXXXX")
  // and that are older than this Drives, made when the program started, so a
  // write in progress in another run is never touched. Returns how many.
  int RemoveStaleTemporaries(std::string_view directory) const;
  // Entries of a directory (no "." or ".."), sorted by name without regard to case.
  bool ListDirectory(std::string_view path, std::vector<DirEntry>& entries,
                     std::string* error = nullptr) const;

 private:
  bool OpenForReading(std::string_view path, std::ifstream& in, std::string* error) const;

  std::map<char, std::filesystem::path> map_;
  std::map<char, std::string> currentDirs_;  // per drive, Windows form without the drive
  char currentDrive_ = 'c';
  std::filesystem::file_time_type startedAt_ = std::filesystem::file_time_type::clock::now();
};

// Syncs a host directory, so that a rename in it survives a power cut. False
// (with `error`) only when the device reports an error; a file system that
// cannot sync directories is no error.
bool SyncDirectory(const std::filesystem::path& directory, std::string* error = nullptr);

// Whether a file name has the form of WriteFileAtomic's temporary files:
// "." + the target's name + "." + six letters or digits.
bool IsAtomicTemporaryName(std::string_view name);

}  // namespace lumora
