/*
 * Every request to open a screen or start a task is answered only with a notice that it is not
 * available. Each method passes a caption naming the screen to NotAvailable, which hands it with
 * program_ to ScreenNotAvailable. The int and string arguments are ignored.
 */
#include "ui/Navigation.h"

#include "service/MainScreenDialogues.h"

namespace lumora {

void ScreensNotAvailable::NotAvailable(const char* what) { ScreenNotAvailable(program_, what); }

void ScreensNotAvailable::OpenSelectionScreen(int) { NotAvailable("The file selection screen"); }
void ScreensNotAvailable::OpenEditAFile(int) { NotAvailable("The edit-a-file screen"); }
void ScreensNotAvailable::OpenServiceArchive() { NotAvailable("The service archive screen"); }
void ScreensNotAvailable::OpenArchive(const std::string&, const std::string&) {
  NotAvailable("The archive screen");
}
void ScreensNotAvailable::PrintService() { NotAvailable("The service printout"); }
void ScreensNotAvailable::CreateSong() { NotAvailable("The slide editor"); }
void ScreensNotAvailable::EditFromSelection(const std::string&) { NotAvailable("The editor"); }
void ScreensNotAvailable::EditFromEditAFile(const std::string&, const std::string&) {
  NotAvailable("The editor");
}
void ScreensNotAvailable::OpenImport() { NotAvailable("The import screen"); }
void ScreensNotAvailable::CreateWebPage(WebPageReturn) { NotAvailable("The web page builder"); }
void ScreensNotAvailable::SearchFiles() { NotAvailable("The file search"); }
// Unlike the other requests, cancelling a search shows no notice at all.
void ScreensNotAvailable::CancelSearch() {}

}  // namespace lumora
