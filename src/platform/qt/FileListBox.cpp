#include "platform/qt/FileListBox.h"

#include <algorithm>
#include <utility>

#include "platform/Codepage.h"
#include "platform/qt/ClassicControls.h"
#include "platform/qt/QtText.h"

namespace lumora {

namespace {

// Wildcard match of lower-cased texts: "*" any run, "?" any one character.
bool Glob(std::string_view name, std::string_view pattern) {
  size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

bool MatchesOne(const std::string& name, std::string pattern) {
  if (pattern == "*.*" || pattern == "*") return true;
  if (Glob(name, pattern)) return true;
  // "x.*" and "x." also stand for the name without an extension.
  const bool noExtension = name.find('.') == std::string::npos;
  if (noExtension && pattern.size() >= 2 && pattern.ends_with(".*"))
    return Glob(name, pattern.substr(0, pattern.size() - 2));
  if (noExtension && pattern.size() >= 2 && pattern.back() == '.')
    return Glob(name, pattern.substr(0, pattern.size() - 1));
  return false;
}

}  // namespace

FileListBox::FileListBox(Drives& drives, QWidget* parent) : QListWidget(parent), drives_(drives) {
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  path_ = drives_.CurrentDirectory();
  refresh();
}

bool FileListBox::MatchesPatterns(std::string_view name, std::string_view patterns) {
  const std::string lowerName = LowerCase(name);
  size_t start = 0;
  while (start <= patterns.size()) {
    size_t end = patterns.find(';', start);
    if (end == std::string_view::npos) end = patterns.size();
    std::string_view one = patterns.substr(start, end - start);
    while (!one.empty() && one.front() == ' ') one.remove_prefix(1);
    while (!one.empty() && one.back() == ' ') one.remove_suffix(1);
    if (!one.empty() && MatchesOne(lowerName, LowerCase(one))) return true;
    start = end + 1;
  }
  return false;
}

bool FileListBox::setPath(std::string_view path, std::string* error) {
  std::string full = ListBoxDirectory(drives_, path, error);
  if (full.empty()) return false;
  const bool changed = full != path_;
  path_ = std::move(full);
  refresh();
  if (changed) emit pathChanged();
  return true;
}

void FileListBox::setPattern(std::string_view pattern) {
  const bool changed = pattern != pattern_;
  pattern_ = std::string(pattern);
  refresh();
  if (changed) emit patternChanged();
}

void FileListBox::refresh() {
  clear();
  std::vector<DirEntry> entries;
  if (!drives_.ListDirectory(path_, entries)) return;
  std::vector<std::string> names;
  for (const DirEntry& entry : entries) {
    if (entry.isDirectory || IsHiddenName(entry.name)) continue;
    if (MatchesPatterns(entry.name, pattern_)) names.push_back(entry.name);
  }
  // By name without regard to case; names equal but for case in byte order.
  std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const std::string la = LowerCase(a), lb = LowerCase(b);
    return la != lb ? la < lb : a < b;
  });
  for (const std::string& name : names) addItem(ToQ(name));
}

std::string FileListBox::fileName(int index) const {
  const QListWidgetItem* entry = item(index);
  return entry ? FromQ(entry->text()) : std::string();
}

void FileListBox::clearFileName() {
  setCurrentRow(-1);
  clearSelection();
}

std::vector<int> FileListBox::selectedRows() const {
  std::vector<int> rows;
  for (int i = 0; i < count(); ++i) {
    if (item(i)->isSelected()) rows.push_back(i);
  }
  return rows;
}

std::vector<std::string> FileListBox::selectedFileNames() const {
  std::vector<std::string> names;
  for (int row : selectedRows()) names.push_back(fileName(row));
  return names;
}

}  // namespace lumora
