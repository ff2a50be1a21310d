/*
 * Shows a directory as a tree: one open folder for the drive root and for each directory on the
 * way down, each nested under the one before, with the current directory's visible subdirectories
 * as closed folders below the last. setPath turns any accepted path into its full Windows form
 * through ListBoxDirectory, stores it in path_, rebuilds everything with refresh and emits
 * pathChanged only when the stored path really changed. Every item carries its full Windows path
 * under kPathRole, so a double-click or Enter only has to hand that path back to setPath.
 * children_ holds the same subdirectory paths as the child items, in listing order, and backs
 * childCount and childPath.
 */
#include "platform/qt/DirListBox.h"

#include <utility>

#include <QKeyEvent>
#include <QStyle>

#include "platform/qt/ClassicControls.h"
#include "platform/qt/QtText.h"

namespace lumora {

namespace {

// The role under which each item keeps its full Windows path, read back by OpenItem.
constexpr int kPathRole = Qt::UserRole;

// `directory` must not be empty. A backslash is added only when the directory lacks one: "c:\" +
// "songs" gives "c:\songs", "c:\church" + "songs" gives "c:\church\songs".
std::string JoinPath(const std::string& directory, const std::string& name) {
  return directory.back() == '\\' ? directory + name : directory + "\\" + name;
}

}  // namespace

DirListBox::DirListBox(Drives& drives, QWidget* parent) : QTreeWidget(parent), drives_(drives) {
  setHeaderHidden(true);
  setColumnCount(1);
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setExpandsOnDoubleClick(false);
  setIndentation(12);
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QTreeWidget::itemDoubleClicked, this,
          [this](QTreeWidgetItem* item) { OpenItem(item); });
  // Starts at the drives' current directory; if that is refused, path_ stays empty and refresh
  // leaves the box empty. Any pathChanged sent here comes before a caller can connect to it.
  setPath(drives_.CurrentDirectory());
}

std::string DirListBox::childPath(int index) const {
  // An index outside 0 .. childCount()-1 gives "" rather than throwing.
  if (index < 0 || index >= childCount()) return {};
  return children_[static_cast<size_t>(index)];
}

bool DirListBox::setPath(std::string_view path, std::string* error) {
  std::string full = ListBoxDirectory(drives_, path, error);
  if (full.empty()) return false;
  // Compared before the move, against the old path; the reread below happens either way, so
  // setting the same path still refreshes the list.
  const bool changed = full != path_;
  path_ = std::move(full);
  refresh();
  if (changed) emit pathChanged();
  return true;
}

void DirListBox::refresh() {
  clear();
  children_.clear();
  // An empty path is what a refused start leaves behind; the tree then stays empty.
  if (path_.empty()) return;
  const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);

  // The chain of open folders from the drive root down to the current one.
  std::string walked = path_.substr(0, 3);  // "c:\"
  // path_ is taken to start with a drive letter, colon and backslash. For "c:\church\songs" the
  // root is "c:\", then the loop makes "church" (c:\church) and "songs" (c:\church\songs); for
  // "c:\" the loop does not run and the root is the current item.
  auto* item = new QTreeWidgetItem(this, QStringList(ToQ(walked)));
  item->setIcon(0, open);
  item->setData(0, kPathRole, ToQ(walked));
  size_t start = 3;
  while (start < path_.size()) {
    size_t end = path_.find('\\', start);
    if (end == std::string::npos) end = path_.size();
    const std::string name = path_.substr(start, end - start);
    walked = JoinPath(walked, name);
    // Each folder goes under the previous item, which is what nests the chain.
    item = new QTreeWidgetItem(item, QStringList(ToQ(name)));
    item->setIcon(0, open);
    item->setData(0, kPathRole, ToQ(walked));
    start = end + 1;
  }
  // The last folder made is the current directory, parent of the subdirectory items.
  QTreeWidgetItem* current = item;

  std::vector<DirEntry> entries;
  drives_.ListDirectory(path_, entries);
  for (const DirEntry& entry : entries) {
    // Files and names starting with "." are skipped, so children_ and the child items line up one
    // to one.
    if (!entry.isDirectory || IsHiddenName(entry.name)) continue;
    const std::string child = JoinPath(path_, entry.name);
    children_.push_back(child);
    auto* childItem = new QTreeWidgetItem(current, QStringList(ToQ(entry.name)));
    childItem->setIcon(0, closed);
    childItem->setData(0, kPathRole, ToQ(child));
  }
  // The operator cannot expand items, so everything is opened here or the chain and children would
  // stay folded.
  expandAll();
  // Makes the current directory the current item, so Enter without moving rereads it.
  setCurrentItem(current);
}

void DirListBox::OpenItem(QTreeWidgetItem* item) {
  if (!item) return;
  // Any stored path, even the root "c:\", goes back through setPath; a refusal is dropped and the
  // box stays as it was.
  setPath(FromQ(item->data(0, kPathRole).toString()));
}

void DirListBox::keyPressEvent(QKeyEvent* event) {
  // Return and Enter open the current item and stop there; every other key goes to the tree's own
  // handling.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    OpenItem(currentItem());
    return;
  }
  QTreeWidget::keyPressEvent(event);
}

}  // namespace lumora
