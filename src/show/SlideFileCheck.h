#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumora {

class Dialogs;
class Drives;
struct Program;

// The most lines a slide text file may hold; callers refuse a file of more
// than 999 as too long.
constexpr int kMaxSlideLines = 1000;
// The first "<" of a line may stand at this column at the latest (from 1).
constexpr int kLastCodeColumn = 80;
// What the operator is told of a file with a line too wide to show.
inline constexpr const char* kTooWideText =
    "This file contains more then 80 characters per line. Each line must be less then 80 "
    "characters per line!!!";

enum class SlideFileResult {
  Lines,      // read; LineCount tells how many
  Skipped,    // the path names a picture
  ReadError,  // already reported to the operator
  TooWide,    // WideLineNumber and WideLine tell which
  Empty,
};

struct SlideFileCheck {
  SlideFileResult Result = SlideFileResult::Empty;
  // The lines read, "@1" made "~1". A file longer than the table stops at its
  // 1001st line: LineCount is then 1001 and Lines holds the first 1000.
  int LineCount = 0;
  std::vector<std::string> Lines;
  int WideLineNumber = 0;  // from 1
  std::string WideLine;
};

// The check run before a slide text file enters a Service or is saved by the
// editor: reads the file, makes sure that every picture, sound and movie file
// it names can be opened, and applies the column-80 rule. A file that cannot
// be read is reported here with "File Read Error!!".
SlideFileCheck CheckSlideFile(std::string_view path, Dialogs& dialogs, const Drives& drives,
                              std::string_view backgroundDir);
SlideFileCheck CheckSlideFile(Program& program, std::string_view path);

}  // namespace lumora
