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
};

}  // namespace lumora
