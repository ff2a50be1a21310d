/*
 * Sets up the scaled, centred canvas inside the device image, converts twips to device points, and
 * clears or recolours the canvas. Notify raises Changed only once until MarkPainted resets it.
 */
#include "platform/qt/QtSurface.h"

#include <algorithm>
#include <cmath>

#include "platform/qt/QtSurface_Units.h"

// Construction, the canvas's geometry and colours, clearing and the change
// signals. Text, pictures and rings are painted in the QtSurface_*.cpp files.
namespace lumora {

QtSurface::QtSurface(int logicalWidth, int logicalHeight, QSize deviceSize, QObject* parent)
    : QObject(parent),
      logical_(std::max(1, logicalWidth), std::max(1, logicalHeight)),
      image_(deviceSize.expandedTo(QSize(1, 1)), QImage::Format_RGB32) {
  // For example, a 1024 x 768 canvas on a 1920 x 1080 image gives min(1.875, 1.40625) = 1.40625.
  // The canvas is then 1440 x 1080 at origin 240, 0, with bars left and right.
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
  // One logical pixel is kTwipsPerPixel twips, so k turns twips straight into device pixels.
  const double k = scale_ / kTwipsPerPixel;
  return {origin_.x() + x * k, origin_.y() + y * k};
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

void QtSurface::Refresh() { emit RefreshRequested(); }

void QtSurface::Notify() {
  // However much is drawn before the next paint, Changed is emitted once; MarkPainted lets it fire
  // again.
  if (changeSignalled_) return;
  changeSignalled_ = true;
  emit Changed();
}

}  // namespace lumora
