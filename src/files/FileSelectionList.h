#pragma once

#include <string>
#include <string_view>
#include <vector>

// The lists of the file selection, order list and archive screens: a list
// the operator sees and the list of full paths that lies behind it. Both
// always hold the same number of entries in the same order; every routine
// that adds, removes or reorders changes both together.
namespace lumora {

// The text of a "no background" entry.
inline constexpr const char* kNoneEntry = "none";

// The lower-case text after the last backslash of a path; "none" stays "none".
std::string EntryName(std::string_view path);

// A directory and a file name: a backslash between them unless the directory
// ends in one already ("c:\" + "a.txt" is "c:\a.txt").
std::string JoinPath(std::string_view directory, std::string_view name);

// The file list box a routine takes files from: its directory, the names
// selected in it (in list order) and its current file ("" for none).
struct FileBoxSelection {
  std::string directory;
  std::vector<std::string> selected;
  std::string current;

  // The full path of each selected file, in list order.
  std::vector<std::string> SelectedPaths() const;
};

struct FileSelectionList {
  std::vector<std::string> names;  // what the operator sees
  std::vector<std::string> paths;  // the full path behind each name
  std::vector<bool> selected;      // of the visible list
  int current = -1;                // the focused entry, -1 for none

  int Count() const { return static_cast<int>(names.size()); }
  bool Empty() const { return names.empty(); }
  void Clear();
  // Appends an entry, not selected.
  void Add(std::string name, std::string path);
  // Appends a path with its lower-case name; the path is lower-cased too.
  void AddPath(std::string_view path);
  void RemoveAt(int index);
  // Refills the list from paths (names and paths lower case), nothing
  // selected and no current entry.
  void Refill(const std::vector<std::string>& newPaths);
  void ClearSelection();

  bool IsSelected(int index) const;
  int FirstSelected() const;  // -1 when nothing is selected
  int LastSelected() const;
  bool AnySelected() const { return FirstSelected() >= 0; }
  // The entry an "insert above" names and inserts at: the first selected one.
  int InsertionPoint() const { return FirstSelected(); }
};

}  // namespace lumora
