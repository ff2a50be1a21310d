#include "show/PageAssembly.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/LineFile.h"
#include "show/SlideCodeReader.h"

namespace lumora {
namespace {

using slidetext::ContainsNoCase;

constexpr std::string_view kSamePageCode = "<SAMEPAGE>";
// The end mark of the work files the samepage step once went through; a
// slide line that reads exactly so still ends the item's text.
constexpr std::string_view kEndMark = "ENDFILE";
constexpr std::string_view kStayCode = "<stay>";

bool IsSamePageLine(const std::string& line) { return ContainsNoCase(line, kSamePageCode); }

// The expanded text as it is written, line by line. It ends for good at the
// end mark, and stops taking lines once it is sure to be too long: a chain of
// samepage pages grows with the square of its length, so nothing more is
// built than the table can hold.
class ExpandedText {
 public:
  // False once the text has ended (end mark or too long).
  bool Add(const std::string& line) {
    if (ended_) return false;
    if (line == kEndMark) {
      ended_ = true;
      return false;
    }
    // One empty line beyond the table may still be the trailing one.
    if (count_ == kMaxItemLines + 1 || (count_ == kMaxItemLines && !line.empty())) {
      ended_ = tooLong_ = true;
      return false;
    }
    lines_.push_back(line);
    ++count_;
    return true;
  }
  bool Ended() const { return ended_; }

  PageStep MoveInto(ShowItem& item) {
    // The last page written may end in an empty line; page division drops it.
    if (count_ > 0 && lines_.back().empty()) {
      lines_.pop_back();
      --count_;
    }
    if (tooLong_ || count_ > kMaxItemLines) {
      item.LineCount = kMaxItemLines;
      item.Lines.resize(kMaxItemLines + 1);
      return PageStep::TooManyLines;
    }
    item.Lines = std::move(lines_);
    item.LineCount = count_;
    return PageStep::Done;
  }

 private:
  std::vector<std::string> lines_{std::string()};
  int count_ = 0;
  bool ended_ = false;
  bool tooLong_ = false;
};

// The warning counter over the expanded text: the non-empty lines of the
// current paragraph, frozen once it passes the lines per page.
int CountParagraphLines(const ShowItem& item, int linesPerPage) {
  int n = 0;
  for (int i = 1; i <= item.LineCount; ++i) {
    if (n > linesPerPage) break;
    n = item.Lines[i].empty() ? 0 : n + 1;
  }
  return n;
}

}  // namespace

PageStep ReadItemLines(std::string_view text, ShowItem& item, bool& flipCode) {
  std::vector<std::string> fileLines = SplitLines(text);
  item.Lines.assign(1, std::string());
  item.LineCount = 0;
  item.Pages.assign(1, ShowPage{});
  item.PageCount = 0;
  item.Lines.reserve(std::min<std::size_t>(fileLines.size(), kMaxItemLines) + 1);
  for (std::string& line : fileLines) {
    if (line.size() > kLongestSlideLine) {
      item.Lines.assign(1, std::string());
      item.LineCount = 0;
      return PageStep::LineTooLong;
    }
    if (!flipCode && ContainsNoCase(line, "<FLIP")) flipCode = true;
    if (line.empty() || line[0] != ' ') {
      line.erase(line.find_last_not_of(' ') + 1);
    }
    if (line.empty() && item.Lines.back().empty()) continue;
    // One empty line beyond the table may still be the trailing one.
    if (item.LineCount == kMaxItemLines + 1 || (item.LineCount == kMaxItemLines && !line.empty())) {
      item.Lines.resize(kMaxItemLines + 1);
      item.LineCount = kMaxItemLines;
      return PageStep::TooManyLines;
    }
    item.Lines.push_back(std::move(line));
    ++item.LineCount;
  }
  if (item.LineCount > 0 && item.Lines.back().empty()) {
    item.Lines.pop_back();
    --item.LineCount;
  }
  return PageStep::Done;
}

PageStep ExpandSamePages(ShowItem& item, int linesPerPage, SamePageCheck& check) {
  check = SamePageCheck{};
  const int n = item.LineCount;
  const std::vector<std::string>& lines = item.Lines;
  // Without a samepage paragraph or an end mark the text stays as it is.
  bool changes = false;
  for (int i = 1; i <= n && !changes; ++i) {
    changes = lines[i] == kEndMark || IsSamePageLine(lines[i]);
  }
  if (changes) {
    ExpandedText out;
    // The lines of the current chain of pages: the last ordinary paragraph
    // and the samepage paragraphs that followed it.
    std::vector<std::string> chain;
    int i = 1;
    // Lines come in paragraphs, one empty line between two of them.
    while (i <= n && !out.Ended()) {
      if (IsSamePageLine(lines[i])) {
        check.SamePageMet = true;
        chain.push_back(lines[i]);
        for (++i; i <= n && !lines[i].empty(); ++i) {
          if (!IsSamePageLine(lines[i])) chain.push_back(lines[i]);
        }
        for (const std::string& line : chain) {
          if (!out.Add(line)) break;
        }
        out.Add(std::string());
        ++i;  // the empty line after the paragraph went out with the page
      } else {
        chain.clear();
        for (; i <= n && !lines[i].empty(); ++i) {
          if (!out.Add(lines[i])) break;
          chain.push_back(lines[i]);
        }
        if (i <= n) out.Add(std::string());
        ++i;
      }
    }
    PageStep step = out.MoveInto(item);
    if (step != PageStep::Done) return step;
  }
  if (check.SamePageMet) check.Count = CountParagraphLines(item, linesPerPage);
  return PageStep::Done;
}

PageStep BuildPages(ShowItem& item, int linesPerPage) {
  const int perPage = std::max(linesPerPage, 1);
  while (item.LineCount > 0 && item.Lines[item.LineCount].empty()) --item.LineCount;
  item.Lines.resize(static_cast<std::size_t>(item.LineCount) + 1);
  const int n = item.LineCount;
  const std::vector<std::string>& lines = item.Lines;

  std::vector<ShowPage> pages{ShowPage{}};
  auto addPage = [&pages](int first, int last) {
    if (static_cast<int>(pages.size()) > kMaxItemPages) return false;
    pages.push_back({first, last});
    return true;
  };

  bool ok = true;
  int i = 1;
  while (ok) {
    while (i <= n && lines[i].empty()) ++i;
    if (i > n) break;
    const int first = i;
    if (first == n) {
      ok = addPage(first, first);
      break;
    }
    // Walk the lines after the first, counting those without "<stay>".
    enum { kLast, kEmpty, kFull } stop = kLast;
    int counted = 0;
    bool stayNoted = false;
    int j = first;
    for (;;) {
      ++j;
      if (lines[j].empty()) {
        stop = kEmpty;
        break;
      }
      if (lines[j].find(kStayCode) != std::string::npos) {
        stayNoted = true;
      } else {
        ++counted;
      }
      if (j == n) {
        stop = kLast;
        break;
      }
      if (counted >= perPage) {
        stop = kFull;
        break;
      }
    }
    if (stop == kLast) {
      ok = addPage(first, j);
      break;
    }
    // A page that ends on a stay line takes in the line that continues it.
    ok = addPage(first, stayNoted ? j : j - 1);
    if (stop == kEmpty) {
      i = j + 1;
    } else if (!lines[j + 1].empty()) {
      i = j;  // the next page opens with line j
    } else {
      ok = ok && addPage(j, j);
      i = j + 1;
    }
  }

  if (!ok) return PageStep::TooManyPages;
  if (pages.size() == 1) return PageStep::NoPages;
  item.PageCount = static_cast<int>(pages.size()) - 1;
  item.Pages = std::move(pages);
  return PageStep::Done;
}

}  // namespace lumora
