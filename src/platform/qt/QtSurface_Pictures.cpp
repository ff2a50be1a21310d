/*
 * Keeps each picture element scaled to device resolution and composes the elements with the
 * background. Fill repaints an area with the back colour, then every shown picture overlapping it
 * in back-to-front order. Showing a picture draws it and redraws the pictures in front of it, and
 * hiding one fills its area again. The plain picture calls act on the background element. Sizes
 * are reported in twips from the picture's own pixel size, one picture pixel per canvas pixel.
 */
#include "platform/qt/QtSurface.h"

#include <algorithm>
#include <cmath>

#include <QColor>
#include <QImageReader>
#include <QPainter>

#include "platform/qt/QtSurface_Units.h"

// The picture elements: loading at device resolution, showing them in their
// back-to-front order, and filling an area with the background and the
// pictures shown there.
namespace lumora {

namespace {

// Pictures are painted back to front in this order: the background, the flip
// pictures, the picture of a picture item in front.
constexpr std::array<int, Surface::kPictureElements> kPictureOrder = {
    Surface::kBackgroundElement, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0};

}  // namespace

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
  // An empty path clears the element; a path that cannot be read returns false and leaves the
  // element as it was.
  if (!hostPath.empty()) {
    QImageReader reader(QString::fromStdString(hostPath));
    reader.setDecideFormatFromContent(true);
    loaded = reader.read();
    if (loaded.isNull()) return false;
  }
  const bool shown = picture.shown;
  // A shown picture is hidden first so its old area is refilled from what lies beneath, then shown
  // again with the new image at the same place.
  if (shown) HidePictureElement(element);
  if (loaded.isNull()) {
    picture.scaled = QImage();
    picture.logical = QSize(0, 0);
  } else {
    picture.logical = loaded.size();
    // Picture pixels count as canvas pixels, so the device size is the logical size times the
    // scale, at least 1 x 1. For example, 200 x 100 at scale 1.40625 gives 281 x 141.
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
  // The top left is rounded to the nearest device pixel, the same way as the pen for text.
  return {QPoint(static_cast<int>(std::floor(at.x() + 0.5)),
                 static_cast<int>(std::floor(at.y() + 0.5))),
          picture.scaled.size()};
}

void QtSurface::ShowPictureElement(int element, double left, double top) {
  if (element < 0 || element >= kPictureElements) return;
  Picture& picture = pictures_[static_cast<size_t>(element)];
  // Moving a shown picture fills its old place first; showing it again at the same place just
  // paints over it.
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
  // Pictures earlier in kPictureOrder stay under the new one. The flag turns off at the element
  // itself, so it and every later shown picture overlapping it are drawn, in order.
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
    // The painter is opened only once some picture overlaps, and it is clipped to the canvas so
    // pictures never paint the bars.
    if (!p) {
      p.emplace(&image_);
      p->setClipRect(area & canvas_);
    }
    p->drawImage(rect.topLeft(), picture.scaled);
  }
}

}  // namespace lumora
