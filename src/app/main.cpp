// Lumora: wires the Qt forms of the platform into the program, runs the
// main screen's start-up and then the event loop until an exit ends it.
#include <iostream>
#include <string>
#include <vector>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWebEngineView>  // complete for the web view's pointer

#include <unistd.h>

#include "app/ProgramScreens.h"
#include "platform/CommandLine.h"
#include "platform/Drives.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtEventPump.h"
#include "platform/qt/QtKeyState.h"
#include "platform/qt/QtLauncher.h"
#include "platform/qt/QtMedia.h"
#include "platform/qt/QtPrinter.h"
#include "platform/qt/QtScreen.h"
#include "platform/qt/QtSurface.h"
#include "platform/qt/QtWebView.h"
#include "program/Program.h"

using namespace lumora;

namespace {

// The real display in device pixels, where the show surface is painted.
QSize DeviceSize(const Screen& screen) {
  const QScreen* primary = QGuiApplication::primaryScreen();
  if (!primary) return QSize(screen.Width(), screen.Height());
  return primary->size() * primary->devicePixelRatio();
}

// The browser engine's sandbox cannot run for root and the engine then ends
// the whole program the moment a web page is shown. Root gets the engine
// without its sandbox instead, and is told so once.
void AllowWebPagesForRoot() {
  if (::geteuid() != 0 || qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) return;
  qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  std::cerr << "lumora: running as root: web pages are shown without the browser's sandbox\n";
}

}  // namespace

int main(int argc, char** argv) {
  AllowWebPagesForRoot();
  QtWebView::RegisterDriveSchemes();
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

  ProgramScreens screens(program, surface);
  // Every seam of the logic must be served by its screen: one that is not
  // would silently do nothing.
  if (!program.screens.Complete()) {
    std::cerr << "lumora: a screen of the program was not made\n";
    return 1;
  }
  if (!screens.Start()) return 1;
  return QApplication::exec();
}
