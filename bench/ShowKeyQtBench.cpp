// A key press in a running show to the last print of the page it draws: the
// show controller's next-page code (78) on a song of six-line pages, drawn
// on the Qt surface (1024 x 768 painted at 1920 x 1080), with the live web
// output writing to a directory on the temporary drive as a show does.
#include <benchmark/benchmark.h>

#include <string>

#include <QGuiApplication>

#include "platform/Keys.h"
#include "platform/qt/QtSurface.h"
#include "program/Program.h"
#include "show/ShowController.h"
#include "show/ShowLoad.h"
#include "support/QuietPlatform.h"

namespace {

using lumora::quiet::QuietPlatform;

void EnsureApplication() {
  static int argc = 1;
  static char name[] = "bench_showkeyqtbench";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Never destroyed: torn down among the exit handlers it would crash.
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  (void)app;
}

constexpr int kPages = 140;  // 980 lines: within the 1000 lines of an item

// A song of kPages pages of six lines each.
std::string Song() {
  const char* const lines[] = {
      "Amazing grace how sweet the sound", "That saved a wretch like me",
      "I once was lost but now am found",  "Was blind but now I see",
      "Twas grace that taught my heart",   "And grace my fears relieved",
  };
  std::string text;
  for (int page = 0; page < kPages; ++page) {
    for (const char* line : lines) text += std::string(line) + "\r\n";
    text += "\r\n";
  }
  return text;
}

void BM_NextPageKey(benchmark::State& state) {
  EnsureApplication();
  QuietPlatform env(/*inMemory=*/false);
  lumora::QtSurface surface(1024, 768, QSize(1920, 1080));
  lumora::Platform platform{env.drives,   env.dialogs,  surface,     env.pump,  env.media,
                            env.launcher, env.keyState, env.printer, env.screen};
  lumora::Program program(platform);
  env.Prepare(program);
  lumora::Category& category = program.category(1);
  category.fontName = "ARIAL";
  category.fontSize = 34;
  category.bold = true;
  category.linesPerPage = 6;
  env.Write("c:\\church\\songs\\amazing.txt", Song());
  env.Write("c:\\church\\livepath.txt", "c:\\live\\\r\n");
  env.drives.CreateDirectory("c:\\live");
  category.items = {{"c:\\church\\songs\\amazing.txt", "NONE"}};
  if (!lumora::LoadCategoryShow(program, 1, false)) {
    state.SkipWithError("the song did not load");
    return;
  }
  // The key a launch queues: page 1 of item 1 (and its live page) is up.
  lumora::HandleShowKey(program, lumora::keys::Space);

  for (auto _ : state) {
    if (program.show.CurrentPage >= kPages) {
      state.PauseTiming();
      program.show.CurrentPage = 0;
      state.ResumeTiming();
    }
    lumora::HandleShowKey(program, lumora::showcode::NextPage);
    benchmark::DoNotOptimize(surface.Image().constBits());
  }
}

BENCHMARK(BM_NextPageKey)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace
