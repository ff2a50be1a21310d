#pragma once

#include <array>
#include <cstdint>

namespace lumora {

// The sixteen classic palette colours as colour numbers (red + 256 x green +
// 65536 x blue): 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 yellow,
// 7 light grey, 8 grey, 9 light blue, 10 light green, 11 light cyan, 12 light
// red, 13 light magenta, 14 light yellow, 15 bright white.
inline constexpr std::array<std::uint32_t, 16> kPalette = {
    0,       8388608,  32768, 8421376,  128, 8388736,  32896, 12632256,
    8421504, 16711680, 65280, 16776960, 255, 16711935, 65535, 16777215};

// A palette colour by its number; numbers outside 0 to 15 wrap.
constexpr std::uint32_t PaletteColor(int number) {
  return kPalette[static_cast<std::size_t>(number & 15)];
}

}  // namespace lumora
