#pragma once

#include <cstdint>
#include <string>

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

  // The inverting circle outline (not-merge-pen): centre and radius in twips.
  virtual void InvertCircle(double x, double y, double radius, double lineWidth) = 0;
  virtual void Circle(double x, double y, double radius, std::uint32_t color, double lineWidth) = 0;

  // One picture element of the surface (a background picture): loaded from a
  // host-independent Windows path resolved by the caller's Drives.
  virtual bool LoadPicture(const std::string& hostPath) = 0;
  virtual int PictureWidth() const = 0;   // twips
  virtual int PictureHeight() const = 0;  // twips
  virtual void ShowPicture(double left, double top) = 0;
  virtual void HidePicture() = 0;

  // Pushes what was drawn to the screen now (a show draws in steps).
  virtual void Refresh() = 0;
};

}  // namespace lumora
