// The page-flip animation: an open book whose right-hand page turns over to
// the left in twelve pictures ("640h1.bmp" to "640h12.bmp" and likewise for
// 800 and 1024). Shown forwards, the page turns from right to left; shown
// backwards, it turns back. The book is drawn in grey levels and stored as a
// 256-colour picture tinted like paper, so every shade is kept exactly.
#include <cmath>
#include <cstdint>
#include <string>

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include "setup/BmpWriter.h"
#include "setup/DemoContent.h"

namespace lumora {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kSteps = 12;
const QColor kPaper(255, 246, 226);

QColor Grey(int level) { return QColor(level, level, level); }

// Lines of "text" on a page: a heading and paragraphs of grey bars whose
// lengths come from a small fixed sequence, so every run draws the same page.
void PageText(QPainter& p, const QRectF& page, std::uint32_t seed) {
  const double margin = page.width() * 0.12;
  const double lineGap = page.height() * 0.052;
  const double barHeight = lineGap * 0.32;
  const double left = page.left() + margin;
  const double full = page.width() - 2 * margin;
  p.setPen(Qt::NoPen);
  p.setBrush(Grey(120));
  double y = page.top() + page.height() * 0.1;
  p.drawRect(QRectF(left + full * 0.2, y, full * 0.6, barHeight * 1.6));  // heading
  y += lineGap * 1.6;
  int inParagraph = 0;
  p.setBrush(Grey(158));
  while (y < page.bottom() - page.height() * 0.12) {
    seed = seed * 1664525u + 1013904223u;
    bool last = inParagraph >= 3 && (seed >> 28) < 5;
    double length = last ? full * (0.3 + (seed >> 24 & 0x3F) / 160.0) : full;
    double indent = inParagraph == 0 ? full * 0.06 : 0;
    p.drawRect(QRectF(left + indent, y, length - indent, barHeight));
    y += lineGap;
    inParagraph = last ? 0 : inParagraph + 1;
    if (last) y += lineGap * 0.4;
  }
  // Page number.
  p.drawRect(QRectF(page.center().x() - full * 0.03, page.bottom() - page.height() * 0.07,
                    full * 0.06, barHeight));
}

// A flat page with its text and the shade of the binding along the spine.
void FlatPage(QPainter& p, const QRectF& page, bool spineOnRight, std::uint32_t seed) {
  p.fillRect(page, Grey(255));
  PageText(p, page, seed);
  QLinearGradient shade(spineOnRight ? page.topRight() : page.topLeft(),
                        spineOnRight ? page.topRight() - QPointF(page.width() * 0.14, 0)
                                     : page.topLeft() + QPointF(page.width() * 0.14, 0));
  shade.setColorAt(0, QColor(0, 0, 0, 110));
  shade.setColorAt(1, QColor(0, 0, 0, 0));
  p.fillRect(page, shade);
}

QImage DrawFlipStep(QSize size, int step) {
  const double w = size.width(), h = size.height();
  QImage img(size, QImage::Format_RGB32);
  img.fill(Qt::black);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);

  const double spine = w / 2;
  const double pageW = w * 0.45, top = h * 0.1, pageH = h * 0.8;
  const QRectF leftPage(spine - pageW, top, pageW, pageH);
  const QRectF rightPage(spine, top, pageW, pageH);

  // Cover board under the pages.
  p.setPen(Qt::NoPen);
  p.setBrush(Grey(58));
  p.drawRoundedRect(
      leftPage.united(rightPage).adjusted(-w * 0.012, -h * 0.014, w * 0.012, h * 0.014), w * 0.006,
      w * 0.006);

  FlatPage(p, leftPage, true, 11);    // the page already read
  FlatPage(p, rightPage, false, 47);  // the page underneath the turning one

  // The turning page swings about the spine; its outer edge comes towards the
  // viewer and so looks taller while the page stands up.
  const double angle = kPi * (step - 0.5) / kSteps;
  const double c = std::cos(angle), s = std::sin(angle);
  const double outerX = spine + c * pageW;
  const double lift = pageH * 0.07 * s;
  const QPolygonF quad{QPointF(spine, top), QPointF(outerX, top - lift),
                       QPointF(outerX, top + pageH + lift), QPointF(spine, top + pageH)};

  // Its shadow on the flat page it moves over.
  const double shadowW = pageW * 0.28 * s;
  const double dir = c >= 0 ? 1 : -1;
  QLinearGradient shadow(QPointF(outerX, 0), QPointF(outerX + dir * shadowW, 0));
  shadow.setColorAt(0, QColor(0, 0, 0, 120));
  shadow.setColorAt(1, QColor(0, 0, 0, 0));
  QRectF shadowArea =
      c >= 0 ? QRectF(outerX, top, shadowW, pageH) : QRectF(outerX - shadowW, top, shadowW, pageH);
  p.fillRect(shadowArea.intersected(c >= 0 ? rightPage : leftPage), shadow);

  // Draw the visible side of the page through a perspective mapping: the front
  // (the right page) while it leans right, its back (a left page) after.
  const QRectF face = c >= 0 ? rightPage : leftPage;
  const QPolygonF faceCorners =
      c >= 0 ? QPolygonF{face.topLeft(), face.topRight(), face.bottomRight(), face.bottomLeft()}
             : QPolygonF{face.topRight(), face.topLeft(), face.bottomLeft(), face.bottomRight()};
  QTransform toQuad;
  if (std::abs(c) > 0.02 && QTransform::quadToQuad(faceCorners, quad, toQuad)) {
    p.save();
    p.setTransform(toQuad);
    p.fillRect(face, Grey(255));
    PageText(p, face, c >= 0 ? 23 : 31);
    // The further the page leans away from the light, the darker it gets.
    int dim = static_cast<int>(std::lround(150 * (1 - std::abs(c))));
    p.fillRect(face, QColor(0, 0, 0, dim));
    p.restore();
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Grey(90), std::max(1.0, w * 0.0015)));
  p.drawPolygon(quad);
  return img;
}

}  // namespace

void WriteFlipPictures(DemoWriter& writer) {
  for (int width : kScreenWidths) {
    const QSize size(width, width * 3 / 4);
    for (int step = 1; step <= kSteps; ++step) {
      std::string name = std::to_string(width) + "h" + std::to_string(step) + ".bmp";
      std::string bytes = EncodeRle8Bmp(TintedIndexed8(DrawFlipStep(size, step), kPaper));
      if (bytes.empty()) writer.Fail("cannot encode the picture " + writer.FinalPath(name));
      writer.WriteFile(name, bytes);
    }
  }
}

}  // namespace lumora
