/*
 * Runs the phrase search that a screen starts through SearchFiles. The screen's entries are walked
 * in list order, and each is tested first by its upper-cased name and then, unless the name marks
 * a picture, by the upper-cased lines of the file. A Search object carries one run; each hit goes
 * through ShowHit, which hands it to the SearchView and asks whether to go on. Program holds what
 * outlasts a call: the kept phrase, Searching, which blocks a second run, and SearchCancelled,
 * which CancelSearch sets while DoEvents runs between files.
 */
#include "files/FileSearch.h"

#include <algorithm>
#include <string_view>

#include "files/FileSelectionList.h"
#include "foundation/FileKinds.h"
#include "platform/Codepage.h"
#include "platform/Dialogs.h"
#include "platform/Drives.h"
#include "platform/EventPump.h"
#include "platform/LineFile.h"
#include "platform/Numbers.h"
#include "program/Program.h"

namespace lumora {
namespace {

constexpr const char* kSearchTitle = "SEARCH FOREGROUND FILES";
constexpr const char* kSearchPrompt =
    "All filenames and words and each individual files in this current directory will be "
    "searched\r\rEnter a phrase. Can be upper or lower case\r\rExample: All Creation";
// A file longer than this is searched in its first kSearchedLines lines.
constexpr int kLongFileLines = kSearchedLines + 1;

// Both arguments must already be upper-cased, which makes the test case-blind; callers upper-case
// the phrase once and each file once.
bool Contains(std::string_view upperText, std::string_view upperPhrase) {
  return upperText.find(upperPhrase) != std::string_view::npos;
}

// One search as it runs: the caller, the phrase, and what was shown.
class Search {
 public:
  Search(Program& program, SearchView& view) : program_(program), view_(view) {}

  void Run() {
    const std::string preset =
        program_.SearchPhrase.empty() ? kSearchPhrasePreset : program_.SearchPhrase;
    // The answer replaces the kept phrase even when empty, so an empty answer makes the next
    // search offer the preset again.
    program_.SearchPhrase = dialogs().InputBox(kSearchPrompt, kSearchTitle, preset);
    phrase_ = program_.SearchPhrase;
    upperPhrase_ = UpperCase(phrase_);
    // An empty answer ends here, before the busy pointer or the running view were switched on.
    if (phrase_.empty()) return;

    entries_ = view_.SearchEntries();
    directory_ = view_.SearchDirectory();
    view_.ShowSearchRunning(true);
    dialogs().SetBusyPointer(true);
    const int count = static_cast<int>(entries_.size());
    for (int entry = 0; entry < count; ++entry) {
      // Pending events run before each file so that a cancel button click can set SearchCancelled;
      // the flag is read before the file is searched.
      program_.platform.pump.DoEvents();
      if (program_.SearchCancelled) return;
      view_.ShowSearchProgress(entry, count);
      // The name is tested before the text, so one file can give two hits, each with its own
      // question. On No, Run returns and leaves the busy pointer to SearchFiles.
      if (!SearchName(entry) || !SearchText(entry)) return;
    }
    dialogs().SetBusyPointer(false);
    view_.ShowSearchRunning(false);
    const std::string searched = "Searched " + MessageNumber(count) + " file(s) \r\r";
    // found_ picks the closing text: after any shown hit it says there are no more, otherwise it
    // names the phrase that was not found.
    dialogs().Message(searched + (found_ ? "No more words found!!!" : "Cannot find: " + phrase_),
                      "Phrase: " + phrase_, MsgIcon::Exclamation);
  }

  int LastShown() const { return lastShown_; }

 private:
  Dialogs& dialogs() { return program_.platform.dialogs; }

  // False when the operator wants no more.
  bool SearchName(int entry) {
    const std::string& name = entries_[static_cast<size_t>(entry)];
    if (!Contains(UpperCase(name), upperPhrase_)) return true;
    SearchHit hit{entry, name, JoinPath(directory_, name), 0, {}};
    hit.preview = {" " + name + " ", " ", " ", " ", " "};
    return ShowHit(hit, "Searched " + MessageNumber(entry + 1) + " file(s) \rPhrase: " + phrase_ +
                            "\rFile  : " + name + "\rSearch More Files?");
  }

  // False when the operator wants no more.
  bool SearchText(int entry) {
    const std::string& name = entries_[static_cast<size_t>(entry)];
    // A picture is matched by its name only, never by its bytes.
    if (name.empty() || NamesPicture(name)) return true;
    const std::string path = JoinPath(directory_, name);
    std::string bytes;
    // A file that cannot be read is passed over.
    if (!program_.platform.drives.ReadFile(path, bytes)) return true;
    // Upper-cased once for the whole file; the lines as written only for
    // the preview of a hit.
    const std::string upper = UpperCase(bytes);
    // The views point into upper, which lives until this function returns.
    std::vector<std::string_view> lines = SplitLineViews(upper);
    // With kSearchedLines at 999, kLongFileLines is 1000. A file of 1000 or more lines is cut to
    // its first 999 after the message, and a file of 999 lines is searched whole.
    if (static_cast<int>(lines.size()) >= kLongFileLines) {
      dialogs().SetBusyPointer(false);
      dialogs().Message("File " + UpperCase(path) + " contains more then " +
                            MessageNumber(kLongFileLines) + " lines. Only the first " +
                            MessageNumber(kLongFileLines) + " lines will be searched",
                        "FILE TOO LONG", MsgIcon::Critical);
      dialogs().SetBusyPointer(true);
      lines.resize(kSearchedLines);
    }
    const std::optional<int> line = FindPhraseInLines(lines, upperPhrase_);
    if (!line) return true;
    // The preview shows the lines as written. Resizing to the searched count keeps it from
    // reaching past a cut.
    std::vector<std::string> shown = SplitLines(bytes);
    shown.resize(lines.size());
    const SearchHit hit{entry, name, path, *line, SearchHitPreview(shown, *line)};
    return ShowHit(hit, "Searched " + MessageNumber(entry + 1) + " file(s) \r\rPhrase: " + phrase_ +
                            "\rFile       : " + name + "\r\rSearch More Files?");
  }

  // The running view and the busy pointer are off while the question is asked and come back only
  // after Yes. After No they stay off, and the caller's loop ends.
  bool ShowHit(const SearchHit& hit, const std::string& question) {
    lastShown_ = hit.entry;
    found_ = true;
    view_.ShowSearchHit(hit);
    view_.ShowSearchRunning(false);
    dialogs().SetBusyPointer(false);
    if (dialogs().Message(question, "Found it!!", MsgIcon::None, MsgButtons::YesNo) !=
        MsgAnswer::Yes)
      return false;
    dialogs().SetBusyPointer(true);
    view_.ShowSearchRunning(true);
    return true;
  }

  Program& program_;
  SearchView& view_;
  std::string phrase_, upperPhrase_, directory_;
  std::vector<std::string> entries_;
  bool found_ = false;
  int lastShown_ = -1;
};

}  // namespace

void SearchFiles(Program& program, SearchView& view) {
  if (program.Searching) return;  // one search at a time
  if (!view.ReadyToSearch()) return;
  // The flag is cleared before and after the run, so a cancel left over from before cannot stop
  // this search, and a late click is dropped.
  program.SearchCancelled = false;
  program.Searching = true;
  Search search(program, view);
  search.Run();
  // This is reached however Run ended, so the pointer is reset even after a cancel or No.
  program.platform.dialogs.SetBusyPointer(false);
  // With no hit shown, the first entry is selected.
  view.EndSearch(search.LastShown() < 0 ? 0 : search.LastShown());
  program.Searching = false;
  program.SearchCancelled = false;
}

void CancelSearch(Program& program) {
  // A click while no search runs sets nothing.
  if (program.Searching) program.SearchCancelled = true;
}

std::optional<int> FindPhraseInLines(const std::vector<std::string_view>& upperLines,
                                     std::string_view upperPhrase) {
  const int n = static_cast<int>(upperLines.size());
  // Maps a line number from 1, as the result uses, to its index.
  auto line = [&upperLines](int number) { return upperLines[static_cast<size_t>(number - 1)]; };
  std::string seam;  // the end of one line, a blank, the start of the next
  for (int i = 1; i <= n; i += 2) {
    if (i > 1 && i + 1 <= n) {
      // Lines i and i + 1 joined by a blank; where the phrase starts
      // decides the line of the hit.
      const std::string_view first = line(i), second = line(i + 1);
      if (Contains(first, upperPhrase)) return i;
      const size_t reach = upperPhrase.empty() ? 0 : upperPhrase.size() - 1;
      // The tail is the last reach = phrase length − 1 characters of the first line; all of it
      // when the line is shorter.
      const std::string_view tail = first.substr(first.size() - std::min(first.size(), reach));
      seam.assign(tail).append(" ").append(second.substr(0, reach));
      const size_t at = seam.find(upperPhrase);
      // at ≤ tail.size() means the phrase starts in the tail or at the joining blank, so the hit
      // belongs to line i. A match lying wholly in the next line's head is left to that line's own
      // test.
      if (at != std::string::npos && at <= tail.size()) return i;
      if (Contains(second, upperPhrase)) return i + 1;
    } else if (Contains(line(i), upperPhrase)) {
      return i;
    }
    // Then the line after it alone (the last line again when it has none).
    const int single = i + 1 <= n ? i + 1 : i;
    // An empty line is never taken as a hit.
    if (!line(single).empty() && Contains(line(single), upperPhrase)) return single;
  }
  return std::nullopt;
}

PreviewLines SearchHitPreview(const std::vector<std::string>& lines, int line) {
  PreviewLines preview;
  for (size_t k = 0; k < preview.size(); ++k) {
    // Labels past the file's last line keep their empty default strings.
    const size_t index = static_cast<size_t>(line - 1) + k;
    if (index < lines.size()) preview[k] = " " + lines[index] + " ";
  }
  return preview;
}

}  // namespace lumora
