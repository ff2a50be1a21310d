#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/FileBrowsing.h"

// The search through the files of one file list box: a phrase is looked for
// in each file's name and, for files that are not pictures, in its lines;
// every hit is shown by the screen that asked for the search, and the
// operator says whether to go on. The file selection screen, the edit-a-file
// screen and the editor each run it on their own file list.
namespace lumora {

struct Program;

// What is offered when no phrase is kept.
inline constexpr const char* kSearchPhrasePreset = "Type phrase here";
// Lines of one file that are searched; a file with more is cut there, once
// told.
inline constexpr int kSearchedLines = 999;

// One hit. A hit by name has no line; a hit in the text names the line
// (from 1) where the phrase starts and holds the file's lines from there for
// the preview: five labels, each " " + line + " ", "" past the file's end.
struct SearchHit {
  int entry = 0;  // in the caller's list, from 0
  std::string name;
  std::string path;
  int line = 0;  // 0 for a hit by name
  PreviewLines preview;
};

// What the search asks of the screen that runs it.
class SearchView {
 public:
  virtual ~SearchView() = default;
  // Before the phrase is asked for. The editor asks whether window 1, which
  // will take the hits, may be cleared; false ends the search. The file
  // screens get ready to show hits in their preview.
  virtual bool ReadyToSearch() = 0;
  // The names in the caller's file list, in list order, and its directory.
  virtual std::vector<std::string> SearchEntries() = 0;
  virtual std::string SearchDirectory() = 0;
  // While the search runs between hits (true) the file screens show their
  // cancel button and hide their preview and file list; at a hit and at the
  // end (false) the other way round.
  virtual void ShowSearchRunning(bool running) = 0;
  // Entry `entry` of `count` is being searched.
  virtual void ShowSearchProgress(int entry, int count) = 0;
  // A hit: the file screens show it in their preview labels, the editor
  // loads the file into window 1.
  virtual void ShowSearchHit(const SearchHit& hit) = 0;
  // The search is over: entry `entry` is selected in the caller's list.
  virtual void EndSearch(int entry) = 0;
};

// Runs the whole search for `view`: asks for the phrase (kept in
// program.SearchPhrase), goes through the caller's files one by one while
// pending events run (program.SearchCancelled stops it), and stops at each
// hit with the question whether to go on.
void SearchFiles(Program& program, SearchView& view);

// The cancel buttons: a running search stops before its next file.
void CancelSearch(Program& program);

// The lines of one file, upper-cased, searched for `upperPhrase` in pairs:
// line 1 alone, line 2 alone, then lines 3 and 4 joined by a blank and
// line 4 alone, lines 5 and 6 joined and line 6 alone, and so on (an odd
// last line alone). So a phrase running from line 3 into line 4 is found,
// one running from line 2 into line 3 is not. The line (from 1) where the
// phrase was found, or nothing.
std::optional<int> FindPhraseInLines(const std::vector<std::string_view>& upperLines,
                                     std::string_view upperPhrase);

// The preview of a hit at `line` (from 1): that line and the four after it.
PreviewLines SearchHitPreview(const std::vector<std::string>& lines, int line);

}  // namespace lumora
