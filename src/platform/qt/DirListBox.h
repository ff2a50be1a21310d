#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <QTreeWidget>

#include "platform/Drives.h"

namespace lumora {

// The directory list box: the drive root and each directory down to the
// current one as open folders, then the current directory's subdirectories,
// sorted by name without regard to case. A double-click (or Enter) on an entry
// makes it the current directory; pathChanged() follows every change of the
// current directory.
class DirListBox : public QTreeWidget {
  Q_OBJECT

 public:
  explicit DirListBox(Drives& drives, QWidget* parent = nullptr);

  // The current directory in Windows form: "c:\" at a drive root, else
  // without a trailing backslash ("c:\church\songs").
  const std::string& path() const { return path_; }
  // Makes an existing directory current and rereads the list (also when it is
  // the current one already). False with "Path not found" otherwise.
  bool setPath(std::string_view path, std::string* error = nullptr);
  // Rereads the current directory.
  void refresh();

  // The subdirectories of the current directory, as full Windows paths.
  int childCount() const { return static_cast<int>(children_.size()); }
  std::string childPath(int index) const;

 signals:
  void pathChanged();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void OpenItem(QTreeWidgetItem* item);

  Drives& drives_;
  std::string path_;
  std::vector<std::string> children_;
};

}  // namespace lumora
