#pragma once

namespace lumora {

// The size of the display in logical pixels: the largest of 640 x 480,
// 800 x 600 and 1024 x 768 that fits the real display, unless a size was forced.
class Screen {
 public:
  virtual ~Screen() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
};

// The screen class for a real display size: 1024, 800 or 640 by what fits;
// the forced size of --screen is reported as given.
inline void ScreenClassFor(int realWidth, int realHeight, int& width, int& height) {
  if (realWidth >= 1024 && realHeight >= 768) {
    width = 1024;
    height = 768;
  } else if (realWidth >= 800 && realHeight >= 600) {
    width = 800;
    height = 600;
  } else if (realWidth >= 640 && realHeight >= 480) {
    width = 640;
    height = 480;
  } else {
    width = realWidth;
    height = realHeight;
  }
}

}  // namespace lumora
