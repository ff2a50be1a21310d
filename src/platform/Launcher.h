#pragma once

#include <string>
#include <vector>

// Starting outside programs: program and arguments kept apart, never a shell.
namespace lumora {

class Launcher {
 public:
  virtual ~Launcher() = default;
  // `program` and `arguments` are Windows paths/texts; the program is started
  // detached (maximised where the desktop allows). False with the platform's
  // error text when it cannot be started.
  virtual bool Start(const std::string& program, const std::vector<std::string>& arguments,
                     std::string* error = nullptr) = 0;
  // Whether `program` names a classic helper program (notepad.exe,
  // wordpad.exe, winfile.exe, ...) for which this platform starts a program of
  // its own, found installed: such a path counts as a usable program although
  // no file of that name exists.
  virtual bool HasStandIn(const std::string& program) const {
    (void)program;
    return false;
  }
};

}  // namespace lumora
