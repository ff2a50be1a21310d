#include "platform/qt/QtScreen.h"

#include <charconv>

#include <QGuiApplication>
#include <QScreen>

namespace lumora {

namespace {

// Screens larger than this are no screens; it also keeps the twips of a size
// (15 per pixel) far inside an int.
constexpr int kMaxSide = 100000;

std::optional<int> ParseSide(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end || value <= 0 || value > kMaxSide)
    return std::nullopt;
  return value;
}

}  // namespace

QtScreen::QtScreen() {
  const QScreen* primary = QGuiApplication::primaryScreen();
  const QSize real = primary ? primary->size() : QSize();
  ScreenClassFor(real.width(), real.height(), size_.width, size_.height);
}

QtScreen::QtScreen(ScreenSize forced) : size_(forced) {}

std::optional<ScreenSize> QtScreen::ParseSize(std::string_view text) {
  const size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) return std::nullopt;
  auto width = ParseSide(text.substr(0, x));
  auto height = ParseSide(text.substr(x + 1));
  if (!width || !height) return std::nullopt;
  return ScreenSize{*width, *height};
}

}  // namespace lumora
