// Loading a full service: 13 Categories of 100 items each, every item a slide
// text file of 24 lines with control codes, half of them with a background
// picture. The load opens each foreground and background, checks each slide
// file (reading it whole and looking for the pictures and sounds it names),
// reads the settings block and the notes.
#include <benchmark/benchmark.h>

#include <string>

#include "foundation/CategoryTable.h"
#include "service/Service.h"
#include "service/ServiceFile.h"
#include "service/ServiceLoad.h"
#include "show/SlideText.h"
#include "support/QuietPlatform.h"

namespace {

using lumora::Program;
using lumora::quiet::QuietPlatform;

constexpr const char* kServiceFile = "c:\\church\\service\\full.srv";

QuietPlatform& FullService() {
  static QuietPlatform env(/*inMemory=*/false);
  static bool written = false;
  if (written) return env;
  written = true;
  std::string slide;
  for (int line = 1; line <= 24; ++line) {
    slide += "Line " + std::to_string(line) + " of the song, sung by all";
    slide += line % 4 == 1 ? "<arial><34><B ><65535><C>\r\n" : "\r\n";
  }
  for (int b = 0; b < 10; ++b)
    env.Write("c:\\church\\backgrnd\\res1024\\back" + std::to_string(b) + ".bmp", "BM");
  Program program(env.platform);
  env.Prepare(program);
  for (int i = 1; i <= lumora::kCategoryCount; ++i) {
    const std::string dir = "c:\\church\\" + program.category(i).directory + "\\";
    for (int k = 0; k < lumora::kMaxServiceItems; ++k) {
      std::string name = dir + "c" + std::to_string(i) + "s" + std::to_string(k) + ".txt";
      env.Write(name, slide);
      std::string background =
          k % 2 ? "c:\\church\\backgrnd\\res1024\\back" + std::to_string(k % 10) + ".bmp" : "NONE";
      program.category(i).items.push_back({name, background});
    }
  }
  env.Write(kServiceFile, "");
  lumora::WriteServiceFile(env.drives, kServiceFile, program);
  return env;
}

// The whole load, with the check that every slide line's fonts can be put on
// the show surface.
void BM_LoadService(benchmark::State& state) {
  QuietPlatform& env = FullService();
  for (auto _ : state) {
    Program program(env.platform);
    env.Prepare(program);
    if (!lumora::LoadServiceFile(program, kServiceFile))
      state.SkipWithError("the service did not load");
    benchmark::DoNotOptimize(program.category(13).items.size());
  }
}

}  // namespace

BENCHMARK(BM_LoadService)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly();
