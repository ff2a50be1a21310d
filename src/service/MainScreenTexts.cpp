/*
 * Builds the main screen's captions and status texts from the Category settings, the program
 * settings and counts, and adds entries to a Category's pick list. MessageNumber puts a blank
 * before a number, and Plain strips that blank where a caption must not have it. Every function
 * here only builds text, except PickListEntry, which appends to program.PickLists.
 */
#include "service/MainScreenTexts.h"

#include <vector>

#include "files/ExternalPrograms.h"
#include "platform/Codepage.h"
#include "platform/Numbers.h"

namespace lumora {
namespace {

// A number in a caption: the message form without its leading blank.
std::string Plain(double value) {
  // Removes one leading blank only: " 15" becomes "15", and a text without a leading blank is kept
  // as it is.
  std::string text = MessageNumber(value);
  if (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return text;
}

const char* OnOff(bool on, const char* yes, const char* no) { return on ? yes : no; }

}  // namespace

// Uses the first and the last Category, 1 and kCategoryCount.
std::string ButtonRangeText(const ProgramData& data) {
  return " (" + UpperCase(data.category(1).title) + " to " +
         UpperCase(data.category(kCategoryCount).title) + ") ";
}

std::string CategorySettingsText(const Category& c) {
  // Any justification other than LEFT reads as center, and any spacing other than SINGLE reads as
  // double, matching how the dialogues treat stored values.
  const bool left = EqualsNoCase(c.justification, "LEFT");
  const bool single = EqualsNoCase(c.lineSpacing, "SINGLE");
  return " " + c.fontName + "  " + MessageNumber(c.fontSize) + "-points   " +
         (left ? "Align-left" : "Align-center") + "  Spacing-" + (single ? "single" : "double") +
         "  Max Lines-" + MessageNumber(c.linesPerPage) + "  " +
         OnOff(c.bold, "Bold-on  ", "Bold-off  ") + OnOff(c.italic, "Italic-on  ", "Italic-off  ") +
         OnOff(c.underline, "Underline-on  ", "Underline-off  ");
}

std::string EditOrPrintCaption(const std::string& title) {
  // This guard is needed because substr(1) on an empty string would throw std::out_of_range.
  if (title.empty()) return title;
  return UpperCase(title.substr(0, 1)) + LowerCase(title.substr(1));
}

std::string AutoShowPanelText(double waitTimeMs) {
  // 15000 ms gives 15 and "seconds"; the singular appears only for exactly 1000 ms.
  const double seconds = waitTimeMs / 1000;
  return "Auto Show - every " + Plain(seconds) + " " + (seconds == 1 ? "second" : "seconds");
}

std::string ViewModeStatusText(int viewMode) {
  switch (viewMode) {
    case 1:
      return "View only text files";
    case 2:
      return "View graphics files";
    case 3:
      return "View both graphics and text files";
    // Modes other than 1 to 3 leave the panel blank.
    default:
      return std::string();
  }
}

std::string ShowHelpStatusText(int showHelp) {
  return showHelp == 1 ? "Show Help Files" : "Don't Show Help Files";
}

std::string GraphicsEditorStatusText(const ProgramData& data) {
  const std::string fore = EditorStatus(data, GraphicsEditor::Foreground);
  const std::string back = EditorStatus(data, GraphicsEditor::Background);
  // Each missing editor gets its own placeholder; only when both are missing does the text
  // collapse into one phrase.
  if (fore == "NONE" && back == "NONE") return "No graphics editor selected";
  return (fore == "NONE" ? "(Foreground Graphics Editor = NONE)" : fore) + "    " +
         (back == "NONE" ? "(Background Graphics Editor = NONE)" : back);
}

std::string ShowAllCaption(size_t pickCount) {
  return pickCount == 0 ? "SHOW ALL" : "SHOW  " + Plain(static_cast<double>(pickCount));
}

std::string AutoShowCaption(int rounds) {
  return rounds == 0 ? "AUTO SHOW" : " Auto Show " + MessageNumber(rounds);
}

// Counts 0, 1, and so on up to 9, then back to 0. Any value above 8, even a stray large one,
// returns to 0.
int NextAutoShowRounds(int rounds) { return rounds > 8 ? 0 : rounds + 1; }

bool PickListEntry(Program& program, int category, int row) {
  const std::vector<ServiceItem>& items = program.category(category).items;
  std::vector<ServiceItem>& picks = program.PickLists.at(static_cast<size_t>(category));
  // The same row can be picked more than once, until there are as many picks as the Category has
  // items. PickLists.at throws std::out_of_range for a category index outside the lists. The item
  // is copied into the pick list, so later edits to the Category do not change it.
  if (picks.size() >= items.size() || row < 0 || row >= static_cast<int>(items.size()))
    return false;
  picks.push_back(items[static_cast<size_t>(row)]);
  return true;
}

}  // namespace lumora
