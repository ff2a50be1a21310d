// Background pictures, drawn at the size of each screen class. They are
// projected behind text, so they stay dark enough for yellow and white letters
// and keep their brightest parts away from the middle of the screen.
#include <cmath>
#include <string>

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "setup/BmpWriter.h"
#include "setup/DemoContent.h"

namespace lumora {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Every row one colour, blended from `top` to `bottom`: few enough colours
// for an exact 256-colour BMP.
QImage VerticalBlend(QSize size, QColor top, QColor bottom) {
  QImage img(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y) {
    double t = size.height() > 1 ? double(y) / (size.height() - 1) : 0;
    auto mix = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
    QRgb c = qRgb(mix(top.red(), bottom.red()), mix(top.green(), bottom.green()),
                  mix(top.blue(), bottom.blue()));
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < size.width(); ++x) line[x] = c;
  }
  return img;
}

QImage Plain(QSize size, QColor colour) {
  QImage img(size, QImage::Format_RGB32);
  img.fill(colour);
  return img;
}

// A soft round glow of `colour`, fading out at `radius`.
void Glow(QPainter& p, QPointF centre, double radius, QColor colour) {
  QRadialGradient g(centre, radius);
  g.setColorAt(0, colour);
  QColor clear = colour;
  clear.setAlpha(0);
  g.setColorAt(1, clear);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(centre, radius, radius);
}

// Wedges of light fanning out from `origin` between the angles `from` and
// `to` (radians, 0 pointing right, growing clockwise on screen).
void LightRays(QPainter& p, QPointF origin, double length, int count, double from, double to,
               QColor colour) {
  QRadialGradient g(origin, length);
  g.setColorAt(0, colour);
  QColor clear = colour;
  clear.setAlpha(0);
  g.setColorAt(1, clear);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  double step = (to - from) / count;
  for (int i = 0; i < count; ++i) {
    double a = from + step * i + step * 0.2;
    double b = a + step * (i % 2 ? 0.35 : 0.55);  // uneven widths look less mechanical
    QPainterPath wedge(origin);
    wedge.lineTo(origin + QPointF(std::cos(a), std::sin(a)) * length);
    wedge.lineTo(origin + QPointF(std::cos(b), std::sin(b)) * length);
    wedge.closeSubpath();
    p.drawPath(wedge);
  }
}

QImage Rays(QSize size) {
  const double w = size.width(), h = size.height();
  QImage img(size, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient base(QPointF(w / 2, -0.1 * h), 1.2 * h);
  base.setColorAt(0, QColor(112, 66, 14));
  base.setColorAt(0.55, QColor(52, 26, 8));
  base.setColorAt(1, QColor(16, 8, 4));
  p.fillRect(img.rect(), base);
  LightRays(p, QPointF(w / 2, -0.18 * h), 1.35 * h, 22, kPi * 0.08, kPi * 0.92,
            QColor(255, 214, 140, 44));
  Glow(p, QPointF(w / 2, -0.05 * h), 0.45 * h, QColor(255, 230, 170, 90));
  return img;
}

// A hill along the bottom edge, its crest at `crest` (fraction of the height).
QPainterPath Hill(double w, double h, double crest) {
  QPainterPath hill(QPointF(0, h));
  hill.lineTo(0, h * (crest + 0.1));
  hill.cubicTo(QPointF(w * 0.3, h * (crest - 0.02)), QPointF(w * 0.62, h * (crest - 0.04)),
               QPointF(w, h * (crest + 0.06)));
  hill.lineTo(w, h);
  hill.closeSubpath();
  return hill;
}

QImage CrossOnHill(QSize size) {
  const double w = size.width(), h = size.height();
  QImage img(size, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, h);
  sky.setColorAt(0, QColor(22, 8, 42));
  sky.setColorAt(0.45, QColor(74, 26, 70));
  sky.setColorAt(0.72, QColor(176, 82, 40));
  sky.setColorAt(1, QColor(60, 20, 14));
  p.fillRect(img.rect(), sky);
  const QPointF foot(w * 0.74, h * 0.8);
  Glow(p, foot - QPointF(0, h * 0.22), h * 0.5, QColor(255, 176, 90, 120));
  LightRays(p, foot - QPointF(0, h * 0.3), h * 0.9, 16, 0, 2 * kPi, QColor(255, 200, 130, 26));
  p.setBrush(QColor(10, 4, 8));
  p.drawPath(Hill(w, h, 0.8));
  // The cross, standing on the crest right of the middle, so centred text
  // keeps a quiet sky behind it.
  const double bar = w * 0.026, height = h * 0.5;
  QPainterPath cross;
  cross.addRect(QRectF(foot.x() - bar / 2, foot.y() - height, bar, height + h * 0.02));
  cross.addRect(QRectF(foot.x() - height * 0.3, foot.y() - height * 0.74, height * 0.6, bar));
  cross.setFillRule(Qt::WindingFill);
  p.drawPath(cross);
  return img;
}

// A dove in flight, its wing raised, in a 100 x 100 box facing right.
QPainterPath DovePath() {
  QPainterPath d(QPointF(97, 34));
  d.cubicTo(QPointF(93, 28), QPointF(86, 25), QPointF(81, 29));  // head
  d.cubicTo(QPointF(78, 32), QPointF(75, 37), QPointF(68, 40));  // nape to shoulder
  d.cubicTo(QPointF(66, 24), QPointF(58, 10), QPointF(46, 1));   // leading edge of the wing
  // Rounded feather tips, spread like fingers.
  d.quadTo(QPointF(47, 6), QPointF(42, 10));
  d.cubicTo(QPointF(39, 3), QPointF(32, 2), QPointF(34, 16));
  d.cubicTo(QPointF(31, 9), QPointF(23, 8), QPointF(27, 24));
  d.cubicTo(QPointF(22, 18), QPointF(14, 19), QPointF(17, 24));
  d.cubicTo(QPointF(24, 33), QPointF(34, 38), QPointF(44, 44));  // wing back to the body
  d.cubicTo(QPointF(36, 48), QPointF(24, 51), QPointF(10, 51));  // tail, upper edge
  d.lineTo(QPointF(4, 56));
  d.lineTo(QPointF(10, 58));
  d.lineTo(QPointF(5, 63));
  d.cubicTo(QPointF(20, 66), QPointF(34, 66), QPointF(46, 63));  // under the tail
  d.cubicTo(QPointF(62, 60), QPointF(74, 54), QPointF(82, 46));  // belly and chest
  d.cubicTo(QPointF(86, 42), QPointF(90, 38), QPointF(93, 37));  // throat
  d.lineTo(QPointF(97, 34));                                     // beak
  return d;
}

QImage Dove(QSize size) {
  const double w = size.width(), h = size.height();
  QImage img(size, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient base(QPointF(w * 0.5, h * 0.3), w * 0.75);
  base.setColorAt(0, QColor(44, 86, 150));
  base.setColorAt(0.6, QColor(18, 40, 88));
  base.setColorAt(1, QColor(6, 14, 38));
  p.fillRect(img.rect(), base);
  const QPointF centre(w * 0.5, h * 0.27);
  LightRays(p, centre, h * 0.9, 24, 0, 2 * kPi, QColor(200, 225, 255, 22));
  Glow(p, centre, h * 0.3, QColor(210, 230, 255, 70));

  const double scale = w * 0.0032;  // the dove is about a third of the width
  QTransform place;
  place.translate(centre.x() - 50 * scale, centre.y() - 36 * scale);
  place.scale(scale, scale);
  QPainterPath dove = place.map(DovePath());
  p.setBrush(QColor(225, 236, 255, 40));
  p.setPen(QPen(QColor(190, 215, 255, 70), w * 0.009, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(dove);  // a soft halo under the line
  p.setPen(QPen(QColor(240, 246, 255), w * 0.0028, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(dove);
  p.setBrush(QColor(240, 246, 255));
  p.setPen(Qt::NoPen);
  p.drawEllipse(place.map(QPointF(87, 31)), 1.3 * scale, 1.3 * scale);  // eye
  return img;
}

QImage Sunrise(QSize size) {
  const double w = size.width(), h = size.height();
  const double horizon = h * 0.74;
  QImage img(size, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, horizon);
  sky.setColorAt(0, QColor(14, 22, 66));
  sky.setColorAt(0.55, QColor(86, 48, 96));
  sky.setColorAt(0.85, QColor(206, 104, 62));
  sky.setColorAt(1, QColor(250, 170, 84));
  p.fillRect(QRectF(0, 0, w, horizon), sky);
  QLinearGradient sea(0, horizon, 0, h);
  sea.setColorAt(0, QColor(74, 44, 60));
  sea.setColorAt(1, QColor(8, 10, 30));
  p.fillRect(QRectF(0, horizon, w, h - horizon), sea);
  const QPointF sun(w * 0.5, horizon);
  p.save();
  p.setClipRect(QRectF(0, 0, w, horizon));
  LightRays(p, sun, h * 0.8, 18, kPi, 2 * kPi, QColor(255, 220, 150, 34));
  Glow(p, sun, w * 0.32, QColor(255, 190, 110, 110));
  Glow(p, sun, w * 0.075, QColor(255, 244, 210, 255));
  p.restore();
  // The sun's path on the water: short bright strokes narrowing towards the shore.
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 14; ++i) {
    double y = horizon + (h - horizon) * (i + 0.5) / 14;
    double half = w * (0.07 - 0.004 * i);
    p.setBrush(QColor(255, 200, 130, 150 - i * 9));
    p.drawRoundedRect(QRectF(sun.x() - half, y, half * 2, h * 0.006), 2, 2);
  }
  return img;
}

QImage Vignette(QSize size, QColor centre, QColor edge) {
  const double w = size.width(), h = size.height();
  QImage img(size, QImage::Format_RGB32);
  QPainter p(&img);
  QRadialGradient g(QPointF(w / 2, h / 2), std::hypot(w, h) / 2);
  g.setColorAt(0, centre);
  g.setColorAt(1, edge);
  p.fillRect(img.rect(), g);
  return img;
}

QImage DrawBackground(std::string_view name, QSize size) {
  if (name == "bluegrad.bmp") return VerticalBlend(size, QColor(8, 20, 64), QColor(34, 78, 160));
  if (name == "purple.bmp") return Plain(size, QColor(46, 16, 72));
  if (name == "green.bmp") return Plain(size, QColor(14, 58, 36));
  if (name == "rays.jpg") return Rays(size);
  if (name == "cross.jpg") return CrossOnHill(size);
  if (name == "dove.jpg") return Dove(size);
  if (name == "sunrise.jpg") return Sunrise(size);
  return Vignette(size, QColor(112, 22, 34), QColor(22, 2, 8));
}

}  // namespace

std::string_view BackgroundDirFor(int screenWidth) {
  switch (screenWidth) {
    case 640:
      return "backgrnd\\res640";
    case 800:
      return "backgrnd\\res800";
    default:
      return "backgrnd\\res1024";
  }
}

void WriteBackgrounds(DemoWriter& writer) {
  for (int width : kScreenWidths) {
    const QSize size(width, width * 3 / 4);
    const std::string dir(BackgroundDirFor(width));
    writer.MakeDirectory(dir);
    for (std::string_view name : kBackgroundNames) {
      QImage picture = DrawBackground(name, size);
      std::string bytes =
          name.ends_with(".bmp") ? EncodeRle8Bmp(ExactIndexed8(picture)) : EncodeJpeg(picture, 90);
      std::string path = dir + "\\" + std::string(name);
      if (bytes.empty()) writer.Fail("cannot encode the picture " + writer.FinalPath(path));
      writer.WriteFile(path, bytes);
    }
  }
}

}  // namespace lumora
