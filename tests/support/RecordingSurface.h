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
  // One picture element (0 a picture item, 1 to 12 the page flip, 13 the
  // background).
  struct PictureElement {
    std::string path;  // the host path loaded, "" when empty
    bool shown = false;
    double left = 0, top = 0;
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
  const std::string& picture() const { return elements_[kBackgroundElement].path; }
  bool pictureShown() const { return elements_[kBackgroundElement].shown; }
  const PictureElement& element(int i) const { return elements_.at(static_cast<size_t>(i)); }
  // Every element shown, in order ("13 c:/.../rays.jpg").
  std::vector<std::string> shownPictures;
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
  bool LoadPicture(const std::string& hostPath) override {
    return LoadPictureElement(kBackgroundElement, hostPath);
  }
  int PictureWidth() const override { return PictureElementWidth(kBackgroundElement); }
  int PictureHeight() const override { return PictureElementHeight(kBackgroundElement); }
  void ShowPicture(double left, double top) override {
    ShowPictureElement(kBackgroundElement, left, top);
  }
  void HidePicture() override { HidePictureElement(kBackgroundElement); }
  bool LoadPictureElement(int element, const std::string& hostPath) override;
  int PictureElementWidth(int element) const override;
  int PictureElementHeight(int element) const override;
  void ShowPictureElement(int element, double left, double top) override;
  void HidePictureElement(int element) override;
  void Refresh() override { ++refreshes_; }

  // The size a loaded picture reports (twips); LoadPicture fails for paths
  // listed in missingPictures.
  int pictureWidth = 9000, pictureHeight = 6000;
  std::vector<std::string> missingPictures;

 private:
  int width_, height_;
  std::uint32_t back_ = 0, fore_ = 0xFFFFFF;
  SurfaceFont font_{"ARIAL", 12, false, false, false};
  double x_ = 0, y_ = 0;
  std::vector<PrintRecord> prints_;
  std::vector<CircleRecord> circles_;
  int clears_ = 0, refreshes_ = 0;
  std::vector<PictureElement> elements_ = std::vector<PictureElement>(kPictureElements);
};

}  // namespace lumora::test
