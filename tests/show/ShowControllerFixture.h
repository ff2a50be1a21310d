#pragma once

// A show on virtual time: slide files on a temporary drive as Category 1's
// items, the screens' seams recorded, a recording web view, and keys typed
// through the show screen's key translation. Each page of the generated
// songs is one line naming its item and page ("I2P3"), so what a key drew
// reads as that name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Keys.h"
#include "show/ShowController.h"
#include "show/ShowLaunch.h"
#include "support/TestPlatform.h"

namespace lumora::test {

class ShowFixture : public testing::Test {
 protected:
  ShowFixture() {
    for (int i = 1; i <= kCategoryCount; ++i) {
      Category& c = program.category(i);
      c.fontName = "ARIAL";
      c.fontSize = 34;
      c.linesPerPage = 6;
      c.justification = "CENTER";
      c.lineSpacing = "SINGLE";
    }
    program.WaitTime = 5000;
    t.screens.shows.webView = &web;
    ShowScreensSpy::Calls& s = t.screens.shows.on;
    s.ShowShowScreen = [this] { screens.push_back("show Form2"); };
    s.HideShowScreen = [this] { screens.push_back("hide Form2"); };
    s.ShowBlankScreen = [this] { screens.push_back("show Form5"); };
    s.HideBlankScreen = [this] { screens.push_back("hide Form5"); };
    s.ShowMainScreen = [this] { screens.push_back("show Form1"); };
    s.HideMainScreen = [this] { screens.push_back("hide Form1"); };
    t.screens.editor.on.StepAsideForPreview = [this] { screens.push_back("hide editor"); };
    t.screens.editor.on.ReturnFromPreview = [this] { screens.push_back("show editor"); };
    t.screens.main.on.PauseClock = [this] { clockRunning = false; };
    t.screens.main.on.ResumeClock = [this] { clockRunning = true; };
    t.screens.effects.on.ShowWebPage = [this](const std::string& target) {
      webPages.push_back(target);
    };
    t.screens.effects.on.ShowPictureItem = [this] { pictures.push_back(program.show.CurrentItem); };
    t.drive.Write("c:\\church\\livepath.txt", "c:\\live\\\r\n");
    t.drive.drives().CreateDirectory("c:\\live");
  }

  // A slide file whose pages each hold one line "I<item>P<page>".
  std::string Song(int item, int pages) {
    std::string text;
    for (int p = 1; p <= pages; ++p) {
      text += "I" + std::to_string(item) + "P" + std::to_string(p) + "\r\n\r\n";
    }
    return File("song" + std::to_string(item) + ".txt", text);
  }
  std::string File(const std::string& name, const std::string& text) {
    const std::string path = "c:\\church\\songs\\" + name;
    t.drive.Write(path, text);
    return path;
  }
  // Category `category` holds these items, in order.
  void Items(const std::vector<std::string>& paths, int category = 1) {
    std::vector<ServiceItem>& items = program.category(category).items;
    items.clear();
    for (const std::string& path : paths) items.push_back({path, "NONE"});
  }
  // Category 1 holds `count` songs of `pages` pages each.
  void Songs(int count, int pages) {
    std::vector<std::string> paths;
    for (int i = 1; i <= count; ++i) paths.push_back(Song(i, pages));
    Items(paths);
  }

  void Launch(int category = 1) {
    ASSERT_TRUE(LaunchCategoryShow(program, category));
    t.pump.RunPosted();
  }
  // A key on the show screen; returns what it drew.
  std::string Key(int code, int shift = 0) {
    t.surface.ClearRecords();
    ShowKeyDown(program, code, shift);
    t.pump.RunPosted();
    return Drawn();
  }
  // A key on the blank screen, down and (for characters) pressed.
  void BlankKey(int code, int ascii = 0) {
    BlankKeyDown(program, code, 0);
    if (ascii) BlankScreenKeyPress(program, ascii);
    t.pump.RunPosted();
  }
  // The text printed since the last key, lines joined by "|".
  std::string Drawn() const {
    std::string out;
    for (const auto& p : t.surface.prints()) {
      if (p.text.find_first_not_of(' ') == std::string::npos) continue;
      if (!out.empty()) out += "|";
      out += p.text;
    }
    return out;
  }
  // Item and page as "item.page".
  std::string At() const {
    return std::to_string(program.show.CurrentItem) + "." +
           std::to_string(program.show.CurrentPage);
  }
  std::string Live(const std::string& name) const { return t.drive.Read("c:\\live\\" + name); }

  TestPlatform t;
  Program& program = t.program;
  RecordingWebView web;
  std::vector<std::string> screens;
  std::vector<std::string> webPages;
  std::vector<int> pictures;
  bool clockRunning = true;
};

}  // namespace lumora::test
