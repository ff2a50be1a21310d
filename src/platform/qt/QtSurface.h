#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QObject>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

#include "platform/Surface.h"

namespace lumora {

// The show surface painted into a QImage at the real display's resolution.
//
// The logic works on a logical canvas of the screen class (e.g. 1024 x 768
// pixels, 15 twips per pixel); the canvas is scaled uniformly onto the device
// image and centred, and the bars left over take the background colour. Fonts
// are laid out in twips (a font of p points is p x 20 twips high at 96 dots per
// inch), so measurements do not depend on the display, and rendered through
// the scale, so text stays crisp on a projector.
//
// Text is drawn from coverage masks: a text is rendered once per font into an
// 8-bit mask and blended in the fore colour at the pen's device pixel. The 3D
// styles print one line hundreds of times at small offsets and in changing
// colours; with the mask cached each print is a blend, and prints that land on
// the same device pixel in a row (PrintAtEach) are blended in one pass.
// Printing with the cache disabled renders the same mask afresh, and printing
// one at a time blends the same way, so all give identical pixels.
class QtSurface : public QObject, public Surface {
  Q_OBJECT

 public:
  // A canvas of `logicalWidth` x `logicalHeight` pixels painted into an image
  // of `deviceSize` pixels. The canvas starts black with the pen at 0, 0 and
  // the font Arial 12 points in black.
  QtSurface(int logicalWidth, int logicalHeight, QSize deviceSize, QObject* parent = nullptr);
  ~QtSurface() override;

  const QImage& Image() const { return image_; }
  QSize LogicalSize() const { return logical_; }
  // The canvas inside the device image (the rest are the bars).
  QRect CanvasRect() const { return canvas_; }
  // The colour of a colour number (red + 256 x green + 65536 x blue).
  static QRgb Rgb(std::uint32_t color);
  // Device pixels per logical pixel.
  double Scale() const { return scale_; }
  // The device point of a point in twips.
  QPointF ToDevice(double x, double y) const;

  // The text mask cache (on by default); off renders every print afresh.
  void SetTextCacheEnabled(bool enabled);
  // The painter of the image has shown it: the next change signals again.
  void MarkPainted() { changeSignalled_ = false; }

  // Surface
  int ScaleWidth() const override;
  int ScaleHeight() const override;
  void Clear() override;
  void SetBackColor(std::uint32_t color) override;
  std::uint32_t BackColor() const override { return back_; }
  void SetForeColor(std::uint32_t color) override { fore_ = color; }
  std::uint32_t ForeColor() const override { return fore_; }
  bool SetFont(const SurfaceFont& font) override;
  SurfaceFont Font() const override { return font_; }
  double CurrentX() const override { return x_; }
  double CurrentY() const override { return y_; }
  void SetCurrentX(double x) override { x_ = x; }
  void SetCurrentY(double y) override { y_ = y; }
  void Print(const std::string& text, bool lineEnd) override;
  void PrintAtEach(const std::string& text, const std::vector<PenStop>& stops,
                   const std::vector<std::uint32_t>& colours) override;
  double TextWidth(const std::string& text) const override;
  double TextHeight(const std::string& text) const override;
  void InvertCircle(double x, double y, double radius, double lineWidth) override;
  void Circle(double x, double y, double radius, std::uint32_t color, double lineWidth) override;
  void InvertRings(double x, double y, double ringWidth,
                   const std::vector<std::uint32_t>& pens) override;
  bool LoadPicture(const std::string& hostPath) override;
  int PictureWidth() const override;
  int PictureHeight() const override;
  void ShowPicture(double left, double top) override;
  void HidePicture() override;
  bool LoadPictureElement(int element, const std::string& hostPath) override;
  int PictureElementWidth(int element) const override;
  int PictureElementHeight(int element) const override;
  void ShowPictureElement(int element, double left, double top) override;
  void HidePictureElement(int element) override;
  void Refresh() override;

 signals:
  // Something was drawn since the image was last painted (once per paint).
  void Changed();
  // The show wants what was drawn on the screen now.
  void RefreshRequested();

 private:
  struct TextMask;
  struct MaskKey {
    QString text;
    QString family;
    int pixelSize;
    bool bold, italic, underline;
    bool operator==(const MaskKey&) const = default;
  };
  struct MaskKeyHash {
    size_t operator()(const MaskKey& key) const;
  };
  struct Picture {
    QImage scaled;        // at device resolution
    QSize logical{0, 0};  // picture pixels = canvas pixels
    bool shown = false;
    double left = 0, top = 0;  // twips
  };

  void Fill(const QRect& area);
  void PaintPictures(const QRect& area);
  QRect PictureRect(const Picture& picture) const;
  // The device pixel the pen stands on.
  QPoint PenPixel(double x, double y) const;
  // Blends the text's mask at device pixel `at` in each of `n` colours in turn.
  void PaintText(const QString& text, QPoint at, const QRgb* colors, int n);
  // The mask of a text in the current font; `visible` bounds a giant one.
  std::shared_ptr<const TextMask> MaskFor(const QString& text, const QRect* visible);
  void Notify();

  QSize logical_;
  QImage image_;
  double scale_ = 1;  // device pixels per logical pixel
  QPointF origin_;    // device position of the canvas's top left
  QRect canvas_;

  std::uint32_t back_ = 0;
  std::uint32_t fore_ = 0;
  double x_ = 0, y_ = 0;
  SurfaceFont font_;
  QFont qfont_;
  std::optional<QFontMetricsF> metrics_;
  std::unordered_map<std::string, bool> installed_;  // lower-case family -> installed

  bool cacheEnabled_ = true;
  std::unordered_map<MaskKey, std::shared_ptr<const TextMask>, MaskKeyHash> masks_;
  size_t maskBytes_ = 0;

  std::array<Picture, kPictureElements> pictures_;
  bool changeSignalled_ = false;
};

}  // namespace lumora
