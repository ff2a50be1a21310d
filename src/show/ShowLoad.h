#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/ServiceItem.h"
#include "program/ShowTable.h"

// Loading a show: the items of one Category of the Service (or the editor's
// preview text) into a ShowTable, every slide text file read, its samepage
// pages expanded and its lines divided into pages, before the show starts.
// A fault stops the whole load with one message box; the show then does not
// start.
namespace lumora {

class Dialogs;
class Drives;
class ShowEffects;
struct Program;

// What a load needs besides its items.
struct ShowLoadContext {
  ShowLoadContext(Dialogs& d, const Drives& dr) : dialogs(d), drives(dr) {}

  Dialogs& dialogs;
  const Drives& drives;
  int linesPerPage = 6;  // of the Category being shown
  std::string title;     // of the Category being shown; the samepage warning names it
  // The editor's preview: its one item is a text unless its name ends in
  // ".BMP", it warns about samepage pages longer than a page, and it does not
  // load the flip pictures.
  bool PreviewMode = false;
  // Asked once per load to load the flip pictures when a slide file holds a
  // flip code (not in the preview); null when a load has no show behind it.
  ShowEffects* effects = nullptr;
};

// Fills `table` anew with `items`: each foreground file must open; a web
// page (".HTM" in its path) or a picture (no ".TXT" in its path) gets no lines
// and no pages; a slide text file is read, expanded and paged. Returns false,
// with `LoadFailed` set, when loading stopped on a fault (reported here) or
// when there is nothing to load.
bool LoadShowItems(ShowTable& table, const std::vector<ServiceItem>& items,
                   const ShowLoadContext& context);

// Loads Category `category` (1 to 13) into the program's show table: its
// pick list when `usePickList` and the operator picked items, else all its
// ServiceItems, paged by the Category's lines per page.
bool LoadCategoryShow(Program& program, int category, bool usePickList);

// Loads the editor's preview text, "aview.tx" in the data root, as the one
// item of the program's show table, paged by the current Category's lines
// per page. A text without one non-empty line is reported as a load error.
bool LoadPreviewShow(Program& program);

// The load error box: the fault, the file in capitals, and "FILE SIZE TOO
// LARGE" when the item had reached more than 999 lines.
void ReportShowLoadError(Dialogs& dialogs, const std::string& fault, std::string_view path,
                         int lineCount);

// The preview's warning that a samepage page holds more lines than a page
// may (`count` is linesPerPage + 1 then); loading goes on after it.
void ReportSamePageCheck(Dialogs& dialogs, const std::string& title, int linesPerPage, int count);

}  // namespace lumora
