#pragma once

#include <optional>
#include <string_view>

#include "platform/Screen.h"

namespace lumora {

struct ScreenSize {
  int width = 0;
  int height = 0;
};

// The screen size: the largest classic size that fits the primary display, or
// the size forced on the command line (--screen WxH), reported as given.
class QtScreen : public Screen {
 public:
  // Reads the primary display; needs the application object.
  QtScreen();
  explicit QtScreen(ScreenSize forced);

  int Width() const override { return size_.width; }
  int Height() const override { return size_.height; }

  // "800x600" (also "800X600"); nothing for any other shape or a size that is
  // not positive.
  static std::optional<ScreenSize> ParseSize(std::string_view text);

 private:
  ScreenSize size_;
};

}  // namespace lumora
