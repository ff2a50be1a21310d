// Drawing a show page on the Qt surface: a 1024 x 768 canvas painted at
// 1920 x 1080, six lines of 34-point Arial, plain and with one raised (3D)
// line printed 594 times at small offsets.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include <QGuiApplication>

#include "platform/qt/QtSurface.h"

namespace {

const char* const kLines[] = {
    "Amazing grace how sweet the sound", "That saved a wretch like me",
    "I once was lost but now am found",  "Was blind but now I see",
    "Twas grace that taught my heart",   "And grace my fears relieved",
};

void EnsureApplication() {
  static int argc = 1;
  static char name[] = "bench_surfaceqtbench";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Never destroyed: torn down among the exit handlers it would crash.
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  (void)app;
}

lumora::SurfaceFont Arial34() {
  lumora::SurfaceFont font;
  font.name = "Arial";
  font.size = 34;
  return font;
}

// One centred line at the pen's y, as the line renderer places it.
void PrintCentred(lumora::QtSurface& surface, const std::string& text) {
  surface.SetCurrentX(surface.ScaleWidth() / 2.0 - surface.TextWidth(text) / 2);
  surface.Print(text, true);
}

void DrawPage(lumora::QtSurface& surface, bool raised) {
  surface.Clear();
  surface.SetCurrentY(surface.ScaleHeight() * 0.048);
  for (int i = 0; i < 6; ++i) {
    surface.SetFont(Arial34());
    if (!raised || i != 2) {
      surface.SetForeColor(16777215);
      PrintCentred(surface, kLines[i]);
      continue;
    }
    // 7D: 551 shadow prints and 43 face prints, each one twip lower.
    const std::string text = kLines[i];
    const double x0 = surface.ScaleWidth() / 2.0 - surface.TextWidth(text) / 2;
    const double y0 = surface.CurrentY();
    surface.SetForeColor(8421504);
    for (int k = 1; k <= 551; ++k) {
      surface.SetCurrentX(x0);
      surface.SetCurrentY(y0 + 150 + k);
      surface.Print(text, true);
    }
    surface.SetForeColor(65535);
    for (int k = 1; k <= 43; ++k) {
      surface.SetCurrentX(x0);
      surface.SetCurrentY(y0 + 150 + k);
      surface.Print(text, true);
    }
  }
}

void BM_PlainPage(benchmark::State& state) {
  EnsureApplication();
  lumora::QtSurface surface(1024, 768, QSize(1920, 1080));
  surface.SetTextCacheEnabled(state.range(0) != 0);
  for (auto _ : state) {
    DrawPage(surface, false);
    benchmark::DoNotOptimize(surface.Image().constBits());
  }
}
BENCHMARK(BM_PlainPage)->ArgName("cache")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_RaisedPage(benchmark::State& state) {
  EnsureApplication();
  lumora::QtSurface surface(1024, 768, QSize(1920, 1080));
  for (auto _ : state) {
    DrawPage(surface, true);
    benchmark::DoNotOptimize(surface.Image().constBits());
  }
}
BENCHMARK(BM_RaisedPage)->Unit(benchmark::kMillisecond);

// The full-screen circle effect: 769 rings over the whole canvas.
void BM_CircleDisc(benchmark::State& state) {
  EnsureApplication();
  lumora::QtSurface surface(1024, 768, QSize(1920, 1080));
  const std::vector<std::uint32_t> pens(769, 0);
  for (auto _ : state) {
    surface.InvertRings(surface.ScaleWidth() / 2.0, surface.ScaleHeight() / 2.0, 15, pens);
    benchmark::DoNotOptimize(surface.Image().constBits());
  }
}
BENCHMARK(BM_CircleDisc)->Unit(benchmark::kMillisecond);

}  // namespace
