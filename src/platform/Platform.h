#pragma once

#include "platform/Dialogs.h"
#include "platform/Drives.h"
#include "platform/EventPump.h"
#include "platform/KeyState.h"
#include "platform/Launcher.h"
#include "platform/Media.h"
#include "platform/Printer.h"
#include "platform/Screen.h"
#include "platform/Surface.h"

namespace lumora {

// The services of the operating system and the toolkit that the logic uses.
// `main` wires the Qt forms; a test wires the doubles of tests/support.
// Web views belong to the screens that hold them and are not listed here.
struct Platform {
  Drives& drives;
  Dialogs& dialogs;
  Surface& surface;
  EventPump& pump;
  Media& media;
  Launcher& launcher;
  KeyState& keyState;
  Printer& printer;
  Screen& screen;
};

}  // namespace lumora
