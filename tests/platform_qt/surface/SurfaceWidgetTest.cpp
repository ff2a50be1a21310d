// The widget that puts the show surface on the screen.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QApplication>
#include <QImage>

#include "platform/qt/QtSurface.h"
#include "platform/qt/SurfaceWidget.h"

using namespace lumora;

namespace {

QImage Shown(SurfaceWidget& widget) {
  return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(SurfaceWidget, ShowsTheImageOneToOneOrScaledWithItsBars) {
  QtSurface surface(1024, 768, QSize(1920, 1080));
  SurfaceWidget widget(surface);
  widget.resize(1920, 1080);
  widget.show();
  surface.SetBackColor(255);  // red
  SurfaceFont font;
  font.name = "Arial";
  font.size = 40;
  ASSERT_TRUE(surface.SetFont(font));
  surface.SetForeColor(16777215);
  surface.SetCurrentX(5000);
  surface.SetCurrentY(5000);
  surface.Print("Glory", true);
  surface.Refresh();
  EXPECT_EQ(Shown(widget), surface.Image());

  // Half the size: the same picture, scaled; the bars stay red.
  widget.resize(960, 540);
  const QImage half = Shown(widget);
  ASSERT_EQ(half.size(), QSize(960, 540));
  EXPECT_EQ(half.pixel(10, 270), qRgb(255, 0, 0));
  const QImage expected =
      surface.Image().scaled(960, 540, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  int far = 0;
  for (int y = 0; y < 540; ++y)
    for (int x = 0; x < 960; ++x) {
      const QRgb a = half.pixel(x, y), b = expected.pixel(x, y);
      far += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) > 96;
    }
  EXPECT_LT(far, 100);

  // A taller window than the picture: bars above and below.
  widget.resize(800, 800);
  const QImage tall = Shown(widget);
  EXPECT_EQ(tall.pixel(400, 5), qRgb(255, 0, 0));
  EXPECT_EQ(tall.pixel(400, 794), qRgb(255, 0, 0));
}

}  // namespace
