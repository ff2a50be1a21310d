#include "platform/Numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace lumora {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The digits of a number without its sign, at most 15 significant digits, with
// BASIC's shapes: ".5" rather than "0.5", "1E+20" for very large values.
std::string Digits(double magnitude) {
  if (magnitude == 0) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", magnitude);
  std::string s = buf;
  if (s.rfind("0.", 0) == 0) s.erase(0, 1);
  auto e = s.find('e');
  if (e != std::string::npos) {
    std::string mant = s.substr(0, e);
    char sign = s[e + 1];
    std::string exp = s.substr(e + 2);
    while (exp.size() > 2 && exp[0] == '0') exp.erase(0, 1);
    s = mant + "E" + sign + exp;
  }
  return s;
}

}  // namespace

std::string FileNumber(double value) {
  if (std::isnan(value)) value = 0;
  if (value < 0) return "-" + Digits(-value) + " ";
  return " " + Digits(value) + " ";
}

std::string MessageNumber(double value) {
  if (std::isnan(value)) value = 0;
  if (value < 0) return "-" + Digits(-value);
  return " " + Digits(value);
}

double Val(std::string_view text) {
  // Gather the characters of the number, dropping blanks as BASIC does.
  size_t i = 0;
  auto skip = [&] {
    while (i < text.size() && IsBlank(text[i])) ++i;
  };
  skip();
  if (i + 1 < text.size() && text[i] == '&') {
    char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i + 1])));
    int base = kind == 'H' ? 16 : kind == 'O' ? 8 : 0;
    if (base != 0) {
      i += 2;
      double v = 0;
      while (i < text.size()) {
        char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
        int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : 99;
        if (d >= base) break;
        v = v * base + d;
        ++i;
      }
      return v;
    }
  }
  std::string num;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) num += text[i++];
  bool any = false;
  auto digits = [&] {
    for (;; ++i) {
      skip();
      if (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        // Keep the gathered text short: digits past the double's precision
        // only scale the value, so a megabyte of digits costs nothing.
        if (num.size() < 400) num += text[i];
        any = true;
      } else {
        break;
      }
    }
  };
  digits();
  if (i < text.size() && text[i] == '.') {
    num += '.';
    ++i;
    digits();
  }
  if (!any) return 0;
  skip();
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    size_t save = i;
    std::string exp = "e";
    ++i;
    skip();
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) exp += text[i++];
    bool expDigits = false;
    while (true) {
      skip();
      if (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        if (exp.size() < 8) exp += text[i];
        expDigits = true;
        ++i;
      } else {
        break;
      }
    }
    if (expDigits) num += exp;
    else i = save;
  }
  return std::strtod(num.c_str(), nullptr);
}

bool ValInRange(std::string_view text, long min, long max, long& out) {
  double v = Val(text);
  if (!std::isfinite(v)) return false;
  double r = std::nearbyint(v);  // default rounding mode: half to even
  if (r < static_cast<double>(min) || r > static_cast<double>(max)) return false;
  out = static_cast<long>(r);
  return true;
}

}  // namespace lumora
