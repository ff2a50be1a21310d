#pragma once

#include <cstdint>
#include <string>

#include <ctime>

#include "program/ServiceNotes.h"

// The main screen's clock and message panel: the date line, or the reminder
// while the Service has notes.
namespace lumora {

struct ClockPanel {
  std::string Caption;
  std::uint32_t BackColor = 0;
  std::uint32_t ForeColor = 0;
};

// Whether the panel reminds of the notes: there are notes and the reminder
// was not turned off since they were loaded.
bool ReminderActive(const ServiceNotes& notes);

// One tick of the panel's timer. While the reminder is active the panel
// alternates between "YOU HAVE A MESSAGE WAITING!!" on light red and "Select
// FILE,NOTES and VIEW" on light blue, in bright white; otherwise it shows the
// date line of `now`.
ClockPanel NextClockPanel(ServiceNotes& notes, const std::tm& now);

// The date line: "Sunday, September 19, 1999   7:45 PM" in light blue on light
// grey.
ClockPanel DateClockPanel(const std::tm& now);

}  // namespace lumora
