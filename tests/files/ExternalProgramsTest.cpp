// Choosing, keeping and starting the outside programs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/ExternalPrograms.h"
#include "foundation/SettingsFiles.h"
#include "platform/Codepage.h"
#include "program/Program.h"
#include "service/SettingsReset.h"
#include "support/TestPlatform.h"

using namespace lumora;
using lumora::test::RecordingLauncher;
using lumora::test::ScriptedDialogs;
using lumora::test::TestPlatform;

namespace {

// A launcher whose platform stands in for the classic helper programs.
class HelperLauncher : public RecordingLauncher {
 public:
  // Returns true for any path ending in wordpad.exe and for the bare name winfile.exe. The viewer
  // test builds a Program on this launcher so it settles on kDefaultDocumentViewer without asking.
  bool HasStandIn(const std::string& program) const override {
    return program.ends_with("wordpad.exe") || program == "winfile.exe";
  }
};

class ExternalProgramsTest : public ::testing::Test {
 protected:
  ExternalProgramsTest() {
    // This counts RefreshSetupStatus calls, so a test can check that storing an editor refreshes
    // the main screen's status once.
    tp.screens.main.on.RefreshSetupStatus = [this] { ++statusRefreshes; };
  }
  // Put writes a file with the given bytes. The default is used for program files, whose contents
  // no test reads back.
  void Put(const std::string& path, const std::string& bytes = "MZ") {
    tp.drive.Write(path, bytes);
  }
  std::string Read(const std::string& path) { return tp.drive.Read(path); }
  ScriptedDialogs& dialogs() { return tp.dialogs; }
  // Each recorded call keeps the program path and its argument list, in launch order.
  std::vector<RecordingLauncher::Call>& launches() { return tp.launcher.calls; }

  TestPlatform tp;
  Program& program = tp.program;
  int statusRefreshes = 0;
};

TEST_F(ExternalProgramsTest, EditorStatusNamesTheProgramFile) {
  EXPECT_EQ(EditorStatus(program, GraphicsEditor::Foreground), "NONE");
  program.BackgroundEditor = "z:\\usr\\bin\\gimp";
  EXPECT_EQ(EditorStatus(program, GraphicsEditor::Background),
            "    (Background Graphics editor = gimp)");
  program.ForegroundEditor = "c:\\tools\\paint.exe";
  EXPECT_EQ(EditorStatus(program, GraphicsEditor::Foreground),
            "    (Foreground Graphics editor = paint.exe)");
}

TEST_F(ExternalProgramsTest, ChooserProposesTheCurrentProgramUnlessThereIsNone) {
  // ExpectOpen("", false) scripts the file dialog as cancelled.
  dialogs().ExpectOpen("", false);
  EXPECT_FALSE(ChooseForegroundEditor(program));
  const CommonDialog& first = dialogs().shown()[0].dialog;
  // While the editor is "NONE", the dialog proposes an empty name and starts at the drive root,
  // with CancelError set.
  EXPECT_EQ(first.FileName, "");
  EXPECT_EQ(first.DialogTitle, "SELECT A FOREGROUND GRAPHICS EDITOR");
  EXPECT_EQ(first.InitDir, "c:\\");
  EXPECT_TRUE(first.CancelError);

  program.ForegroundEditor = "c:\\tools\\paint.exe";
  dialogs().ExpectOpen("", false);
  EXPECT_FALSE(ChooseForegroundEditor(program));
  // With an editor set, the dialog proposes that path.
  EXPECT_EQ(dialogs().shown()[1].dialog.FileName, "c:\\tools\\paint.exe");
  EXPECT_EQ(program.ForegroundEditor, "c:\\tools\\paint.exe");  // Cancel changes nothing
  // A cancelled choice leaves SettingsChanged false.
  EXPECT_FALSE(program.SettingsChanged);
}

TEST_F(ExternalProgramsTest, ChoosingAnEditorStoresAnnouncesAndSavesIt) {
  Put("c:\\tools\\draw.exe");
  dialogs()
      .ExpectOpen("c:\\tools\\draw.exe")
      .ExpectMessage("NAME CHANGED", MsgAnswer::Ok,
                     "Your graphics Editor for editing and creating background graphics will now "
                     "be --> C:\\TOOLS\\DRAW.EXE");
  ASSERT_TRUE(ChooseBackgroundEditor(program));
  EXPECT_EQ(program.BackgroundEditor, "c:\\tools\\draw.exe");
  EXPECT_TRUE(program.SettingsChanged);
  EXPECT_EQ(statusRefreshes, 1);
  // The choice is saved at once: General.ch holds the path as a CRLF-ended line.
  const std::string general = Read("c:\\church\\General.ch");
  EXPECT_NE(general.find("c:\\tools\\draw.exe\r\n"), std::string::npos);
}

TEST_F(ExternalProgramsTest, ChooserRefusesAnEmptyNameAndAMissingFile) {
  // A name of blanks counts as no selection and brings the LUM message.
  dialogs().ExpectOpen("  ").ExpectMessage("LUM", MsgAnswer::Ok, "No selection has been made!!");
  EXPECT_FALSE(ChooseForegroundEditor(program));
  // A path to a missing file returns false with no message, and ForegroundEditor stays "NONE".
  dialogs().ExpectOpen("c:\\tools\\gone.exe");  // silently refused
  EXPECT_FALSE(ChooseForegroundEditor(program));
  EXPECT_EQ(program.ForegroundEditor, "NONE");
}

TEST_F(ExternalProgramsTest, AHostProgramKeptInItsWindowsFormSurvivesTheReset) {
  // A real host folder is mapped as drive z, so the editor path has no extension and no Windows
  // form.
  const std::filesystem::path host = tp.drive.HostPath("hostroot");
  std::filesystem::create_directories(host / "usr" / "bin");
  tp.drive.drives().Map('z', host);
  tp.drive.Write("z:\\usr\\bin\\gimp", "#!/bin/sh\n");
  dialogs().ExpectOpen("z:\\usr\\bin\\gimp").ExpectMessage("NAME CHANGED");
  ASSERT_TRUE(ChooseForegroundEditor(program));
  // The reset clears the settings in memory. Reading General.ch back restores the path, which
  // shows it was saved when chosen.
  ResetSettingsToDefaults(program);
  ASSERT_TRUE(ReadGeneralSettings(program.platform.drives, program.DataRoot, program));
  EXPECT_EQ(program.ForegroundEditor, "z:\\usr\\bin\\gimp");
}

TEST_F(ExternalProgramsTest, EditorStartsWithProgramAndFileApart) {
  Put("c:\\program files\\my paint\\paint.exe");
  program.ForegroundEditor = "c:\\program files\\my paint\\paint.exe";
  // A path with spaces stays whole as the program, and the file is passed as one argument.
  ASSERT_TRUE(RunForegroundEditor(program, "c:\\church\\my songs\\logo one.bmp"));
  ASSERT_TRUE(RunForegroundEditor(program, ""));
  ASSERT_EQ(launches().size(), 2u);
  EXPECT_EQ(launches()[0].program, "c:\\program files\\my paint\\paint.exe");
  EXPECT_EQ(launches()[0].arguments,
            (std::vector<std::string>{"c:\\church\\my songs\\logo one.bmp"}));
  EXPECT_TRUE(launches()[1].arguments.empty());  // no file, no argument
  // busy() false shows no dialog is left open after the starts.
  EXPECT_FALSE(dialogs().busy());
}

TEST_F(ExternalProgramsTest, AFailingEditorLeadsToItsChooserAndANewTry) {
  Put("c:\\tools\\old.exe");
  Put("c:\\tools\\new.exe");
  program.BackgroundEditor = "c:\\tools\\old.exe";
  // The launch fails, so the chooser opens. It is cancelled, so the call returns false after one
  // recorded attempt.
  tp.launcher.succeed = false;
  dialogs().ExpectOpen("", false);
  EXPECT_FALSE(RunBackgroundEditor(program, "c:\\bg\\a.bmp"));
  EXPECT_EQ(launches().size(), 1u);

  program.BackgroundEditor = "c:\\gone.exe";  // missing: chooser first, no start
  tp.launcher.succeed = true;
  dialogs().ExpectOpen("c:\\tools\\new.exe").ExpectMessage("NAME CHANGED");
  // A missing editor opens the chooser before any start. The new one is stored, then launched
  // once, giving 2 recorded calls in all.
  ASSERT_TRUE(RunBackgroundEditor(program, "c:\\bg\\a.bmp"));
  EXPECT_EQ(launches().size(), 2u);
  EXPECT_EQ(launches()[1].program, "c:\\tools\\new.exe");
}

TEST_F(ExternalProgramsTest, CreatePictureWithARemovedEditorAsksForOneBeforeTheHint) {
  Put("c:\\tools\\draw.exe");
  program.BackgroundEditor = "c:\\tools\\removed.exe";
  // The editor path no longer exists, so the chooser and NAME CHANGED come first. The hint names
  // the upper-cased folder and the screen resolution the test platform reports.
  dialogs()
      .ExpectOpen("c:\\tools\\draw.exe")
      .ExpectMessage("NAME CHANGED")
      .ExpectMessage("BACKGROUND GRAPHICS EDITOR", MsgAnswer::Ok,
                     "After creating your background picture, save it in directory:\r\r"
                     "(C:\\CHURCH\\BACKGRND\\RES1024)\r\rTo have the picture appear full screen, "
                     "edge to edge, keep the resolution of your picture to the same resolution "
                     "that you are running windows, which is -- >  1024 x  768\r\rNote 1:");
  // The folders are created so the directory the hint names exists on the drive.
  tp.drive.drives().CreateDirectory("c:\\church\\backgrnd");
  tp.drive.drives().CreateDirectory("c:\\church\\backgrnd\\res1024");
  ASSERT_TRUE(CreatePicture(program, GraphicsEditor::Background, program.BackgroundDir));
  ASSERT_EQ(launches().size(), 1u);
  EXPECT_EQ(launches()[0].program, "c:\\tools\\draw.exe");
  // A new picture is started with no file argument.
  EXPECT_TRUE(launches()[0].arguments.empty());
  // Entry 2 is the hint, which offers OK and Cancel.
  EXPECT_EQ(dialogs().shown()[2].buttons, MsgButtons::OkCancel);
  EXPECT_EQ(tp.drive.drives().CurrentDirectory(), "c:\\");  // put back afterwards
}

TEST_F(ExternalProgramsTest, CreatePictureCancelledAtTheHintStartsNothing) {
  Put("c:\\tools\\paint.exe");
  program.ForegroundEditor = "c:\\tools\\paint.exe";
  // The foreground case shows its hint under the same title and names the folder it was given.
  dialogs().ExpectMessage("BACKGROUND GRAPHICS EDITOR", MsgAnswer::Cancel,
                          "After creating your foreground picture, save it in directory:\r\r"
                          "(C:\\CHURCH\\SONGS)");
  // Cancel at the hint returns false before anything is launched.
  EXPECT_FALSE(CreatePicture(program, GraphicsEditor::Foreground, "c:\\church\\songs"));
  EXPECT_TRUE(launches().empty());
}

TEST_F(ExternalProgramsTest, ClipFoldersAreRememberedAsTheirKindWantsThem) {
  Put("c:\\a.wav", "RIFF");
  Put("c:\\clips\\b.avi", "RIFF");
  Put("c:\\c.avi", "RIFF");
  dialogs().ExpectOpen("c:\\a.wav");
  std::string chosen;
  ASSERT_TRUE(ChooseClip(program, ProgramKind::SoundClip, chosen));
  EXPECT_EQ(chosen, "c:\\a.wav");
  // Sound clip folders go to AudioP.vt with a trailing backslash: c:\a.wav keeps "c:\".
  EXPECT_EQ(Read("c:\\church\\AudioP.vt"), "c:\\\r\n");
  // With no folder kept yet, the dialog starts at the drive root, and the filter lists the sound
  // extensions.
  EXPECT_EQ(dialogs().shown()[0].dialog.InitDir, "c:\\");  // nothing kept yet: the drive root
  EXPECT_NE(dialogs().shown()[0].dialog.Filter.find("|*.wav;*.mid;*.mp2;*.mp3|"),
            std::string::npos);

  dialogs().ExpectOpen("c:\\c.avi");
  ASSERT_TRUE(ChooseClip(program, ProgramKind::VideoClip, chosen));
  // Video clip folders go to VidPath.vt without the trailing backslash, so c:\c.avi keeps "c:".
  EXPECT_EQ(Read("c:\\church\\VidPath.vt"), "c:\r\n");

  dialogs().ExpectOpen("c:\\clips\\b.avi");
  ASSERT_TRUE(ChooseClip(program, ProgramKind::VideoClip, chosen));
  // The next video dialog starts in the kept folder "c:".
  EXPECT_EQ(dialogs().shown()[2].dialog.InitDir, "c:");
  EXPECT_EQ(dialogs().shown()[2].dialog.DialogTitle, "SELECT A VIDEO CLIP");
  // After b.avi is chosen, the kept video folder becomes c:\clips.
  EXPECT_EQ(LastClipDirectory(program, ProgramKind::VideoClip), "c:\\clips");

  dialogs().ExpectOpen("c:\\clips\\gone.avi");  // a clip that is not there: quietly nothing
  // A missing clip returns false, and no message is scripted for it.
  EXPECT_FALSE(ChooseClip(program, ProgramKind::VideoClip, chosen));
}

TEST_F(ExternalProgramsTest, PlayersAreKeptInTheirOneLineFiles) {
  Put("c:\\tools\\player.exe");
  dialogs().ExpectOpen("c:\\tools\\player.exe");
  std::string chosen;
  ASSERT_TRUE(ChoosePlayer(program, ProgramKind::SoundPlayer, chosen));
  // The sound player is kept as one CRLF-ended line in Wave.pgm, and KeptPlayer reads it back.
  EXPECT_EQ(Read("c:\\church\\Wave.pgm"), "c:\\tools\\player.exe\r\n");
  EXPECT_EQ(KeptPlayer(program, ProgramKind::SoundPlayer), "c:\\tools\\player.exe");
  EXPECT_EQ(dialogs().shown()[0].dialog.DialogTitle, "SELECT A SOUND PLAYER (mplayer or recorder)");

  dialogs()
      .ExpectOpen("c:\\tools\\gone.exe")
      .ExpectMessage("DOES NOT EXIST", MsgAnswer::Ok,
                     "C:\\TOOLS\\GONE.EXE does not exist. Be sure that you have entered the "
                     "correct program name");
  EXPECT_FALSE(ChoosePlayer(program, ProgramKind::VideoPlayer, chosen));
  EXPECT_EQ(dialogs().last().icon, MsgIcon::Critical);
  dialogs().ExpectOpen("", false).ExpectMessage("LUM", MsgAnswer::Ok,
                                                "No selection has been made!!");
  EXPECT_FALSE(ChoosePlayer(program, ProgramKind::VideoPlayer, chosen));
  // Neither the missing player nor the cancelled one leaves anything in Video.pgm.
  EXPECT_EQ(Read("c:\\church\\Video.pgm"), "");
}

TEST_F(ExternalProgramsTest, DocumentsOpenInTheViewerWithTheDocumentAsOneArgument) {
  // With DocumentViewer empty, kDefaultDocumentViewer is started. The bare name is joined to
  // c:\church as the one argument.
  EXPECT_TRUE(OpenDocument(program, "howto.wri"));  // no viewer known: the default
  program.DocumentViewer = "c:\\tools\\writer.exe";
  EXPECT_TRUE(OpenDocument(program, "lumora.wri"));
  ASSERT_EQ(launches().size(), 2u);
  EXPECT_EQ(launches()[0].program, kDefaultDocumentViewer);
  EXPECT_EQ(launches()[0].arguments, (std::vector<std::string>{"c:\\church\\howto.wri"}));
  EXPECT_EQ(launches()[1].program, "c:\\tools\\writer.exe");

  tp.launcher.succeed = false;
  // A failed start shows PROGRAM ERROR naming the program and returns false.
  dialogs().ExpectMessage("PROGRAM ERROR", MsgAnswer::Ok,
                          "File not found\r\rwhen starting c:\\tools\\writer.exe");
  EXPECT_FALSE(OpenDocument(program, "lumora.wri"));
}

TEST_F(ExternalProgramsTest, ViewHelpFilesAsksThenKeepsTheChoiceInHelpfile) {
  dialogs()
      .ExpectMessage("VIEW DOCUMENTS", MsgAnswer::No, "Do you want to choose a program")
      .ExpectMessage("LUM", MsgAnswer::Ok, "No selection has been made!!");
  EXPECT_FALSE(ViewHelpFiles(program));
  EXPECT_EQ(dialogs().last().icon, MsgIcon::Information);

  Put("c:\\tools\\writer.exe");
  dialogs().ExpectMessage("VIEW DOCUMENTS", MsgAnswer::Yes).ExpectOpen("c:\\tools\\writer.exe");
  ASSERT_TRUE(ViewHelpFiles(program));
  EXPECT_EQ(program.DocumentViewer, "c:\\tools\\writer.exe");
  // A chosen viewer is stored in DocumentViewer and saved as one line in helpfile.
  EXPECT_EQ(Read("c:\\church\\helpfile"), "c:\\tools\\writer.exe\r\n");
  // Entries 0 to 2 are the first run's two messages and the second run's question, so entry 3 is
  // the chooser.
  EXPECT_EQ(dialogs().shown()[3].dialog.DialogTitle, "SELECT A PROGRAM TO VIEW DOCUMENTS IN LUM");
}

TEST_F(ExternalProgramsTest, FirstMouseMoveKeepsAnEarlierViewerElseTakesTheDefault) {
  Put("c:\\tools\\writer.exe");
  Put("c:\\church\\helpfile", "c:\\tools\\writer.exe\r\n");
  // A viewer kept in helpfile is taken as it is.
  SettleDocumentViewer(program);
  EXPECT_EQ(program.DocumentViewer, "c:\\tools\\writer.exe");

  // Without a kept viewer, the default; here the platform stands in for it.
  HelperLauncher launcher;
  // The Platform reuses every test part except the launcher, so only HasStandIn changes for other.
  lumora::Platform platform{tp.drive.drives(), tp.dialogs,  tp.surface, tp.pump,  tp.media,
                            launcher,          tp.keyState, tp.printer, tp.screen};
  Program other(platform);
  other.DataRoot = "c:\\church";
  tp.drive.drives().RemoveFile("c:\\church\\helpfile");
  // With helpfile removed, other takes the default, writes it to helpfile and shows no dialog.
  SettleDocumentViewer(other);
  EXPECT_EQ(other.DocumentViewer, kDefaultDocumentViewer);
  EXPECT_EQ(Read("c:\\church\\helpfile"), std::string(kDefaultDocumentViewer) + "\r\n");
  EXPECT_TRUE(dialogs().shown().empty());
}

TEST_F(ExternalProgramsTest, FirstMouseMoveWithoutAnyViewerAsksForOne) {
  dialogs()
      .ExpectMessage("", MsgAnswer::Ok,
                     "You have not selected a program to view documents in LUM.\r\rYou will be "
                     "asked to select a program")
      .ExpectOpen("", false)
      .ExpectMessage("LUM", MsgAnswer::Ok, "No selection has been made!!");
  // Nothing is kept and there is no default, so the call explains, opens the chooser and reports
  // no selection when it is cancelled.
  SettleDocumentViewer(program);
  EXPECT_EQ(program.DocumentViewer, "");
  // Asking only once per run is checked by the absence of any further scripted dialog.
  SettleDocumentViewer(program);  // not asked again in this run
}

TEST_F(ExternalProgramsTest, FileManagerWarnsOncePerRunAndStartsInTheDataRoot) {
  program.ShowHelp = 1;
  // The warning names category 1's folder, upper-cased.
  dialogs().ExpectMessage("FILE MANAGER UTILITY", MsgAnswer::Cancel,
                          "importing files to directory C:\\CHURCH\\" +
                              UpperCase(program.category(1).directory) + "\r\rCAUTION!!");
  // Cancel at the warning returns false and starts nothing.
  EXPECT_FALSE(RunFileManager(program));
  EXPECT_TRUE(launches().empty());
  ASSERT_TRUE(RunFileManager(program));  // no warning the second time
  ASSERT_EQ(launches().size(), 1u);
  // The file manager starts with no arguments, after c:\church is made the current directory.
  EXPECT_EQ(launches()[0].program, "winfile.exe");
  EXPECT_TRUE(launches()[0].arguments.empty());
  EXPECT_EQ(tp.drive.drives().CurrentDirectory(), "c:\\church");
  const std::string& warning = dialogs().shown()[0].text;
  EXPECT_NE(warning.find("\r\rCAUTION!!\rDo not re-name or delete any directories or files in "
                         "c:\\church. This area is reserved for system files.  If you wish"),
            std::string::npos);
}

TEST_F(ExternalProgramsTest, BibleProgramIsStoredWithoutACheck) {
  dialogs()
      .ExpectMessage("BIBLE PROGRAM", MsgAnswer::Yes, "Do you want to select a bible program?")
      .ExpectOpen("", false)
      .ExpectMessage("NONE SELECTED", MsgAnswer::Ok, "No bible program was selected");
  // Entries 0 to 2 are the first try's question, cancelled chooser and NONE SELECTED, so entry 4
  // below is the second chooser.
  EXPECT_FALSE(ChooseBibleProgram(program));

  dialogs()
      .ExpectMessage("BIBLE PROGRAM", MsgAnswer::Yes)
      .ExpectOpen("z:\\usr\\bin\\xiphos")
      .ExpectMessage("", MsgAnswer::Ok, "Your bible program will now be z:\\usr\\bin\\xiphos");
  ASSERT_TRUE(ChooseBibleProgram(program));
  EXPECT_EQ(program.BibleProgram, "z:\\usr\\bin\\xiphos");
  EXPECT_TRUE(program.SettingsChanged);
  EXPECT_EQ(dialogs().shown()[4].dialog.DialogTitle, "SELECT A PROGRAM NAME");
  ASSERT_TRUE(RunBibleProgram(program));
  EXPECT_EQ(launches()[0].program, "z:\\usr\\bin\\xiphos");
  EXPECT_TRUE(launches()[0].arguments.empty());
}

TEST_F(ExternalProgramsTest, NotepadGetsTheFileAsItsOneArgument) {
  // A path with a space reaches notepad.exe unsplit, as one argument.
  ASSERT_TRUE(RunNotepad(program, "c:\\church\\songs\\a b.txt"));
  EXPECT_EQ(launches()[0].program, "notepad.exe");
  EXPECT_EQ(launches()[0].arguments, (std::vector<std::string>{"c:\\church\\songs\\a b.txt"}));
}

TEST_F(ExternalProgramsTest, PrintingHandsTheRightFileToTheRightProgram) {
  Put("c:\\church\\songs\\a.txt", "Amazing grace<C><B>\r\nhow sweet\r\n");
  program.DocumentViewer = "c:\\tools\\writer.exe";
  ASSERT_TRUE(PrintWithProgram(program, "a.txt", "c:\\church\\songs\\a.txt"));
  // A text file is copied to temp.wri with its codes removed, and the viewer gets the copy.
  EXPECT_EQ(Read("c:\\church\\temp.wri"), "Amazing grace\r\nhow sweet\r\n");
  EXPECT_EQ(launches()[0].arguments, (std::vector<std::string>{"c:\\church\\temp.wri"}));

  // An .htm file is handed to the viewer as it stands, with no copy.
  ASSERT_TRUE(PrintWithProgram(program, "p.htm", "c:\\church\\songs\\p.htm"));
  EXPECT_EQ(launches()[1].arguments, (std::vector<std::string>{"c:\\church\\songs\\p.htm"}));

  Put("c:\\tools\\paint.exe");
  program.ForegroundEditor = "c:\\tools\\paint.exe";
  // An upper-case .JPG still goes to ForegroundEditor.
  ASSERT_TRUE(PrintWithProgram(program, "x.JPG", "c:\\church\\songs\\x.jpg"));
  EXPECT_EQ(launches()[2].program, "c:\\tools\\paint.exe");

  // An empty name shows the PRINT message and returns false.
  dialogs().ExpectMessage("PRINT", MsgAnswer::Ok, "No file has been selected");
  EXPECT_FALSE(PrintWithProgram(program, "", ""));
}

}  // namespace
