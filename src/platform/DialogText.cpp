#include "platform/DialogText.h"

#include <algorithm>
#include <vector>

namespace lumora {
namespace {

constexpr std::string_view kEllipsis = "...";

struct Line {
  std::string_view text;
  std::string_view end;  // the line break after it, or nothing for the last
};

std::vector<Line> SplitKeepingBreaks(std::string_view text) {
  std::vector<Line> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find_first_of("\r\n", start);
    if (at == std::string_view::npos) {
      lines.push_back({text.substr(start), {}});
      return lines;
    }
    const std::size_t breakLength = text.compare(at, 2, "\r\n") == 0 ? 2 : 1;
    lines.push_back({text.substr(start, at - start), text.substr(at, breakLength)});
    start = at + breakLength;
  }
}

void AppendCut(std::string& out, std::string_view line, std::size_t limit) {
  if (line.size() <= limit) {
    out.append(line);
    return;
  }
  if (limit <= kEllipsis.size()) {
    out.append(line.substr(0, limit));
    return;
  }
  // The start says what the text is, the end names the file: keep more of the start.
  const std::size_t keep = limit - kEllipsis.size();
  const std::size_t head = keep * 2 / 3;
  out.append(line.substr(0, head));
  out.append(kEllipsis);
  out.append(line.substr(line.size() - (keep - head)));
}

}  // namespace

std::string ShortenedForDialog(std::string_view text, std::size_t lineLimit,
                               std::size_t lineCount) {
  const std::vector<Line> lines = SplitKeepingBreaks(text);
  std::string out;
  out.reserve(std::min(text.size(), (lineLimit + 2) * (lineCount + 1)));
  const bool tooMany = lineCount > 1 && lines.size() > lineCount;
  const std::size_t head = tooMany ? (lineCount - 1) / 2 : lines.size();
  const std::size_t tailStart = tooMany ? lines.size() - (lineCount - 1 - head) : lines.size();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (tooMany && i == head) {
      // A line "..." in the text's own line break stands for the lines left out.
      out.append(kEllipsis);
      out.append(lines.front().end);
      i = tailStart - 1;
      continue;
    }
    AppendCut(out, lines[i].text, lineLimit);
    out.append(lines[i].end);
  }
  return out;
}

std::string ShortenedTitle(std::string_view title) {
  std::string out;
  AppendCut(out, title, kDialogTitleLimit);
  return out;
}

}  // namespace lumora
