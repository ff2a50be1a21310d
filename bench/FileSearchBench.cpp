// The file search through a Category of 100 slide files of 999 lines each,
// for a phrase that is in none of them: every name and every line is tested
// (the paired-line rule included), which is the longest a search can run
// without stopping at a hit.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "files/FileSearch.h"
#include "platform/FileListing.h"
#include "support/QuietPlatform.h"

namespace {

using lumora::Program;
using lumora::quiet::QuietPlatform;

constexpr const char* kDirectory = "c:\\church\\songs";

// The operator types the phrase and answers every other box with its first
// button.
class PhraseDialogs : public lumora::quiet::QuietDialogs {
 public:
  std::string InputBox(const std::string&, const std::string&, const std::string&) override {
    return "all creation sang";
  }
};

// The caller's file list is the directory's files.
class Category : public lumora::SearchView {
 public:
  explicit Category(const lumora::Drives& drives) : drives_(drives) {}
  bool ReadyToSearch() override { return true; }
  std::vector<std::string> SearchEntries() override {
    return lumora::ListMatchingFiles(drives_, kDirectory, "*.txt");
  }
  std::string SearchDirectory() override { return kDirectory; }
  void ShowSearchRunning(bool) override {}
  void ShowSearchProgress(int, int) override {}
  void ShowSearchHit(const lumora::SearchHit&) override { ++hits; }
  void EndSearch(int) override {}
  int hits = 0;

 private:
  const lumora::Drives& drives_;
};

QuietPlatform& HundredFiles() {
  static QuietPlatform env(/*inMemory=*/false);
  static bool written = false;
  if (written) return env;
  written = true;
  std::string slide;
  for (int line = 1; line <= lumora::kSearchedLines; ++line) {
    slide += "Line " + std::to_string(line) + " of the song, all creation sings along";
    slide += line % 4 == 1 ? "<arial><34><B ><65535><C>\r\n" : "\r\n";
  }
  for (int k = 0; k < 100; ++k)
    env.Write(std::string(kDirectory) + "\\song" + std::to_string(k) + ".txt", slide);
  return env;
}

void BM_SearchCategory(benchmark::State& state) {
  QuietPlatform& env = HundredFiles();
  PhraseDialogs dialogs;
  lumora::Platform platform{env.drives,   dialogs,      env.surface, env.pump,  env.media,
                            env.launcher, env.keyState, env.printer, env.screen};
  Program program(platform);
  env.Prepare(program);
  Category category(env.drives);
  for (auto _ : state) {
    lumora::SearchFiles(program, category);
    benchmark::DoNotOptimize(category.hits);
  }
  if (category.hits != 0) state.SkipWithError("the phrase was found");
}

}  // namespace

BENCHMARK(BM_SearchCategory)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
