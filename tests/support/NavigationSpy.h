/*
 * Gives screen tests a Navigation object. ScreensNotAvailable answers every navigation call by
 * showing an information box titled "NOT AVAILABLE" through the program's dialogs. NavigationSpy
 * overrides eight of those calls. Each runs a std::function when the test has set one and falls
 * back to the box when it is empty. OpenServiceArchive, PrintService and CreateSong have no hook,
 * so they always show the box.
 */
#pragma once

// For screen tests: the way to other screens as a screen shown alone sees it
// (each says it is not available here), except where the test sets a
// function.

#include <functional>
#include <string>

#include "program/Program.h"
#include "ui/Navigation.h"

namespace lumora::test {

// A screen on its own: every other screen tells the operator that it is not
// available.
class ScreensNotAvailable : public Navigation {
 public:
  // Keeps a reference only, so the program must outlive this object.
  explicit ScreensNotAvailable(Program& program) : program_(program) {}

  // Arguments are ignored. Only the name of the screen reaches the message.
  void OpenSelectionScreen(int) override { NotAvailable("The file selection screen"); }
  void OpenEditAFile(int) override { NotAvailable("The edit-a-file screen"); }
  void OpenServiceArchive() override { NotAvailable("The service archive screen"); }
  void OpenArchive(const std::string&, const std::string&) override {
    NotAvailable("The archive screen");
  }
  void PrintService() override { NotAvailable("The service printout"); }
  void CreateSong() override { NotAvailable("The slide editor"); }
  void EditFromSelection(const std::string&) override { NotAvailable("The editor"); }
  void EditFromEditAFile(const std::string&, const std::string&) override {
    NotAvailable("The editor");
  }
  void OpenImport(ImportReturn) override { NotAvailable("The import screen"); }
  void BackFromImport(ImportReturn) override { NotAvailable("The screen before the import"); }
  void EditFromImport(const std::string&) override { NotAvailable("The editor"); }
  void CreateWebPage(WebPageReturn) override { NotAvailable("The web page builder"); }

 protected:
  // The message the program's stand-ins for missing screens gave, which the
  // screen tests still expect of a screen shown alone.
  void NotAvailable(const char* what) {
    // The box's answer is dropped, so the calling screen goes on as if nothing had opened.
    program_.platform.dialogs.Message(
        std::string(what) + " is not available yet in this version of Lumora.", "NOT AVAILABLE",
        MsgIcon::Information);
  }

 private:
  Program& program_;
};

class NavigationSpy : public ScreensNotAvailable {
 public:
  using ScreensNotAvailable::ScreensNotAvailable;

  // Each hook is empty by default. Setting one replaces the box for that call with the test's own
  // handling.
  std::function<void(int)> onOpenSelectionScreen;
  std::function<void(const std::string&, const std::string&)> onOpenArchive;
  std::function<void(const std::string&)> onEditFromSelection;
  std::function<void(const std::string&, const std::string&)> onEditFromEditAFile;
  std::function<void(WebPageReturn)> onCreateWebPage;
  std::function<void(ImportReturn)> onOpenImport;
  std::function<void(ImportReturn)> onBackFromImport;
  std::function<void(const std::string&)> onEditFromImport;

  void OpenSelectionScreen(int category) override {
    // Returning the void base call runs either the box or the hook, never both.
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
  void OpenImport(ImportReturn from) override {
    if (!onOpenImport) return ScreensNotAvailable::OpenImport(from);
    onOpenImport(from);
  }
  void BackFromImport(ImportReturn to) override {
    if (!onBackFromImport) return ScreensNotAvailable::BackFromImport(to);
    onBackFromImport(to);
  }
  void EditFromImport(const std::string& path) override {
    if (!onEditFromImport) return ScreensNotAvailable::EditFromImport(path);
    onEditFromImport(path);
  }
};

}  // namespace lumora::test
