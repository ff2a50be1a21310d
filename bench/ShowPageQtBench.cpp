// Drawing a show page through the line renderer on the Qt surface: a
// 1024 x 768 canvas painted at 1920 x 1080, six lines of 34-point bold Arial
// with their codes read, placed and printed as the show does, plain and with
// the third line raised (7D: 276 shadow and 22 face prints).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <QGuiApplication>

#include "platform/qt/QtSurface.h"
#include "show/LinePageDriver.h"
#include "show/LineRender.h"
#include "show/SlideText.h"
#include "support/QuietPlatform.h"

namespace {

using lumora::quiet::QuietPlatform;

void EnsureApplication() {
  static int argc = 1;
  static char name[] = "bench_showpageqtbench";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Never destroyed: torn down among the exit handlers it would crash.
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  (void)app;
}

std::vector<std::string> Page(bool raised) {
  std::vector<std::string> page = {
      "Amazing grace how sweet the sound", "That saved a wretch like me",
      "I once was lost but now am found",  "Was blind but now I see",
      "Twas grace that taught my heart",   "And grace my fears relieved",
  };
  if (raised) page[2] += "<7D><8421504><65535>";
  return page;
}

void DrawShowPage(benchmark::State& state, bool raised) {
  EnsureApplication();
  static QuietPlatform env(/*inMemory=*/true);
  lumora::QtSurface surface(1024, 768, QSize(1920, 1080));
  lumora::Platform platform{env.drives,   env.dialogs,  surface,     env.pump,  env.media,
                            env.launcher, env.keyState, env.printer, env.screen};
  lumora::Program program(platform);
  lumora::test::UseTestCategory(program, 16777215);
  lumora::SlideTextState textState;
  lumora::SlideTextContext reading = lumora::MakeSlideTextContext(program, textState);
  lumora::LineState lineState;
  lumora::NoShowEffects noEffects;
  lumora::LineRenderContext context(program, reading, lineState, noEffects);
  const std::vector<std::string> page = Page(raised);
  for (auto _ : state) {
    lumora::test::DrawTestPage(context, page);
    benchmark::DoNotOptimize(surface.Image().constBits());
  }
}

void BM_PlainShowPage(benchmark::State& state) { DrawShowPage(state, false); }
void BM_RaisedShowPage(benchmark::State& state) { DrawShowPage(state, true); }

BENCHMARK(BM_PlainShowPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RaisedShowPage)->Unit(benchmark::kMillisecond);

}  // namespace
