// The counts, the checks before write-back and the write-back of the file
// selection into the Category's ServiceItems.
#include <vector>

#include "foundation/FileKinds.h"
#include "platform/Codepage.h"
#include "platform/Numbers.h"
#include "program/Program.h"
#include "service/FileSelection.h"
#include "show/SlideFileCheck.h"
#include "show/SlideText.h"

namespace lumora {
namespace {

// "\r\rEither remove file NAME from the list\r\ror edit the file by double
// clicking on it": how the operator gets past a refused file.
std::string RemoveOrEdit(const std::string& name) {
  return "\r\rEither remove file " + UpperCase(name) +
         " from the list\r\ror edit the file by double clicking on it";
}

void ShowProblem(Program& program, const FileSelectionList& list, const SelectionCheck& check) {
  const auto at = static_cast<size_t>(check.Index);
  const std::string& name = list.names[at];
  std::string text;
  std::string title;
  switch (check.Problem) {
    case SelectionProblem::Empty:
      text = "There is no text in file " + list.paths[at];
      title = "FILE IS BLANK";
      break;
    case SelectionProblem::TooLong:
      text = "FILE SIZE TOO LARGE" + RemoveOrEdit(name);
      title = "FILE TOO LONG";
      break;
    case SelectionProblem::TooWide:
      text = kTooWideText + RemoveOrEdit(name);
      title = check.Line;
      break;
    default:
      return;
  }
  program.platform.dialogs.Message(text, title, MsgIcon::Exclamation);
}

}  // namespace

bool AcceptSelectionCount(Program& program, int count) {
  if (count <= kMaxSelectedFiles) return true;
  program.platform.dialogs.Message(
      "You have selected " + MessageNumber(count) +
          " files \r\rThe total files that can be selected are 100\r\rRemove " +
          MessageNumber(count - kMaxSelectedFiles) + " file(s) and try again",
      "MAX FILES", MsgIcon::Critical);
  return false;
}

SelectionCheck ValidateSelection(Program& program, const FileSelectionList& foregrounds) {
  SelectionCheck check;
  for (int i = 0; i < foregrounds.Count(); ++i) {
    const std::string& name = foregrounds.names[static_cast<size_t>(i)];
    // Pictures are no slide files; nor are web pages, which the service load
    // does not check either.
    if (name.size() <= 3 || EndsAsDotBmp(name) || MentionsWebPage(name)) continue;
    const SlideFileCheck file = CheckSlideFile(program, foregrounds.paths[static_cast<size_t>(i)]);
    check.Index = i;
    switch (file.Result) {
      case SlideFileResult::Skipped:
        continue;
      case SlideFileResult::ReadError:
        check.Problem = SelectionProblem::ReadError;
        return check;
      case SlideFileResult::Empty:
        check.Problem = SelectionProblem::Empty;
        return check;
      case SlideFileResult::TooWide:
        check.Problem = SelectionProblem::TooWide;
        check.Line = file.WideLine;
        return check;
      case SlideFileResult::Lines:
        if (file.LineCount > kMaxSlideLines - 1) {
          check.Problem = SelectionProblem::TooLong;
          return check;
        }
        continue;
    }
  }
  check.Index = -1;
  return check;
}

bool WriteBackSelection(Program& program, FileSelection& selection, SlideTextState* textState) {
  // A Category holds at most 100 items, on every way out.
  if (!AcceptSelectionCount(program, selection.foregrounds.Count())) return false;
  if (textState) textState->PictureMessageShown = false;
  const SelectionCheck check = ValidateSelection(program, selection.foregrounds);
  if (check.Problem != SelectionProblem::None) {
    // The entry at fault becomes the current one, so the operator sees it.
    selection.foregrounds.current = check.Index;
    ShowProblem(program, selection.foregrounds, check);
    return false;
  }

  const int index = selection.Category;
  Category& category = program.category(index);
  std::vector<ServiceItem> items;
  const FileSelectionList& fg = selection.foregrounds;
  const FileSelectionList& bg = selection.backgrounds;
  for (int i = 0; i < fg.Count(); ++i) {
    const auto at = static_cast<size_t>(i);
    if (fg.names[at].empty()) continue;
    ServiceItem item;
    item.foreground = LowerCase(fg.paths[at]);
    item.background = i < bg.Count() ? bg.paths[at] : "NONE";
    items.push_back(std::move(item));
  }
  // A change that reaches the Service is a change to save, however it came
  // about (removing entries, say, or reordering them).
  bool changed = items.size() != category.items.size();
  for (size_t i = 0; !changed && i < items.size(); ++i) {
    changed = items[i].foreground != category.items[i].foreground ||
              !EqualsNoCase(items[i].background, category.items[i].background);
  }
  if (changed) program.ServiceModified = true;
  category.items = std::move(items);

  program.PickLists.at(static_cast<size_t>(index)).clear();
  if (!category.items.empty()) program.screens.main->ShowCategoryButtons(index);
  program.screens.main->RefreshMainScreen();
  return true;
}

}  // namespace lumora
