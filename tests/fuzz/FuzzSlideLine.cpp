// The slide line reader on arbitrary lines: the in-line codes, the carrying
// rule and the trailing codes, line after line as the show reads a page, and
// the trailing reader alone on the whole input. The first byte chooses the
// reader's modes. Nothing may crash, hang or read outside a line, and no line
// may come out longer than it went in, beyond the three spaces put in front of
// a leading "<" and the codes the carrying rule appends.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Dialogs.h"
#include "support/QuietPlatform.h"
#include "platform/Drives.h"
#include "platform/LineFile.h"
#include "show/SlideText.h"

namespace {

using NoDialogs = lumora::quiet::QuietDialogs;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static NoDialogs dialogs;
  static const lumora::Drives drives{};  // nothing mapped: every picture test fails
  static const std::string backgroundDir = "c:\\church\\backgrnd\\res1024";
  const std::uint8_t modes = data[0];
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);

  lumora::SlideTextState state;
  lumora::SlideTextContext context(dialogs, drives, backgroundDir, state);
  context.TestPictures = (modes & 1) != 0;
  context.Searching = (modes & 2) != 0;

  lumora::KeepState keep;
  bool firstLine = true;
  for (const std::string& text : lumora::SplitLines(input)) {
    lumora::SlideLine line;
    line.Text = text;
    lumora::ReplaceMarkers(line.Text);
    lumora::ReadInlineCodes(line, firstLine, context);
    std::string stored = text;
    lumora::ApplyKeep(line, keep, &stored);
    lumora::ReadLineCodes(line, context);
    if (line.Text.size() > text.size() + 3 + keep.SavedCodes.size()) __builtin_trap();
    firstLine = text.empty();
  }

  lumora::SlideLine whole = lumora::ReadLineCodes(input, context);
  if (whole.Text.size() > input.size() + 3) __builtin_trap();
  return 0;
}
