/*
 * Connects the shared file search to the editor. ReadyToSearch first frees window 1, asking when
 * it holds text. The entries searched are the file panel's list for its directory and pattern.
 * Each hit other than a picture loads into window 1 with no further question, and EndSearch keeps
 * the entry for Selected.
 */
#include "editor/EditorFileSearch.h"

#include "editor/EditorFiles.h"
#include "foundation/FileKinds.h"
#include "platform/FileListing.h"
#include "program/Program.h"

namespace lumora {

bool EditorFileSearch::ReadyToSearch() {
  Editor& editor = program_.editor;
  if (!editor.window(1).HasText()) return true;
  if (program_.platform.dialogs.Message("The file will be displayed in window 1.  You have text in "
                                        "window 1.  Do you want to clear it?",
                                        "NEW PAGE", MsgIcon::None,
                                        MsgButtons::YesNo) != MsgAnswer::Yes)
    return false;
  // Only the windows' file paths are dropped here; the text of window 1 is replaced when a hit
  // loads.
  for (EditorWindow& window : editor.windows) window.FilePath.clear();
  return true;
}

std::vector<std::string> EditorFileSearch::SearchEntries() {
  const Editor& editor = program_.editor;
  return ListMatchingFiles(program_.platform.drives, editor.FilePanelDir, editor.FilePanelPattern);
}

std::string EditorFileSearch::SearchDirectory() { return program_.editor.FilePanelDir; }

void EditorFileSearch::ShowSearchHit(const SearchHit& hit) {
  if (HasPictureExtension(hit.path)) return;
  LoadFileIntoWindow(program_, 1, hit.path, OpenWay::Direct);
}

}  // namespace lumora
