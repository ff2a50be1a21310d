#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/Program.h"
#include "service/Service.h"
#include "support/FixedTime.h"
#include "support/TestPlatform.h"

namespace lumora::test {

// The service start-up looks for on Sunday 19 September 1999, 7:45 pm.
inline constexpr const char* kTodaysService = "c:\\church\\service\\09191999pm.srv";

// A data root as the installer leaves it, on a temporary drive, with the
// program's clock stopped at a known evening: the background directory of
// the 1024 screen class and the category directories exist; settings files,
// slide files and today's service are made by each test as it needs them.
class StartupFixture : public ::testing::Test {
 protected:
  StartupFixture() {
    for (const char* name : {"songs", "missions", "prayer", "Special", "greeting", "announce",
                             "verse", "outline", "illustra", "Service", "backgrnd"})
      tp.drive.drives().CreateDirectory(std::string("c:\\church\\") + name);
    tp.drive.drives().CreateDirectory("c:\\church\\backgrnd\\res1024");
    tp.pump.localTime = [] { return LocalTimeOf(1999, 9, 19, 19, 45); };
  }

  void Put(const std::string& path, const std::string& bytes) { tp.drive.Write(path, bytes); }
  std::string Read(const std::string& path) const { return tp.drive.Read(path); }
  bool Exists(const std::string& path) { return tp.drive.drives().Exists(path); }

  // Today's service with `counts[i]` slide files in Category i + 1, named
  // c:\church\songs\c<i>s<n>.txt; each file exists.
  void WriteTodaysService(const std::vector<int>& counts, const std::string& notes = "") {
    ProgramData data;
    for (size_t c = 0; c < counts.size(); ++c) {
      for (int n = 1; n <= counts[c]; ++n) {
        const std::string path =
            "c:\\church\\songs\\c" + std::to_string(c + 1) + "s" + std::to_string(n) + ".txt";
        Put(path, "Line of song " + std::to_string(n) + "\r\n");
        data.category(static_cast<int>(c) + 1).items.push_back({path, "NONE"});
      }
    }
    ASSERT_TRUE(WriteServiceFile(tp.drive.drives(), kTodaysService, data));
    if (!notes.empty()) Put("c:\\church\\service\\09191999pm.txt", notes);
  }

  TestPlatform tp;
  Program& program = tp.program;
};

}  // namespace lumora::test
