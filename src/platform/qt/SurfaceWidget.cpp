#include "platform/qt/SurfaceWidget.h"

#include <QPaintEvent>
#include <QPainter>

#include "platform/qt/QtSurface.h"

namespace lumora {

SurfaceWidget::SurfaceWidget(QtSurface& surface, QWidget* parent)
    : QWidget(parent), surface_(surface) {
  setAttribute(Qt::WA_OpaquePaintEvent);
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
  if (image.size() == size()) {
    p.drawImage(event->rect(), image, event->rect());
  } else {
    const QSize fitted = image.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2),
                       fitted);
    p.fillRect(rect(), QColor(QtSurface::Rgb(surface_.BackColor())));
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, image);
  }
  surface_.MarkPainted();
}

}  // namespace lumora
