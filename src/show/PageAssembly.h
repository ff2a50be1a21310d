#pragma once

#include <cstddef>
#include <string_view>

#include "program/ShowTable.h"

// The three steps that turn one slide text file into an item's lines and
// pages, always run in this order: ReadItemLines, ExpandSamePages,
// BuildPages. They work on text already read and report a fault as a value;
// the show load (show/ShowLoad.h) reads the files and tells the operator.
namespace lumora {

// The longest slide line a show takes, codes included. No screen shows more
// than a few hundred characters on one line even at the smallest size the
// shrinking reaches, and measuring a line of megabytes again at every size
// would hold the show for seconds; a file with a longer line is refused.
constexpr std::size_t kLongestSlideLine = 2000;

enum class PageStep {
  Done,
  LineTooLong,   // a line longer than kLongestSlideLine
  TooManyLines,  // more than kMaxItemLines lines (LineCount is then kMaxItemLines)
  TooManyPages,  // more than kMaxItemPages pages
  NoPages,       // not one non-empty line to show
};

// What the samepage step saw, for the preview's warning.
struct SamePageCheck {
  bool SamePageMet = false;  // some paragraph was a samepage paragraph
  // The non-empty lines of the last paragraph counted; it stops growing, and
  // is no longer reset, once it exceeds the lines per page, so it then stays
  // at linesPerPage + 1.
  int Count = 0;
  // The warning is due: a samepage paragraph was met and some paragraph of
  // the result is longer than a page.
  bool TooLong(int linesPerPage) const { return SamePageMet && Count > linesPerPage; }
};

// Fills the item's lines from the text of a slide file (CR LF, CR or LF line
// ends). A line that does not start with a space loses its trailing spaces;
// empty lines at the start are dropped, runs of empty lines become one, and a
// trailing empty line is not kept. `flipCode` is set when a line holds
// "<FLIP" in any case, so the caller can have the flip pictures loaded.
PageStep ReadItemLines(std::string_view text, ShowItem& item, bool& flipCode);

// Expands samepage pages: a paragraph whose first line holds "<SAMEPAGE>"
// (any case) becomes a page that repeats the page before it with its own
// lines added below (its further "<SAMEPAGE>" lines are left out), and a
// chain of them grows by one paragraph at a time. The text ends before the
// first line that reads exactly "ENDFILE", as the work files of older
// versions did.
PageStep ExpandSamePages(ShowItem& item, int linesPerPage, SamePageCheck& check);

// Divides the lines into pages of at most `linesPerPage` counted lines. A
// line holding "<stay>" (exact case) is not counted, because the next line
// continues it on the same screen line; the line where the count is reached
// after such a line is shown at the end of one page and again on the next.
// A final paragraph of linesPerPage + 1 lines stays one page.
PageStep BuildPages(ShowItem& item, int linesPerPage);

}  // namespace lumora
