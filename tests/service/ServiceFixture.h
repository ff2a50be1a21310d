#pragma once

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "platform/LineFile.h"
#include "program/Program.h"
#include "service/ServiceFile.h"
#include "service/ServiceLoad.h"
#include "support/FixedTime.h"
#include "support/TestPlatform.h"

namespace lumora::test {

// A program on a temporary drive whose screen seams record what they were
// asked to do, on Sunday 19 September 1999 at 7:45 in the evening.
class ServiceFixture : public ::testing::Test {
 protected:
  ServiceFixture() {
    tp.drive.drives().CreateDirectory("c:\\church\\service");
    MainScreenSpy::Calls& h = tp.screens.main.on;
    h.RefreshMainScreen = [this] { calls.push_back("refresh"); };
    h.ShowServiceName = [this](const std::string& name) { panel = name; };
    h.ResetShowButtons = [this] { calls.push_back("reset show buttons"); };
    h.ShowCategoryButtons = [this](int i) { calls.push_back("show buttons " + std::to_string(i)); };
    h.ResetAutoShowButtons = [this] { calls.push_back("reset auto show"); };
    h.HideHintPanel = [this] { calls.push_back("hide hint"); };
    h.RefreshClockPanel = [this] { calls.push_back("clock panel"); };
    tp.pump.localTime = [] { return LocalTimeOf(1999, 9, 19, 19, 45); };
  }

  bool Called(const std::string& call) const {
    for (const auto& c : calls) {
      if (c == call) return true;
    }
    return false;
  }

  void Put(const std::string& path, const std::string& bytes) { tp.drive.Write(path, bytes); }
  std::string Read(const std::string& path) const { return tp.drive.Read(path); }
  bool Exists(const std::string& path) { return tp.drive.drives().Exists(path); }

  // A slide text file, and a picture (any bytes do: only opened).
  void Slide(const std::string& path, const std::string& text = "Amazing grace\r\n") {
    Put(path, text);
  }
  void Picture(const std::string& path) { Put(path, "BM"); }

  void WriteService(const std::string& path, const ProgramData& data) {
    Put(path, JoinLines(ServiceFileLines(data)));
  }
  // Loads c:\church\service\easter.srv, one song in Category 1, whose
  // notes file holds `notes`.
  void OpenEaster(const std::string& notes) {
    Slide("c:\\church\\songs\\amazing.txt");
    ProgramData saved;
    saved.category(1).items = {{"c:\\church\\songs\\amazing.txt", "NONE"}};
    WriteService("c:\\church\\service\\easter.srv", saved);
    Put("c:\\church\\service\\easter.txt", notes);
    ASSERT_TRUE(Load("c:\\church\\service\\easter.srv"));
  }
  // Loads through the service dialog's file name, as start-up and Open do.
  bool Load(const std::string& path) { return LoadServiceFile(program, path); }
  // The last message box shown.
  const ScriptedDialogs::Shown& LastBox() const { return tp.dialogs.last(); }

  TestPlatform tp;
  Program& program = tp.program;
  std::vector<std::string> calls;
  std::string panel = "(untouched)";
};

}  // namespace lumora::test
