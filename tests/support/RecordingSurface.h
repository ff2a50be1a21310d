#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Surface.h"

namespace lumora::test {

// A surface with deterministic metrics that records every print. A character
// is size x 10 twips wide (half an em) and a line is size x 23 twips high, so
// tests can compute positions by hand.
class RecordingSurface : public Surface {
 public:
  struct PrintRecord {
    std::string text;
    double x = 0, y = 0;  // the pen before printing
    SurfaceFont font;
    std::uint32_t color = 0;
    bool lineEnd = false;
  };
  struct CircleRecord {
    double x = 0, y = 0, radius = 0, lineWidth = 0;
    bool inverting = true;
    std::uint32_t color = 0;
  };

  RecordingSurface(int widthPixels = 1024, int heightPixels = 768)
      : width_(widthPixels * 15), height_(heightPixels * 15) {}

  static double CharWidth(double size) { return size * 10; }
  static double LineHeight(double size) { return size * 23; }

  // Fonts whose name is listed here cannot be set (not installed).
  std::vector<std::string> missingFonts;

  const std::vector<PrintRecord>& prints() const { return prints_; }
  const std::vector<CircleRecord>& circles() const { return circles_; }
  int clears() const { return clears_; }
  int refreshes() const { return refreshes_; }
  const std::string& picture() const { return picture_; }
  bool pictureShown() const { return pictureShown_; }
  void ClearRecords() {
    prints_.clear();
    circles_.clear();
    clears_ = 0;
  }
  // Every printed text in order, one per element.
  std::vector<std::string> PrintedTexts() const;

  int ScaleWidth() const override { return width_; }
  int ScaleHeight() const override { return height_; }
  void Clear() override;
  void SetBackColor(std::uint32_t c) override { back_ = c; }
  std::uint32_t BackColor() const override { return back_; }
  void SetForeColor(std::uint32_t c) override { fore_ = c; }
  std::uint32_t ForeColor() const override { return fore_; }
  bool SetFont(const SurfaceFont& font) override;
  SurfaceFont Font() const override { return font_; }
  double CurrentX() const override { return x_; }
  double CurrentY() const override { return y_; }
  void SetCurrentX(double x) override { x_ = x; }
  void SetCurrentY(double y) override { y_ = y; }
  void Print(const std::string& text, bool lineEnd) override;
  double TextWidth(const std::string& text) const override;
  double TextHeight(const std::string& text) const override;
  void InvertCircle(double x, double y, double radius, double lineWidth) override;
  void Circle(double x, double y, double radius, std::uint32_t color, double lineWidth) override;
  bool LoadPicture(const std::string& hostPath) override;
  int PictureWidth() const override { return picture_.empty() ? 0 : pictureWidth; }
  int PictureHeight() const override { return picture_.empty() ? 0 : pictureHeight; }
  void ShowPicture(double left, double top) override;
  void HidePicture() override { pictureShown_ = false; }
  void Refresh() override { ++refreshes_; }

  // The size a loaded picture reports (twips); LoadPicture fails for paths
  // listed in missingPictures.
  int pictureWidth = 9000, pictureHeight = 6000;
  std::vector<std::string> missingPictures;
  double pictureLeft = 0, pictureTop = 0;

 private:
  int width_, height_;
  std::uint32_t back_ = 0, fore_ = 0xFFFFFF;
  SurfaceFont font_{"ARIAL", 12, false, false, false};
  double x_ = 0, y_ = 0;
  std::vector<PrintRecord> prints_;
  std::vector<CircleRecord> circles_;
  int clears_ = 0, refreshes_ = 0;
  std::string picture_;
  bool pictureShown_ = false;
};

}  // namespace lumora::test
