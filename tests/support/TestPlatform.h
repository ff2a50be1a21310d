#pragma once

#include "Recorders.h"
#include "RecordingSurface.h"
#include "ScreenSpies.h"
#include "ScriptedDialogs.h"
#include "TempDrive.h"
#include "VirtualEventPump.h"
#include "platform/Platform.h"
#include "program/Program.h"

namespace lumora::test {

// Every platform double on a temporary drive, wired into a Platform and a
// fresh Program whose DataRoot is c:\church (1024 screen class).
struct TestPlatform {
  explicit TestPlatform(bool withDataRoot = true) : drive(withDataRoot) {
    program.DataRoot = "c:\\church";
    program.ScreenClass = 1024;
    program.BackgroundDir = "c:\\church\\backgrnd\\res1024";
    program.screens.main = &screens.main;
    program.screens.notes = &screens.notes;
    program.screens.selection = &screens.selection;
    program.screens.editor = &screens.editor;
    program.screens.shows = &screens.shows;
    program.screens.effects = &screens.effects;
    program.screens.webPage = &screens.webPage;
  }
  // The screens as the logic sees them; a test sets what it watches.
  struct Spies {
    MainScreenSpy main;
    NotesSpy notes;
    SelectionSpy selection;
    EditorScreenSpy editor;
    ShowScreensSpy shows;
    EffectsSpy effects;
    WebPageSpy webPage;
  };
  TempDrive drive;
  ScriptedDialogs dialogs;
  RecordingSurface surface;
  VirtualEventPump pump;
  RecordingMedia media;
  RecordingLauncher launcher;
  FakeKeyState keyState;
  RecordingPrinter printer;
  FixedScreen screen;
  Platform platform{drive.drives(), dialogs,  surface, pump,  media,
                    launcher,       keyState, printer, screen};
  Spies screens;
  Program program{platform};
};

}  // namespace lumora::test
