/*
 * Converts text between Windows-1252 bytes and Unicode code points or UTF-8, and maps the case of
 * single Windows-1252 bytes. Only bytes 0x80 to 0x9F need the kHigh table; every other byte equals
 * its own code point, so both directions test that range first. UTF-8 output is built one code
 * point at a time by AppendUtf8, while UTF-8 input is decoded by hand and falls back to '?'.
 * UpperCase, LowerCase and EqualsNoCase apply the byte-wise ToUpper1252 and ToLower1252 to each
 * byte, so lengths never change.
 */
#include "platform/Codepage.h"

#include <array>

namespace lumora {
namespace {

// Code points of bytes 128 to 159; the undefined ones keep their own number.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Emits one to four bytes chosen by the size of the code point. For example, 0xE9 is below 0x800,
// so it becomes 0xC0|(0xE9>>6) = 0xC3 followed by 0x80|(0xE9&0x3F) = 0xA9.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

// For example, 0xE9 gives U+00E9 directly, while 0x85 reads kHigh[5].
char32_t Cp1252ToUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return kHigh[byte - 0x80];
  return byte;
}

// A code point that equals its own byte returns at once. Any other is searched for linearly in
// kHigh, so a code point from 0x80 to 0x9F maps to its own byte only if kHigh holds it at that
// index.
unsigned char UnicodeToCp1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
  for (size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] == cp) return static_cast<unsigned char>(0x80 + i);
  return '?';
}

// Each input byte is one character and yields at least one UTF-8 byte, so text.size() is a lower
// bound for the reserve.
std::string Cp1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) AppendUtf8(out, Cp1252ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

// The lead byte gives the number of continuation bytes and its payload bits, and each continuation
// byte shifts in 6 more bits. For example, C3 A9 gives cp = 0x03 and then (0x03<<6)|0x29 = 0xE9. A
// bad lead byte, a truncated sequence or a bad continuation byte emits one '?' and advances by a
// single byte, so the next byte is tried as a lead.
std::string Utf8ToCp1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    auto b = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    if (b < 0x80) {
      cp = b;
    } else if ((b & 0xE0) == 0xC0) {
      extra = 1;
      cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2;
      cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3;
      cp = b & 0x07;
    } else {
      out += '?';
      ++i;
      continue;
    }
    // The last continuation byte, at i+extra, must exist. For example, a two-byte lead at i=4 in a
    // 5-byte text fails because 5 < 5 is false.
    bool ok = i + static_cast<size_t>(extra) < text.size();
    for (int k = 1; ok && k <= extra; ++k) {
      auto c = static_cast<unsigned char>(text[i + k]);
      if ((c & 0xC0) != 0x80) ok = false;
      else cp = (cp << 6) | (c & 0x3F);
    }
    if (!ok) {
      out += '?';
      ++i;
      continue;
    }
    out += static_cast<char>(UnicodeToCp1252(cp));
    i += 1 + extra;
  }
  return out;
}

// Lower-case letters sit 32 above their capitals in ASCII and in 0xE0 to 0xFE. 0xF7 and its
// partner 0xD7 are left alone because they are not letters, and ÿ at 0xFF pairs with 0x9F.
char ToUpper1252(char c) {
  auto b = static_cast<unsigned char>(c);
  if (b >= 'a' && b <= 'z') return static_cast<char>(b - 32);
  if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<char>(b - 32);
  if (b == 0x9A || b == 0x9C || b == 0x9E) return static_cast<char>(b - 16);  // š œ ž
  if (b == 0xFF) return static_cast<char>(0x9F);                              // ÿ
  return c;
}

// Mirror of ToUpper1252; the two are inverse on every letter they handle.
char ToLower1252(char c) {
  auto b = static_cast<unsigned char>(c);
  if (b >= 'A' && b <= 'Z') return static_cast<char>(b + 32);
  if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return static_cast<char>(b + 32);
  if (b == 0x8A || b == 0x8C || b == 0x8E) return static_cast<char>(b + 16);
  if (b == 0x9F) return static_cast<char>(0xFF);
  return c;
}

std::string UpperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = ToUpper1252(c);
  return out;
}

std::string LowerCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = ToLower1252(c);
  return out;
}

// Because one byte is one character, texts of different lengths can never be equal. Comparing both
// sides in lower case also treats š and Š as equal.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (ToLower1252(a[i]) != ToLower1252(b[i])) return false;
  return true;
}

}  // namespace lumora
