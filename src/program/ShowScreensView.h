#pragma once

// What the show asks of its screens: the show screen (Form2) with its web view
// and close strip, the blank screen (Form5), and the main screen behind them.
// ShowScreens implements it in one place; a run without screens uses
// NoShowScreens.
namespace lumora {

class WebView;

class ShowScreensView {
 public:
  virtual ~ShowScreensView() = default;

  // Form2 up, in front, with the focus.
  virtual void ShowShowScreen() = 0;
  virtual void HideShowScreen() = 0;
  // Form5.
  virtual void ShowBlankScreen() = 0;
  virtual void HideBlankScreen() = 0;
  // Form1.
  virtual void ShowMainScreen() = 0;
  virtual void HideMainScreen() = 0;

  // The show screen's web view; null when there is none.
  virtual WebView* ShowWebView() = 0;
  // The close strip (SSPanel1) along the bottom edge, shown with a web page.
  virtual void SetCloseStripVisible(bool visible) = 0;
  // The show screen takes the keyboard focus.
  virtual void FocusShowScreen() = 0;
};

class NoShowScreens : public ShowScreensView {
 public:
  void ShowShowScreen() override {}
  void HideShowScreen() override {}
  void ShowBlankScreen() override {}
  void HideBlankScreen() override {}
  void ShowMainScreen() override {}
  void HideMainScreen() override {}
  WebView* ShowWebView() override { return nullptr; }
  void SetCloseStripVisible(bool) override {}
  void FocusShowScreen() override {}
};

}  // namespace lumora
