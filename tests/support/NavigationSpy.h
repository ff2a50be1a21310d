#pragma once

// For screen tests: the way to other screens as a screen shown alone sees it
// (each says it is not available yet), except where the test sets a function.

#include <functional>
#include <string>

#include "ui/Navigation.h"

namespace lumora::test {

class NavigationSpy : public ScreensNotAvailable {
 public:
  using ScreensNotAvailable::ScreensNotAvailable;

  std::function<void(int)> onOpenSelectionScreen;
  std::function<void(const std::string&, const std::string&)> onOpenArchive;
  std::function<void(const std::string&)> onEditFromSelection;
  std::function<void(const std::string&, const std::string&)> onEditFromEditAFile;
  std::function<void(WebPageReturn)> onCreateWebPage;

  void OpenSelectionScreen(int category) override {
    if (!onOpenSelectionScreen) return ScreensNotAvailable::OpenSelectionScreen(category);
    onOpenSelectionScreen(category);
  }
  void OpenArchive(const std::string& directory, const std::string& pattern) override {
    if (!onOpenArchive) return ScreensNotAvailable::OpenArchive(directory, pattern);
    onOpenArchive(directory, pattern);
  }
  void EditFromSelection(const std::string& path) override {
    if (!onEditFromSelection) return ScreensNotAvailable::EditFromSelection(path);
    onEditFromSelection(path);
  }
  void EditFromEditAFile(const std::string& path, const std::string& directory) override {
    if (!onEditFromEditAFile) return ScreensNotAvailable::EditFromEditAFile(path, directory);
    onEditFromEditAFile(path, directory);
  }
  void CreateWebPage(WebPageReturn from) override {
    if (!onCreateWebPage) return ScreensNotAvailable::CreateWebPage(from);
    onCreateWebPage(from);
  }
};

}  // namespace lumora::test
