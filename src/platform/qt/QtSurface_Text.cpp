#include "platform/qt/QtSurface.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <QHash>
#include <QPainter>

#include "platform/Codepage.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/QtSurface_Units.h"
#include "platform/qt/QtText.h"

// The text rasteriser: fonts and their metrics, the coverage masks and their
// cache, and the blending of a mask into the image.
namespace lumora {

namespace {

// The largest font size the classic font object accepted.
constexpr double kMaxFontPoints = 2160;
// Masks are cached up to this many bytes; the cache is emptied when full.
constexpr size_t kMaskCacheBytes = 64u << 20;
// A mask bigger than this is rendered for the visible part only, uncached.
constexpr qint64 kMaxMaskPixels = 16 << 20;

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

void QtSurface::SetTextCacheEnabled(bool enabled) {
  cacheEnabled_ = enabled;
  masks_.clear();
  maskBytes_ = 0;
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

}  // namespace lumora
