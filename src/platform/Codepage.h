#pragma once

#include <string>
#include <string_view>

// All file text is kept as Windows-1252 bytes: one byte is one character, so
// lengths and columns count characters the way the file formats do. These two
// conversions are the only way text crosses into UTF-8 (the toolkit and host
// file names). The five codes Windows-1252 leaves undefined (129, 141, 143,
// 144, 157) map one-to-one to the C1 control characters of the same number, so
// every byte survives a round trip.
namespace lumora {

// The Unicode code point of one Windows-1252 byte.
char32_t Cp1252ToUnicode(unsigned char byte);

// The Windows-1252 byte of a code point, or '?' when it has none.
unsigned char UnicodeToCp1252(char32_t codePoint);

std::string Cp1252ToUtf8(std::string_view text);

// Invalid UTF-8 sequences and code points without a Windows-1252 form become '?'.
std::string Utf8ToCp1252(std::string_view text);

// Case mapping of Windows-1252 text (ASCII and the accented letters).
char ToUpper1252(char c);
char ToLower1252(char c);
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
bool EqualsNoCase(std::string_view a, std::string_view b);

}  // namespace lumora
