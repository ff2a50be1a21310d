#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/EditorFiles.h"
#include "program/Program.h"
#include "support/TestPlatform.h"

namespace lumora::test {

// A program on a temporary drive with the editor opened from the main screen
// on the first Category (c:\church\songs), and a record of the screen seam.
class EditorTest : public ::testing::Test {
 protected:
  EditorTest() {
    tp.drive.Write("c:\\church\\songs\\keep.txt", "kept\r\n");
    tp.screens.editor.on.ShowWindow = [this](int n) {
      calls.push_back("show " + std::to_string(n));
    };
    tp.screens.editor.on.ShowReturnScreen = [this](EditorReturn) { calls.push_back("return"); };
    OpenEditor(program, EditorReturn::MainScreen);
    calls.clear();
  }

  std::string Read(const std::string& path) const { return tp.drive.Read(path); }
  // Puts text into window N as typing would.
  void Type(int window, const std::string& text) {
    editor.window(window).Text = text;
    KeyTyped(program, window);
  }
  ScriptedDialogs& dialogs() { return tp.dialogs; }

  TestPlatform tp;
  Program& program = tp.program;
  Editor& editor = program.editor;
  std::vector<std::string> calls;
};

}  // namespace lumora::test
