/*
 * Helpers of an editor window: trimming text, and naming the window's file.
 */
#include "program/EditorWindow.h"

#include "platform/Codepage.h"

namespace lumora {

std::string TrimmedText(const std::string& text) {
  constexpr const char* kBlank = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlank);
  if (first == std::string::npos) return {};
  // Example: "  ab \n" gives first 2, last 3, so "ab".
  return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

bool EditorWindow::HasVisibleText() const { return !TrimmedText(Text).empty(); }

void EditorWindow::SetFile(const std::string& path) {
  FilePath = path;
  // An empty path restores the default caption.
  Caption = path.empty() ? DefaultCaption() : LowerCase(path);
}

void EditorWindow::Clear() {
  Text.clear();
  SetFile({});
}

}  // namespace lumora
