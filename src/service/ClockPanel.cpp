/*
 * Computes what the main screen's clock panel shows on each timer tick. While there are notes and
 * the reminder is on, it shows two reminder captions in turn, flipping notes.ReminderSecondText on
 * every tick. Otherwise it shows the date and time of `now`.
 */
#include "service/ClockPanel.h"

#include "foundation/ClassicPalette.h"
#include "service/LocalClock.h"

namespace lumora {

bool ReminderActive(const ServiceNotes& notes) { return !notes.Text.empty() && !notes.ReminderOff; }

ClockPanel NextClockPanel(ServiceNotes& notes, const std::tm& now) {
  if (!ReminderActive(notes)) return DateClockPanel(now);
  bool second = notes.ReminderSecondText;
  notes.ReminderSecondText = !second;
  if (second) return {"Select FILE,NOTES and VIEW", PaletteColor(9), PaletteColor(15)};
  return {"YOU HAVE A MESSAGE WAITING!!", PaletteColor(12), PaletteColor(15)};
}

ClockPanel DateClockPanel(const std::tm& now) {
  return {LongDateText(now) + "   " + ShortTimeText(now), PaletteColor(7), PaletteColor(9)};
}

}  // namespace lumora
