#pragma once

#include <string>

#include "program/WebPageState.h"

// The web page builder: a frame over the editor in which the operator puts a
// simple page together out of elements (text, line breaks, images, sounds, a
// background picture and colour), sees it after every change, and saves it as
// an HTML file. Every routine works on Program::webPage, speaks to the
// operator through the platform's dialogs and reaches the frame through its
// seam (WebPageView).
namespace lumora {

struct Program;

// The work page, written again after every change: DataRoot\test.htm.
std::string WorkPagePath(const Program& program);

// The builder comes up for the screen it goes back to: the text box empty,
// the element files of an earlier use removed, the look at its start, and an
// empty page shown.
void OpenWebPageBuilder(Program& program, WebPageReturn returnTo);

// Every element file of the list and every *.tmp file of the data root are
// deleted; the list empties. With elements on the list the preview empties
// and DataRoot\temp.htm goes too.
void CleanUpWebPage(Program& program);

// Writes the work page from the list and shows it; the last entry becomes
// the highlighted one. False when the page could not be written (the
// operator was told).
bool WriteWebPage(Program& program);

// The ADD buttons. Each adds one element at the end and shows the page;
// false when nothing was added.
bool AddText(Program& program);
bool AddLineBreak(Program& program);
bool AddImage(Program& program);
bool AddSound(Program& program);
bool AddBackPicture(Program& program);
// A click on the background ribbon: the next background colour, whose
// element replaces the one on the list.
void NextBackgroundColor(Program& program);

// The Insert boxes: the element goes directly before the highlighted entry
// (after the operator agreed); with an empty list they add as the ADD
// buttons do. True when an element was put on the list.
enum class InsertKind { Text, Image, Sound, LineBreak };
bool InsertElement(Program& program, InsertKind kind);

// The look of the next text.
bool ChooseFontName(Program& program);
void NextFontSize(Program& program);
void NextTextColor(Program& program);
void ToggleBanner(Program& program);
// CLEAR TEXT: after asking, the text box empties.
bool ClearText(Program& program);

// REMOVE: the highlighted entry, after asking. True when one was removed.
bool RemoveElement(Program& program);
// CLEAR PAGE: after asking, every element goes. True when the page was
// cleared.
bool ClearWebPage(Program& program);

// PREVIEW FULL SCREEN: the page on the web page screen. True when shown.
bool PreviewFullScreen(Program& program);

// SAVE AS: the work page copied to a name the operator chooses. True when
// it was saved.
bool SaveWebPage(Program& program);
// The name a chosen name is saved under: ".htm" appended unless it holds
// ".HTM" (any case), only "htm" when it ends in ".".
std::string WebPageSaveName(const std::string& chosen);

// EXIT: after the warning when the page has elements, the builder cleans up
// and goes back to the screen that opened it. True when it was left.
bool ExitWebPageBuilder(Program& program);

// The editor's Help items of the builder: the web page tutorial in the
// document viewer, and the help on web pages in a show.
bool ShowWebPageTutorial(Program& program);
void ShowHtmlHelp(Program& program);

}  // namespace lumora
