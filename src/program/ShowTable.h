#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Everything a show will show, loaded before it starts: the items of one
// Category (or the editor's preview text), the lines of each slide text file
// after samepage pages were expanded, and the division of those lines into
// pages. The show controller only walks items and pages; it never looks
// ahead in a file.
namespace lumora {

// The most items one show holds.
constexpr int kMaxShowItems = 101;
// The most lines of one item, after samepage pages were expanded.
constexpr int kMaxItemLines = 1000;
// The most pages of one item.
constexpr int kMaxItemPages = 241;

// One page: a range of an item's lines, both ends included.
struct ShowPage {
  int StartLine = 0;
  int EndLine = 0;
};

// One item of the show. Numbers count from 1 as they are spoken: entry 0 of
// `Lines` is always the empty line, entry 0 of `Pages` is unused.
struct ShowItem {
  std::string ForegroundPath;  // slide text file, picture or web page, as the ServiceItem has it
  std::string BackgroundPath;  // the ServiceItem's background picture, or "NONE"

  // Lines 1 to LineCount (Lines.size() is LineCount + 1). Pictures and web
  // pages have none. The show may change a line in place (the <KEEP> rule
  // writes carried codes back), never the number of lines.
  std::vector<std::string> Lines{std::string()};
  int LineCount = 0;

  // Pages 1 to PageCount. PageCount is 0 for a picture or a web page; the
  // automatic show sets a picture's to -1 while it is up, so its timer moves
  // on to the next item.
  std::vector<ShowPage> Pages{ShowPage{}};
  int PageCount = 0;

  bool HasLine(int i) const { return i >= 1 && i <= LineCount; }
  // Line i, or the empty line when i is out of range.
  const std::string& Line(int i) const { return HasLine(i) ? Lines[i] : Lines[0]; }
  bool HasPage(int p) const {
    return p >= 1 && p <= PageCount && p < static_cast<int>(Pages.size());
  }
  // Page p, or an empty range (0, 0) when p is out of range.
  const ShowPage& Page(int p) const { return HasPage(p) ? Pages[p] : Pages[0]; }
};

struct ShowTable {
  // Items 1 to ItemCount; entry 0 is unused.
  std::vector<ShowItem> Items{ShowItem{}};
  int ItemCount = 0;
  // Loading stopped on an error (already reported); the show is not started.
  bool LoadFailed = false;

  bool HasItem(int i) const {
    return i >= 1 && i <= ItemCount && i < static_cast<int>(Items.size());
  }
  ShowItem& Item(int i) { return Items.at(static_cast<std::size_t>(i)); }
  const ShowItem& Item(int i) const { return Items.at(static_cast<std::size_t>(i)); }

  // Empty again, ready for the next load.
  void Clear() { *this = ShowTable{}; }
};

}  // namespace lumora
