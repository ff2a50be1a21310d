// Wires the Qt forms of the platform into the program and runs it.
#include <iostream>
#include <string>
#include <vector>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

#include "foundation/DataRoot.h"
#include "foundation/Program.h"
#include "foundation/SettingsReset.h"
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
#include "platform/qt/QtText.h"

using namespace lumora;

int main(int argc, char** argv) {
  QApplication app(argc, argv);  // takes the toolkit's own options out of argv
  QApplication::setApplicationName("Lumora");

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
  QtScreen screen = cl.screenWidth ? QtScreen(ScreenSize{cl.screenWidth, cl.screenHeight}) : QtScreen();
  QSize device = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size()
                                                  : QSize(screen.Width(), screen.Height());
  device *= QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->devicePixelRatio() : 1.0;
  QtDialogs dialogs(drives);
  QtSurface surface(screen.Width(), screen.Height(), device);
  QtEventPump pump;
  QtMedia media(drives, pump);
  QtLauncher launcher(drives);
  QtKeyState keyState;
  QtPrinter printer;
  Platform platform{drives, dialogs, surface, pump, media, launcher, keyState, printer, screen};
  Program program(platform);
  program.ScreenClass = screen.Width();

  if (!FindDataRoot(program)) return 1;
  if (CreateCategoryDirectories(program)) {
    dialogs.Message("Directories and setup files need to created or updated.\r\rThe program will now "
                    "update and create startup directories.",
                    "FIRST TIME SETUP", MsgIcon::Exclamation);
  }
  ReadStartupSettings(program);

  // Until the main screen exists, a small window says where the data lives.
  QWidget window;
  window.setWindowTitle(ToQ(program.Title));
  auto* layout = new QVBoxLayout(&window);
  auto host = drives.Resolve(program.DataRoot);
  auto* label = new QLabel(QString("<h2>%1</h2><p>Data root: <b>%2</b></p><p>%3</p>")
                               .arg(ToQ(program.Title).toHtmlEscaped(),
                                    ToQ(program.DataRoot).toHtmlEscaped(),
                                    host ? QString::fromStdString(host->string()).toHtmlEscaped()
                                         : QString()));
  label->setObjectName("DataRootLabel");
  layout->addWidget(label);
  window.resize(480, 200);
  window.show();
  return QApplication::exec();
}
