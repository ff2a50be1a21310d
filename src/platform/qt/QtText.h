#pragma once

#include <string>
#include <string_view>

#include <QString>

#include "platform/Codepage.h"

// The one pair of conversions between the program's Windows-1252 text and the
// toolkit's strings.
namespace lumora {

inline QString ToQ(std::string_view text) {
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  for (char c : text) out.append(QChar(static_cast<char16_t>(Cp1252ToUnicode(static_cast<unsigned char>(c)))));
  return out;
}

inline std::string FromQ(const QString& text) {
  std::string out;
  out.reserve(static_cast<size_t>(text.size()));
  for (char32_t cp : text.toUcs4()) out += static_cast<char>(UnicodeToCp1252(cp));
  return out;
}

}  // namespace lumora
