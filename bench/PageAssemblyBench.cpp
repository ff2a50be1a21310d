// Loading a show: a Category of 100 slide text files of 999 lines each, read
// from disk, expanded and divided into pages; and the three page steps alone
// over one file held in memory.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/ServiceItem.h"
#include "platform/Dialogs.h"
#include "platform/Drives.h"
#include "platform/LineFile.h"
#include "program/ShowTable.h"
#include "show/PageAssembly.h"
#include "show/ShowLoad.h"
#include "support/QuietPlatform.h"

namespace {

namespace fs = std::filesystem;

using NoDialogs = lumora::quiet::QuietDialogs;

// 999 lines in pages of five lines with codes, a stay line, a line of spaces
// and trailing spaces, separated by empty lines (runs of two every third page).
std::string SlideFile() {
  const std::vector<std::string> page = {
      "Amazing grace how sweet the sound<arial><34><B ><16777215><U><C>   ",
      "That saved a wretch<stay>",
      " like me<times new roman><28>< I><65535><3D><0><255>",
      "   ",
      "I once was lost but now am found<slow><.05>",
      "Was blind but now I see<blink><.5><3><255><AUTO><10>",
      "",
  };
  std::vector<std::string> lines;
  for (int n = 0; lines.size() < 999; ++n) {
    const std::string& line = page[static_cast<std::size_t>(n) % page.size()];
    lines.push_back(line);
    if (line.empty() && n % 21 == 20 && lines.size() < 999) lines.push_back("");
  }
  return lumora::JoinLines(lines);
}

struct Category100 {
  Category100() {
    std::string tmpl = (fs::temp_directory_path() / "lumora-bench-XXXXXX").string();
    host = mkdtemp(tmpl.data());
    drives.Map('c', host);
    drives.CreateDirectory("c:\\church");
    drives.CreateDirectory("c:\\church\\songs");
    const std::string text = SlideFile();
    for (int i = 1; i <= 100; ++i) {
      std::string path = "c:\\church\\songs\\song" + std::to_string(i) + ".txt";
      drives.WriteFileAtomic(path, text);
      items.push_back({path, "NONE"});
    }
  }
  ~Category100() {
    std::error_code ec;
    fs::remove_all(host, ec);
  }
  fs::path host;
  lumora::Drives drives;
  std::vector<lumora::ServiceItem> items;
};

void BM_LoadCategoryOf100Files(benchmark::State& state) {
  Category100 category;
  NoDialogs dialogs;
  lumora::ShowLoadContext context(dialogs, category.drives);
  context.linesPerPage = 6;
  context.title = "PRAISE";
  lumora::ShowTable table;
  for (auto _ : state) {
    if (!lumora::LoadShowItems(table, category.items, context)) {
      state.SkipWithError("the show did not load");
      break;
    }
    benchmark::DoNotOptimize(table.Item(100).PageCount);
  }
  state.SetItemsProcessed(state.iterations() * 100 * 999);
}

void BM_PageStepsOfOneFile(benchmark::State& state) {
  const std::string text = SlideFile();
  for (auto _ : state) {
    lumora::ShowItem item;
    bool flip = false;
    lumora::SamePageCheck check;
    lumora::ReadItemLines(text, item, flip);
    lumora::ExpandSamePages(item, 6, check);
    lumora::BuildPages(item, 6);
    benchmark::DoNotOptimize(item.PageCount);
  }
  state.SetItemsProcessed(state.iterations() * 999);
}

}  // namespace

BENCHMARK(BM_LoadCategoryOf100Files)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly();
BENCHMARK(BM_PageStepsOfOneFile)->Unit(benchmark::kMicrosecond);
