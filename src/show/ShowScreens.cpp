#include "show/ShowScreens.h"

#include <QPointer>
#include <QWebEngineView>  // complete for the web view's pointer
#include <QWidget>

#include "foundation/Program.h"
#include "platform/qt/QtWebView.h"
#include "show/EffectsSet.h"
#include "show/ShowController.h"
#include "show/ShowLaunch.h"
#include "show/ShowScreen.h"
#include "show/ShowScreenBlank.h"
#include "show/ShowState.h"

namespace lumora {

ShowScreens::ShowScreens(Program& program, QtSurface& surface)
    : program_(program),
      form2_(std::make_unique<Form2>(program, surface)),
      form5_(std::make_unique<Form5>(program)) {
  ShowScreenHooks& hooks = program_.showHooks.screens;
  hooks.ShowShowScreen = [this] { form2_->ShowFullScreen(); };
  hooks.HideShowScreen = [this] { form2_->hide(); };
  hooks.ShowBlankScreen = [this] { form5_->ShowFullScreen(); };
  hooks.HideBlankScreen = [this] { form5_->hide(); };
  hooks.ShowMainScreen = [this] {
    if (!mainScreen_) return;
    mainScreen_->showMaximized();
    mainScreen_->raise();
    mainScreen_->activateWindow();
  };
  hooks.HideMainScreen = [this] {
    if (mainScreen_) mainScreen_->hide();
  };
  program_.showHooks.webView = &form2_->WebBrowser1();

  // The effects fill the show's seams and start-up's flip-picture hook; a
  // web page brings the close strip, whose click (or one on the surface)
  // closes it again.
  effects_ = std::make_unique<EffectsSet>(program_);
  effects_->Install();
  effects_->media.screen.SetCloseStripVisible = [this](bool visible) {
    form2_->SetCloseStripVisible(visible);
  };
  effects_->media.screen.FocusShowScreen = [this] {
    form2_->activateWindow();
    form2_->setFocus();
  };
  form2_->CloseWebViewClicked = [this] { effects_->media.CloseWebView(); };
}

ShowScreens::~ShowScreens() {
  ShowScreenHooks& hooks = program_.showHooks.screens;
  hooks = ShowScreenHooks{};
  program_.showHooks.effects = ShowEffectHooks{};
  program_.showHooks.render = LineRenderHooks{};
  program_.hooks.LoadFlipPictures = nullptr;
  form2_->CloseWebViewClicked = nullptr;
  if (program_.showHooks.webView == &form2_->WebBrowser1()) program_.showHooks.webView = nullptr;
}

void ShowScreens::SetMainScreen(QWidget* mainScreen) { mainScreen_ = mainScreen; }

void ShowScreens::SetShowScreensBlack() {
  form2_->SetBlack();
  form5_->SetBlack();
}

void ShowScreens::PlaceShowScreenViews() { form2_->PlaceViews(); }

void ShowScreens::StopAutoShowTimer() { program_.platform.pump.StopTimer(kAutoShowTimer); }

void ShowScreens::ClearPendingShow() { lumora::ClearPendingShow(program_); }

void ShowScreens::EndShowCleanup() {
  // While the show screen is up a show runs (or is being launched, its first
  // key still queued): the pointer crossing the main screen must not stop it.
  if (form2_->isVisible()) return;
  lumora::EndShowCleanup(program_);
}

void ShowScreens::ArmAutoShow(int category) { lumora::ArmAutoShow(program_, category); }

void ShowScreens::LaunchCategoryShow(int category) {
  lumora::LaunchCategoryShow(program_, category);
}

void ShowScreens::LaunchPreview() { lumora::LaunchPreview(program_); }

}  // namespace lumora
