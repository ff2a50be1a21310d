#pragma once

// The show controller: runs a show once it is loaded and its screen is up.
// Every move goes through HandleShowKey, whether it comes from a key of the
// show screen, a key passed on by the blank screen, the automatic show's timer
// or the launch's queued space key. It draws the current page line by line
// through the line renderer, hands pictures, web pages, sounds, movies and
// timed effects to the show's effects (ShowEffects), writes the live web
// output for every page, and ends the show onto the blank screen (or, for the
// editor's preview, back into the editor).
//
// Everything runs on the one user-interface thread. Waits (a page's own delay,
// the effects) let events run, so keys and timer ticks may arrive inside a
// page and are handled there; `Stopping` ends such waits.
namespace lumora {

struct Program;

// Handles one code: the show's own codes (showcode::, in ShowState.h), the
// classic key codes it takes as they come (Escape, the digits, the function
// keys, space, keypad ., Select, Print, ...), or kRedrawCode to draw the
// current page again.
void HandleShowKey(Program& program, int code);

// The show screen's key-down handler: translates a classic key code (with
// the classic shift state) as the show's key table says and hands it on.
void ShowKeyDown(Program& program, int keyCode, int shift);

// The blank screen's key-down handler: Escape goes back to the main screen;
// when the show ended on a web page item, the navigation keys resume it.
// (Character keys that start a show are ShowLaunch's BlankScreenKeyPress.)
void BlankKeyDown(Program& program, int keyCode, int shift);

// Queues a key for the show screen: it is translated and handled after the
// current handler has returned.
void QueueShowKey(Program& program, int keyCode, int shift = 0);

// Stops whatever a show leaves running: the page's sound, the timers, the
// flip pictures; sets `Stopping` and clears the marks of the show. Also run
// when the mouse moves over the main screen or the editor.
void EndShowCleanup(Program& program);

// The automatic show is off and its timer stopped.
void StopAutoShow(Program& program);

// One tick of the automatic show (Timer3): counts the rounds on the last page
// of the last item and moves one page or item on.
void AutoShowTick(Program& program);

// The mouse pointer visible (and the normal arrow) or invisible, whatever
// was asked for before.
void ShowPointer(Program& program);
void HidePointer(Program& program);

// Kinds of items, by the foreground path (any case): a web page holds
// ".HTM"; a picture ".BMP", ".GIF" or ".JPG".
bool IsWebPageItem(const Program& program);
bool IsPictureItem(const Program& program);

}  // namespace lumora
