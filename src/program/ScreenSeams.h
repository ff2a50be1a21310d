#pragma once

#include "program/EditorView.h"
#include "program/MainScreenView.h"
#include "program/ShowEffects.h"
#include "program/ShowScreensView.h"
#include "program/WebPageView.h"

// The seams between the logic and the screens: what the logic asks of each
// screen, and what the show asks of its effects. Every seam starts at its
// do-nothing form, so the logic runs the same without screens (tests, fuzz
// targets, benchmarks). A screen takes its seam over when it is made and gives
// it back when it goes (Release); the program checks at start-up that every
// seam is served (Complete), so a screen that was never made fails the start
// instead of doing nothing.
namespace lumora {

struct ScreenSeams {
  ScreenSeams() = default;
  ScreenSeams(const ScreenSeams&) = delete;
  ScreenSeams& operator=(const ScreenSeams&) = delete;

  MainScreenView* main = &noMain_;
  NotesView* notes = &noNotes_;
  SelectionView* selection = &noSelection_;
  EditorView* editor = &noEditor_;
  ShowScreensView* shows = &noShows_;
  ShowEffects* effects = &noEffects_;
  WebPageView* webPage = &noWebPage_;

  // Whether every seam is served by a real screen (or the real effects).
  bool Complete() const {
    return main != &noMain_ && notes != &noNotes_ && selection != &noSelection_ &&
           editor != &noEditor_ && shows != &noShows_ && effects != &noEffects_ &&
           webPage != &noWebPage_;
  }

  // `slot` goes back to its do-nothing form if `self` still serves it.
  void Release(MainScreenView* self) { ReleaseSlot(main, self, noMain_); }
  void Release(NotesView* self) { ReleaseSlot(notes, self, noNotes_); }
  void Release(SelectionView* self) { ReleaseSlot(selection, self, noSelection_); }
  void Release(EditorView* self) { ReleaseSlot(editor, self, noEditor_); }
  void Release(ShowScreensView* self) { ReleaseSlot(shows, self, noShows_); }
  void Release(ShowEffects* self) { ReleaseSlot(effects, self, noEffects_); }
  void Release(WebPageView* self) { ReleaseSlot(webPage, self, noWebPage_); }

 private:
  template <class View, class Quiet>
  static void ReleaseSlot(View*& slot, View* self, Quiet& quiet) {
    if (slot == self) slot = &quiet;
  }

  NoMainScreen noMain_;
  NoNotesWindow noNotes_;
  NoSelectionScreen noSelection_;
  NoEditorScreen noEditor_;
  NoShowScreens noShows_;
  NoShowEffects noEffects_;
  NoWebPageScreen noWebPage_;
};

}  // namespace lumora
