#include "show/screens/ShowScreens.h"

#include <QPointer>
#include <QWebEngineView>  // complete for the web view's pointer
#include <QWidget>

#include "platform/qt/QtWebView.h"
#include "program/Program.h"
#include "program/ShowState.h"
#include "show/EffectsSet.h"
#include "show/ShowController.h"
#include "show/ShowLaunch.h"
#include "show/screens/ShowScreen.h"
#include "show/screens/ShowScreenBlank.h"

namespace lumora {

ShowScreens::ShowScreens(Program& program, QtSurface& surface)
    : program_(program),
      form2_(std::make_unique<Form2>(program, surface)),
      form5_(std::make_unique<Form5>(program)) {
  // The effects serve the show's effects seam; a web page brings the close
  // strip, whose click (or one on the surface) closes it again.
  effects_ = std::make_unique<EffectsSet>(program_);
  QObject::connect(form2_.get(), &Form2::CloseWebViewClicked,
                   [this] { effects_->media.CloseWebView(); });
  program_.screens.shows = this;
  program_.screens.effects = effects_.get();
}

ShowScreens::~ShowScreens() {
  program_.screens.Release(static_cast<ShowScreensView*>(this));
  program_.screens.Release(static_cast<ShowEffects*>(effects_.get()));
}

void ShowScreens::ShowShowScreen() { form2_->ShowFullScreen(); }
void ShowScreens::HideShowScreen() { form2_->hide(); }
void ShowScreens::ShowBlankScreen() { form5_->ShowFullScreen(); }
void ShowScreens::HideBlankScreen() { form5_->hide(); }

void ShowScreens::ShowMainScreen() {
  if (!mainScreen_) return;
  mainScreen_->showMaximized();
  mainScreen_->raise();
  mainScreen_->activateWindow();
}

void ShowScreens::HideMainScreen() {
  if (mainScreen_) mainScreen_->hide();
}

WebView* ShowScreens::ShowWebView() { return &form2_->WebBrowser1(); }

void ShowScreens::SetCloseStripVisible(bool visible) { form2_->SetCloseStripVisible(visible); }

void ShowScreens::FocusShowScreen() {
  form2_->activateWindow();
  form2_->setFocus();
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
