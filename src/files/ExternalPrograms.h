#pragma once

#include <string>

#include "program/Program.h"

// The programs Lumora leaves work to: the foreground and background graphics
// editors, the document viewer, the Bible program, Notepad, the file manager,
// and the sound and video players and clips of the editor's multimedia
// commands. How each is chosen, where its path is kept, and how it is
// started: always through the platform's Launcher, program and arguments
// apart, never through a shell.
//
// Where a path is kept:
//   graphics editors, Bible program  General.ch (ProgramData, "NONE" when none)
//   document viewer                  "helpfile" in DataRoot, and Program::DocumentViewer
//   sound / video player             "Wave.pgm" / "Video.pgm" in DataRoot
//   last sound / video clip folder   "AudioP.vt" / "VidPath.vt" in DataRoot
// The one-line files hold the value and a line end and are rewritten whole.
//
// A program chosen in a file dialog is kept in its Windows form (a program of
// the host such as /usr/bin/gimp is z:\usr\bin\gimp), so it has a drive and
// the settings reset keeps it.
namespace lumora {

inline constexpr const char* kDefaultDocumentViewer = "c:\\program files\\accessories\\wordpad.exe";
inline constexpr const char* kFileManagerProgram = "winfile.exe";
inline constexpr const char* kNotepadProgram = "notepad.exe";

inline constexpr const char* kDocumentViewerFile = "helpfile";
inline constexpr const char* kSoundPlayerFile = "Wave.pgm";
inline constexpr const char* kVideoPlayerFile = "Video.pgm";
inline constexpr const char* kSoundClipDirFile = "AudioP.vt";
inline constexpr const char* kVideoClipDirFile = "VidPath.vt";
// The copy of a text file that printing hands to the document viewer.
inline constexpr const char* kPrintCopyFile = "temp.wri";

enum class GraphicsEditor { Foreground, Background };
enum class ProgramKind { VideoPlayer, SoundPlayer, VideoClip, SoundClip, DocumentViewer };

// The status of an editor: "    (Foreground Graphics editor = gimp)" (the
// program's file name), or the path itself when it has no backslash ("NONE").
std::string EditorStatus(const ProgramData& data, GraphicsEditor editor);
// After every editor choice and at start and reset: the screens that show
// the editors' status bring it up to date.
void RefreshProgramStatus(Program& program);

// The program path an editor choice or start uses, in ProgramData.
std::string& EditorPath(ProgramData& data, GraphicsEditor editor);

// Whether a program can be used: its file can be opened, or it names a
// classic helper program for which the platform starts one of its own.
bool ProgramUsable(Program& program, const std::string& path);
// Empties `path` when the program cannot be used.
void CheckProgramPath(Program& program, std::string& path);

// The data drive's root, "c:\".
std::string DataDriveRoot(const std::string& dataRoot);

// The editor choosers: a file dialog proposing the current program; a usable
// choice is stored, announced and saved to General.ch. True when a program
// was chosen.
bool ChooseEditor(Program& program, GraphicsEditor editor);
inline bool ChooseForegroundEditor(Program& program) {
  return ChooseEditor(program, GraphicsEditor::Foreground);
}
inline bool ChooseBackgroundEditor(Program& program) {
  return ChooseEditor(program, GraphicsEditor::Background);
}

// A player, clip or document viewer chosen in a file dialog; true with the
// path in `chosen` when one was chosen that can be opened.
bool ChooseProgram(Program& program, ProgramKind kind, std::string& chosen);
// A sound or video clip, starting in the folder of the last clip of that
// kind; the chosen clip's folder is remembered for next time.
bool ChooseClip(Program& program, ProgramKind clip, std::string& chosen);
// A sound or video player, kept in "Wave.pgm" or "Video.pgm".
bool ChoosePlayer(Program& program, ProgramKind player, std::string& chosen);
// The kept player or last clip folder of a kind; "" when none is kept.
std::string KeptPlayer(Program& program, ProgramKind player);
std::string LastClipDirectory(Program& program, ProgramKind clip);

// The document viewer: chosen, kept in memory and in "helpfile".
bool ChooseDocumentViewer(Program& program);
// The main screen's View LUM Doc Files item: asks first, then chooses.
bool ViewHelpFiles(Program& program);
// The first mouse move over the main screen (once a run; later calls do
// nothing): while no viewer is known, the one kept in "helpfile" is taken,
// else the default; when neither can be used the operator is told and asked
// to choose.
void SettleDocumentViewer(Program& program);
// The viewer-missing message of the first mouse move and of the editor's
// Quick Keys item.
void ShowNoDocumentViewerMessage(Program& program);
// One of the program's documents in DataRoot ("howto.wri") in the viewer.
bool OpenDocument(Program& program, const std::string& name);

// The Bible program: asked, chosen (stored without a check), saved.
bool ChooseBibleProgram(Program& program);
bool RunBibleProgram(Program& program);

// The graphics editor on a file (or without one when `path` is empty); a
// missing or failing editor leads to its chooser and, when one is chosen, a
// new try. True when the editor was started.
bool RunGraphicsEditor(Program& program, GraphicsEditor editor, const std::string& path);
inline bool RunForegroundEditor(Program& program, const std::string& path) {
  return RunGraphicsEditor(program, GraphicsEditor::Foreground, path);
}
inline bool RunBackgroundEditor(Program& program, const std::string& path) {
  return RunGraphicsEditor(program, GraphicsEditor::Background, path);
}

// A new picture: the editor (chosen first when there is none), with a hint
// to save the picture in `targetDirectory`. A background editor starts in
// the background directory.
bool CreatePicture(Program& program, GraphicsEditor editor, const std::string& targetDirectory);

// The notes about picture sizes appended to the editor hints.
std::string ResolutionNotes(const Screen& screen);

// The file manager in DataRoot, after a once-per-run warning.
bool RunFileManager(Program& program);
// Notepad on a file.
bool RunNotepad(Program& program, const std::string& path);

// Printing through outside programs: a picture in the foreground editor, a
// web page in the document viewer, any other file as a copy without its
// control codes ("temp.wri" in DataRoot) in the document viewer.
bool PrintWithProgram(Program& program, const std::string& name, const std::string& path);

// A program that could not be started: the operator is told, with the
// platform's error text.
void ReportStartFailure(Dialogs& dialogs, const std::string& what, const std::string& error);

}  // namespace lumora
