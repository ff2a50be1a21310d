/*
 * Builds the show table from a list of service items: each item's foreground is either only
 * checked as readable (pictures, web pages) or read as slide text, its same-page groups expanded
 * and its pages built with the Category's lines per page. ShowLoader clears the table, sizes it
 * for the items and loads them in order. The first failing item stops the load, marks the table
 * LoadFailed and reports its fault. LoadCategoryShow and LoadPreviewShow only choose the items and
 * the Category whose settings apply.
 */
#include "show/ShowLoad.h"

#include <cstddef>

#include "foundation/FileKinds.h"
#include "platform/Codepage.h"
#include "platform/Dialogs.h"
#include "platform/Drives.h"
#include "platform/Numbers.h"
#include "program/Program.h"
#include "show/PageAssembly.h"
#include "show/SlideFileCheck.h"

namespace lumora {
namespace {

// The faults of a load that are not the platform's own.
const char* const kTooManyItems = "More than 101 items";
const char* const kTooManyLines = "More than 1000 lines";
const char* const kTooManyPages = "More than 241 pages";
const char* const kNothingToShow = "No line to show";

// Only called with a step other than Done, so each call gets a non-empty fault and Fail reports
// it.
const char* Fault(PageStep step) {
  switch (step) {
    case PageStep::LineTooLong:
      return kTooWideText;
    case PageStep::TooManyLines:
      return kTooManyLines;
    case PageStep::TooManyPages:
      return kTooManyPages;
    case PageStep::NoPages:
      return kNothingToShow;
    case PageStep::Done:
      break;
  }
  return "";
}

// Whether an item's foreground is read as slide text. The preview's work
// file "aview.tx" has no ".TXT" in its name, so it goes by its own rule.
bool IsTextItem(std::string_view path, bool preview) {
  // In preview any path not ending in .BMP is read as text, so the work file needs no extension
  // rule of its own.
  return preview ? !EndsAsDotBmp(path) : NamesTextNotWebPage(path);
}

class ShowLoader {
 public:
  ShowLoader(ShowTable& table, const ShowLoadContext& context) : table_(table), context_(context) {}

  bool Load(const std::vector<ServiceItem>& items) {
    table_.Clear();
    // An empty list fails without a message: Fail with no fault only sets LoadFailed.
    if (items.empty()) return Fail();
    if (items.size() > static_cast<std::size_t>(kMaxShowItems)) {
      // The fault names the first item beyond the limit, the one at index kMaxShowItems.
      return Fail(kTooManyItems, items[kMaxShowItems].foreground, 0);
    }
    table_.ItemCount = static_cast<int>(items.size());
    // One slot more than the item count: slot 0 stays unused so Item(i) runs from 1 to ItemCount.
    table_.Items.resize(items.size() + 1);
    for (int i = 1; i <= table_.ItemCount; ++i) {
      ShowItem& item = table_.Item(i);
      item.ForegroundPath = items[static_cast<std::size_t>(i - 1)].foreground;
      item.BackgroundPath = items[static_cast<std::size_t>(i - 1)].background;
      // Items loaded before the failing one stay in the table, but LoadFailed is set.
      if (!LoadItem(item)) return false;
    }
    return true;
  }

 private:
  bool LoadItem(ShowItem& item) {
    const std::string& path = item.ForegroundPath;
    std::string error;
    // Pictures and web pages get no lines or pages here; they only have to be readable.
    if (!IsTextItem(path, context_.PreviewMode)) {
      if (!context_.drives.CanRead(path, &error)) return Fail(error, path, 0);
      return true;
    }
    std::string text;
    if (!context_.drives.ReadFile(path, text, &error)) return Fail(error, path, 0);

    bool flipCode = false;
    PageStep step = ReadItemLines(text, item, flipCode);
    // The flip pictures are asked for at most once per load, not in preview, and only when an
    // effects view exists.
    if (flipCode && !context_.PreviewMode && !flipPicturesAsked_) {
      flipPicturesAsked_ = true;
      if (context_.effects) context_.effects->LoadFlipPictures();
    }
    SamePageCheck check;
    // Each stage runs only while the last one returned Done, so the first fault met is the one
    // reported.
    if (step == PageStep::Done) step = ExpandSamePages(item, context_.linesPerPage, check);
    // The same-page check only warns, in preview, and the load goes on.
    if (step == PageStep::Done && context_.PreviewMode && check.TooLong(context_.linesPerPage)) {
      ReportSamePageCheck(context_.dialogs, context_.title, context_.linesPerPage, check.Count);
    }
    if (step == PageStep::Done) step = BuildPages(item, context_.linesPerPage);
    // The item's line count lets the report add the file-size note.
    if (step != PageStep::Done) return Fail(Fault(step), path, item.LineCount);
    return true;
  }

  // Stops the load; a fault is reported, an empty load is not.
  bool Fail(const std::string& fault = "", std::string_view path = {}, int lineCount = 0) {
    table_.LoadFailed = true;
    if (!fault.empty()) ReportShowLoadError(context_.dialogs, fault, path, lineCount);
    return false;
  }

  ShowTable& table_;
  const ShowLoadContext& context_;
  bool flipPicturesAsked_ = false;
};

ShowLoadContext ContextFor(Program& program, const Category& category, bool preview) {
  ShowLoadContext context(program.platform.dialogs, program.platform.drives);
  context.linesPerPage = category.linesPerPage;
  context.title = category.title;
  context.PreviewMode = preview;
  context.effects = program.screens.effects;
  return context;
}

}  // namespace

bool LoadShowItems(ShowTable& table, const std::vector<ServiceItem>& items,
                   const ShowLoadContext& context) {
  return ShowLoader(table, context).Load(items);
}

bool LoadCategoryShow(Program& program, int category, bool usePickList) {
  if (category < 1 || category > kCategoryCount) {
    program.showTable.Clear();
    program.showTable.LoadFailed = true;
    return false;
  }
  const Category& shown = program.category(category);
  const std::vector<ServiceItem>& picks = program.PickLists[static_cast<std::size_t>(category)];
  // The pick list wins only when asked for and not empty; otherwise all the Category's items are
  // shown.
  const std::vector<ServiceItem>& items = usePickList && !picks.empty() ? picks : shown.items;
  return LoadShowItems(program.showTable, items, ContextFor(program, shown, false));
}

bool LoadPreviewShow(Program& program) {
  int current = program.CurrentCategory;
  // An out-of-range current Category falls back to Category 1 for the lines per page and title.
  if (current < 1 || current > kCategoryCount) current = 1;
  const std::vector<ServiceItem> items = {{program.DataRoot + "\\aview.tx", "NONE"}};
  return LoadShowItems(program.showTable, items,
                       ContextFor(program, program.category(current), true));
}

void ReportShowLoadError(Dialogs& dialogs, const std::string& fault, std::string_view path,
                         int lineCount) {
  std::string text = "ERROR: " + fault + "\r\r when reading " + UpperCase(path);
  // A count above kMaxItemLines - 1 means the line limit was hit, so the size note is added.
  if (lineCount > kMaxItemLines - 1) text += "\r\rFILE SIZE TOO LARGE";
  // The busy pointer is cleared before the message, since a failed launch may have set it.
  dialogs.SetBusyPointer(false);
  dialogs.Message(text, "ERROR", MsgIcon::Exclamation);
}

void ReportSamePageCheck(Dialogs& dialogs, const std::string& title, int linesPerPage, int count) {
  dialogs.Message(
      "The page will not display correctly because the number of lines that you want to show "
      "per page with the <samepage> feature exceeds the value that is set for the number of "
      "lines per page for " +
          title + "\r\rFrom the main menu, highlight " + title +
          " and press CTRL T and change the maximum lines per page",
      "Max lines set to " + MessageNumber(linesPerPage) +
          " lines. <samepage> feature = " + MessageNumber(count) + " lines per page",
      MsgIcon::Information);
}

}  // namespace lumora
