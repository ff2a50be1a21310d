#pragma once

#include <cstdint>
#include <string>

// Binary file headers (BMP, WAV, AVI) store their numbers least significant
// byte first.
namespace lumora {

inline void Put16(std::string& out, std::uint16_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}

inline void Put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

}  // namespace lumora
