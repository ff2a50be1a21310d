#include "service/ClockPanel.h"

#include "foundation/ClassicPalette.h"
#include "service/LocalClock.h"

namespace lumora {

bool ReminderActive(const Program& program) {
  return !program.notes.Text.empty() && !program.notes.ReminderOff;
}

ClockPanel NextClockPanel(Program& program) {
  if (!ReminderActive(program)) return DateClockPanel(program);
  bool second = program.notes.ReminderSecondText;
  program.notes.ReminderSecondText = !second;
  if (second) return {"Select FILE,NOTES and VIEW", PaletteColor(9), PaletteColor(15)};
  return {"YOU HAVE A MESSAGE WAITING!!", PaletteColor(12), PaletteColor(15)};
}

ClockPanel DateClockPanel(const Program& program) {
  std::tm now = LocalNow(program);
  return {LongDateText(now) + "   " + ShortTimeText(now), PaletteColor(7), PaletteColor(9)};
}

}  // namespace lumora
