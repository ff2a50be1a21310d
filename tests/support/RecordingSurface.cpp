/*
 * Implements the recording surface: it keeps a pen position, moves it with fixed per-size metrics,
 * and records every print and circle. It can refuse fonts listed as missing and manages a fixed
 * table of picture elements. Print stores the pen before moving it, so a test can predict each
 * record's x and y from CharWidth and LineHeight alone. Clear resets only the pen and the clear
 * count, and the records stay until ClearRecords.
 */
#include "RecordingSurface.h"

#include <algorithm>

#include "platform/Codepage.h"

namespace lumora::test {

// Copies only the text of each record, in print order.
std::vector<std::string> RecordingSurface::PrintedTexts() const {
  std::vector<std::string> out;
  for (const auto& p : prints_) out.push_back(p.text);
  return out;
}

// Counts the clear and returns the pen to the origin; earlier print and circle records are left in
// place.
void RecordingSurface::Clear() {
  ++clears_;
  x_ = y_ = 0;
}

bool RecordingSurface::SetFont(const SurfaceFont& font) {
  // Names are compared case-insensitively, so "arial" is refused when "ARIAL" is listed; on
  // refusal the current font is left unchanged.
  for (const auto& m : missingFonts)
    if (EqualsNoCase(m, font.name)) return false;
  font_ = font;
  return true;
}

void RecordingSurface::Print(const std::string& text, bool lineEnd) {
  // The record captures the pen, font and fore colour before the pen moves.
  prints_.push_back({text, x_, y_, font_, fore_, lineEnd});
  // With the default size 12, printing "Hi" without a line end moves x by 2 x 120 = 240. With a
  // line end, x returns to 0 and y grows by 12 x 23 = 276.
  if (lineEnd) {
    x_ = 0;
    y_ += LineHeight(font_.size);
  } else {
    x_ += TextWidth(text);
  }
}

double RecordingSurface::TextWidth(const std::string& text) const {
  // Width counts bytes, so each byte of a multibyte character adds a full character width.
  return static_cast<double>(text.size()) * CharWidth(font_.size);
}

// The text is ignored, and any string measures one line of the current font.
double RecordingSurface::TextHeight(const std::string&) const { return LineHeight(font_.size); }

void RecordingSurface::InvertCircle(double x, double y, double radius, double lineWidth) {
  // An inverting circle takes the current fore colour, because the call passes none.
  circles_.push_back({x, y, radius, lineWidth, true, fore_});
}

void RecordingSurface::Circle(double x, double y, double radius, std::uint32_t color,
                              double lineWidth) {
  // A plain circle keeps the colour the caller gave and is marked as not inverting.
  circles_.push_back({x, y, radius, lineWidth, false, color});
}

bool RecordingSurface::LoadPictureElement(int element, const std::string& hostPath) {
  // An out-of-range index fails without touching any element.
  if (element < 0 || element >= kPictureElements) return false;
  auto& e = elements_[static_cast<size_t>(element)];
  // A path listed as missing fails and leaves the element's earlier path and shown state as they
  // were.
  if (std::find(missingPictures.begin(), missingPictures.end(), hostPath) != missingPictures.end())
    return false;
  e.path = hostPath;
  // Loading an empty path unloads and hides the element; loading a real path does not change
  // whether it is shown.
  if (hostPath.empty()) e.shown = false;
  return true;
}

int RecordingSurface::PictureElementWidth(int element) const {
  if (element < 0 || element >= kPictureElements) return 0;
  // Every loaded element reports the same test-set size, and an empty element reports 0.
  return elements_[static_cast<size_t>(element)].path.empty() ? 0 : pictureWidth;
}

int RecordingSurface::PictureElementHeight(int element) const {
  if (element < 0 || element >= kPictureElements) return 0;
  return elements_[static_cast<size_t>(element)].path.empty() ? 0 : pictureHeight;
}

void RecordingSurface::ShowPictureElement(int element, double left, double top) {
  if (element < 0 || element >= kPictureElements) return;
  auto& e = elements_[static_cast<size_t>(element)];
  e.shown = true;
  e.left = left;
  e.top = top;
  // Each show appends an entry, repeats included; an element with no path records its index
  // followed by a trailing space.
  shownPictures.push_back(std::to_string(element) + " " + e.path);
}

void RecordingSurface::HidePictureElement(int element) {
  if (element < 0 || element >= kPictureElements) return;
  // Hiding keeps the path and last position, so a later show without a reload reuses them.
  elements_[static_cast<size_t>(element)].shown = false;
}

}  // namespace lumora::test
