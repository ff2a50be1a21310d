#pragma once

#include <memory>

#include "program/ShowScreensView.h"
#include "show/ShowLauncher.h"

class QWidget;

namespace lumora {

struct Program;
class QtSurface;
class Form2;
class Form5;
class EffectsSet;

// The show screen (Form2) and the blank screen (Form5), made once with the
// program, with the show's effects. They serve the show's screens seam and
// effects seam while they exist, and give the main screen and start-up their
// side of a show: set-up, launches and the cleanup after a show.
class ShowScreens : public ShowLauncher, public ShowScreensView {
 public:
  ShowScreens(Program& program, QtSurface& surface);
  ~ShowScreens() override;
  ShowScreens(const ShowScreens&) = delete;
  ShowScreens& operator=(const ShowScreens&) = delete;

  // The main screen, which a show hides on its first page and the blank
  // screen's Escape brings back.
  void SetMainScreen(QWidget* mainScreen);

  Form2& ShowScreen() { return *form2_; }
  Form5& BlankScreen() { return *form5_; }

  // ShowScreensView
  void ShowShowScreen() override;
  void HideShowScreen() override;
  void ShowBlankScreen() override;
  void HideBlankScreen() override;
  void ShowMainScreen() override;
  void HideMainScreen() override;
  WebView* ShowWebView() override;
  void SetCloseStripVisible(bool visible) override;
  void FocusShowScreen() override;

  // ShowLauncher
  void SetShowScreensBlack() override;
  void PlaceShowScreenViews() override;
  void StopAutoShowTimer() override;
  void ClearPendingShow() override;
  void EndShowCleanup() override;
  void ArmAutoShow(int category) override;
  void LaunchCategoryShow(int category) override;
  void LaunchPreview() override;

 private:
  Program& program_;
  std::unique_ptr<Form2> form2_;
  std::unique_ptr<Form5> form5_;
  // The timed effects, pictures, sounds, movies and web pages of the show.
  std::unique_ptr<EffectsSet> effects_;
  QWidget* mainScreen_ = nullptr;
};

}  // namespace lumora
