/*
 * Keeps the notes of the open Service in program.notes and moves them between that state, two
 * files and the notes window. LoadNotes reads Blink.txt and the notes file named after
 * ServiceName. SaveNotes and ClearNotes write both files back through WriteNotesFiles. The menu
 * handlers refuse when no service is named, save typed notes, then load. Blinking runs on the
 * kNotesTimer timer: StartBlinking arms it, BlinkTick picks the next interval from BlinkRate and
 * steps the window colour, and StopNotesBlinking ends it. Routines that change what the window
 * shows end with Changed, which tells the notes screen to redraw.
 */
#include "service/Notes.h"

#include <vector>

#include "foundation/ClassicPalette.h"
#include "foundation/SettingsReader.h"
#include "platform/LineFile.h"
#include "platform/Numbers.h"
#include "service/Service.h"

namespace lumora {
namespace {

// The window's colour when it does not blink.
constexpr int kStoppedColor = 9;  // light blue

// These are the colours and rate used when Blink.txt is missing or unusable; DefaultColors uses
// the two colours too. Rate 2 gives a 500 ms tick in BlinkTick.
constexpr std::uint32_t kDefaultTextBack = 16777215;
constexpr std::uint32_t kDefaultTextFore = 16711680;
constexpr int kDefaultBlinkRate = 2;
// This is the delay of the first tick after a load or a rate change; BlinkTick then re-arms the
// timer with the rate's own interval.
constexpr int kFirstTickMs = 50;
// A service name shorter than this names no file ("x.srv" is the shortest).
constexpr size_t kShortestServiceName = 4;

void Changed(Program& program) { program.screens.notes->NotesChanged(); }

// NotesFilePath cuts three characters off ServiceName, so a name under four characters gives no
// usable file. Loading and saving touch no files then.
bool HasServiceFile(const Program& program) {
  return program.ServiceName.size() >= kShortestServiceName;
}

std::string BlinkFilePath(const Program& program) { return program.DataRoot + "\\" + kBlinkFile; }

// The lambda captures program by reference and runs BlinkTick when kNotesTimer expires. BlinkTick
// calls this again on each tick to set the next interval.
void StartBlinking(Program& program, int intervalMs) {
  program.platform.pump.StartTimer(kNotesTimer, intervalMs, [&program] { BlinkTick(program); });
}

// Blink.txt; missing, unusable or with a black background: the defaults.
void ReadBlinkFile(Program& program) {
  ServiceNotes& notes = program.notes;
  std::vector<std::string> lines;
  int rate = 0;
  std::uint32_t back = 0, fore = 0;
  // All three values must read, the rate must lie in 0 to 3 and the background must be non-zero;
  // otherwise the defaults below apply. For example, a file whose first line is 5 gives rate 2 and
  // the default colours.
  if (ReadLineFile(program.platform.drives, BlinkFilePath(program), lines)) {
    SettingsReader in(lines);
    if (in.Whole(rate, 0, 3) && in.Colour(back) && in.Colour(fore) && back != 0) {
      notes.BlinkRate = rate;
      notes.TextBackColor = back;
      notes.TextForeColor = fore;
      return;
    }
  }
  notes.BlinkRate = kDefaultBlinkRate;
  notes.TextBackColor = kDefaultTextBack;
  notes.TextForeColor = kDefaultTextFore;
}

// The notes file and Blink.txt as they stand; a failure is shown.
void WriteNotesFiles(Program& program) {
  const Drives& drives = program.platform.drives;
  const ServiceNotes& notes = program.notes;
  std::string error;
  const std::string notesPath = NotesFilePath(program);
  // The two writes are independent: a failed notes write is reported, and Blink.txt is still
  // written.
  if (!drives.WriteFileAtomic(notesPath, notes.Text, &error)) {
    ShowWriteError(program.platform.dialogs, error, notesPath);
  }
  // The lines are written in the order ReadBlinkFile reads them back: rate, background,
  // foreground.
  const std::vector<std::string> blink = {FileNumber(notes.BlinkRate),
                                          ColourNumber(notes.TextBackColor),
                                          ColourNumber(notes.TextForeColor)};
  if (!WriteLineFile(drives, BlinkFilePath(program), blink, &error)) {
    ShowWriteError(program.platform.dialogs, error, BlinkFilePath(program));
  }
}

// The refusal of every notes item while no service file is open.
bool RefuseWithoutService(Program& program) {
  // Only an empty ServiceName refuses. A name too short for HasServiceFile passes here, and
  // LoadNotes then gives empty notes without touching any file.
  if (!program.ServiceName.empty()) return false;
  program.platform.dialogs.Message(
      "You must first OPEN A SERVICE or SAVE A SERVICE before you can add, edit or view your notes",
      "NOTES", MsgIcon::Information);
  return true;
}

void NoNotesToView(Program& program) {
  program.platform.dialogs.Message("There are no notes to view", "VIEW", MsgIcon::Information);
}

// The notes typed since the last save would be lost by a reload.
void SaveTypedNotes(Program& program) {
  // Callers run this before LoadNotes, because LoadNotes clears Text and rereads the file.
  if (program.notes.NotesTyped) SaveNotes(program);
}

void ShowReadOnly(Program& program) {
  program.notes.MenusVisible = false;
  program.notes.Visible = true;
  Changed(program);
}

// The blink cycle: light magenta, light blue, light green, light red.
int NextBlinkStep(int step) {
  // Any step outside the cycle maps to 13, so the cycle always runs 13, 9, 10, 12, 13.
  switch (step) {
    case 13:
      return 9;
    case 9:
      return 10;
    case 10:
      return 12;
    default:
      return 13;
  }
}

// The colour field is passed by reference, so one routine serves both the background and
// foreground items. When ShowColor returns false, the colour stays as it was and no redraw
// happens.
void ChooseColor(Program& program, std::uint32_t& color) {
  CommonDialog& dialog = program.notes.ColorDialog;
  dialog.DialogTitle = "SERVICE FOREGROUND COLORS";
  dialog.Flags = 1;
  dialog.Color = color;
  dialog.CancelError = true;
  if (!program.platform.dialogs.ShowColor(dialog)) return;
  color = dialog.Color;
  Changed(program);
}

}  // namespace

// The last three characters of ServiceName, normally "srv", become "txt". For example,
// "easter.srv" gives DataRoot\SERVICE\easter.txt, and a name under three characters gives just
// "txt".
std::string NotesFilePath(const Program& program) {
  const std::string& name = program.ServiceName;
  std::string stem = name.size() >= 3 ? name.substr(0, name.size() - 3) : std::string();
  return program.DataRoot + "\\SERVICE\\" + stem + "txt";
}

void LoadNotes(Program& program) {
  ServiceNotes& notes = program.notes;
  const std::string& name = program.ServiceName;
  notes.MenusVisible = false;
  // Four characters are dropped, the extension with its dot: "easter.srv" gives "Notes for
  // easter".
  notes.Caption =
      "Notes for " + (name.size() >= 4 ? name.substr(0, name.size() - 4) : std::string());
  ReadBlinkFile(program);
  notes.MenusVisible = true;
  notes.Text.clear();

  if (HasServiceFile(program)) {
    const Drives& drives = program.platform.drives;
    const std::string path = NotesFilePath(program);
    std::string bytes;
    // A missing notes file is created empty, and Text stays empty.
    if (!drives.Exists(path)) {
      drives.WriteFileAtomic(path, "");
    } else if (drives.ReadFile(path, bytes) &&
               (notes.NotesState == ServiceNotes::kEditing || !bytes.empty())) {
      notes.Text = bytes;
    }
  }
  // Loaded notes bring the reminder back, starting with its first text.
  notes.ReminderOff = false;
  notes.ReminderSecondText = false;
  notes.ClearEnabled = !notes.Text.empty();
  // The state is reset to quiet here, so the kEditing set by EditNotes affects only the read
  // above.
  notes.NotesState = ServiceNotes::kQuiet;
  // With rate 0 no timer is started. A timer that is already running stops itself at its next
  // BlinkTick, which finds rate 0.
  if (notes.BlinkRate > 0) StartBlinking(program, kFirstTickMs);
  Changed(program);
}

void SaveNotes(Program& program) {
  // Without a service file nothing changes: the typed flag, the state, the timer and the
  // visibility all stay as they were.
  if (!HasServiceFile(program)) return;
  WriteNotesFiles(program);
  program.notes.NotesTyped = false;
  program.notes.NotesState = ServiceNotes::kQuiet;
  StopNotesBlinking(program);
  program.notes.Visible = false;
  Changed(program);
}

// kEditing is set before LoadNotes so that the load keeps the file's text even when it is empty.
// The window is then shown with its menus.
void EditNotes(Program& program) {
  if (RefuseWithoutService(program)) return;
  SaveTypedNotes(program);
  program.notes.NotesState = ServiceNotes::kEditing;
  LoadNotes(program);
  program.notes.MenusVisible = true;
  program.notes.Visible = true;
  Changed(program);
}

// The window is shown read-only only when the load found text; otherwise a message appears and the
// window is hidden.
void ViewNotes(Program& program) {
  if (RefuseWithoutService(program)) return;
  SaveTypedNotes(program);
  LoadNotes(program);
  if (!program.notes.Text.empty()) {
    ShowReadOnly(program);
    return;
  }
  NoNotesToView(program);
  HideNotesWindow(program);
}

void TurnOffReminder(Program& program) {
  program.notes.ReminderOff = true;
  program.screens.main->RefreshClockPanel();
}

bool NotesBlinking(const Program& program) {
  return program.platform.pump.TimerRunning(kNotesTimer);
}

void StopNotesBlinking(Program& program) { program.platform.pump.StopTimer(kNotesTimer); }

void SaveNotesOnMainScreenMove(Program& program) {
  const ServiceNotes& notes = program.notes;
  // Just cleared: the files were written then, so only new typing counts.
  if (notes.NotesTyped || notes.NotesState == ServiceNotes::kChanged) SaveNotes(program);
}

void HideNotesWindow(Program& program) {
  program.notes.Visible = false;
  Changed(program);
}

// Nothing happens on empty text. The state becomes kJustCleared before the answer is checked. On
// Yes, the emptied text is written at once, so SaveNotesOnMainScreenMove does not need to save it
// again.
void ClearNotes(Program& program) {
  ServiceNotes& notes = program.notes;
  if (notes.Text.empty()) return;
  MsgAnswer answer =
      program.platform.dialogs.Message("Are you sure you want to clear the notes?",
                                       "CLEAR THE NOTE LIST", MsgIcon::None, MsgButtons::YesNo);
  notes.NotesState = ServiceNotes::kJustCleared;
  if (answer != MsgAnswer::Yes) return;
  notes.Text.clear();
  notes.ClearEnabled = false;
  if (HasServiceFile(program)) WriteNotesFiles(program);
  Changed(program);
}

// The text already in memory is checked before saving and reloading, so empty notes give the
// message without touching any file.
void ViewNotesFromWindow(Program& program) {
  if (RefuseWithoutService(program)) return;
  if (program.notes.Text.empty()) {
    NoNotesToView(program);
    return;
  }
  SaveTypedNotes(program);
  LoadNotes(program);
  ShowReadOnly(program);
}

void BackgroundNotesColor(Program& program) { ChooseColor(program, program.notes.TextBackColor); }

void ForegroundNotesColors(Program& program) { ChooseColor(program, program.notes.TextForeColor); }

void DefaultColors(Program& program) {
  program.notes.TextForeColor = kDefaultTextFore;
  program.notes.TextBackColor = kDefaultTextBack;
  Changed(program);
}

// The rate is clamped to 0 to 3: -1 gives 0, and 7 gives 3. kChanged makes the next main-screen
// move save Blink.txt. Rate 0 stops the timer and shows the still colour; any other rate restarts
// the timer after the short first tick.
void SetBlinkRate(Program& program, int rate) {
  ServiceNotes& notes = program.notes;
  notes.BlinkRate = rate < 0 ? 0 : rate > 3 ? 3 : rate;
  notes.NotesState = ServiceNotes::kChanged;
  if (notes.BlinkRate == 0) {
    StopNotesBlinking(program);
    notes.WindowBackColor = PaletteColor(kStoppedColor);
  } else {
    StartBlinking(program, kFirstTickMs);
  }
  Changed(program);
}

// SaveNotes also hides the window and stops blinking, but it does nothing without a service file.
// Hiding first keeps the window hidden in either case.
void ExitNotes(Program& program) {
  HideNotesWindow(program);
  SaveNotes(program);
}

void HelpNotes(Dialogs& dialogs) {
  dialogs.Message(
      "With every service that is created, you can have notes appear on the screen when the "
      "service is opened.\r\rTo change the background, foreground colors or the blink rate of "
      "the background colors, select SETUP\r\rNOTE: The notes are automatically saved with the "
      "current service.",
      "HELP", MsgIcon::Exclamation);
}

// Setting both the typed flag and kChanged makes SaveTypedNotes and SaveNotesOnMainScreenMove
// write this text.
void NotesTextTyped(Program& program, const std::string& text) {
  ServiceNotes& notes = program.notes;
  notes.Text = text;
  notes.NotesTyped = true;
  notes.NotesState = ServiceNotes::kChanged;
  notes.ClearEnabled = !notes.Text.empty();
  Changed(program);
}

// The timer is re-armed on each tick, so a rate change takes effect at the next tick. Rates 1, 2
// and 3 give 3000, 500 and 50 ms. Any other rate stops the timer and leaves the colour as it is.
void BlinkTick(Program& program) {
  ServiceNotes& notes = program.notes;
  int interval = 0;
  switch (notes.BlinkRate) {
    case 1:
      interval = 3000;
      break;
    case 2:
      interval = 500;
      break;
    case 3:
      interval = 50;
      break;
    default:
      StopNotesBlinking(program);
      return;
  }
  StartBlinking(program, interval);
  // The current step is painted, then advanced: a step of 13 paints that palette colour and stores
  // 9 for the next tick.
  notes.WindowBackColor = PaletteColor(notes.BlinkStep);
  notes.BlinkStep = NextBlinkStep(notes.BlinkStep);
  Changed(program);
}

}  // namespace lumora
