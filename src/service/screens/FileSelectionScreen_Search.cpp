// The file search on the file selection screen: File1's files are searched,
// the hits show in the preview labels, Command3D6 cancels.
#include <QLabel>

#include "files/screens/FileSelectionWidgets.h"
#include "platform/qt/FileListBox.h"
#include "platform/qt/SSCommand.h"
#include "platform/qt/SSPanel.h"
#include "program/Program.h"
#include "service/screens/FileSelectionScreen.h"

namespace lumora {

bool Form6::ReadyToSearch() {
  // The hits show in the labels: no picture or web page stays under them.
  HideWebPreview();
  ClearPicturePreview(*Image1);
  return true;
}

std::vector<std::string> Form6::SearchEntries() { return FileBoxNames(*File1); }

std::string Form6::SearchDirectory() { return File1->path(); }

void Form6::ShowSearchRunning(bool running) {
  lumora::ShowSearchRunning(*Command3D6, textPreview_, *File1, running);
}

void Form6::ShowSearchProgress(int entry, int count) {
  Panel3D11->setCaption(SearchProgressText(entry, count));
}

void Form6::ShowSearchHit(const SearchHit& hit) { SetPreviewTexts(textPreview_, hit.preview); }

void Form6::EndSearch(int entry) {
  ShowSearchRunning(false);
  RefreshFileCounts();
  if (entry < File1->count()) {
    File1->clearSelection();
    File1->setCurrentRow(entry);
  }
}

}  // namespace lumora
