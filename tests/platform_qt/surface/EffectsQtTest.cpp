// The circle effect and the background picture on the Qt show surface,
// checked on pixels. The canvas is painted at its own size (one device pixel
// per canvas pixel), so the positions can be told exactly; the circle is
// also drawn on a canvas scaled to 1920 x 1080.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <QImage>
#include <QString>

#include "platform/qt/QtSurface.h"
#include "show/EffectsSet.h"
#include "show/LinePageDriver.h"
#include "show/LineRender.h"
#include "show/SlideText.h"
#include "support/TestPlatform.h"

using namespace lumora;

namespace {

constexpr QRgb kBlack = 0x000000, kWhite = 0xffffff, kRed = 0xff0000, kCyan = 0x00ffff;

class EffectsQt : public testing::Test {
 protected:
  explicit EffectsQt(QSize device = QSize(1024, 768)) : surface(1024, 768, device) {
    test::UseTestCategory(program, 16777215);
    program.screens.effects = &fx;
  }

  QRgb Pixel(int x, int y) const { return surface.Image().pixel(x, y) & 0xffffffu; }
  // A picture of one colour in the background directory.
  void WritePicture(const std::string& name, QSize size, QRgb color) {
    const std::string path = program.BackgroundDir + "\\" + name;
    doubles.drive.Write(path, "");
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(color);
    ASSERT_TRUE(picture.save(QString::fromStdString(doubles.drive.drives().Resolve(path)->string()),
                             "BMP"));
  }

  test::TestPlatform doubles;
  QtSurface surface;
  Platform platform{doubles.drive.drives(), doubles.dialogs, surface,
                    doubles.pump,           doubles.media,   doubles.launcher,
                    doubles.keyState,       doubles.printer, doubles.screen};
  Program program{platform};
  EffectsSet fx{program};
};

TEST_F(EffectsQt, CircleOneTurnsBlackWhiteInsideTheDisc) {
  fx.effects.DrawCircle(1, false);
  // Radius 512 pixels around (512, 384): every pixel of the disc inverted
  // once, none twice, with no ring left out.
  for (int x = 0; x < 1024; x += 7) EXPECT_EQ(Pixel(x, 384), kWhite) << x;
  for (int y = 0; y < 768; y += 7) EXPECT_EQ(Pixel(512, y), kWhite) << y;
  EXPECT_EQ(Pixel(512 + 360, 384 + 360), kWhite);  // 509 pixels from the centre
  EXPECT_EQ(Pixel(0, 0), kBlack);                  // a corner lies outside it
  EXPECT_EQ(Pixel(1023, 767), kBlack);
  // The same circle again restores the screen.
  fx.effects.DrawCircle(1, false);
  EXPECT_EQ(Pixel(512, 384), kBlack);
  EXPECT_EQ(Pixel(5, 384), kBlack);
}

TEST_F(EffectsQt, CircleFiveLeavesBlackBlackAndFullReachesTheCorners) {
  fx.effects.DrawCircle(5, true);
  for (int x = 0; x < 1024; x += 11) {
    for (int y = 0; y < 768; y += 11) ASSERT_EQ(Pixel(x, y), kBlack) << x << "," << y;
  }
  fx.effects.DrawCircle(2, true);
  EXPECT_EQ(Pixel(0, 0), kWhite);
  EXPECT_EQ(Pixel(1023, 767), kWhite);
}

TEST_F(EffectsQt, ACircleOverAPictureInvertsThePicture) {
  WritePicture("red.bmp", QSize(200, 100), kRed);
  SlideLine line;
  line.Background = "BMPON";
  line.PicturePath = "red.bmp";
  fx.backgrounds.ApplyPageBackground(line);
  ASSERT_EQ(Pixel(512, 384), kRed);
  fx.effects.DrawCircle(1, false);
  EXPECT_EQ(Pixel(512, 384), kCyan);
  EXPECT_EQ(Pixel(5, 384), kWhite);
}

TEST_F(EffectsQt, ABackgroundPictureIsCentredAndTextIsDrawnOverIt) {
  WritePicture("red.bmp", QSize(200, 100), kRed);
  SlideTextState textState;
  SlideTextContext reading = MakeSlideTextContext(program, textState);
  LineState state;
  LineRenderContext context(program, reading, state, fx);
  test::DrawTestPage(context, {"WWW<BMPON>>red.bmp>"});

  // 200 x 100 in the middle of 1024 x 768: columns 412 to 611, rows 334 to 433.
  EXPECT_EQ(Pixel(412, 334), kRed);
  EXPECT_EQ(Pixel(611, 433), kRed);
  EXPECT_EQ(Pixel(411, 340), kBlack);
  EXPECT_EQ(Pixel(612, 340), kBlack);
  EXPECT_EQ(Pixel(420, 333), kBlack);
  EXPECT_EQ(Pixel(420, 434), kBlack);
  // The one line stands in the middle of the screen, in white over the red.
  int white = 0;
  for (int x = 412; x < 612; ++x) white += Pixel(x, 384) == kWhite;
  EXPECT_GT(white, 10);
  EXPECT_EQ(program.show.effects.CurrentBackground, "c:\\church\\backgrnd\\res1024\\red.bmp");
}

class EffectsQtScaled : public EffectsQt {
 protected:
  EffectsQtScaled() : EffectsQt(QSize(1920, 1080)) {}
};

TEST_F(EffectsQtScaled, CircleOneCoversTheDiscOnAScaledCanvas) {
  // The canvas is 1440 x 1080 in the middle; the disc's radius is 720 pixels.
  fx.effects.DrawCircle(1, false);
  for (int x = 240; x < 1680; x += 5) EXPECT_EQ(Pixel(x, 540), kWhite) << x;
  EXPECT_EQ(Pixel(960, 2), kWhite);
  EXPECT_EQ(Pixel(245, 5), kBlack);    // a corner of the canvas
  EXPECT_EQ(Pixel(100, 540), kBlack);  // the bar beside it
}

TEST_F(EffectsQtScaled, TheRainbowMatchesItsRingsDrawnOneByOne) {
  fx.effects.Random().seed(11);
  fx.effects.DrawCircle(3, false);
  fx.effects.Random().seed(11);
  const std::vector<std::uint32_t> pens = fx.effects.CirclePens(3, 513);
  QtSurface ringByRing(1024, 768, QSize(1920, 1080));
  for (size_t i = 0; i < pens.size(); ++i) {
    ringByRing.SetForeColor(pens[i]);
    ringByRing.InvertCircle(7680, 5760, 15.0 * static_cast<double>(i), 15);
  }
  int differing = 0;
  for (int y = 0; y < 1080; ++y) {
    for (int x = 0; x < 1920; ++x)
      differing += Pixel(x, y) != (ringByRing.Image().pixel(x, y) & 0xffffffu);
  }
  // Only where a pixel's centre lies exactly on a ring's edge.
  EXPECT_LE(differing, 8);
  EXPECT_NE(Pixel(960, 540), Pixel(1300, 540));  // rings of their own colours
}

}  // namespace
