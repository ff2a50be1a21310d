// The readers of the five settings files on arbitrary bytes. Each format is
// read into fresh settings; whatever a reader accepts must come back the same
// after it is written and read again (the writer's form is stable).
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "foundation/SettingsFiles.h"
#include "platform/LineFile.h"
#include "program/Program.h"

namespace {

using Lines = std::vector<std::string>;

template <class Parse, class Write>
void CheckFormat(const Lines& lines, Parse parse, Write write) {
  lumora::ProgramData first;
  if (!parse(lines, first)) return;
  Lines written = write(first);
  lumora::ProgramData second;
  if (!parse(written, second) || write(second) != written) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lumora;
  Lines lines = SplitLines(std::string_view(reinterpret_cast<const char*>(data), size));

  CheckFormat(lines, ParseGeneralSettings, GeneralSettingsLines);
  CheckFormat(lines, ParseFontSettings, FontSettingsLines);
  CheckFormat(lines, ParseLineSpacing, [](const ProgramData& d) {
    Lines out;
    WriteLineSpacingBlock(d, out);
    return out;
  });
  CheckFormat(lines, ParseJustification, [](const ProgramData& d) {
    Lines out;
    WriteJustificationBlock(d, out);
    return out;
  });
  CheckFormat(
      lines,
      [](const Lines& l, ProgramData& d) { return ParseEditorWindowSettings(l, d.EditorWindow); },
      [](const ProgramData& d) { return EditorWindowSettingsLines(d.EditorWindow); });

  // A General.ch that fails part-way keeps what it read; the defaults writer
  // must still produce a file that reads whole.
  ProgramData partial;
  (void)ParseGeneralSettings(lines, partial);
  ProgramData reread;
  if (!ParseGeneralSettings(DefaultGeneralSettingsLines(partial), reread)) __builtin_trap();
  return 0;
}
