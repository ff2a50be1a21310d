/*
 * Tests the service notes, a text file named after the saved service, together with its window,
 * the shared blink settings file and the clock panel reminder. ServiceFixture supplies the
 * program, a scripted platform and file helpers. Every notes action refuses until a service file
 * name exists. Saving the service also saves its notes. The blink rate and the text colours are
 * stored in kBlink as three space-padded numbers, one per line. Blinking runs on kNotesTimer
 * through the platform pump, so tests advance time with RunFor.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ServiceFixture.h"
#include "service/ClockPanel.h"
#include "service/Notes.h"
#include "service/Service.h"

using namespace lumora;
using lumora::test::ServiceFixture;

namespace {

constexpr const char* kNotesFile = "c:\\church\\service\\easter.txt";
// Holds the blink rate, text back colour and text fore colour in that order, e.g. " 3 \r\n 255
// \r\n 0 \r\n" loads rate 3, back 255 and fore 0.
constexpr const char* kBlink = "c:\\church\\Blink.txt";

class NotesTest : public ServiceFixture {
 protected:
  void ExpectRefusal() {
    tp.dialogs.ExpectMessage("NOTES", MsgAnswer::Ok,
                             "You must first OPEN A SERVICE or SAVE A SERVICE before you can add, "
                             "edit or view your notes");
  }
  // Each call advances the panel alternation held in program.notes, using the pump's local time
  // for the date panel.
  ClockPanel NextPanel() {
    return NextClockPanel(program.notes, program.platform.pump.LocalTime());
  }
};

// Saving "Easter.srv" gives the notes path "c:\\church\\SERVICE\\easter.txt", with the service's
// base name lower-cased. Exiting writes the typed text and the blink file with defaults: rate 2,
// back 16777215, fore 16711680.
TEST_F(NotesTest, NotesLiveBesideTheSavedServiceFile) {
  Slide("c:\\church\\songs\\amazing.txt");
  program.category(1).items = {{"c:\\church\\songs\\amazing.txt", "NONE"}};
  tp.dialogs.ExpectSave("c:\\church\\service\\Easter.srv");
  ASSERT_TRUE(SaveService(program));
  EXPECT_EQ(NotesFilePath(program), "c:\\church\\SERVICE\\easter.txt");

  EditNotes(program);
  EXPECT_EQ(program.notes.Caption, "Notes for easter");
  EXPECT_TRUE(program.notes.Visible);
  EXPECT_TRUE(program.notes.MenusVisible);
  EXPECT_EQ(Read(kNotesFile), "");  // created empty by the load of the notes

  NotesTextTyped(program, "Bring candles\r\nand hymnals");
  EXPECT_TRUE(program.notes.NotesTyped);
  EXPECT_TRUE(program.notes.ClearEnabled);
  ExitNotes(program);
  EXPECT_FALSE(program.notes.Visible);
  EXPECT_FALSE(NotesBlinking(program));
  EXPECT_EQ(Read(kNotesFile), "Bring candles\r\nand hymnals");
  EXPECT_EQ(Read(kBlink), " 2 \r\n 16777215 \r\n 16711680 \r\n");

  // Saving the Service again saves the notes with it, also under a new name.
  NotesTextTyped(program, "Changed");
  tp.dialogs.ExpectSave("c:\\church\\service\\easter2.srv");
  ASSERT_TRUE(SaveService(program));
  EXPECT_EQ(Read("c:\\church\\service\\easter2.txt"), "Changed");
}

// All three items show the refusal with an Information icon and open no window. SaveNotes without
// a file writes nothing, not even kBlink.
TEST_F(NotesTest, EveryNotesItemRefusesWithoutAServiceFile) {
  for (auto item : {EditNotes, ViewNotes, ViewNotesFromWindow}) {
    ExpectRefusal();
    item(program);
    EXPECT_EQ(tp.dialogs.last().icon, MsgIcon::Information);
  }
  EXPECT_FALSE(program.notes.Visible);
  EXPECT_FALSE(Exists(kBlink));
  SaveNotes(program);  // no file to save to: nothing happens
  EXPECT_FALSE(Exists(kBlink));
}

// At rate 3 the window colour changes every 50 ms, cycling 16711935, 16711680, 65280, 255 and
// back. Rate 0 stops blinking and leaves 16711680. Each new rate first ticks after 50 ms, and then
// the interval becomes 3000, 500 or 50 for rates 1, 2 and 3.
TEST_F(NotesTest, BlinkingCyclesFourColoursAtTheChosenRate) {
  OpenEaster("");
  StopNotesBlinking(program);
  std::vector<std::pair<std::int64_t, std::uint32_t>> colours;
  tp.screens.notes.onNotesChanged = [&] {
    if (colours.empty() || colours.back().second != program.notes.WindowBackColor)
      colours.emplace_back(tp.pump.NowMs(), program.notes.WindowBackColor);
  };

  SetBlinkRate(program, 3);
  EXPECT_EQ(program.notes.NotesState, ServiceNotes::kChanged);
  colours.clear();
  tp.pump.RunFor(250);
  EXPECT_EQ(colours,
            (std::vector<std::pair<std::int64_t, std::uint32_t>>{
                {50, 16711935}, {100, 16711680}, {150, 65280}, {200, 255}, {250, 16711935}}));

  SetBlinkRate(program, 0);
  EXPECT_FALSE(NotesBlinking(program));
  EXPECT_EQ(program.notes.WindowBackColor, 16711680u);

  for (auto [rate, interval] : {std::pair{1, 3000}, std::pair{2, 500}, std::pair{3, 50}}) {
    SetBlinkRate(program, rate);
    EXPECT_EQ(tp.pump.Interval(kNotesTimer), 50);
    tp.pump.RunFor(50);
    EXPECT_EQ(tp.pump.Interval(kNotesTimer), interval) << rate;
  }
}

// Only the first file keeps its values. A rate of 1, a rate of 7, a short file and a missing file
// all load rate 2 with back 16777215 and fore 16711680. Each load starts blinking, except a stored
// rate of 0 after blinking was stopped.
TEST_F(NotesTest, BlinkFileOrItsDefaults) {
  struct Case {
    const char* file;  // nullptr: no file
    int rate;
    std::uint32_t back, fore;
  };
  for (const Case& c :
       {Case{" 3 \r\n 255 \r\n 0 \r\n", 3, 255, 0},
        Case{" 1 \r\n 0 \r\n 255 \r\n", 2, 16777215, 16711680},
        Case{" 7 \r\n 255 \r\n 0 \r\n", 2, 16777215, 16711680},
        Case{" 0 \r\n 65280", 2, 16777215, 16711680}, Case{nullptr, 2, 16777215, 16711680}}) {
    SCOPED_TRACE(c.file ? c.file : "missing");
    if (c.file) {
      Put(kBlink, c.file);
    } else {
      tp.drive.drives().RemoveFile(kBlink);
    }
    program.ServiceName = "easter.srv";
    LoadNotes(program);
    EXPECT_EQ(program.notes.BlinkRate, c.rate);
    EXPECT_EQ(program.notes.TextBackColor, c.back);
    EXPECT_EQ(program.notes.TextForeColor, c.fore);
    EXPECT_TRUE(NotesBlinking(program));
  }
  Put(kBlink, " 0 \r\n 255 \r\n 0 \r\n");
  StopNotesBlinking(program);
  LoadNotes(program);
  EXPECT_FALSE(NotesBlinking(program));
}

// The reminder alternates a panel reading "YOU HAVE A MESSAGE WAITING!!" (back 255, fore white)
// with an instruction panel on 16711680. After TurnOffReminder, the panel shows the date on
// 12632256. Overwriting the service keeps the notes text, and loading it again turns the reminder
// back on.
TEST_F(NotesTest, ReminderAlternatesUntilTurnedOffAndComesBackWithTheNextLoad) {
  OpenEaster("Bring candles");
  ClockPanel first = NextPanel();
  ClockPanel second = NextPanel();
  EXPECT_EQ(first.Caption, "YOU HAVE A MESSAGE WAITING!!");
  EXPECT_EQ(first.BackColor, 255u);
  EXPECT_EQ(first.ForeColor, 16777215u);
  EXPECT_EQ(second.Caption, "Select FILE,NOTES and VIEW");
  EXPECT_EQ(second.BackColor, 16711680u);
  EXPECT_EQ(NextPanel().Caption, "YOU HAVE A MESSAGE WAITING!!");

  TurnOffReminder(program);
  EXPECT_TRUE(Called("clock panel"));
  ClockPanel date = NextPanel();
  EXPECT_EQ(date.Caption, "Sunday, September 19, 1999   7:45 PM");
  EXPECT_EQ(date.BackColor, 12632256u);
  EXPECT_EQ(date.ForeColor, 16711680u);

  // Saving in between keeps the notes file whole.
  program.ServiceModified = true;
  tp.dialogs.ExpectSave("c:\\church\\service\\easter.srv")
      .ExpectMessage("FILE EXIST", MsgAnswer::Yes);
  ASSERT_TRUE(SaveService(program));
  EXPECT_EQ(Read(kNotesFile), "Bring candles");

  ASSERT_TRUE(Load("c:\\church\\service\\easter.srv"));
  EXPECT_TRUE(ReminderActive(program.notes));
  EXPECT_EQ(NextPanel().Caption, "YOU HAVE A MESSAGE WAITING!!");
}

// An empty notes file gives a VIEW message and keeps the window hidden. Notes with text open the
// window without menus.
TEST_F(NotesTest, ViewShowsNotesWithoutMenusOrSaysThereAreNone) {
  OpenEaster("");
  tp.dialogs.ExpectMessage("VIEW", MsgAnswer::Ok, "There are no notes to view");
  ViewNotes(program);
  EXPECT_FALSE(program.notes.Visible);

  Put(kNotesFile, "Bring candles");
  ViewNotes(program);
  EXPECT_TRUE(program.notes.Visible);
  EXPECT_FALSE(program.notes.MenusVisible);
  EXPECT_EQ(program.notes.Text, "Bring candles");

  // Typed text is saved before the view reads the file again.
  NotesTextTyped(program, "Bring candles and hymnals");
  ViewNotesFromWindow(program);
  EXPECT_EQ(program.notes.Text, "Bring candles and hymnals");
  EXPECT_TRUE(program.notes.Visible);
}

// Clear with Yes empties both the text and the file at once, disables Clear and sets kJustCleared.
// The next main-screen move saves nothing and leaves the window open. After new typing, a move
// saves the text, hides the window and resets NotesTyped.
TEST_F(NotesTest, ClearWritesAtOnceAndTheMainScreenSavesOnlyNewTyping) {
  OpenEaster("Bring candles");
  EditNotes(program);
  ASSERT_TRUE(program.notes.ClearEnabled);
  tp.dialogs.ExpectMessage("CLEAR THE NOTE LIST", MsgAnswer::No,
                           "Are you sure you want to clear the notes?");
  ClearNotes(program);
  EXPECT_EQ(program.notes.Text, "Bring candles");

  tp.dialogs.ExpectMessage("CLEAR THE NOTE LIST", MsgAnswer::Yes);
  ClearNotes(program);
  EXPECT_EQ(program.notes.Text, "");
  EXPECT_EQ(Read(kNotesFile), "");
  EXPECT_FALSE(program.notes.ClearEnabled);
  EXPECT_EQ(program.notes.NotesState, ServiceNotes::kJustCleared);
  EXPECT_TRUE(program.notes.Visible);

  SaveNotesOnMainScreenMove(program);  // already written: no save, window stays
  EXPECT_TRUE(program.notes.Visible);

  NotesTextTyped(program, "New");
  SaveNotesOnMainScreenMove(program);
  EXPECT_FALSE(program.notes.Visible);
  EXPECT_EQ(Read(kNotesFile), "New");
  EXPECT_FALSE(program.notes.NotesTyped);

  // A new blink rate is saved by the next movement too.
  SetBlinkRate(program, 1);
  SaveNotesOnMainScreenMove(program);
  EXPECT_EQ(Read(kBlink).substr(0, 3), " 1 ");
}

// The background picker is titled "SERVICE FOREGROUND COLORS", has Flags 1 and starts from the
// current colour 123. A cancelled foreground pick keeps 16711680. DefaultColors restores fore
// 16711680 and back 16777215. Help uses an Exclamation icon.
TEST_F(NotesTest, ColoursOfTheTextWindow) {
  OpenEaster("");
  program.notes.TextBackColor = 123;
  tp.dialogs.ExpectColor(255).ExpectColor(0, /*accept=*/false).ExpectColor(65280);
  BackgroundNotesColor(program);
  const CommonDialog& asked = tp.dialogs.shown()[0].dialog;
  EXPECT_EQ(asked.DialogTitle, "SERVICE FOREGROUND COLORS");
  EXPECT_EQ(asked.Flags, 1);
  EXPECT_EQ(asked.Color, 123u);
  EXPECT_EQ(program.notes.TextBackColor, 255u);
  ForegroundNotesColors(program);  // cancelled
  EXPECT_EQ(program.notes.TextForeColor, 16711680u);
  ForegroundNotesColors(program);
  EXPECT_EQ(program.notes.TextForeColor, 65280u);

  DefaultColors(program);
  EXPECT_EQ(program.notes.TextForeColor, 16711680u);
  EXPECT_EQ(program.notes.TextBackColor, 16777215u);

  tp.dialogs.ExpectMessage("HELP", MsgAnswer::Ok,
                           "With every service that is created, you can have notes appear on the "
                           "screen when the service is opened.\r\rTo change the background");
  HelpNotes(program.platform.dialogs);
  EXPECT_EQ(tp.dialogs.last().icon, MsgIcon::Exclamation);
}

}  // namespace
