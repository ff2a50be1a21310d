// The web view starts the browser engine only when a page is really shown.
// (No engine is started here: the engine and the address sanitizer do not mix.)
#include <gtest/gtest.h>

#include <QWebEngineView>
#include <QWidget>

#include "platform/qt/QtWebView.h"
#include "support/TempDrive.h"

using namespace lumora;

namespace {

TEST(QtWebView, EmptyingHidingPlacingAndFocusingCreateNoEngine) {
  test::TempDrive drive;
  QWidget screen;
  QtWebView view(&screen, drive.drives());
  view.SetOffline(true);
  view.Navigate("");
  view.SetVisible(false);
  view.Place(-60, -60, 15480, 11640);
  view.SetFocus();
  view.Navigate("");
  EXPECT_FALSE(view.Visible());
  EXPECT_EQ(view.View(), nullptr);
  EXPECT_EQ(screen.findChild<QWebEngineView*>(), nullptr);
}

}  // namespace
