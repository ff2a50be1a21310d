#pragma once

// A show on virtual time with the real effects, pictures and media in its
// seams: slide files written on the temporary drive, launched through the
// show's own launch, keys typed through the show screen's key handler.

#include <initializer_list>
#include <string>
#include <vector>

#include "ShowControllerFixture.h"
#include "show/EffectsSet.h"
#include "show/ShowLaunch.h"

namespace lumora::test {

class EffectsFixture : public ShowFixture {
 protected:
  EffectsFixture() {
    program.screens.effects = &fx;
    t.screens.shows.on.SetCloseStripVisible = [this](bool visible) { stripVisible = visible; };
    t.screens.shows.on.FocusShowScreen = [this] { ++showScreenFocus; };
  }

  // A slide file of these lines (an empty line ends a page).
  std::string Text(const std::string& name, std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return File(name, text);
  }
  // Category 1 holds these items (foreground, background).
  void ItemsWith(const std::vector<ServiceItem>& items) { program.category(1).items = items; }
  void LaunchAutomatic(int rounds = 0) {
    program.AutoShowRounds[1] = rounds;
    ArmAutoShow(program, 1);
    Launch();
  }
  // The host form of a Windows path, as the surface is given it.
  std::string Host(const std::string& path) { return t.drive.drives().Resolve(path)->string(); }
  // A key on the show screen that keeps what was printed before it.
  void Press(int code) {
    ShowKeyDown(program, code, 0);
    t.pump.RunPosted();
  }
  // The texts printed, each with its colour: "Word@255".
  std::vector<std::string> PrintsOf(const std::string& text) const {
    std::vector<std::string> out;
    for (const auto& p : t.surface.prints()) {
      if (p.text == text) out.push_back(p.text + "@" + std::to_string(p.color));
    }
    return out;
  }

  EffectsSet fx{program};
  bool stripVisible = false;
  int showScreenFocus = 0;
};

}  // namespace lumora::test
