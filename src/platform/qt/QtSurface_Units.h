#pragma once

// Units shared by the files of QtSurface; not part of its interface.
namespace lumora {

// The logical canvas is laid out in twips, 15 to a pixel.
inline constexpr double kTwipsPerPixel = 15;
// A point is 96 / 72 pixels, a pixel 15 twips.
inline constexpr double kTwipsPerPoint = 20;

}  // namespace lumora
