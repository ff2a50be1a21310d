#include "platform/qt/QtSurface.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QColor>
#include <QPainter>
#include <QPen>

#include "platform/qt/QtSurface_Units.h"

// The rings of the ring effects, drawn by inverting pixels, and plain circles.
namespace lumora {

namespace {

// dst = NOT(dst OR pen) on the colour channels.
inline void NotMergePen(QRgb& pixel, QRgb pen) {
  pixel = 0xff000000u | (~(pixel | pen) & 0xffffffu);
}

// Calls `combine(pixel, distance)` for every device pixel of `image` inside
// `clip` whose centre lies within `outer` device pixels of `centre` and not
// within `inner` (a pixel just inside `inner` may still be offered); the
// distance of the pixel's centre is in device pixels.
template <typename Combine>
void ForEachRingPixel(QImage& image, const QRect& clip, QPointF centre, double inner, double outer,
                      Combine combine) {
  if (outer <= 0) return;
  const int rowFrom = std::max(clip.top(), static_cast<int>(std::floor(centre.y() - outer)));
  const int rowTo = std::min(clip.bottom(), static_cast<int>(std::ceil(centre.y() + outer)));
  auto* bits = reinterpret_cast<uchar*>(image.bits());
  const qsizetype stride = image.bytesPerLine();
  for (int py = rowFrom; py <= rowTo; ++py) {
    const double dy = py + 0.5 - centre.y();
    if (std::abs(dy) >= outer) continue;
    const double half = std::sqrt(outer * outer - dy * dy);
    const int from = std::max(clip.left(), static_cast<int>(std::floor(centre.x() - half - 0.5)));
    const int to = std::min(clip.right(), static_cast<int>(std::ceil(centre.x() + half - 0.5)));
    // Pixels whose centre is surely inside the inner circle are skipped.
    int skipFrom = to + 1, skipTo = to;
    if (std::abs(dy) < inner) {
      const double hole = std::sqrt(inner * inner - dy * dy);
      skipFrom = static_cast<int>(std::ceil(centre.x() - hole - 0.5)) + 1;
      skipTo = static_cast<int>(std::floor(centre.x() + hole - 0.5)) - 1;
    }
    auto* line = reinterpret_cast<QRgb*>(bits + py * stride);
    for (int px = from; px <= to; ++px) {
      if (px == skipFrom && skipTo >= skipFrom) {
        px = skipTo;
        continue;
      }
      const double dx = px + 0.5 - centre.x();
      combine(line[px], std::sqrt(dx * dx + dy * dy));
    }
  }
}

}  // namespace

void QtSurface::InvertCircle(double x, double y, double radius, double lineWidth) {
  const double width = std::max(lineWidth, kTwipsPerPixel);
  const double inner = radius - width / 2, outer = radius + width / 2;
  const double k = scale_ / kTwipsPerPixel;
  const double from = inner * k, to = outer * k;  // device pixels
  const QRgb pen = Rgb(fore_) & 0xffffffu;
  ForEachRingPixel(image_, canvas_, ToDevice(x, y), std::max(0.0, from), to,
                   [&](QRgb& pixel, double d) {
                     if (d >= from && d < to) NotMergePen(pixel, pen);
                   });
  Notify();
}

void QtSurface::InvertRings(double x, double y, double ringWidth,
                            const std::vector<std::uint32_t>& pens) {
  if (pens.empty()) return;
  const double width = ringWidth > 0 ? ringWidth : kTwipsPerPixel;
  const size_t count = pens.size();
  std::vector<QRgb> rgb(count);
  std::transform(pens.begin(), pens.end(), rgb.begin(),
                 [](std::uint32_t c) { return Rgb(c) & 0xffffffu; });
  const double k = scale_ / kTwipsPerPixel;
  const double ring = width * k;  // device pixels
  const double outer = (static_cast<double>(count) - 0.5) * ring;
  // Ring i holds the distances from (i - 1/2) to (i + 1/2) ring widths, the
  // squared ones from lower[i] up to upper[i]; below ring 0 and beyond the
  // last ring the bounds are never passed. With them each pixel finds its
  // ring without a square root; a disc of one pen is one span per row.
  std::vector<double> lower(count + 1), upper(count + 1);
  lower[0] = -1;
  for (size_t i = 0; i < count; ++i) {
    const double b = (static_cast<double>(i) + 0.5) * ring;
    upper[i] = lower[i + 1] = b * b;
  }
  upper[count] = std::numeric_limits<double>::infinity();
  const bool onePen = std::all_of(rgb.begin(), rgb.end(), [&](QRgb c) { return c == rgb[0]; });
  const QPointF centre = ToDevice(x, y);
  const double outer2 = outer * outer;
  const QRect clip = canvas_;
  const int rowFrom = std::max(clip.top(), static_cast<int>(std::floor(centre.y() - outer)));
  const int rowTo = std::min(clip.bottom(), static_cast<int>(std::ceil(centre.y() + outer)));
  auto* bits = reinterpret_cast<uchar*>(image_.bits());
  const qsizetype stride = image_.bytesPerLine();
  for (int py = rowFrom; py <= rowTo; ++py) {
    const double dy = py + 0.5 - centre.y();
    const double dy2 = dy * dy;
    if (dy2 >= outer2) continue;
    const double half = std::sqrt(outer2 - dy2);
    const int from = std::max(clip.left(), static_cast<int>(std::floor(centre.x() - half - 0.5)));
    const int to = std::min(clip.right(), static_cast<int>(std::ceil(centre.x() + half - 0.5)));
    if (from > to) continue;
    auto* line = reinterpret_cast<QRgb*>(bits + py * stride);
    if (onePen) {
      // The pixels whose centre lies within `half` of the centre's column.
      const int first = std::max(from, static_cast<int>(std::floor(centre.x() - half - 0.5)) + 1);
      const int last = std::min(to, static_cast<int>(std::ceil(centre.x() + half - 0.5)) - 1);
      const QRgb pen = rgb[0];
      for (int px = first; px <= last; ++px) NotMergePen(line[px], pen);
      continue;
    }
    // Along a row the distance falls towards the centre's column and rises
    // after it, so the ring index only steps down on the left part and up on
    // the right one; a ring is at least about a pixel wide, so mostly by one
    // step at the most.
    const double cx = centre.x() - 0.5;  // pixel px lies at dx = px - cx
    const int mid = std::clamp(static_cast<int>(std::ceil(cx)), from, to + 1);
    auto ringAt = [&](int px) {
      const double dx = px - cx;
      const double d2 = dx * dx + dy2;
      size_t r = std::min(count, static_cast<size_t>(std::sqrt(d2) / ring + 0.5));
      while (d2 < lower[r]) --r;
      while (d2 >= upper[r]) ++r;
      return r;
    };
    size_t r = ringAt(from);
    for (int px = from; px < mid; ++px) {
      const double dx = px - cx;
      const double d2 = dx * dx + dy2;
      r -= d2 < lower[r] ? 1 : 0;
      while (d2 < lower[r]) --r;
      if (r < count) NotMergePen(line[px], rgb[r]);
    }
    if (mid > to) continue;
    r = ringAt(mid);
    for (int px = mid; px <= to; ++px) {
      const double dx = px - cx;
      const double d2 = dx * dx + dy2;
      r += d2 >= upper[r] ? 1 : 0;
      while (d2 >= upper[r]) ++r;
      if (r >= count) break;
      NotMergePen(line[px], rgb[r]);
    }
  }
  Notify();
}

void QtSurface::Circle(double x, double y, double radius, std::uint32_t color, double lineWidth) {
  {
    QPainter p(&image_);
    p.setClipRect(canvas_);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(origin_);
    p.scale(scale_ / kTwipsPerPixel, scale_ / kTwipsPerPixel);
    p.setPen(QPen(QColor(Rgb(color)), std::max(lineWidth, kTwipsPerPixel)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(x, y), radius, radius);
  }
  Notify();
}

}  // namespace lumora
