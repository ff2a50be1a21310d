/*
 * A list of the file names in path_ that match pattern_, filled by ListMatchingFiles. setPath and
 * setPattern store the new value, always reread and emit their signal only when the value really
 * changed. The selection queries read the names back from the item texts, so they always describe
 * what is on screen.
 */
#include "platform/qt/FileListBox.h"

#include <algorithm>
#include <utility>

#include "platform/Codepage.h"
#include "platform/FileListing.h"
#include "platform/qt/ClassicControls.h"
#include "platform/qt/QtText.h"

namespace lumora {

FileListBox::FileListBox(Drives& drives, QWidget* parent) : QListWidget(parent), drives_(drives) {
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  // The start directory is stored directly, not passed through ListBoxDirectory, and no
  // pathChanged is sent.
  path_ = drives_.CurrentDirectory();
  refresh();
}

bool FileListBox::MatchesPatterns(std::string_view name, std::string_view patterns) {
  // The static entry point passes straight through to the shared file-pattern matcher.
  return MatchesFilePatterns(name, patterns);
}

bool FileListBox::setPath(std::string_view path, std::string* error) {
  // On failure this returns before touching path_ or the items, so the old list stays.
  std::string full = ListBoxDirectory(drives_, path, error);
  if (full.empty()) return false;
  const bool changed = full != path_;
  path_ = std::move(full);
  refresh();
  if (changed) emit pathChanged();
  return true;
}

void FileListBox::setPattern(std::string_view pattern) {
  // The pattern is stored as given and not checked; even an empty one is kept and used.
  const bool changed = pattern != pattern_;
  pattern_ = std::string(pattern);
  refresh();
  if (changed) emit patternChanged();
}

void FileListBox::refresh() {
  // clear() drops every item, and with them the current row and the selection.
  clear();
  for (const std::string& name : ListMatchingFiles(drives_, path_, pattern_)) addItem(ToQ(name));
}

std::string FileListBox::fileName(int index) const {
  const QListWidgetItem* entry = item(index);
  // item() gives null for an index outside the list, which becomes "".
  return entry ? FromQ(entry->text()) : std::string();
}

void FileListBox::clearFileName() {
  // Row -1 leaves no current entry, so fileName() returns "" until the operator picks again.
  setCurrentRow(-1);
  clearSelection();
}

std::vector<int> FileListBox::selectedRows() const {
  std::vector<int> rows;
  // A scan over the rows gives the selected entries in list order, whatever order they were
  // selected in.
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
