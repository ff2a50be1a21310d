#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/Dialogs.h"
#include "support/QuietPlatform.h"
#include "platform/Drives.h"
#include "show/SlideText.h"

namespace {

// Well-formed lines ask for no box; this one only has to exist.
using NoDialogs = lumora::quiet::QuietDialogs;

// A 999-line slide file in the mix the editor writes: pages of four lines
// with backgrounds, font blocks, alignment, raised text, effects and carried
// codes, separated by empty lines.
std::vector<std::string> MixedSlideFile() {
  const std::vector<std::string> page = {
      "Amazing grace how sweet the sound<arial><34><B ><16777215><U><C><bmpon>>cross.bmp>",
      "That saved a wretch like me<times new roman><28>< I><65535><3D><0><255><slow><.05>",
      "<keep>",
      "I once was lost but now am found<stay>",
      "Was blind but now I see<blink><.5><3><255><AUTO><10>",
      "",
      "<circle 12><full><FLIPF><CHORUS><BACK<8388608><BLANKOFF>",
      "'Twas grace that taught my heart to fear<Wingdings><100><BI><255><R>",
      "And grace my fears relieved<WAV<c:\\church\\sounds\\bell.wav><L>",
      "How precious did that grace appear @1<5D><8421504><65280>",
      "",
  };
  std::vector<std::string> lines;
  while (lines.size() < 999) lines.push_back(page[lines.size() % page.size()]);
  return lines;
}

}  // namespace

// Every line of the file as the show reads it: in-line codes, carrying rule,
// trailing codes.
static void BM_ReadSlideFileLines(benchmark::State& state) {
  NoDialogs dialogs;
  const lumora::Drives drives{};
  const std::string backgroundDir = "c:\\church\\backgrnd\\res1024";
  lumora::SlideTextState textState;
  lumora::SlideTextContext context(dialogs, drives, backgroundDir, textState);
  std::vector<std::string> file = MixedSlideFile();
  for (auto _ : state) {
    lumora::KeepState keep;
    bool firstLine = true;
    for (const std::string& text : file) {
      lumora::SlideLine line;
      line.Text = text;
      lumora::ReadInlineCodes(line, firstLine, context);
      lumora::ApplyKeep(line, keep);
      lumora::ReadLineCodes(line, context);
      benchmark::DoNotOptimize(line);
      firstLine = text.empty();
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(file.size()));
}
BENCHMARK(BM_ReadSlideFileLines)->Unit(benchmark::kMicrosecond);
