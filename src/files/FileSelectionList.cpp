/*
 * Builds the names and full paths of file list entries and keeps the parallel names, paths and
 * selection flags of a FileSelectionList in step. Every routine that adds or removes an entry
 * touches all three vectors at once. RemoveAt also moves the focused index along with them.
 */
#include "files/FileSelectionList.h"

#include <utility>

#include "platform/Codepage.h"

namespace lumora {

std::string EntryName(std::string_view path) {
  // Only a backslash separates: "C:\Data\A.TXT" gives "a.txt". A path without one is lower-cased
  // whole, so "none" stays "none".
  const size_t slash = path.rfind('\\');
  return LowerCase(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string JoinPath(std::string_view directory, std::string_view name) {
  std::string path(directory);
  // An empty directory gives "\" followed by the name.
  if (path.empty() || path.back() != '\\') path += '\\';
  return path + std::string(name);
}

std::vector<std::string> FileBoxSelection::SelectedPaths() const {
  std::vector<std::string> out;
  out.reserve(selected.size());
  for (const std::string& name : selected) out.push_back(JoinPath(directory, name));
  return out;
}

void FileSelectionList::Clear() {
  names.clear();
  paths.clear();
  selected.clear();
  current = -1;
}

void FileSelectionList::Add(std::string name, std::string path) {
  names.push_back(std::move(name));
  paths.push_back(std::move(path));
  selected.push_back(false);
}

void FileSelectionList::AddPath(std::string_view path) { Add(EntryName(path), LowerCase(path)); }

void FileSelectionList::RemoveAt(int index) {
  if (index < 0 || index >= Count()) return;
  const auto at = static_cast<std::ptrdiff_t>(index);
  names.erase(names.begin() + at);
  paths.erase(paths.begin() + at);
  selected.erase(selected.begin() + at);
  // Removing the focused entry leaves none focused. Removing one above it moves the index down so
  // that it names the same entry: with current 4, removing 2 makes current 3.
  if (current == index)
    current = -1;
  else if (current > index)
    --current;
}

void FileSelectionList::Refill(const std::vector<std::string>& newPaths) {
  Clear();
  for (const std::string& path : newPaths) AddPath(path);
}

// assign also resizes the flags to the number of names.
void FileSelectionList::ClearSelection() { selected.assign(names.size(), false); }

bool FileSelectionList::IsSelected(int index) const {
  return index >= 0 && index < static_cast<int>(selected.size()) &&
         selected[static_cast<size_t>(index)];
}

int FileSelectionList::FirstSelected() const {
  for (int i = 0; i < Count(); ++i) {
    if (IsSelected(i)) return i;
  }
  return -1;
}

int FileSelectionList::LastSelected() const {
  for (int i = Count() - 1; i >= 0; --i) {
    if (IsSelected(i)) return i;
  }
  return -1;
}

}  // namespace lumora
