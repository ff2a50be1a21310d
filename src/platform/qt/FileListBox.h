#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <QListWidget>

#include "platform/Drives.h"

namespace lumora {

// The file list box: the files of one directory whose names match any of
// semicolon-separated patterns ("*.txt;*.htm"), matched without regard to
// case, sorted by name without regard to case, with extended (Shift/Ctrl)
// selection. Hidden files (names beginning with ".") are not listed.
class FileListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit FileListBox(Drives& drives, QWidget* parent = nullptr);

  // The directory shown, Windows form ("c:\" or "c:\church\songs").
  const std::string& path() const { return path_; }
  // Shows another directory (rereading also when it is the same one). False
  // with "Path not found" when it is no directory; the list stays as it was.
  bool setPath(std::string_view path, std::string* error = nullptr);
  const std::string& pattern() const { return pattern_; }
  // Sets the patterns and rereads the directory.
  void setPattern(std::string_view pattern);
  // Rereads the directory; the selection is cleared.
  void refresh();

  // The name of entry `index`; "" outside the list.
  std::string fileName(int index) const;
  // The current entry's name, "" when there is none; clearFileName() leaves
  // no entry current.
  std::string fileName() const { return fileName(currentRow()); }
  void clearFileName();
  // The entries selected, in list order.
  std::vector<int> selectedRows() const;
  std::vector<std::string> selectedFileNames() const;

  // Whether `name` matches any of the patterns: "*" and "?" wildcards,
  // without regard to case; "*.*" matches every name, and "x.*" also matches
  // "x" without an extension, as classic patterns do.
  static bool MatchesPatterns(std::string_view name, std::string_view patterns);

 signals:
  void pathChanged();
  void patternChanged();

 private:
  Drives& drives_;
  std::string path_;
  std::string pattern_ = "*.*";
};

}  // namespace lumora
