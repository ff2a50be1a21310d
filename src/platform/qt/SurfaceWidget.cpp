/*
 * Shows the surface's image: Changed schedules a repaint, RefreshRequested repaints at once. Each
 * paint copies or scales the image, then calls MarkPainted on the surface.
 */
#include "platform/qt/SurfaceWidget.h"

#include <QPaintEvent>
#include <QPainter>

#include "platform/qt/QtSurface.h"

namespace lumora {

SurfaceWidget::SurfaceWidget(QtSurface& surface, QWidget* parent)
    : QWidget(parent), surface_(surface) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Every pixel is painted here, so Qt need not clear the background first.
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  connect(&surface_, &QtSurface::Changed, this, qOverload<>(&QWidget::update));
  connect(&surface_, &QtSurface::RefreshRequested, this, [this] {
    if (isVisible()) repaint();
  });
}

void SurfaceWidget::paintEvent(QPaintEvent* event) {
  const QImage& image = surface_.Image();
  QPainter p(this);
  const qreal ratio = devicePixelRatioF();
  // Example: an 800x600 widget at ratio 1.5 matches a 1200x900 image.
  if (image.size() == (QSizeF(size()) * ratio).toSize()) {
    // One image pixel per screen pixel: copy what needs painting.
    const QRectF area = event->rect();
    // The source rectangle is the dirty area in image pixels, scaled by the ratio.
    p.drawImage(area, image, QRectF(area.topLeft() * ratio, area.size() * ratio));
  } else {
    const QSize fitted = image.size().scaled(size(), Qt::KeepAspectRatio);
    // Example: an 800x600 image in a 1000x600 widget lands at x 100.
    const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2),
                       fitted);
    p.fillRect(rect(), QColor(QtSurface::Rgb(surface_.BackColor())));
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, image);
  }
  surface_.MarkPainted();
}

}  // namespace lumora
