/*
 * Chooses, keeps and starts the outside programs. A choice comes from a file dialog (ChooseEditor
 * for the graphics editors, ChooseProgram for players, clips and the viewer). It is then stored
 * either in Program's fields, saved through WriteGeneralSettings, or in a one-line file in
 * DataRoot through WriteOneLine. Starting always goes through StartOrReport or StartBusy, which
 * wrap the platform launcher with the busy pointer. Program flags such as DocumentViewerSettled
 * and FileManagerWarningShown make some questions come only once a run.
 */
#include "files/ExternalPrograms.h"

#include <vector>

#include "foundation/FileKinds.h"
#include "foundation/SettingsFiles.h"
#include "platform/Codepage.h"
#include "platform/LineFile.h"
#include "platform/Numbers.h"

namespace lumora {
namespace {

// Shown when a file dialog ends without a usable name: cancelled, blank, or too short for
// ChooseProgram.
constexpr const char* kNoSelection = "No selection has been made!!";
// Outside programs on this platform have no extension; "*.exe" stays
// offered for programs that carry one.
constexpr const char* kProgramFilter = "Programs|*|EXE files (*.exe)|*.exe|";

Dialogs& DialogsOf(Program& program) { return program.platform.dialogs; }

// Only spaces are stripped; a string of spaces alone gives "". Example: "  a b " has first 2 and
// last 4, giving substr(2, 3) = "a b".
std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Joined with a single backslash; DataRoot is taken as having no trailing one.
std::string InDataRoot(const Program& program, const char* name) {
  return program.DataRoot + "\\" + name;
}

// The first line of a one-line file; "" when it cannot be read.
std::string ReadOneLine(Program& program, const char* name) {
  std::vector<std::string> lines;
  // Only the first line is used; any further lines in the file are ignored.
  if (!ReadLineFile(program.platform.drives, InDataRoot(program, name), lines) || lines.empty())
    return {};
  return lines.front();
}

// The file is replaced by this one value; the result tells whether the write succeeded.
bool WriteOneLine(Program& program, const char* name, const std::string& value) {
  return WriteLineFile(program.platform.drives, InDataRoot(program, name), {value});
}

// The folder of a file: the path up to its last backslash, without it.
std::string FolderOf(const std::string& path) {
  // Example: "c:\\clips\\a.wav" gives "c:\\clips", and "c:\\a.wav" gives just "c:", which
  // ChooseClip pads for sound clips. A name without any backslash gives "".
  const size_t slash = path.rfind('\\');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// An empty viewer falls back to the default path without checking that it can be used; a failed
// start is then reported by StartOrReport.
std::string DocumentViewerOrDefault(const Program& program) {
  return program.DocumentViewer.empty() ? std::string(kDefaultDocumentViewer)
                                        : program.DocumentViewer;
}

// Starts a program with the hourglass up meanwhile; false with the error.
bool StartBusy(Program& program, const std::string& path, const std::vector<std::string>& args,
               std::string& error) {
  Dialogs& dialogs = DialogsOf(program);
  // The pointer is cleared again once Start returns, whether or not the program started.
  dialogs.SetBusyPointer(true);
  const bool started = program.platform.launcher.Start(path, args, &error);
  dialogs.SetBusyPointer(false);
  return started;
}

// The failure message names the program path as what was being started.
bool StartOrReport(Program& program, const std::string& path,
                   const std::vector<std::string>& args) {
  std::string error;
  if (StartBusy(program, path, args, error)) return true;
  ReportStartFailure(program.platform.dialogs, path, error);
  return false;
}

}  // namespace

// Returns a reference into the settings, so assigning through it changes the stored editor. Any
// value other than Foreground selects the background editor.
std::string& EditorPath(ProgramData& data, GraphicsEditor editor) {
  return editor == GraphicsEditor::Foreground ? data.ForegroundEditor : data.BackgroundEditor;
}

std::string EditorStatus(const ProgramData& data, GraphicsEditor editor) {
  const std::string& path =
      editor == GraphicsEditor::Foreground ? data.ForegroundEditor : data.BackgroundEditor;
  // Example: "c:\\tools\\gimp.exe" gives "    (Foreground Graphics editor = gimp.exe)". A path
  // without a backslash, "NONE" or "", is returned unchanged.
  const size_t slash = path.rfind('\\');
  if (slash == std::string::npos) return path;
  return std::string(editor == GraphicsEditor::Foreground ? "    (Foreground Graphics editor = "
                                                          : "    (Background Graphics editor = ") +
         path.substr(slash + 1) + ")";
}

// Needs the main screen to exist; it re-reads the editor status shown there.
void RefreshProgramStatus(Program& program) { program.screens.main->RefreshSetupStatus(); }

bool ProgramUsable(Program& program, const std::string& path) {
  if (Trimmed(path).empty()) return false;
  return program.platform.drives.CanRead(path) || program.platform.launcher.HasStandIn(path);
}

void CheckProgramPath(Program& program, std::string& path) {
  if (!ProgramUsable(program, path)) path.clear();
}

// Keeps the first two characters as the drive, e.g. "c:\\lum" gives "c:\\".
std::string DataDriveRoot(const std::string& dataRoot) { return dataRoot.substr(0, 2) + "\\"; }

void ReportStartFailure(Dialogs& dialogs, const std::string& what, const std::string& error) {
  dialogs.Message(error + "\r\rwhen starting " + what, "PROGRAM ERROR", MsgIcon::Exclamation);
}

// ---- Graphics editors ----

bool ChooseEditor(Program& program, GraphicsEditor editor) {
  const bool fore = editor == GraphicsEditor::Foreground;
  std::string& path = EditorPath(program, editor);
  CommonDialog dialog;
  dialog.CancelError = true;
  dialog.Filter = kProgramFilter;
  dialog.InitDir = DataDriveRoot(program.DataRoot);
  dialog.DialogTitle =
      fore ? "SELECT A FOREGROUND GRAPHICS EDITOR" : "SELECT A BACKGROUND GRAPHICS EDITOR";
  // A stored path containing "NONE" in any case is not proposed, so the dialog opens with no name.
  dialog.FileName = UpperCase(path).find("NONE") != std::string::npos ? std::string() : path;
  // A cancelled dialog leaves the stored editor unchanged.
  if (!DialogsOf(program).ShowOpen(dialog)) return false;
  if (Trimmed(dialog.FileName).empty()) {
    DialogsOf(program).Message(kNoSelection, "LUM", MsgIcon::Exclamation);
    return false;
  }
  // An unreadable choice fails silently and keeps the old path.
  if (!program.platform.drives.CanRead(dialog.FileName)) return false;

  // The path is stored before the refresh so that the status shows the new editor, and before the
  // settings are written so that General.ch holds it.
  path = dialog.FileName;
  RefreshProgramStatus(program);
  program.SettingsChanged = true;
  DialogsOf(program).Message(
      std::string(fore ? "Your graphics Editor for creating and editing foreground graphics will "
                         "now be --> "
                       : "Your graphics Editor for editing and creating background graphics will "
                         "now be --> ") +
          UpperCase(path),
      "NAME CHANGED", MsgIcon::Exclamation);
  WriteGeneralSettings(program.platform.drives, program.DataRoot, program);
  return true;
}

bool RunGraphicsEditor(Program& program, GraphicsEditor editor, const std::string& path) {
  std::vector<std::string> args;
  if (!path.empty()) args.push_back(path);
  // Each pass starts the current editor. If it cannot be used or fails to start, the chooser is
  // shown and the loop tries again with the new choice. Only a chooser that ends without a choice
  // stops the loop. Start errors are not shown here.
  for (;;) {
    std::string error;
    const std::string& editorPath = EditorPath(program, editor);
    if (ProgramUsable(program, editorPath) && StartBusy(program, editorPath, args, error))
      return true;
    if (!ChooseEditor(program, editor)) return false;
  }
}

std::string ResolutionNotes(const Screen& screen) {
  // Width and height are those of the platform screen, formatted by MessageNumber.
  return "\r\rTo have the picture appear full screen, edge to edge, keep the resolution of your "
         "picture to the same resolution that you are running windows, which is -- > " +
         MessageNumber(screen.Width()) + " x " + MessageNumber(screen.Height()) +
         "\r\rNote 1: To speed screen display, be sure to reduce your graphics bmp file to 256 "
         "colors or save it as 8 bit"
         "\r\rNote 2: To change to a different graphics editor, from the main menu, select SETUP "
         "and Graphics Editor";
}

bool CreatePicture(Program& program, GraphicsEditor editor, const std::string& targetDirectory) {
  const bool fore = editor == GraphicsEditor::Foreground;
  std::string& path = EditorPath(program, editor);
  // Clears the stored setting itself when the editor cannot be used, since path refers into the
  // settings.
  CheckProgramPath(program, path);
  const std::string status = EditorStatus(program, editor);
  // An empty status only follows from an empty path; "NONE" is caught here when it survived the
  // usability check.
  if (path.empty() || status.empty() || UpperCase(status).find("NONE") != std::string::npos) {
    if (!ChooseEditor(program, editor)) return false;
  }
  const std::string hint =
      std::string(fore ? "After creating your foreground picture, save it in directory:"
                       : "After creating your background picture, save it in directory:") +
      "\r\r(" + UpperCase(targetDirectory) + ")" + ResolutionNotes(program.platform.screen);
  // Anything but OK abandons the new picture before any editor starts.
  if (DialogsOf(program).Message(hint, "BACKGROUND GRAPHICS EDITOR", MsgIcon::None,
                                 MsgButtons::OkCancel) != MsgAnswer::Ok)
    return false;

  Drives& drives = program.platform.drives;
  // A background editor runs with BackgroundDir as the current directory. The previous directory
  // is restored afterwards whether or not the start succeeded. The editor gets no arguments.
  const std::string previous = drives.CurrentDirectory();
  if (!fore) drives.ChangeDirectory(program.BackgroundDir);
  const bool started = StartOrReport(program, path, {});
  if (!fore) drives.ChangeDirectory(previous);
  return started;
}

// ---- Players, clips and the document viewer ----

bool ChooseProgram(Program& program, ProgramKind kind, std::string& chosen) {
  CommonDialog dialog;
  // With CancelError off, a cancelled dialog is handled by clearing the name below.
  dialog.CancelError = false;
  dialog.FileName.clear();
  switch (kind) {
    case ProgramKind::VideoPlayer:
      dialog.DialogTitle = "SELECT A VIDEO CLIP PLAYER (mplayer.exe)";
      dialog.Filter = kProgramFilter;
      dialog.InitDir = DataDriveRoot(program.DataRoot);
      break;
    // No InitDir is set, so the dialog starts in its own default folder.
    case ProgramKind::SoundPlayer:
      dialog.DialogTitle = "SELECT A SOUND PLAYER (mplayer or recorder)";
      dialog.Filter = kProgramFilter;
      break;
    case ProgramKind::VideoClip:
      dialog.DialogTitle = "SELECT A VIDEO CLIP";
      dialog.Filter = kMovieFilter;
      dialog.InitDir = LastClipDirectory(program, kind);
      break;
    case ProgramKind::SoundClip:
      dialog.DialogTitle = "SELECT A SOUND CLIP";
      dialog.Filter = kSoundFilter;
      dialog.InitDir = LastClipDirectory(program, kind);
      break;
    case ProgramKind::DocumentViewer:
      dialog.DialogTitle = "SELECT A PROGRAM TO VIEW DOCUMENTS IN LUM";
      dialog.Filter = kProgramFilter;
      dialog.InitDir = "c:\\";
      break;
  }
  if (!DialogsOf(program).ShowOpen(dialog)) dialog.FileName.clear();
  const std::string name = Trimmed(dialog.FileName);
  // Names shorter than four characters, e.g. "a.b", count as no selection.
  if (name.size() < 4) {
    DialogsOf(program).Message(kNoSelection, "LUM", MsgIcon::Exclamation);
    return false;
  }
  // An unreadable program is reported, but a clip fails silently. In both cases `chosen` is left
  // as it was.
  if (!program.platform.drives.CanRead(name)) {
    const bool clip = kind == ProgramKind::VideoClip || kind == ProgramKind::SoundClip;
    if (!clip) {
      DialogsOf(program).Message(
          UpperCase(name) +
              " does not exist. Be sure that you have entered the correct program name",
          "DOES NOT EXIST", MsgIcon::Critical);
    }
    return false;
  }
  chosen = name;
  return true;
}

std::string LastClipDirectory(Program& program, ProgramKind clip) {
  // Each clip kind keeps its own folder file. An empty or unreadable file sends the dialog to the
  // data drive's root.
  const std::string kept =
      ReadOneLine(program, clip == ProgramKind::SoundClip ? kSoundClipDirFile : kVideoClipDirFile);
  return kept.empty() ? DataDriveRoot(program.DataRoot) : kept;
}

bool ChooseClip(Program& program, ProgramKind clip, std::string& chosen) {
  if (!ChooseProgram(program, clip, chosen)) return false;
  std::string folder = FolderOf(chosen);
  if (clip == ProgramKind::SoundClip) {
    // A bare drive such as "c:" becomes "c:\\" so that it names the root. Video folders are stored
    // unpadded. The write's result is not checked.
    if (folder.size() < 3) folder += "\\";
    WriteOneLine(program, kSoundClipDirFile, folder);
  } else {
    WriteOneLine(program, kVideoClipDirFile, folder);
  }
  return true;
}

bool ChoosePlayer(Program& program, ProgramKind player, std::string& chosen) {
  if (!ChooseProgram(program, player, chosen)) return false;
  // The full path of the chosen player replaces the kept one; a failed write is not reported.
  WriteOneLine(program, player == ProgramKind::SoundPlayer ? kSoundPlayerFile : kVideoPlayerFile,
               chosen);
  return true;
}

std::string KeptPlayer(Program& program, ProgramKind player) {
  // Gives "" when the file is missing or empty.
  return ReadOneLine(program,
                     player == ProgramKind::SoundPlayer ? kSoundPlayerFile : kVideoPlayerFile);
}

bool ChooseDocumentViewer(Program& program) {
  std::string chosen;
  if (!ChooseProgram(program, ProgramKind::DocumentViewer, chosen)) return false;
  // The in-memory viewer changes even if saving to "helpfile" fails.
  program.DocumentViewer = chosen;
  WriteOneLine(program, kDocumentViewerFile, chosen);
  return true;
}

bool ViewHelpFiles(Program& program) {
  const MsgAnswer answer = DialogsOf(program).Message(
      "This selection allows you to choose your favorite word processor to view documents in "
      "LUM.\r\rNote: The program that you choose must be installed on your computer.\r\rIf you "
      "don't have a word processor installed on your computer, you can use wordpad.exe, located "
      "in c:\\program files\\accessories directory\r\rDo you want to choose a program to view "
      "documents in LUM?",
      "VIEW DOCUMENTS", MsgIcon::None, MsgButtons::YesNo);
  // Any answer but Yes shows the no-selection message and chooses nothing.
  if (answer != MsgAnswer::Yes) {
    DialogsOf(program).Message(kNoSelection, "LUM", MsgIcon::Information);
    return false;
  }
  return ChooseDocumentViewer(program);
}

void ShowNoDocumentViewerMessage(Program& program) {
  DialogsOf(program).Message(
      "You have not selected a program to view documents in LUM.\r\rYou will be asked to select a "
      "program to view documents in LUM, such as wordpad.exe or winword.exe.\r\rWordpad.exe may "
      "be found in c:\\program files\\accessories",
      "", MsgIcon::Exclamation);
}

void SettleDocumentViewer(Program& program) {
  // Once a run: an operator who cancelled the chooser is not asked again at
  // every move of the mouse.
  if (program.DocumentViewerSettled) return;
  // Set before any check, so even a cancelled chooser below is not repeated.
  program.DocumentViewerSettled = true;
  if (!program.DocumentViewer.empty()) return;
  // A viewer chosen in an earlier run is kept; only without one does the
  // default take its place.
  const std::string kept = ReadOneLine(program, kDocumentViewerFile);
  if (ProgramUsable(program, kept)) {
    program.DocumentViewer = kept;
    return;
  }
  std::string viewer = kDefaultDocumentViewer;
  // The default is saved and then read back, so the viewer used is what "helpfile" now holds. A
  // failed write or an empty reread falls through to asking the operator.
  if (ProgramUsable(program, viewer) && WriteOneLine(program, kDocumentViewerFile, viewer)) {
    viewer = ReadOneLine(program, kDocumentViewerFile);
    if (!viewer.empty()) {
      program.DocumentViewer = viewer;
      return;
    }
  }
  // Cleared so that nothing stale stays if the chooser is cancelled.
  program.DocumentViewer.clear();
  ShowNoDocumentViewerMessage(program);
  ChooseDocumentViewer(program);
}

bool OpenDocument(Program& program, const std::string& name) {
  // The document is looked up in DataRoot and passed as the single argument.
  return StartOrReport(program, DocumentViewerOrDefault(program), {program.DataRoot + "\\" + name});
}

// ---- Bible program, file manager, Notepad ----

bool ChooseBibleProgram(Program& program) {
  Dialogs& dialogs = DialogsOf(program);
  const MsgAnswer answer = dialogs.Message(
      "You can run any Bible program of your choice and copy and paste any bible verses into one "
      "of these text windows.\r\rIf a Bible program such as Xiphos is installed on your computer, "
      "you can choose it now and start it from the editor whenever you need it.\r\rDo you want "
      "to select a bible program?",
      "BIBLE PROGRAM", MsgIcon::None, MsgButtons::YesNo);
  // Any answer but Yes leaves the Bible program unchanged without a message.
  if (answer != MsgAnswer::Yes) return false;
  CommonDialog dialog;
  dialog.CancelError = true;
  dialog.FileName = program.BibleProgram;
  dialog.DialogTitle = "SELECT A PROGRAM NAME";
  dialog.InitDir = DataDriveRoot(program.DataRoot);
  dialog.Filter = kProgramFilter;
  if (!dialogs.ShowOpen(dialog)) {
    dialogs.Message("No bible program was selected", "NONE SELECTED", MsgIcon::Exclamation);
    return false;
  }
  // Stored as chosen, without checking that the file can be read.
  program.BibleProgram = dialog.FileName;
  dialogs.Message("Your bible program will now be " + program.BibleProgram, "");
  program.SettingsChanged = true;
  WriteGeneralSettings(program.platform.drives, program.DataRoot, program);
  return true;
}

bool RunBibleProgram(Program& program) { return StartOrReport(program, program.BibleProgram, {}); }

bool RunFileManager(Program& program) {
  // The flag is set before the question, so a Cancel also counts as the once-a-run warning.
  if (program.ShowHelp == 1 && !program.FileManagerWarningShown) {
    program.FileManagerWarningShown = true;
    const std::string categoryDir = program.DataRoot + "\\" + program.category(1).directory;
    const MsgAnswer answer = DialogsOf(program).Message(
        "You can use windows FILE MANAGER to manage your files. Like moving files from one "
        "directory to another, importing files to directory " +
            UpperCase(categoryDir) +
            "\r\rCAUTION!!\rDo not re-name or delete any directories or files in " +
            program.DataRoot +
            ". This area is reserved for system files.  If you wish to re-name directories, from "
            "the main screen, select HELP, HOW TO USE LUMORA and search for MODIFYING THE "
            "BUTTONS.\r\rDo not use FILE MANAGER to deletes services (*.srv files). Instead from "
            "the main menu, select FILE, SERVICE and DELETE OR MOVE",
        "FILE MANAGER UTILITY", MsgIcon::None, MsgButtons::OkCancel);
    if (answer != MsgAnswer::Ok) return false;
  }
  Drives& drives = program.platform.drives;
  // Drive and directory are switched to DataRoot and not restored afterwards.
  drives.ChangeDrive(program.DataRoot);
  drives.ChangeDirectory(program.DataRoot);
  return StartOrReport(program, kFileManagerProgram, {});
}

bool RunNotepad(Program& program, const std::string& path) {
  std::vector<std::string> args;
  if (!path.empty()) args.push_back(path);
  return StartOrReport(program, kNotepadProgram, args);
}

// ---- Printing ----

bool PrintWithProgram(Program& program, const std::string& name, const std::string& path) {
  // A name whose kind, after trimming, is empty counts as no file at all.
  if (Trimmed(FileKind(name)).empty()) {
    DialogsOf(program).Message("No file has been selected", "PRINT", MsgIcon::Information);
    return false;
  }
  // Pictures are not printed here but opened in the foreground editor on `path`.
  if (EndsAsPicture(name)) return RunForegroundEditor(program, path);
  const std::string viewer = DocumentViewerOrDefault(program);
  // Web pages go to the viewer unchanged, with their markup intact.
  if (MentionsWebPage(path)) return StartOrReport(program, viewer, {path});

  Drives& drives = program.platform.drives;
  std::vector<std::string> lines;
  std::string error;
  if (!ReadLineFile(drives, path, lines, &error)) {
    DialogsOf(program).Message(error + "\r\rwhen reading " + path, "PRINT", MsgIcon::Exclamation);
    return false;
  }
  // Each line is cut at its first '<', e.g. "Hello <b>x" becomes "Hello "; lines without one are
  // kept whole.
  for (std::string& line : lines) {
    const size_t open = line.find('<');
    if (open != std::string::npos) line.erase(open);
  }
  // The copy overwrites any earlier one in DataRoot, and the viewer is handed the copy rather than
  // the original.
  const std::string copy = InDataRoot(program, kPrintCopyFile);
  if (!WriteLineFile(drives, copy, lines, &error)) {
    DialogsOf(program).Message(error + "\r\rwhen writing " + copy, "PRINT", MsgIcon::Exclamation);
    return false;
  }
  return StartOrReport(program, viewer, {copy});
}

}  // namespace lumora
