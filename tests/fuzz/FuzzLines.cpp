// Line splitting, the lenient number reader and the code page conversions on
// arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/Codepage.h"
#include "platform/LineFile.h"
#include "platform/Numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const auto& line : lumora::SplitLines(bytes)) {
    (void)lumora::Val(line);
    long v = 0;
    (void)lumora::ValInRange(line, -1000, 1000, v);
  }
  auto utf8 = lumora::Cp1252ToUtf8(bytes);
  if (lumora::Utf8ToCp1252(utf8) != bytes) __builtin_trap();
  (void)lumora::Utf8ToCp1252(bytes);
  return 0;
}
