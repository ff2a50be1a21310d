// The help documents of the Help menu: what Lumora is, the reference of its
// data, and how to prepare and run a service. The tutorials are in
// HelpTutorials.cpp. They are RTF, which every word processor opens.
#include <string>

#include "setup/DemoContent.h"
#include "setup/RtfWriter.h"

namespace lumora {
namespace {

// Builds the "What is Lumora" document for the given data root. A fresh RtfWriter receives the
// title, headings, paragraphs and bullets in reading order, and Text() returns the result. The
// root string is the only varying part and is inserted into the demo paragraph.
std::string WhatIs(const std::string& root) {
  RtfWriter d;
  d.Title("What is Lumora");
  d.Para(
      "Lumora shows the words of songs, scripture, announcements, prayer requests and sermon "
      "notes on a projector or a second monitor during a worship service. You prepare the "
      "service ahead of time; during the service you step through it with the keyboard, or "
      "let it run by itself.");
  d.Heading("The service");
  // The thirteen names listed here are the same buttons the Documentation text maps to
  // directories, so a change to a button's name must be made in every document.
  d.Para(
      "A service is a set of lists, one for each of the thirteen buttons of the main screen: "
      "OPENING, PRAISE, ALTAR, CLOSING, REQUESTS, SPECIAL, MISSIONS, PRAYER, GREETING, "
      "ANNOUNCEMENTS, OUTLINE, SCRIPTURE and ILLUSTRATION. Each list holds the files to show "
      "(slide files, pictures or web pages), each with a background picture if you want one. "
      "A service is saved as a file and brings its own display settings along.");
  d.Heading("Slide files");
  // Describes the slide format the DemoTexts files follow: blank lines split the text into pages,
  // and control codes in angle brackets sit at the end of a line.
  d.Para(
      "Slide files are plain text files. Each line is a line on the screen and a blank line "
      "starts a new page. Control codes in angle brackets at the end of a line choose fonts, "
      "colours, alignment, raised 3D letters, background pictures and colours, slow writing, "
      "blinking, circle and page-turn effects, sounds, movies and web pages. You never have "
      "to type them: the menus of the editor write them for you.");
  d.Heading("What else Lumora does");
  d.Bullet(
      "A two-window slide editor that checks files, previews them full screen, and "
      "re-formats text pasted from a Bible program.");
  d.Bullet("A web page builder for simple pages of text, pictures and sound.");
  d.Bullet("Import, search, archive and printed listings of services.");
  d.Bullet("Notes kept with each service, with a blinking reminder.");
  d.Bullet("Automatic shows, for example announcements that run before the service.");
  d.Bullet("A live web output that writes the page on the screen as an HTML file.");
  d.Heading("The demo");
  // The demo described here must match what the setup writes. The six song files are the six songs
  // entries of DemoServiceItems, the texts are those of WriteDemoTexts, and the service is named
  // for the install day by WriteDemoService.
  d.Para("The installer made a demo in " + root +
         ": six hymns in the songs directory, a greeting, announcements, a sermon outline, "
         "scripture, a prayer list, a missions page with a short movie, an illustration, "
         "background pictures for all three screen sizes, and a service for the day it was "
         "installed. To try it, click **SHOW ALL** above **OPENING** on the main screen; the "
         "Right arrow moves on and Escape ends the show.");
  return d.Text();
}

// Builds the data reference. Its directory and file lists describe the tree the setup writes, so a
// renamed directory or file must be changed here as well.
std::string Documentation(const std::string& root) {
  RtfWriter d;
  d.Title("Lumora Documentation");
  d.Heading("Where Lumora keeps its data");
  // This sentence is where the document names this install's data root; churpath.sy and
  // churdriv.sy are named as fixed files on drive c:.
  d.Para("Everything lives below one directory, the data root, here " + root +
         ". Two small files on drive c: point to it: c:\\churpath.sy holds the church path "
         "and c:\\churdriv.sy the drive. The installer, lumora-setup, writes both.");
  d.Para(
      "Lumora speaks of Windows paths. On Linux a drive map turns each drive letter into a "
      "directory: c: is ~/.local/share/lumora/c unless the file ~/.config/lumora/drives says "
      "otherwise with a line such as \"c: /home/church/lumora\"; z: is the whole file system. "
      "Start Lumora with --drive c:=/some/directory to use another directory for one run, and "
      "with --screen 800x600 to try another screen size.");
  d.Heading("Directories of the data root");
  // Each Term pairs a directory name with the buttons that use it. The names match the paths in
  // DemoServiceItems and WriteDemoTexts, and each has at most eight characters, as the paragraph
  // below states.
  d.Term("songs", "the six song buttons: OPENING, PRAISE, ALTAR, CLOSING, REQUESTS, SPECIAL");
  d.Term("missions", "MISSIONS");
  d.Term("prayer", "PRAYER");
  d.Term("greeting", "GREETING");
  d.Term("announce", "ANNOUNCEMENTS");
  d.Term("outline", "OUTLINE (the sermon outline)");
  d.Term("verse", "SCRIPTURE");
  d.Term("Illustra", "ILLUSTRATION");
  d.Term("Special", "a spare directory that you can give to a button");
  d.Term("Service", "service files (*.srv)");
  d.Term("Htm", "web pages made with the web page builder");
  // One Term covers all three sizes: the same three widths the page-turn pictures are drawn for.
  d.Term("backgrnd\\res640", "background pictures for 640 x 480; likewise res800 and res1024");
  d.Para(
      "A button's directory can be changed (see How to Use Lumora, MODIFYING THE BUTTONS). "
      "Directory names have at most 8 characters.");
  d.Heading("The thirteen buttons");
  // The defaults stated here (6 lines in Arial 34 bold, 45 lines in Arial 30 bold, yellow on
  // black) are text only; nothing in this function reads the settings.
  d.Para(
      "Every button has its own title, directory, lines per page, font, size, bold, italic, "
      "underline, alignment (centre or left) and line spacing (single or double). The song "
      "buttons and MISSIONS start with 6 lines per page in Arial 34 bold; PRAYER to "
      "ILLUSTRATION with 45 lines per page in Arial 30 bold. The show's colours are yellow "
      "letters on black until you change them.");
  d.Heading("Files in the data root");
  d.Term("General.ch",
         "colours, lines per page, title, auto-show wait time, button titles, "
         "visibility and directories, program paths");
  d.Term("fonts.ch", "the font of each button and the view options");
  d.Term("LineData.dt", "single or double spacing of each button");
  d.Term("Justify.dt", "centre or left alignment of each button");
  d.Term("SetWindow", "the font and colours of the editor windows");
  // The twelve pictures per size match kSteps and the width-h-step naming of WriteFlipPictures;
  // for example, step 7 at 800 wide is 800h7.bmp.
  d.Term("640h1.bmp ...",
         "the twelve page-turn pictures of each screen size (640h1.bmp to "
         "640h12.bmp, 800h1.bmp to 800h12.bmp, 1024h1.bmp to 1024h12.bmp)");
  d.Term("F2KEY ... F11KEY", "the editor's short-cut keys");
  d.Term("helpfile", "the program that opens these documents");
  d.Para(
      "A missing or damaged settings file is written again with the default values when "
      "Lumora starts. The Default menu resets every setting.");
  d.Heading("Service files");
  // The example name 09191999pm follows the month, day, four-digit year and half-of-day form that
  // DateServiceName produces for the demo service.
  d.Para(
      "When you save a new service, Lumora proposes a name made of today's date and the half "
      "of the day, such as 09191999pm.srv. When Lumora starts and a service of that name "
      "exists, it is opened at once, so the service prepared for this morning is ready when "
      "you arrive. A service file lists each button's files with their backgrounds and ends "
      "with a copy of all display settings, which are put in force when it is opened.");
  d.Heading("Screen sizes and background pictures");
  // Giving a background the same name in all three size directories is what lets the demo service
  // store backgrounds as bare lower-case names.
  d.Para(
      "Lumora works at 640 x 480, 800 x 600 and 1024 x 768. On a larger monitor it uses "
      "1024 x 768 and scales the page to fill the screen. Background pictures come from the "
      "directory of the size in use, so give a picture the same name in all three "
      "directories, each drawn at its size. BMP, GIF and JPG pictures can be used; a BMP "
      "picture saved with 256 colours loads fastest.");
  d.Heading("Outside programs");
  d.Para(
      "Lumora starts other programs for some work: a graphics editor for foreground pictures, "
      "one for backgrounds, a word processor for these documents and a Bible program. Choose "
      "them on the setup screen under Programs and Bible.");
  return d.Text();
}

// Builds the step-by-step guide. Numbered steps are separate Para calls with the number typed into
// the text, and key lists use Bullet and Term. The root appears only in the background pictures
// section.
std::string HowTo(const std::string& root) {
  RtfWriter d;
  d.Title("How to Use Lumora");
  d.Heading("Preparing a service");
  d.Para(
      "1. Click a button on the main screen, for example **OPENING**. The file selection "
      "screen opens on the button's directory.");
  d.Para(
      "2. Choose the files to show, in the order you want them (Shift and Ctrl select "
      "several files), and give each a background picture if you want one. The order list "
      "lets you drag the files into another order.");
  d.Para(
      "3. Return to the main screen; the button's list shows the files. Do the same for "
      "the other buttons.");
  d.Para(
      "4. Save with File, Service, Save. Lumora proposes a name made of today's date, so "
      "the service is opened by itself when you start Lumora later the same morning or "
      "evening.");
  d.Heading("Running the show");
  d.Para(
      "Click **SHOW ALL** above a button's list. The first page of the first file appears "
      "full screen.");
  d.Bullet("Right arrow or space: next page. Left arrow: previous page.");
  d.Bullet("Page Down: next file. Page Up: previous file. Home: first file. End: last file.");
  d.Bullet("1 to 9 and 0: file 1 to 10. F1 to F12: file 11 to 22.");
  d.Bullet("C: the chorus of the song. Shift+C: blank the screen, and again to bring it back.");
  d.Bullet("Escape: end the show. The screen turns black.");
  d.Para(
      "On the black screen, Escape returns to the main screen, and a letter starts another "
      "button's show: A, S, D, F, G, H and J for the seven song buttons, 1 to 6 for PRAYER to "
      "ILLUSTRATION. Z, X, C, V, B, N, M and Q, W, E, R, T, Y start the same buttons as "
      "automatic shows.");
  d.Para(
      "To show only some files of a list, click them in the list: the button above reads "
      "SHOW and the number picked. Double-click the list to show all of them again.");
  d.Heading("Automatic shows");
  // The <auto><8> example is the same code the demo announcements use to give pages their own
  // time.
  d.Para(
      "The **AUTO SHOW** button under a list runs the show by itself, moving on after the "
      "wait time set with the toolbar's SET AUTO SHOW button. A page can keep its own time "
      "with the code <auto><8> on its last line (8 seconds). Press Ctrl+R on an AUTO SHOW "
      "button to run it a number of rounds (1 to 9); 0 runs it until Escape.");
  d.Heading("Creating a song or a text");
  d.Para(
      "Click the toolbar's CREATE SONG button, or File, Create, Text Files. The editor "
      "opens with two windows. Type or paste the text; leave a blank line between pages. "
      "Use the editor's menus to add fonts, colours and effects, press F1 to see the pages "
      "full screen, and save the file in the directory of the button that will show it.");
  d.Heading("MODIFYING THE BUTTONS");
  d.Para(
      "Point at a button, press and hold the mouse button, move the mouse away from the "
      "button and release it. The button now has the focus without opening. Then press:");
  d.Term("Ctrl+A",
         "rename the button and choose its directory; enter -1 as the title to hide "
         "the button");
  d.Term("Ctrl+F", "font, size, bold, italic and underline");
  d.Term("Ctrl+T", "the most lines per page");
  d.Term("Ctrl+C", "centre or left alignment");
  d.Term("Ctrl+L", "single or double spacing");
  d.Term("Ctrl+S", "show the button's settings in the title bar");
  d.Para(
      "Show, Display All Buttons brings hidden buttons back; Show, Rename Buttons "
      "Directories to Defaults restores the original names. Lumora asks whether to keep "
      "changed settings when you leave it.");
  d.Heading("Notes");
  d.Para(
      "File, Notes, Create Or Edit keeps notes with the service. While there are notes the "
      "clock panel blinks YOU HAVE A MESSAGE WAITING!!; File, Notes, View shows them.");
  d.Heading("Background pictures");
  // The eight pictures named here are exactly the distinct backgrounds of DemoServiceItems apart
  // from NONE, so this list must follow any change there.
  d.Para("Put pictures in " + root +
         "\\backgrnd\\res1024 (and res800, res640 for smaller "
         "screens) at the size of the screen. Draw them dark enough for light letters. The "
         "demo has eight: bluegrad.bmp, purple.bmp, green.bmp, rays.jpg, cross.jpg, dove.jpg, "
         "sunrise.jpg and maroon.jpg.");
  d.Heading("Before the service");
  d.Para(
      "Set the computer's screen saver to none, so that it does not come on during the "
      "service.");
  return d.Text();
}

}  // namespace

// Writes the six help files at the top of the tree with WriteFile, so the RTF bytes go out exactly
// as built, without the CR LF that WriteLines would add. The first three documents are built in
// this file, the tutorials come from TutorialDocument and WebTutorDocument, and the quick-keys
// document alone takes no root.
int WriteHelpDocuments(DemoWriter& writer) {
  // A reference into the writer, valid as long as the writer is. The final root, not the target,
  // is what the documents should name.
  const std::string& root = writer.DataRoot();
  writer.WriteFile("whatis.wri", WhatIs(root));
  writer.WriteFile("lumora.wri", Documentation(root));
  writer.WriteFile("howto.wri", HowTo(root));
  writer.WriteFile("tutorial.wri", TutorialDocument(root));
  writer.WriteFile("webtutor.wri", WebTutorDocument(root));
  writer.WriteFile("quickeys.wri", QuickKeysDocument());
  // The count of WriteFile calls above, not the writer's FilesWritten() tally; update it when a
  // document is added.
  return 6;
}

}  // namespace lumora
