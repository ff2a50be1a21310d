#include "platform/qt/QtSurface.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <QColor>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QPen>

#include "platform/Codepage.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/QtText.h"

namespace lumora {

namespace {

constexpr double kTwipsPerPixel = 15;
// A point is 96 / 72 pixels, a pixel 15 twips.
constexpr double kTwipsPerPoint = 20;
// The largest font size the classic font object accepted.
constexpr double kMaxFontPoints = 2160;
// Masks are cached up to this many bytes; the cache is emptied when full.
constexpr size_t kMaskCacheBytes = 64u << 20;
// A mask bigger than this is rendered for the visible part only, uncached.
constexpr qint64 kMaxMaskPixels = 16 << 20;
// Pictures are painted back to front in this order: the background, the flip
// pictures, the picture of a picture item in front.
constexpr std::array<int, Surface::kPictureElements> kPictureOrder = {
    Surface::kBackgroundElement, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0};

// dst = NOT(dst OR pen) on the colour channels.
inline void NotMergePen(QRgb& pixel, QRgb pen) {
  pixel = 0xff000000u | (~(pixel | pen) & 0xffffffu);
}

// Blends `color` over a row of pixels by an 8-bit coverage, rounded exactly:
// each channel becomes (color x a + pixel x (255 - a)) / 255, so full coverage
// gives the colour and none leaves the pixel.
inline QRgb BlendPixel(QRgb pixel, std::uint32_t a, QRgb color) {
  const std::uint32_t colorRB = color & 0xff00ffu, colorG = (color >> 8) & 0xffu;
  const std::uint32_t ia = 255 - a;
  std::uint32_t rb = colorRB * a + (pixel & 0xff00ffu) * ia + 0x800080u;
  rb = ((rb + ((rb >> 8) & 0xff00ffu)) >> 8) & 0xff00ffu;
  std::uint32_t g = colorG * a + ((pixel >> 8) & 0xffu) * ia + 0x80u;
  g = (g + (g >> 8)) >> 8;
  return 0xff000000u | rb | (g << 8);
}

// Blends `n` colours one after the other over a row of pixels, each by the
// same coverage: the same pixels as blending the row n times, in one pass. A
// raised line prints its text many times at the same device pixel, so this
// is most of the time of a raised line, hence four pixels at a time where
// SSE2 is there.
void BlendRow(QRgb* pixels, const std::uint8_t* coverage, int count, const QRgb* colors, int n) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i last = _mm_set1_epi32(static_cast<int>(colors[n - 1] | 0xff000000u));
  const __m128i k255 = _mm_set1_epi16(255), k128 = _mm_set1_epi16(128);
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xff000000u));
  for (; i + 4 <= count; i += 4) {
    std::uint32_t quad;
    std::memcpy(&quad, coverage + i, 4);
    auto* at = reinterpret_cast<__m128i*>(pixels + i);
    if (quad == 0) continue;
    if (quad == 0xffffffffu) {
      _mm_storeu_si128(at, last);
      continue;
    }
    __m128i a = _mm_cvtsi32_si128(static_cast<int>(quad));
    a = _mm_unpacklo_epi8(a, a);
    a = _mm_unpacklo_epi16(a, a);  // each coverage byte four times
    const __m128i aLow = _mm_unpacklo_epi8(a, zero), aHigh = _mm_unpackhi_epi8(a, zero);
    const __m128i iaLow = _mm_sub_epi16(k255, aLow), iaHigh = _mm_sub_epi16(k255, aHigh);
    __m128i d = _mm_loadu_si128(at);
    for (int c = 0; c < n; ++c) {
      const __m128i solid = _mm_set1_epi32(static_cast<int>(colors[c] | 0xff000000u));
      const __m128i color16 = _mm_unpacklo_epi8(solid, zero);  // two pixels, 16 bits a channel
      auto blend = [&](__m128i a16, __m128i ia16, __m128i d16) {
        __m128i t = _mm_add_epi16(_mm_mullo_epi16(color16, a16), _mm_mullo_epi16(d16, ia16));
        t = _mm_add_epi16(t, k128);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
      };
      const __m128i low = blend(aLow, iaLow, _mm_unpacklo_epi8(d, zero));
      const __m128i high = blend(aHigh, iaHigh, _mm_unpackhi_epi8(d, zero));
      d = _mm_or_si128(_mm_packus_epi16(low, high), opaque);
    }
    _mm_storeu_si128(at, d);
  }
#endif
  for (; i < count; ++i) {
    const std::uint32_t a = coverage[i];
    if (a == 0) continue;
    QRgb pixel = pixels[i];
    for (int c = 0; c < n; ++c) pixel = BlendPixel(pixel, a, colors[c]);
    pixels[i] = pixel;
  }
}

}  // namespace

// The coverage of one text in one font, relative to the device pixel of the
// pen, with the covered columns of each row.
struct QtSurface::TextMask {
  struct Span {
    int from = 0, to = 0;  // first covered column, one past the last
  };
  QPoint offset;
  int width = 0, height = 0;
  std::vector<std::uint8_t> coverage;
  std::vector<Span> rows;
  size_t Bytes() const { return coverage.size() + rows.size() * sizeof(Span); }
};

size_t QtSurface::MaskKeyHash::operator()(const MaskKey& key) const {
  size_t h = qHash(key.text);
  h = h * 31 + qHash(key.family);
  h = h * 31 + static_cast<size_t>(key.pixelSize);
  return h * 8 + (key.bold ? 4 : 0) + (key.italic ? 2 : 0) + (key.underline ? 1 : 0);
}

QtSurface::QtSurface(int logicalWidth, int logicalHeight, QSize deviceSize, QObject* parent)
    : QObject(parent),
      logical_(std::max(1, logicalWidth), std::max(1, logicalHeight)),
      image_(deviceSize.expandedTo(QSize(1, 1)), QImage::Format_RGB32) {
  scale_ = std::min(static_cast<double>(image_.width()) / logical_.width(),
                    static_cast<double>(image_.height()) / logical_.height());
  const QSize canvasSize(static_cast<int>(std::lround(logical_.width() * scale_)),
                         static_cast<int>(std::lround(logical_.height() * scale_)));
  const QPoint origin((image_.width() - canvasSize.width()) / 2,
                      (image_.height() - canvasSize.height()) / 2);
  origin_ = origin;
  canvas_ = QRect(origin, canvasSize);
  SurfaceFont initial;
  initial.name = "Arial";
  if (!SetFont(initial)) {
    // No Arial at all: keep the default family so that text still shows.
    qfont_.setPixelSize(static_cast<int>(initial.size * kTwipsPerPoint));
    metrics_.emplace(qfont_);
    font_ = initial;
  }
  image_.fill(Rgb(back_));
}

QtSurface::~QtSurface() = default;

QRgb QtSurface::Rgb(std::uint32_t color) {
  return qRgb(static_cast<int>(color & 0xff), static_cast<int>((color >> 8) & 0xff),
              static_cast<int>((color >> 16) & 0xff));
}

QPointF QtSurface::ToDevice(double x, double y) const {
  const double k = scale_ / kTwipsPerPixel;
  return {origin_.x() + x * k, origin_.y() + y * k};
}

void QtSurface::SetTextCacheEnabled(bool enabled) {
  cacheEnabled_ = enabled;
  masks_.clear();
  maskBytes_ = 0;
}

int QtSurface::ScaleWidth() const { return static_cast<int>(logical_.width() * kTwipsPerPixel); }

int QtSurface::ScaleHeight() const { return static_cast<int>(logical_.height() * kTwipsPerPixel); }

void QtSurface::Clear() {
  Fill(image_.rect());
  x_ = 0;
  y_ = 0;
}

void QtSurface::SetBackColor(std::uint32_t color) {
  back_ = color;
  Fill(image_.rect());
}

bool QtSurface::SetFont(const SurfaceFont& font) {
  if (!(font.size > 0 && font.size <= kMaxFontPoints)) return false;
  const std::string key = LowerCase(font.name);
  auto known = installed_.find(key);
  if (known == installed_.end()) known = installed_.emplace(key, IsFontInstalled(font.name)).first;
  if (!known->second) return false;
  QFont f(ToQ(font.name).trimmed());
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * kTwipsPerPoint))));
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  qfont_ = f;
  metrics_.emplace(qfont_);
  font_ = font;
  return true;
}

double QtSurface::TextWidth(const std::string& text) const {
  return metrics_->horizontalAdvance(ToQ(text));
}

double QtSurface::TextHeight(const std::string&) const { return metrics_->height(); }

QPoint QtSurface::PenPixel(double x, double y) const {
  const QPointF pen = ToDevice(x, y);
  return {static_cast<int>(std::floor(pen.x() + 0.5)), static_cast<int>(std::floor(pen.y() + 0.5))};
}

void QtSurface::PaintText(const QString& text, QPoint at, const QRgb* colors, int n) {
  const QRect visible = canvas_.translated(-at);
  const std::shared_ptr<const TextMask> mask = MaskFor(text, &visible);
  const int left = at.x() + mask->offset.x();
  const int top = at.y() + mask->offset.y();
  const int clipLeft = canvas_.left(), clipRight = canvas_.right() + 1;
  const int rowFrom = std::max(0, canvas_.top() - top);
  const int rowTo = std::min(mask->height, canvas_.bottom() + 1 - top);
  auto* bits = reinterpret_cast<uchar*>(image_.bits());
  const qsizetype stride = image_.bytesPerLine();
  for (int r = rowFrom; r < rowTo; ++r) {
    auto* line = reinterpret_cast<QRgb*>(bits + (top + r) * stride);
    const std::uint8_t* cover = mask->coverage.data() + static_cast<size_t>(r) * mask->width;
    const TextMask::Span span = mask->rows[static_cast<size_t>(r)];
    const int from = std::max(span.from, clipLeft - left);
    const int to = std::min(span.to, clipRight - left);
    if (from < to) BlendRow(line + left + from, cover + from, to - from, colors, n);
  }
}

void QtSurface::Print(const std::string& text, bool lineEnd) {
  const QString q = ToQ(text);
  if (!q.isEmpty()) {
    const QRgb color = Rgb(fore_);
    PaintText(q, PenPixel(x_, y_), &color, 1);
    Notify();
  }
  if (lineEnd) {
    x_ = 0;
    y_ += metrics_->height();
  } else {
    x_ += metrics_->horizontalAdvance(q);
  }
}

void QtSurface::PrintAtEach(const std::string& text, const std::vector<PenStop>& stops,
                            const std::vector<std::uint32_t>& colours) {
  if (stops.empty()) return;
  std::vector<QRgb> rgb(stops.size());
  std::uint32_t color = fore_;
  for (size_t i = 0; i < stops.size(); ++i) {
    if (i < colours.size()) color = colours[i];
    rgb[i] = Rgb(color);
  }
  const QString q = ToQ(text);
  if (!q.isEmpty()) {
    // Prints that land on the same device pixel one after the other are
    // blended in one pass.
    for (size_t i = 0; i < stops.size();) {
      const QPoint at = PenPixel(stops[i].x, stops[i].y);
      size_t j = i + 1;
      while (j < stops.size() && PenPixel(stops[j].x, stops[j].y) == at) ++j;
      PaintText(q, at, rgb.data() + i, static_cast<int>(j - i));
      i = j;
    }
    Notify();
  }
  fore_ = color;
  x_ = 0;
  y_ = stops.back().y + metrics_->height();
}

std::shared_ptr<const QtSurface::TextMask> QtSurface::MaskFor(const QString& text,
                                                              const QRect* visible) {
  const MaskKey key{text,          qfont_.family(), qfont_.pixelSize(),
                    qfont_.bold(), qfont_.italic(), qfont_.underline()};
  if (cacheEnabled_) {
    auto hit = masks_.find(key);
    if (hit != masks_.end()) return hit->second;
  }

  // The ink of the text, with the advance box (which holds the underline), in
  // device pixels from the pen's pixel.
  const double k = scale_ / kTwipsPerPixel;
  const QRectF ink = metrics_->boundingRect(text).translated(0, metrics_->ascent()) |
                     QRectF(0, 0, metrics_->horizontalAdvance(text), metrics_->height());
  QRect area(QPoint(static_cast<int>(std::floor(ink.left() * k)) - 2,
                    static_cast<int>(std::floor(ink.top() * k)) - 2),
             QPoint(static_cast<int>(std::ceil(ink.right() * k)) + 2,
                    static_cast<int>(std::ceil(ink.bottom() * k)) + 2));
  const bool whole = static_cast<qint64>(area.width()) * area.height() <= kMaxMaskPixels;
  if (!whole) area &= *visible;  // a giant text: only what can be seen

  auto mask = std::make_shared<TextMask>();
  mask->offset = area.topLeft();
  mask->width = std::max(0, area.width());
  mask->height = std::max(0, area.height());
  mask->rows.resize(static_cast<size_t>(mask->height));
  if (mask->width > 0 && mask->height > 0) {
    QImage glyphs(mask->width, mask->height, QImage::Format_ARGB32_Premultiplied);
    glyphs.fill(Qt::transparent);
    {
      QPainter p(&glyphs);
      p.setRenderHint(QPainter::TextAntialiasing);
      p.setPen(Qt::white);
      p.setFont(qfont_);
      p.translate(-area.left(), -area.top());
      p.scale(k, k);
      p.drawText(QPointF(0, metrics_->ascent()), text);
    }
    mask->coverage.resize(static_cast<size_t>(mask->width) * mask->height);
    for (int r = 0; r < mask->height; ++r) {
      const auto* line = reinterpret_cast<const QRgb*>(glyphs.constScanLine(r));
      std::uint8_t* cover = mask->coverage.data() + static_cast<size_t>(r) * mask->width;
      TextMask::Span& span = mask->rows[static_cast<size_t>(r)];
      span.from = mask->width;
      for (int c = 0; c < mask->width; ++c) {
        cover[c] = static_cast<std::uint8_t>(qAlpha(line[c]));
        if (cover[c] == 0) continue;
        span.from = std::min(span.from, c);
        span.to = c + 1;
      }
      span.from = std::min(span.from, span.to);
    }
  }

  if (cacheEnabled_ && whole) {
    if (maskBytes_ + mask->Bytes() > kMaskCacheBytes) {
      masks_.clear();
      maskBytes_ = 0;
    }
    maskBytes_ += mask->Bytes();
    masks_.emplace(key, mask);
  }
  return mask;
}

namespace {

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

// Pictures.

bool QtSurface::LoadPicture(const std::string& hostPath) {
  return LoadPictureElement(kBackgroundElement, hostPath);
}
int QtSurface::PictureWidth() const { return PictureElementWidth(kBackgroundElement); }
int QtSurface::PictureHeight() const { return PictureElementHeight(kBackgroundElement); }
void QtSurface::ShowPicture(double left, double top) {
  ShowPictureElement(kBackgroundElement, left, top);
}
void QtSurface::HidePicture() { HidePictureElement(kBackgroundElement); }

bool QtSurface::LoadPictureElement(int element, const std::string& hostPath) {
  if (element < 0 || element >= kPictureElements) return false;
  Picture& picture = pictures_[static_cast<size_t>(element)];
  QImage loaded;
  if (!hostPath.empty()) {
    QImageReader reader(QString::fromStdString(hostPath));
    reader.setDecideFormatFromContent(true);
    loaded = reader.read();
    if (loaded.isNull()) return false;
  }
  const bool shown = picture.shown;
  if (shown) HidePictureElement(element);
  if (loaded.isNull()) {
    picture.scaled = QImage();
    picture.logical = QSize(0, 0);
  } else {
    picture.logical = loaded.size();
    const QSize device(std::max(1, static_cast<int>(std::lround(loaded.width() * scale_))),
                       std::max(1, static_cast<int>(std::lround(loaded.height() * scale_))));
    picture.scaled =
        loaded.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(loaded.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                      : QImage::Format_RGB32);
  }
  if (shown) ShowPictureElement(element, picture.left, picture.top);
  return true;
}

int QtSurface::PictureElementWidth(int element) const {
  if (element < 0 || element >= kPictureElements) return 0;
  return pictures_[static_cast<size_t>(element)].logical.width() * static_cast<int>(kTwipsPerPixel);
}

int QtSurface::PictureElementHeight(int element) const {
  if (element < 0 || element >= kPictureElements) return 0;
  return pictures_[static_cast<size_t>(element)].logical.height() *
         static_cast<int>(kTwipsPerPixel);
}

QRect QtSurface::PictureRect(const Picture& picture) const {
  const QPointF at = ToDevice(picture.left, picture.top);
  return {QPoint(static_cast<int>(std::floor(at.x() + 0.5)),
                 static_cast<int>(std::floor(at.y() + 0.5))),
          picture.scaled.size()};
}

void QtSurface::ShowPictureElement(int element, double left, double top) {
  if (element < 0 || element >= kPictureElements) return;
  Picture& picture = pictures_[static_cast<size_t>(element)];
  if (picture.shown && (picture.left != left || picture.top != top)) HidePictureElement(element);
  picture.left = left;
  picture.top = top;
  picture.shown = true;
  if (picture.scaled.isNull()) return;
  // The picture comes up over what is drawn, but behind the pictures that lie
  // in front of it.
  const QRect area = PictureRect(picture);
  QPainter p(&image_);
  p.setClipRect(area & canvas_);
  bool behind = true;
  for (int e : kPictureOrder) {
    if (e == element) behind = false;
    const Picture& other = pictures_[static_cast<size_t>(e)];
    if (behind || !other.shown || other.scaled.isNull()) continue;
    const QRect rect = PictureRect(other);
    if (rect.intersects(area)) p.drawImage(rect.topLeft(), other.scaled);
  }
  p.end();
  Notify();
}

void QtSurface::HidePictureElement(int element) {
  if (element < 0 || element >= kPictureElements) return;
  Picture& picture = pictures_[static_cast<size_t>(element)];
  if (!picture.shown) return;
  picture.shown = false;
  if (!picture.scaled.isNull()) Fill(PictureRect(picture));
}

void QtSurface::Fill(const QRect& area) {
  const QRect target = area & image_.rect();
  if (target.isEmpty()) return;
  if (target == image_.rect()) {
    image_.fill(Rgb(back_));
  } else {
    QPainter p(&image_);
    p.fillRect(target, QColor(Rgb(back_)));
  }
  PaintPictures(target);
  Notify();
}

void QtSurface::PaintPictures(const QRect& area) {
  std::optional<QPainter> p;
  for (int e : kPictureOrder) {
    const Picture& picture = pictures_[static_cast<size_t>(e)];
    if (!picture.shown || picture.scaled.isNull()) continue;
    const QRect rect = PictureRect(picture);
    if (!rect.intersects(area)) continue;
    if (!p) {
      p.emplace(&image_);
      p->setClipRect(area & canvas_);
    }
    p->drawImage(rect.topLeft(), picture.scaled);
  }
}

void QtSurface::Refresh() { emit RefreshRequested(); }

void QtSurface::Notify() {
  if (changeSignalled_) return;
  changeSignalled_ = true;
  emit Changed();
}

}  // namespace lumora
