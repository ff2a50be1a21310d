#include <gtest/gtest.h>

#include <map>

#include <QDir>

#include "platform/qt/QtLauncher.h"
#include "support/TempDrive.h"

namespace lumora {
namespace {

using test::TempDrive;

// A search path that holds only the programs named.
QtLauncher::ProgramFinder Knows(std::map<QString, QString> programs) {
  return [programs](const QString& name) {
    auto it = programs.find(name);
    return it == programs.end() ? QString() : it->second;
  };
}

QString Host(const TempDrive& drive, const std::string& relative) {
  return QString::fromStdString(drive.HostPath(relative).string());
}

TEST(QtLauncher, ClassicHelpersAreServedByDesktopPrograms) {
  TempDrive drive;
  drive.Write("c:\\church\\songs\\amazing.txt", "x");
  drive.Write("c:\\church\\howto.wri", "x");
  ASSERT_TRUE(drive.drives().ChangeDirectory("c:\\church"));
  QtLauncher launcher(drive.drives(), QtLauncher::DefaultHelpers(),
                      Knows({{"gedit", "/usr/bin/gedit"},
                             {"abiword", "/usr/bin/abiword"},
                             {"thunar", "/usr/bin/thunar"},
                             {"xdg-open", "/usr/bin/xdg-open"}}));
  struct Case {
    std::string program;
    std::vector<std::string> arguments;
    QString expectedProgram;
    QStringList expectedArguments;
  };
  const std::vector<Case> cases = {
      {"notepad.exe",
       {"c:\\CHURCH\\songs\\Amazing.txt"},
       "/usr/bin/gedit",
       {Host(drive, "church/songs/amazing.txt")}},
      {"C:\\WINDOWS\\NOTEPAD.EXE", {}, "/usr/bin/gedit", {}},
      // The default document viewer, its argument given in quotes.
      {"c:\\program files\\accessories\\wordpad.exe",
       {"\"c:\\church\\howto.wri\""},
       "/usr/bin/abiword",
       {Host(drive, "church/howto.wri")}},
      // The file manager opens the current directory.
      {"winfile.exe", {}, "/usr/bin/thunar", {Host(drive, "church")}},
      // A file that does not exist yet, in a directory that does, is a path too;
      // a text that is no path goes as it is, blanks and all, in one argument.
      {"Write.exe",
       {"c:\\church\\new file.txt", "two words", ""},
       "/usr/bin/abiword",
       {Host(drive, "church/new file.txt"), "two words"}},
      {"mspaint.exe",
       {"c:\\church\\songs\\amazing.txt"},
       "/usr/bin/xdg-open",
       {Host(drive, "church/songs/amazing.txt")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    QtLauncher::Command command;
    std::string error;
    ASSERT_TRUE(launcher.Prepare(c.program, c.arguments, command, &error)) << error;
    EXPECT_EQ(command.program, c.expectedProgram);
    EXPECT_EQ(command.arguments, c.expectedArguments);
    EXPECT_EQ(command.workingDirectory, Host(drive, "church"));
  }
}

TEST(QtLauncher, MissingProgramsFailWithAnErrorText) {
  TempDrive drive;
  drive.Write("c:\\church\\data.txt", "not a program");
  // Only the desktop opener, which needs something to open.
  QtLauncher launcher(drive.drives(), QtLauncher::DefaultHelpers(),
                      Knows({{"xdg-open", "/usr/bin/xdg-open"}}));
  struct Case {
    std::string program;
    std::string errorPart;
  };
  const std::vector<Case> cases = {
      {"mspaint.exe", "mspaint.exe"},
      {"c:\\program files\\nothere\\editor.exe", "File not found"},
      {"no-such-program-anywhere", "File not found"},
      {"c:\\church\\data.txt", "data.txt"},  // exists but cannot be run
      {"", "No program"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    std::string error;
    EXPECT_FALSE(launcher.Start(c.program, {}, &error));
    EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
  }
}

TEST(QtLauncher, StartsAProgramByWindowsPathOrByName) {
  TempDrive drive;
  drive.drives().Map('z', "/");
  QtLauncher launcher(drive.drives());
  std::string error;
  EXPECT_TRUE(launcher.Start("z:\\bin\\true", {"c:\\"}, &error)) << error;
  EXPECT_TRUE(launcher.Start("true", {}, &error)) << error;
}

}  // namespace
}  // namespace lumora
