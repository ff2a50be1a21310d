#pragma once

#include <array>
#include <string>
#include <string_view>

// What the screens that browse a Category's files share: the five-line text
// preview, the count panels' texts and the create hint.
namespace lumora {

class Drives;
struct Program;

// The preview texts of the five labels.
using PreviewLines = std::array<std::string, 5>;
extern const PreviewLines kSelectionRestTexts;  // " SELECT ANY " ...
extern const PreviewLines kPressSpacebarTexts;  // " PRESS THE " ...

// The first five lines of a text file, each cut before its first "<" and
// framed by blanks; "  " for each line the file does not have (all five
// when it cannot be read).
PreviewLines ShowFirstLines(const Drives& drives, std::string_view path);

// " Files Selected: n " and " Total Files: n ".
std::string SelectionCountText(int count);
std::string FileCountText(int count);

// Create, Text: the once-per-run hint when help is on; false on Cancel.
bool CreateTextHint(Program& program);
// The same with the hint of another screen; the once-a-run mark is shared.
bool CreateTextHint(Program& program, const std::string& hint);

}  // namespace lumora
