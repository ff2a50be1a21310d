// The file search: the paired-line rule, the dialogue with its questions
// and messages, the line limit, pictures by name, cancelling, and the editor
// as the screen that takes the hits.
#include "files/FileSearch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/EditorFileSearch.h"
#include "platform/Codepage.h"
#include "program/Program.h"
#include "support/TestPlatform.h"

using namespace lumora;
using lumora::test::ScriptedDialogs;
using lumora::test::TestPlatform;

namespace {

std::vector<std::string> Upper(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& line : lines) out.push_back(UpperCase(line));
  return out;
}

TEST(FindPhraseInLines, LinesArePairedFromTheThirdOn) {
  struct Case {
    std::vector<std::string> lines;
    const char* phrase;
    // Otherwise this is the line the hit is reported on, counted from 1, as the single-line file
    // giving 1 shows.
    int expected;  // 0: not found
  };
  const std::vector<Case> cases = {
      {{"one", "two", "all", "creation", "five"}, "all creation", 3},  // spans lines 3 and 4
      {{"one", "two all", "creation", "four"}, "all creation", 0},     // spans lines 2 and 3
      {{"one all", "creation", "three"}, "all creation", 0},           // lines 1 and 2
      {{"one", "two", "three", "four", "five all", "creation"}, "all creation", 5},
      {{"Amazing", "Grace how sweet"}, "grace", 2},  // a two-line file, line 2
      {{"Amazing grace"}, "GRACE", 1},
      {{"a", "b", "c", "d", "e"}, "e", 5},  // an odd last line alone
      {{"a", "b", "c", "d", "e", "f"}, "f", 6},
      {{"a", "b", "c", "x <F1>"}, "x <f", 4},  // codes are text too
      {{"a", "b"}, "z", 0},
      {{}, "z", 0},
  };
  // An empty or pairless file still runs through the same call, and the empty file must give no
  // hit rather than fail.
  for (const Case& c : cases) {
    const std::vector<std::string> upper = Upper(c.lines);
    // The upper-cased copy is handed over as a range built from its begin and end, and the phrase
    // is upper-cased the same way.
    const std::optional<int> found =
        FindPhraseInLines({upper.begin(), upper.end()}, UpperCase(c.phrase));
    // value_or(0) turns "no hit" into the 0 of the table, so one column covers both outcomes. The
    // message names the phrase and line count because the loop has no other trace of which case
    // failed.
    EXPECT_EQ(found.value_or(0), c.expected) << c.phrase << " in " << c.lines.size() << " lines";
  }
}

TEST(SearchHitPreview, ShowsTheHitLineAndFourAfterItWhileTheFileLasts) {
  const PreviewLines preview = SearchHitPreview({"a", "b", "c", "d"}, 2);
  EXPECT_EQ(preview, (PreviewLines{" b ", " c ", " d ", "", ""}));
}

// A caller screen that records what the search asks of it.
class FakeCaller : public SearchView {
 public:
  // This is what ReadyToSearch answers, and no test here changes it from true.
  bool ready = true;
  // These are the file names relative to directory, in the order Put added them. The position of a
  // name in this list is the entry number seen in SearchHit::entry and EndSearch, so grace.jpg,
  // put second, is entry 1.
  std::vector<std::string> entries;
  // This must match the prefix Put writes under, so the search finds the files on the test drive.
  std::string directory = "c:\\church\\songs";
  // Every ShowSearchRunning call is kept in order, so a test can check that the search was
  // switched on first and off last.
  std::vector<bool> running;
  std::vector<SearchHit> hits;
  // This stays 0 when the search stops before going through any file, as in the cancel case.
  int progressCalls = 0;
  // -1 means EndSearch was never called, since the search itself reports 0 or a real entry.
  int ended = -1;

  bool ReadyToSearch() override { return ready; }
  std::vector<std::string> SearchEntries() override { return entries; }
  std::string SearchDirectory() override { return directory; }
  void ShowSearchRunning(bool on) override { running.push_back(on); }
  void ShowSearchProgress(int, int) override { ++progressCalls; }
  void ShowSearchHit(const SearchHit& hit) override { hits.push_back(hit); }
  void EndSearch(int entry) override { ended = entry; }
};

class FileSearchTest : public ::testing::Test {
 protected:
  // Writing the file and listing its name go together, so the order of Put calls fixes each file's
  // entry number.
  void Put(const std::string& name, const std::string& text) {
    tp.drive.Write("c:\\church\\songs\\" + name, text);
    caller.entries.push_back(name);
  }
  ScriptedDialogs& dialogs() { return tp.dialogs; }

  // tp is declared before program, so the platform exists before the reference into it is bound.
  TestPlatform tp;
  Program& program = tp.program;
  FakeCaller caller;
};

// Only grace.txt has "grace" in its name, so it is hit twice: first by name, then by text. The
// name hit's message uses the short "File  :" label, and a text hit uses the wider one.
TEST_F(FileSearchTest, APhraseInTheNameAndInTheTextAsksTwiceForTheSameFile) {
  Put("amazing.txt", "Amazing Grace\r\nhow sweet\r\n");
  Put("grace.txt", "one\r\ntwo\r\nSaved by grace\r\nalone\r\n");
  dialogs()
      .ExpectInput("SEARCH FOREGROUND FILES", "Grace")
      .ExpectMessage("Found it!!", MsgAnswer::Yes, "File       : amazing.txt")
      .ExpectMessage("Found it!!", MsgAnswer::Yes, "File  : grace.txt")
      .ExpectMessage("Found it!!", MsgAnswer::Yes, "File       : grace.txt")
      .ExpectMessage("Phrase: Grace", MsgAnswer::Ok, "No more words found!!!");
  SearchFiles(program, caller);

  ASSERT_EQ(caller.hits.size(), 3u);
  EXPECT_EQ(caller.hits[0].line, 1);
  EXPECT_EQ(caller.hits[0].preview, (PreviewLines{" Amazing Grace ", " how sweet ", "", "", ""}));
  EXPECT_EQ(caller.hits[1].line, 0);
  EXPECT_EQ(caller.hits[1].preview[0], " grace.txt ");
  EXPECT_EQ(caller.hits[2].line, 3);
  EXPECT_EQ(caller.hits[2].path, "c:\\church\\songs\\grace.txt");
  // shown()[0] is the phrase input, so index 2 is the name hit on grace.txt. It already counts 2
  // files searched.
  EXPECT_EQ(dialogs().shown()[2].text,
            "Searched  2 file(s) \rPhrase: Grace\rFile  : grace.txt\rSearch More Files?");
  EXPECT_EQ(dialogs().shown()[4].text, "Searched  2 file(s) \r\rNo more words found!!!");
  // The pointer is normal for every question, and the search is over.
  for (size_t i = 1; i < dialogs().busyAtBox().size(); ++i) EXPECT_FALSE(dialogs().busyAtBox()[i]);
  // Entry 1, grace.txt, is the last file with a hit.
  EXPECT_EQ(caller.ended, 1);
  EXPECT_FALSE(program.Searching);
  EXPECT_EQ(caller.running.front(), true);
  EXPECT_EQ(caller.running.back(), false);
}

TEST_F(FileSearchTest, OnlyTheFirst999LinesAreSearchedAfterOneMessage) {
  std::string text;
  for (int i = 1; i <= 1200; ++i)
    text += (i == 1000 ? "all creation" : "line") + std::string("\r\n");
  Put("long.txt", text);
  dialogs()
      .ExpectInput("SEARCH FOREGROUND FILES", "all creation")
      .ExpectMessage("FILE TOO LONG", MsgAnswer::Ok,
                     "File C:\\CHURCH\\SONGS\\LONG.TXT contains more then  1000 lines. Only the "
                     "first  1000 lines will be searched")
      .ExpectMessage("Phrase: all creation", MsgAnswer::Ok,
                     "Searched  1 file(s) \r\rCannot find: all creation");
  SearchFiles(program, caller);
  // Three boxes are expected: the phrase input, the one long-file message and the final message.
  EXPECT_EQ(dialogs().shown().size(), 3u);
  EXPECT_TRUE(caller.hits.empty());
}

// cross.bmp has the phrase in its bytes but not in its name, so it gives no hit. grace.jpg gives
// its only hit by name.
TEST_F(FileSearchTest, PicturesAreSearchedByNameOnly) {
  Put("cross.bmp", "grace grace grace");
  Put("grace.jpg", "no");
  dialogs()
      .ExpectInput("SEARCH FOREGROUND FILES", "grace")
      .ExpectMessage("Found it!!", MsgAnswer::Yes, "File  : grace.jpg")
      .ExpectMessage("Phrase: grace", MsgAnswer::Ok, "No more words found!!!");
  SearchFiles(program, caller);
  ASSERT_EQ(caller.hits.size(), 1u);
  EXPECT_EQ(caller.hits[0].entry, 1);
}

// An empty answer ends the search before it runs: ShowSearchRunning is never called, and EndSearch
// gets 0.
TEST_F(FileSearchTest, AnEmptyAnswerEndsAtOnceAndThePresetFollowsTheKeptPhrase) {
  Put("amazing.txt", "Amazing Grace\r\n");
  dialogs().ExpectInput("SEARCH FOREGROUND FILES", "");
  SearchFiles(program, caller);
  EXPECT_EQ(dialogs().last().preset, "Type phrase here");
  EXPECT_TRUE(caller.running.empty());
  EXPECT_EQ(caller.ended, 0);

  dialogs()
      .ExpectInput("SEARCH FOREGROUND FILES", "sweet")
      .ExpectMessage("Phrase: sweet", MsgAnswer::Ok, "Cannot find: sweet");
  SearchFiles(program, caller);
  // shown() keeps the boxes from every call. Index 1 is the second input, and it was still preset
  // to the prompt because the empty first answer kept nothing.
  EXPECT_EQ(dialogs().shown()[1].preset, "Type phrase here");

  dialogs().ExpectInput("SEARCH FOREGROUND FILES", "");
  SearchFiles(program, caller);
  // After a search for "sweet", the next input is preset to the kept phrase.
  EXPECT_EQ(dialogs().last().preset, "sweet");
  dialogs().ExpectInput("SEARCH FOREGROUND FILES", "");
  SearchFiles(program, caller);
  // The empty answer just given dropped the kept phrase, so the preset goes back to the prompt.
  EXPECT_EQ(dialogs().last().preset, "Type phrase here");
}

// A No at the second hit ends the search, so c.txt is never shown, and no final message is
// scripted or expected.
TEST_F(FileSearchTest, NoAtAHitAndTheCancelButtonEndWithoutTheLastMessage) {
  Put("a.txt", "grace");
  Put("b.txt", "grace");
  Put("c.txt", "grace");
  dialogs()
      .ExpectInput("SEARCH FOREGROUND FILES", "grace")
      .ExpectMessage("Found it!!", MsgAnswer::Yes)
      .ExpectMessage("Found it!!", MsgAnswer::No);
  SearchFiles(program, caller);
  EXPECT_EQ(caller.hits.size(), 2u);
  EXPECT_EQ(caller.ended, 1);  // the last file shown stays selected

  // The cancel button, clicked while the search goes through the files:
  // the search stops before the next file.
  FakeCaller cancelled;
  // A fresh caller with the same files keeps the first search's records apart from this one.
  cancelled.entries = caller.entries;
  dialogs().ExpectInput("SEARCH FOREGROUND FILES", "nothing");
  // The posted cancel runs only when the search pumps events, that is, after the phrase is given
  // and before the first file is searched.
  tp.pump.Post([this] { CancelSearch(program); });
  SearchFiles(program, cancelled);
  // No progress call shows that no file was searched. EndSearch still got 0.
  EXPECT_EQ(cancelled.progressCalls, 0);
  EXPECT_EQ(cancelled.ended, 0);
  EXPECT_FALSE(program.Searching);
  // With no search running, the cancel flag must stay unset, or it would stop the next search at
  // once.
  CancelSearch(program);  // no search runs: nothing to cancel
  EXPECT_FALSE(program.SearchCancelled);
}

TEST_F(FileSearchTest, TheEditorAsksBeforeWindowOneTakesTheHits) {
  // The files are written straight to the drive, not through Put, because the editor, not
  // FakeCaller, is the screen taking the hits. Its directory is set on FilePanelDir.
  tp.drive.Write("c:\\church\\songs\\amazing.txt", "Amazing Grace\r\n");
  tp.drive.Write("c:\\church\\songs\\grace.gif", "GIF89a");
  program.editor.FilePanelDir = "c:\\church\\songs";
  program.editor.window(1).Text = "old text";
  program.editor.window(2).SetFile("c:\\church\\songs\\old.txt");
  EditorFileSearch editor(program);

  // Window 1 holds text, so the editor asks first. A No ends things there, with no phrase input
  // scripted.
  dialogs().ExpectMessage("NEW PAGE", MsgAnswer::No, "You have text in window 1");
  SearchFiles(program, editor);
  EXPECT_EQ(program.editor.window(1).Text, "old text");

  dialogs()
      .ExpectMessage("NEW PAGE", MsgAnswer::Yes)
      .ExpectInput("SEARCH FOREGROUND FILES", "grace")
      .ExpectMessage("Found it!!", MsgAnswer::Yes, "File       : amazing.txt")
      .ExpectMessage("Found it!!", MsgAnswer::Yes, "File  : grace.gif")
      .ExpectMessage("Phrase: grace", MsgAnswer::Ok, "No more words found!!!");
  SearchFiles(program, editor);
  // The first hit's file is loaded into window 1, replacing the old text. Window 2's file path is
  // cleared.
  EXPECT_EQ(program.editor.window(1).Text, "Amazing Grace\r\n");
  EXPECT_EQ(program.editor.window(1).FilePath, "c:\\church\\songs\\amazing.txt");
  EXPECT_EQ(program.editor.window(2).FilePath, "");
  // Entry 1 is grace.gif, the last hit shown.
  EXPECT_EQ(editor.Selected(), 1);
  EXPECT_TRUE(tp.launcher.calls.empty());  // the picture went nowhere
}

}  // namespace
