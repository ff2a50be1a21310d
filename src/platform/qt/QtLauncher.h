#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

#include "platform/Drives.h"
#include "platform/Launcher.h"

namespace lumora {

// Starts outside programs detached with QProcess: program and arguments apart,
// never through a shell. The classic Windows helper programs are served by
// desktop programs found on the search path.
class QtLauncher : public Launcher {
 public:
  // A classic helper program and the desktop programs that stand in for it,
  // tried in order.
  struct Helper {
    std::string windowsName;  // "notepad.exe", compared without regard to case
    std::vector<std::string> candidates;
    // A file manager: started without arguments it is given the current
    // directory, so it opens where the classic one would.
    bool opensFolder = false;
  };
  // The full host path of an executable found by name, or "" when there is none.
  using ProgramFinder = std::function<QString(const QString& name)>;

  // The program and arguments a start would use.
  struct Command {
    QString program;
    QStringList arguments;
    QString workingDirectory;
  };

  explicit QtLauncher(Drives& drives, std::vector<Helper> helpers = DefaultHelpers(),
                      ProgramFinder finder = FindOnPath);

  bool Start(const std::string& program, const std::vector<std::string>& arguments,
             std::string* error = nullptr) override;
  bool HasStandIn(const std::string& program) const override;

  // Works out the command without starting it; false with an error text when
  // the program cannot be found.
  bool Prepare(const std::string& program, const std::vector<std::string>& arguments,
               Command& command, std::string* error = nullptr) const;

  static std::vector<Helper> DefaultHelpers();
  static QString FindOnPath(const QString& name);

 private:
  const Helper* HelperFor(const std::string& program) const;
  QString HostArgument(const std::string& argument) const;

  Drives& drives_;
  std::vector<Helper> helpers_;
  ProgramFinder finder_;
};

}  // namespace lumora
