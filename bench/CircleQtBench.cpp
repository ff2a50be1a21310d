// The circle effect on the Qt show surface: a 1024 x 768 canvas painted at
// 1920 x 1080, circle 1 with <FULL> (769 rings, every pixel of the canvas
// combined once), the rainbow circle (a random pen for every ring) and a
// plain circle to the edge of the canvas.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "platform/qt/QtSurface.h"
#include "program/Program.h"
#include "show/Effects.h"
#include "support/QuietPlatform.h"

namespace {

void EnsureApplication() {
  static int argc = 1;
  static char name[] = "bench_circleqtbench";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Never destroyed: torn down among the exit handlers it would crash.
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  (void)app;
}

// One circle a time on the same surface (each one inverts what the last left).
void DrawCircles(benchmark::State& state, int number, bool full) {
  EnsureApplication();
  lumora::quiet::QuietPlatform quiet(true);
  lumora::QtSurface surface(1024, 768, QSize(1920, 1080));
  lumora::Platform& q = quiet.platform;
  lumora::Platform platform{q.drives,   q.dialogs,  surface,   q.pump,  q.media,
                            q.launcher, q.keyState, q.printer, q.screen};
  lumora::Program program(platform);
  quiet.Prepare(program);
  lumora::Effects effects(program);
  for (auto _ : state) {
    effects.DrawCircle(number, full);
    benchmark::DoNotOptimize(surface.Image().constBits());
  }
}

void BM_CircleFull(benchmark::State& state) { DrawCircles(state, 1, true); }
void BM_RainbowFull(benchmark::State& state) { DrawCircles(state, 3, true); }
void BM_Circle(benchmark::State& state) { DrawCircles(state, 7, false); }

BENCHMARK(BM_CircleFull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RainbowFull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Circle)->Unit(benchmark::kMillisecond);

}  // namespace
