#pragma once

#include <string>

#include "program/WebPageState.h"

// What the web page builder asks of its screens: the frame over the editor
// (Frame3) with its text box, element list and browser, and the full-screen
// web page screen (Form7). The frame implements it in one place; a run
// without screens uses NoWebPageScreen.
namespace lumora {

class WebPageView {
 public:
  virtual ~WebPageView() = default;

  // The frame comes up over the editor with its browser, the editor's menus
  // hide, and the screen that opened the builder (Program::webPage's
  // ReturnScreen) steps aside.
  virtual void ShowBuilder() = 0;
  // The frame and its browser go (the browser emptied), the editor's menus
  // come back, and `to` is shown; the editor hides unless `to` is the editor.
  virtual void LeaveBuilder(WebPageReturn to) = 0;

  // The text box shows the builder's text.
  virtual void ShowText() = 0;
  // The text box, the size, colour and banner buttons and the background
  // ribbon show the look of the next text.
  virtual void ShowLook() = 0;
  // The element list shows the entries and the highlighted one.
  virtual void ShowElementList() = 0;
  // The frame's browser shows a local page; "" empties it.
  virtual void ShowPage(const std::string& path) = 0;

  // The size of a picture in pixels; false, with the reason in `error`,
  // when it cannot be read as a picture.
  virtual bool PictureSize(const std::string& path, int& width, int& height,
                           std::string& error) = 0;

  // The web page screen shows `path` over the whole screen, its close strip
  // black along the bottom; the editor hides until the strip is clicked.
  virtual void ShowFullScreen(const std::string& path) = 0;
};

class NoWebPageScreen : public WebPageView {
 public:
  void ShowBuilder() override {}
  void LeaveBuilder(WebPageReturn) override {}
  void ShowText() override {}
  void ShowLook() override {}
  void ShowElementList() override {}
  void ShowPage(const std::string&) override {}
  bool PictureSize(const std::string&, int& width, int& height, std::string&) override {
    width = height = 0;
    return true;
  }
  void ShowFullScreen(const std::string&) override {}
};

}  // namespace lumora
