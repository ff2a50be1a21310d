// The file search on the edit-a-file screen: File1's files are searched, the
// hits show in the preview labels, Command3D3 cancels.
#include <QLabel>

#include "files/screens/EditAFileScreen.h"
#include "platform/qt/FileListBox.h"
#include "platform/qt/SSCommand.h"
#include "platform/qt/SSPanel.h"

namespace lumora {

bool Form9::ReadyToSearch() {
  // The labels show the hits, so the view buttons look as for VIEW ON; the
  // preview setting itself stays as it is.
  ShowViewButtons(true);
  ClearPicturePreview(*Image1);
  Command3D14->hide();
  return true;
}

std::vector<std::string> Form9::SearchEntries() { return FileBoxNames(*File1); }

std::string Form9::SearchDirectory() { return File1->path(); }

void Form9::ShowSearchRunning(bool running) {
  lumora::ShowSearchRunning(*Command3D3, textPreview_, *File1, running);
}

void Form9::ShowSearchProgress(int entry, int count) {
  Panel3D5->setCaption(SearchProgressText(entry, count));
}

void Form9::ShowSearchHit(const SearchHit& hit) { SetPreviewTexts(textPreview_, hit.preview); }

void Form9::EndSearch(int entry) {
  ShowSearchRunning(false);
  WriteTotal();
  // The entry is selected without previewing it: the labels keep the hit.
  opening_ = true;
  if (entry < File1->count()) File1->setCurrentRow(entry);
  opening_ = false;
}

}  // namespace lumora
