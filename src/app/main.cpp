// Lumora: wires the Qt forms of the platform into the program, runs the
// main screen's start-up and then the event loop until an exit ends it.
#include <iostream>
#include <string>
#include <vector>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include "editor/EditorScreen.h"
#include "files/EditAFile.h"
#include "files/EditAFileScreen.h"
#include "foundation/Program.h"
#include "platform/CommandLine.h"
#include "platform/Drives.h"
#include "platform/qt/DirListBox.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtEventPump.h"
#include "platform/qt/QtKeyState.h"
#include "platform/qt/QtLauncher.h"
#include "platform/qt/QtMedia.h"
#include "platform/qt/QtPrinter.h"
#include "platform/qt/QtScreen.h"
#include "platform/qt/QtSurface.h"
#include "platform/qt/QtText.h"
#include "platform/qt/SSCommand.h"
#include "service/ArchiveScreen.h"
#include "service/FileSelectionScreen.h"
#include "service/MainScreen.h"
#include "service/ServicePrintout.h"
#include "show/LineRender.h"
#include "show/ShowScreens.h"
#include "show/SlideText.h"

using namespace lumora;

namespace {

// The real display in device pixels, where the show surface is painted.
QSize DeviceSize(const Screen& screen) {
  const QScreen* primary = QGuiApplication::primaryScreen();
  if (!primary) return QSize(screen.Width(), screen.Height());
  return primary->size() * primary->devicePixelRatio();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);  // takes the toolkit's own options out of argv
  QApplication::setApplicationName("Lumora");
  // The main screen ends the program through its exits, never because some
  // other window was the last one closed.
  QApplication::setQuitOnLastWindowClosed(false);

  std::vector<std::string> args(argv + 1, argv + argc);
  CommandLine cl = ParseCommandLine(args);
  if (!cl.error.empty()) {
    std::cerr << "lumora: " << cl.error << "\n";
    return 2;
  }

  Drives drives = Drives::WithDefaults();
  drives.LoadMapFile(Drives::DefaultMapFile(), std::cerr);
  for (const auto& option : cl.driveOptions) {
    if (!drives.ApplyOption(option)) {
      std::cerr << "lumora: --drive wants x:=/directory, not \"" << option << "\"\n";
      return 2;
    }
  }

  RegisterFontDirectory();
  QtScreen screen =
      cl.screenWidth ? QtScreen(ScreenSize{cl.screenWidth, cl.screenHeight}) : QtScreen();
  QtDialogs dialogs(drives);
  QtSurface surface(screen.Width(), screen.Height(), DeviceSize(screen));
  QtEventPump pump;
  QtMedia media(drives, pump);
  QtLauncher launcher(drives);
  QtKeyState keyState;
  QtPrinter printer;
  Platform platform{drives, dialogs, surface, pump, media, launcher, keyState, printer, screen};
  Program program(platform);

  // Loading a service checks that the font block of every slide line can be
  // put on the show surface, with the 3D colours carried as a show does.
  SlideTextState textState;
  program.hooks.LineFontUsable = [&](const std::string& line) {
    return LineFontUsable(program, textState, line);
  };

  // The show screen and the blank screen; the main screen launches shows
  // through them and is hidden and shown again by them.
  ShowScreens shows(program, surface);
  Form1 mainScreen(program, &shows);
  shows.SetMainScreen(&mainScreen);
  // A category button opens the Category's files; OK, Exit and Abort there
  // bring the main screen back.
  Form6 selectionScreen(program, &mainScreen);
  selectionScreen.TextState = &textState;
  mainScreen.links.OpenSelectionScreen = [&](int category) { selectionScreen.Open(category); };
  // The archive screen, from File, Service on the main screen (the service
  // files) and from the selection screen's Archive menu (its directories);
  // it returns to whichever opened it.
  Form4 archiveScreen(program, &mainScreen, &selectionScreen);
  mainScreen.links.OpenArchive = [&] { archiveScreen.Open(); };
  selectionScreen.links.OpenArchive = [&](const std::string& directory,
                                          const std::string& pattern) {
    archiveScreen.Open(directory, pattern);
  };
  mainScreen.links.PrintService = [&] { PrintService(program); };
  // The slide editor: CREATE SONG and Create, Text Files on the main screen
  // open it empty; the selection screen hands it a file (or none) and is
  // shown again when the editor is left.
  Form14 editorScreen(program, &mainScreen, &selectionScreen);
  // Its caption names the Category last opened and its lines per page.
  mainScreen.links.CreateSong = [&] {
    editorScreen.setWindowTitle(ToQ(mainScreen.EditorCaption));
    editorScreen.OpenFromMainScreen();
  };
  selectionScreen.links.EditInEditor = [&](const std::string& path) {
    PrepareEditorHandOver(program);
    editorScreen.setWindowTitle(ToQ(mainScreen.EditorCaption));
    editorScreen.OpenFromSelectionScreen(path, selectionScreen.Dir1->path());
  };
  // File, Edit Or Print opens one Category's files for single-file work; the
  // editor opened from there comes back to it.
  Form9 editAFileScreen(program, &mainScreen);
  mainScreen.links.OpenEditAFile = [&](int category) { editAFileScreen.Open(category); };
  editAFileScreen.links.EditInEditor = [&](const std::string& path, const std::string& directory) {
    PrepareEditorHandOver(program);
    editorScreen.setWindowTitle(ToQ(mainScreen.EditorCaption));
    editorScreen.OpenFor([&] { editAFileScreen.ShowAgain(); }, path, directory);
  };
  // Leaving the editor puts the main screen's show buttons back to SHOW ALL.
  program.editor.hooks.ResetMainShowButtons = [&] {
    for (int i = 1; i <= kCategoryCount; ++i) {
      SSCommand* button = mainScreen.columns.at(static_cast<size_t>(i)).showAll;
      button->setCaption("SHOW ALL");
      button->setForeColor(Form1::QBColor(9));
    }
  };
  if (!mainScreen.Load()) return 1;
  return QApplication::exec();
}
