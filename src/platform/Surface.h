#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The full-screen drawing surface of a show. Coordinates are twips on a
// logical canvas of the screen class (640 x 480, 800 x 600 or 1024 x 768
// pixels, 15 twips per pixel); fonts are in points at 96 dots per inch.
namespace lumora {

struct SurfaceFont {
  std::string name;
  double size = 12;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

class Surface {
 public:
  virtual ~Surface() = default;

  // Canvas size in twips.
  virtual int ScaleWidth() const = 0;
  virtual int ScaleHeight() const = 0;

  // Fills the canvas (and the letterbox bars) with the background colour and
  // puts the pen at the top left.
  virtual void Clear() = 0;
  virtual void SetBackColor(std::uint32_t color) = 0;
  virtual std::uint32_t BackColor() const = 0;
  virtual void SetForeColor(std::uint32_t color) = 0;
  virtual std::uint32_t ForeColor() const = 0;
  // False when the font cannot be set (not installed); the old font stays.
  virtual bool SetFont(const SurfaceFont& font) = 0;
  virtual SurfaceFont Font() const = 0;

  // The pen.
  virtual double CurrentX() const = 0;
  virtual double CurrentY() const = 0;
  virtual void SetCurrentX(double x) = 0;
  virtual void SetCurrentY(double y) = 0;

  // Prints at the pen in the fore colour and font. With a line end the pen
  // goes to the left edge (x = 0) one text height lower; without one it moves
  // right by the text's width. An empty text with a line end only moves down.
  virtual void Print(const std::string& text, bool lineEnd) = 0;
  virtual double TextWidth(const std::string& text) const = 0;
  virtual double TextHeight(const std::string& text) const = 0;

  // Prints `text` with a line end once from each pen position of `stops`, in
  // order, print i in colours[i] (all in the fore colour when `colours` is
  // empty); afterwards the pen and the fore colour are as the last print left
  // them. The raised text styles print a line hundreds of times at small
  // offsets; a surface may do that faster than print by print, with the same
  // picture.
  struct PenStop {
    double x = 0, y = 0;
  };
  virtual void PrintAtEach(const std::string& text, const std::vector<PenStop>& stops,
                           const std::vector<std::uint32_t>& colours) {
    for (size_t i = 0; i < stops.size(); ++i) {
      if (i < colours.size()) SetForeColor(colours[i]);
      SetCurrentX(stops[i].x);
      SetCurrentY(stops[i].y);
      Print(text, true);
    }
  }

  // The inverting circle outline (not-merge-pen): every pixel of the ring
  // becomes NOT(pixel OR pen), the pen being the fore colour; centre, radius
  // and line width in twips. With a black pen the ring is inverted, so a
  // second identical call restores it.
  virtual void InvertCircle(double x, double y, double radius, double lineWidth) = 0;
  virtual void Circle(double x, double y, double radius, std::uint32_t color, double lineWidth) = 0;

  // The background picture element (13 below): loaded from a host path, which
  // the caller resolves from the Windows path through its Drives.
  virtual bool LoadPicture(const std::string& hostPath) = 0;
  virtual int PictureWidth() const = 0;   // twips
  virtual int PictureHeight() const = 0;  // twips
  virtual void ShowPicture(double left, double top) = 0;
  virtual void HidePicture() = 0;

  // The circle effect in one call: ring i (radius i x ringWidth, width
  // ringWidth, twips) is combined with pens[i] by the not-merge-pen operation,
  // as InvertCircle does with that fore colour, for every ring of `pens`. A
  // surface may do it faster than ring by ring; the fore colour is kept.
  virtual void InvertRings(double x, double y, double ringWidth,
                           const std::vector<std::uint32_t>& pens) {
    const std::uint32_t fore = ForeColor();
    for (size_t i = 0; i < pens.size(); ++i) {
      SetForeColor(pens[i]);
      InvertCircle(x, y, static_cast<double>(i) * ringWidth, ringWidth);
    }
    SetForeColor(fore);
  }

  // Numbered picture elements (the show screen uses 0 for a picture item, 1 to
  // 12 for the page flip and 13 for the background; the single-element calls
  // above are element 13). A picture is shown at its own size (one picture
  // pixel per canvas pixel), painted onto the canvas when shown, so text and
  // graphics drawn later lie over it; Clear and SetBackColor erase text and
  // graphics but paint the shown pictures again. Hiding a picture fills its
  // place with the background colour. Loading "" empties the element. The
  // defaults here serve element 13 only.
  static constexpr int kPictureElements = 14;
  static constexpr int kBackgroundElement = 13;
  virtual bool LoadPictureElement(int element, const std::string& hostPath) {
    return element == kBackgroundElement && LoadPicture(hostPath);
  }
  virtual int PictureElementWidth(int element) const {  // twips, 0 when empty
    return element == kBackgroundElement ? PictureWidth() : 0;
  }
  virtual int PictureElementHeight(int element) const {  // twips, 0 when empty
    return element == kBackgroundElement ? PictureHeight() : 0;
  }
  virtual void ShowPictureElement(int element, double left, double top) {
    if (element == kBackgroundElement) ShowPicture(left, top);
  }
  virtual void HidePictureElement(int element) {
    if (element == kBackgroundElement) HidePicture();
  }

  // Pushes what was drawn to the screen now (a show draws in steps).
  virtual void Refresh() = 0;
};

}  // namespace lumora
