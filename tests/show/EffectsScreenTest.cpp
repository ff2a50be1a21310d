// The effects on the real show screen: a web page item brings up the web
// view with its close strip, a click on the strip closes it, Escape ends the
// show, and a navigation key on the blank screen goes on with the show.
#include <gtest/gtest.h>

#include <string>

#include <QImage>
#include <QString>
#include <QTest>
#include <QWidget>

#include "platform/qt/QtSurface.h"
#include "platform/qt/SSPanel.h"
#include "show/LinePageDriver.h"
#include "show/screens/ShowScreen.h"
#include "show/screens/ShowScreenBlank.h"
#include "show/screens/ShowScreens.h"
#include "support/TestPlatform.h"

using namespace lumora;

namespace {

// The show screens as they are, with a recording web view in place of the
// browser engine.
class RecordingWebShowScreens : public ShowScreensView {
 public:
  RecordingWebShowScreens(ShowScreens& real, WebView& web) : real_(real), web_(web) {}
  void ShowShowScreen() override { real_.ShowShowScreen(); }
  void HideShowScreen() override { real_.HideShowScreen(); }
  void ShowBlankScreen() override { real_.ShowBlankScreen(); }
  void HideBlankScreen() override { real_.HideBlankScreen(); }
  void ShowMainScreen() override { real_.ShowMainScreen(); }
  void HideMainScreen() override { real_.HideMainScreen(); }
  WebView* ShowWebView() override { return &web_; }
  void SetCloseStripVisible(bool visible) override { real_.SetCloseStripVisible(visible); }
  void FocusShowScreen() override { real_.FocusShowScreen(); }

 private:
  ShowScreens& real_;
  WebView& web_;
};

class EffectsScreenTest : public testing::Test {
 protected:
  EffectsScreenTest() {
    test::UseTestCategory(program, 65535);
    // The live output goes to a directory of its own.
    drive.Write("c:\\church\\livepath.txt", "c:\\live\\\r\n");
    drive.drives().CreateDirectory("c:\\live");
    shows.SetMainScreen(&mainScreen);
    mainScreen.show();
    // The browser engine and the address sanitizer do not mix: the show
    // screen's strip is real, its web view a recording one.
    program.screens.shows = &showsSeam;
  }
  std::string Item(const std::string& path, const std::string& text) {
    drive.Write(path, text);
    program.category(1).items.push_back({path, "NONE"});
    return path;
  }
  std::string At() const {
    return std::to_string(program.show.CurrentItem) + "." +
           std::to_string(program.show.CurrentPage);
  }

  test::TestPlatform doubles;
  test::TempDrive& drive = doubles.drive;
  test::VirtualEventPump& pump = doubles.pump;
  QtSurface surface{1024, 768, QSize(1024, 768)};
  Platform platform{drive.drives(), doubles.dialogs,  surface,          pump,
                    doubles.media,  doubles.launcher, doubles.keyState, doubles.printer,
                    doubles.screen};
  Program program{platform};
  QWidget mainScreen;
  ShowScreens shows{program, surface};
  test::RecordingWebView web;
  RecordingWebShowScreens showsSeam{shows, web};
};

TEST_F(EffectsScreenTest, TheCloseStripClosesAWebPageAndTheShowGoesOnFromTheBlankScreen) {
  const std::string page =
      Item("c:\\church\\htm\\welcome.htm", "<HTML><BODY>Welcome</BODY></HTML>");
  Item("c:\\church\\songs\\two.txt", "Second item\r\n");
  shows.LaunchCategoryShow(1);
  pump.RunPosted();
  Form2& form2 = shows.ShowScreen();
  ASSERT_TRUE(web.visible);
  EXPECT_EQ(web.page, page);
  EXPECT_TRUE(form2.SSPanel1->isVisible());
  EXPECT_EQ(form2.SSPanel1->geometry().bottom(), form2.height() - 1);

  QTest::mouseClick(form2.SSPanel1, Qt::LeftButton);
  EXPECT_FALSE(web.visible);
  EXPECT_EQ(web.page, "");
  EXPECT_FALSE(form2.SSPanel1->isVisible());

  QTest::keyClick(&form2, Qt::Key_Escape);
  pump.RunPosted();
  ASSERT_TRUE(shows.BlankScreen().isVisible());
  QTest::keyClick(&shows.BlankScreen(), Qt::Key_PageDown);
  pump.RunPosted();
  EXPECT_EQ(At(), "2.1");
  EXPECT_TRUE(form2.isVisible());
}

TEST_F(EffectsScreenTest, AStartUpLoadsTheFlipPicturesThroughTheShowScreens) {
  // The show screens' effects serve the seam, not the test's.
  ASSERT_NE(program.screens.effects, &doubles.screens.effects);
  program.ScreenClass = 1024;
  QImage picture(64, 32, QImage::Format_RGB32);
  picture.fill(Qt::red);
  for (int i = 1; i <= 12; ++i) {
    const std::string path = "c:\\church\\1024h" + std::to_string(i) + ".bmp";
    drive.Write(path, "");
    ASSERT_TRUE(
        picture.save(QString::fromStdString(drive.drives().Resolve(path)->string()), "BMP"));
  }
  program.screens.effects->LoadFlipPictures();
  EXPECT_EQ(surface.PictureElementWidth(12), 64 * 15);
}

}  // namespace
