/*
 * Splits raw file bytes into lines, joins lines back, and reads or writes whole line files through
 * Drives. SplitLines copies the views of SplitLineViews, so all the splitting rules live in one
 * place, and writing goes through WriteFileAtomic with CR LF after each line.
 */
#include "platform/LineFile.h"

namespace lumora {

std::vector<std::string> SplitLines(std::string_view bytes) {
  const std::vector<std::string_view> views = SplitLineViews(bytes);
  return {views.begin(), views.end()};
}

std::vector<std::string_view> SplitLineViews(std::string_view bytes) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    char c = bytes[i];
    if (c != '\r' && c != '\n') continue;
    lines.emplace_back(bytes.substr(start, i - start));
    // A CR directly followed by LF counts as one line end, so "a\r\r\nb" gives a, "", b.
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // Only text after the last line end makes a final line, so "a\n" gives one line and "" gives
  // none.
  if (start < bytes.size()) lines.emplace_back(bytes.substr(start));
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string out;
  size_t total = 0;
  // Two bytes per line for the CR LF, so the string is allocated once.
  for (const auto& l : lines) total += l.size() + 2;
  out.reserve(total);
  for (const auto& l : lines) {
    out += l;
    out += "\r\n";
  }
  return out;
}

bool ReadLineFile(const Drives& drives, std::string_view path, std::vector<std::string>& lines,
                  std::string* error) {
  std::string bytes;
  if (!drives.ReadFile(path, bytes, error)) return false;
  lines = SplitLines(bytes);
  return true;
}

bool WriteLineFile(const Drives& drives, std::string_view path,
                   const std::vector<std::string>& lines, std::string* error) {
  return drives.WriteFileAtomic(path, JoinLines(lines), error);
}

}  // namespace lumora
