/*
 * Times two line helpers on fixed input: SplitLines on a 999-line CRLF slide file, and Val on a
 * space-padded number.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "platform/LineFile.h"
#include "platform/Numbers.h"

// Splitting a 999-line slide file into lines.
static void BM_SplitLines(benchmark::State& state) {
  std::string file;
  // The file is built once, outside the loop, so only the split is timed.
  for (int i = 0; i < 999; ++i) file += "Amazing grace how sweet the sound <B><FONT=ARIAL><34>\r\n";
  for (auto _ : state) benchmark::DoNotOptimize(lumora::SplitLines(file));
}
BENCHMARK(BM_SplitLines);

static void BM_Val(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(lumora::Val(" 16777215 "));
}
BENCHMARK(BM_Val);
