#pragma once

#include <string>
#include <vector>

#include "files/FileSearch.h"

// The file search run from the editor: it searches the files of the editor's
// file panel (its directory and pattern) and loads each hit into window 1.
namespace lumora {

struct Program;

class EditorFileSearch : public SearchView {
 public:
  explicit EditorFileSearch(Program& program) : program_(program) {}

  // Window 1 takes the hits: when it holds text the operator is asked
  // whether it may be cleared; Yes forgets the files of both windows.
  bool ReadyToSearch() override;
  std::vector<std::string> SearchEntries() override;
  std::string SearchDirectory() override;
  void ShowSearchRunning(bool) override {}
  void ShowSearchProgress(int, int) override {}
  // The file goes into window 1 under the editor's size limit; a picture,
  // found by its name, is not text and stays out.
  void ShowSearchHit(const SearchHit& hit) override;
  void EndSearch(int entry) override { selected_ = entry; }

  // The entry of the file panel the search left selected.
  int Selected() const { return selected_; }

 private:
  Program& program_;
  int selected_ = 0;
};

}  // namespace lumora
