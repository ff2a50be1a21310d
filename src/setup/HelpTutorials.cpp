// The tutorials of the Help menu: writing slide files with control codes,
// building a web page, and the quick keys.
#include <string>

#include "setup/DemoContent.h"
#include "setup/RtfWriter.h"

namespace lumora {

// Builds the slide-file tutorial as RTF text. root is the data-root path and is spliced into the
// sound, movie and web page examples, so they name paths of this installation; its backslashes are
// escaped by RtfWriter like any other backslash.
std::string TutorialDocument(const std::string& root) {
  // The blocks appear in the document in the order of these calls, from the Title down to the last
  // Para, and Text closes the document at the end.
  RtfWriter d;
  d.Title("Lumora Tutorial: Writing Slide Files");
  d.Heading("Pages and lines");
  d.Bullet(
      "Each line of a slide file is a line on the screen. A blank line starts a new page; "
      "several blank lines count as one.");
  d.Bullet(
      "A line of spaces is shown as an empty line inside a page. A line that begins with "
      "spaces keeps them, so text can be indented.");
  d.Bullet(
      "Each button shows at most its lines per page (6 for songs, 45 for the others); a "
      "longer paragraph is shown as several pages.");
  // The < signs in these texts need no quoting, because RtfWriter escapes only backslashes and
  // braces.
  d.Bullet(
      "Control codes stand at the end of the line, after the text. The text in front of "
      "them can have up to 79 characters and must not contain the < sign.");
  d.Bullet(
      "Save slide files with the extension .txt in the button's directory; a file can "
      "have up to 999 lines. A line too long for the screen is shown smaller.");
  d.Heading("Fonts and colours");
  // Code prints the example in the fixed-width font, so the control codes can be read character by
  // character.
  d.Code("Amazing Grace<times new roman><60><BI><55295><C>");
  d.Para(
      "The font code gives the font name, the size in points, the style and the colour. "
      "The style has two characters: B for bold and I for italic, a space for neither "
      "(\"B \", \" I\", \"BI\" or \"  \"). After it may follow <U> to underline, and then "
      "<L>, <C> or <R> to place the line left, centred or right. <U>, <L>, <C> and <R> can "
      "also stand alone at the end of a line.");
  // Worked through the formula: gold 55295 = 255 + 256 x 215, so red 255, green 215 and blue 0;
  // white 16777215 = 255 + 256 x 255 + 65536 x 255.
  d.Para(
      "A colour is a number: red + 256 x green + 65536 x blue, each from 0 to 255. Some "
      "colours: 0 black, 255 red, 65280 green, 16711680 blue, 65535 yellow, 55295 gold, "
      "16777215 white, 8388608 navy, 14481663 cream.");
  d.Heading("Raised (3D) letters");
  // After <9D> the shadow colour is 8388608 = 65536 x 128, navy with blue 128, and the letters are
  // 16777215, white, the same colour as the font code gives.
  d.Code("Holy, Holy, Holy<arial><56><B ><16777215><C><9D><8388608><16777215>");
  d.Para(
      "The styles are <3D>, <4D>, <5D>, <6D>, <7D>, <8D>, <9D> and <9S>. The two numbers "
      "after the style are the colour of the shadow and the colour of the letters.");
  d.Heading("Codes for the first line of a page");
  // Term puts the code in bold in the left column and its meaning at the tab stop. A doubled
  // backslash in the C++ literal is one backslash in the text, which Append escapes again for RTF.
  d.Term("<bmpon>>dove.jpg>",
         "show this background picture on this page; a name without a "
         "directory is taken from backgrnd\\res640, res800 or res1024");
  d.Term("<bmpon>", "the file's own background picture (as chosen in the service)");
  d.Term("<bmpoff>", "no background picture on this page");
  d.Term("<back<8388608>", "the background colour of this page");
  d.Term("<blankoff>", "start the text at the very top instead of one line down");
  d.Term("<chorus>", "marks the chorus: during the show, C jumps to it");
  d.Term("<samepage>", "keep the page before on the screen and add this page below it");
  d.Term("<circle 13>", "a filled circle, 1 to 18; add <full> to fill the screen");
  d.Term("<FLIPF> <FLIPB>", "turn a page forwards or backwards before this page");
  // The pairs follow the rule stated first: circle 13 of the example above is odd, so it is drawn
  // before the text, in blue.
  d.Para(
      "Circles with odd numbers are drawn before the text, even numbers after it: 1 and 2 "
      "white, 3 and 4 rainbow, 5 and 6 black, 7 and 8 cyan, 9 and 10 yellow, 11 and 12 "
      "magenta, 13 and 14 blue, 15 and 16 red, 17 and 18 green (as seen on black). Over a "
      "background picture the circle mixes with the picture.");
  d.Heading("Codes for any line");
  d.Term("<slow><.05>", "write the line one letter at a time, .05 seconds per letter");
  d.Term("<blink><.5><3><16777215>",
         "when the page is complete, blink the line 3 times, every "
         ".5 seconds, in white");
  d.Term("<stay>",
         "the next line goes on on the same screen line, for two colours in one "
         "line; end both lines with <L> and begin the next one with a space");
  d.Term("<keep>",
         "this line and the following lines without codes take the codes of the "
         "last line that had codes");
  d.Term("<auto><8>",
         "on the last line of a page: in an automatic show the page stays 8 "
         "seconds");
  // For the root c:\church this example reads <wav<c:\church\greeting\chime.wav>.
  d.Term("<wav<" + root + "\\greeting\\chime.wav>",
         "play a sound when the page is shown (one sound per page)");
  d.Heading("Movies and web pages");
  // Both the movie path and the web page path are built from root; with c:\church the page shown
  // is c:\church\htm\welcome.htm.
  d.Para("A line <avi<" + root +
         "\\missions\\sunrise.avi> alone on its own page plays the "
         "movie full screen. A line that holds only the path of a web page, such as " +
         root +
         "\\htm\\welcome.htm, alone on its page, shows that web page; click the strip at the "
         "very bottom of the screen to close it.");
  d.Heading("Learn from the demo files");
  // The demo files are named relative to the data root, without root, so these rows read the same
  // in every installation.
  d.Term("songs\\amazing.txt",
         "font, 3D, a background picture for one page, slow writing, "
         "blinking");
  d.Term("songs\\holy.txt", "circle, 9D, same codes as the line before (keep)");
  d.Term("songs\\itiswell.txt", "the chorus marker, 9S, underline");
  d.Term("songs\\fount.txt", "background colour, picture off, right alignment, page turn");
  d.Term("songs\\rockages.txt", "same page: each verse in two steps");
  d.Term("songs\\fortress.txt", "page turns forwards and backwards, 7D, blinking");
  d.Term("greeting\\welcome.txt", "sound, circle, 5D, blank-off, a line of spaces");
  d.Term("announce\\announce.txt", "stay, auto-show times, 8D, a web page, sound");
  d.Term("outline\\shepherd.txt", "an outline built point by point with same page");
  // Two files share one row; the second name is in the same directory, verse.
  d.Term("verse\\psalm23.txt, john3.txt", "scripture with backgrounds and a full-screen circle");
  d.Term("missions\\missions.txt", "a movie");
  d.Term("Illustra\\lighthse.txt", "Courier New, Wingdings crosses, a yellow circle");
  d.Heading("Let the editor write the codes");
  d.Para(
      "The editor's menus Stay, Fonts, Effects, Multimedia and Marker insert every code "
      "above at the caret; F1 shows the text full screen as it will look in the show, and "
      "F2 to F11 can hold codes you use often.");
  // Text returns the body with the closing brace added and leaves the writer unchanged.
  return d.Text();
}

// Builds the web page tutorial. root appears only in the save directory and in the path of the
// demo page.
std::string WebTutorDocument(const std::string& root) {
  RtfWriter d;
  d.Title("Web Page Tutorial");
  // Plain capitals name labels on the screen. Only the words between ** pairs become bold, because
  // Append turns each ** into bold on or off.
  d.Para(
      "Lumora can build simple web pages of text, pictures and sound and show them during "
      "a service like any slide. Start the builder on the main screen with File, Create, "
      "Web Page. The CREATE WEB PAGE frame shows a text box, the buttons, the list of "
      "elements and a preview of the page.");
  d.Heading("Building a page");
  d.Para(
      "1. Choose the look of the next text with FONT NAME, FONT SIZE and TEXT COLOR. "
      "BANNER STYLE makes the text scroll across the screen.");
  // Each ** pair must close within the same call: Append starts every text with bold off and
  // closes an open bold at its end.
  d.Para(
      "2. Type the text in the text box and click **ADD TEXT**. **ADD LINE BREAK** adds "
      "space between lines.");
  d.Para(
      "3. **ADD IMAGE** adds a picture (JPG, GIF or BMP), **ADD SOUND** a sound that plays "
      "when the page opens.");
  d.Para(
      "4. Click the BACKGROUND COLOR ribbon to change the page's colour, or choose a "
      "picture with **BACK PICTURE** (one per page).");
  d.Para(
      "5. Every change shows in the preview. The Insert boxes put a new element above the "
      "highlighted one; REMOVE takes the highlighted element out; CLEAR PAGE starts over.");
  d.Para("6. Preview the page full screen; click the bottom of the screen to come back.");
  // With the root c:\church the directory reads c:\church\Htm.
  d.Para("7. Click **SAVE AS** and save the page in " + root +
         "\\Htm, for example as picnic.htm. Pictures and sounds stay where they are and the "
         "page refers to them there, so do not move them afterwards.");
  d.Heading("Showing a web page");
  d.Bullet(
      "Add the page to a button's list like a slide file (choose web pages in the file "
      "list), or");
  // The first bullet ends with "or", so the two bullets read as two alternatives.
  d.Bullet(
      "write its path alone on a line of a slide file, with a blank line before and "
      "after it; the demo's announcements show " +
      root + "\\htm\\welcome.htm that way.");
  d.Para(
      "While a page is shown, the arrow keys and Page Up and Page Down scroll it. Move the "
      "mouse to the very bottom of the screen and click the strip there to close the page; "
      "Escape then ends the show, and on the black screen Page Down or Page Up goes on to "
      "the next or previous file.");
  return d.Text();
}

// Builds the key list. It names no paths, so unlike the other two builders it needs no root.
std::string QuickKeysDocument() {
  RtfWriter d;
  d.Title("Quick Keys");
  d.Heading("During a show");
  // Each Term puts the keys in bold in the left column and the action at the tab stop.
  d.Term("Right arrow, space, N", "next page");
  d.Term("Left arrow, B", "previous page");
  d.Term("Up arrow, T", "first page of the file");
  d.Term("Down arrow, E", "last page of the file");
  d.Term("S", "two pages on");
  d.Term("Page Down, Delete", "next file");
  d.Term("Page Up, Insert", "previous file");
  d.Term("Home / End", "first / last file");
  // Digits and function keys together reach files 1 to 22: 1 to 9, 0 for 10, then F1 for 11 up to
  // F12 for 22.
  d.Term("1 ... 9, 0", "file 1 to 9, 0 for file 10");
  d.Term("F1 ... F12", "file 11 to 22");
  d.Term("Keypad 2 ... 9", "page 2 to 9 of the file");
  d.Term("C", "go to the chorus; also stops blinking");
  d.Term("Shift+C", "blank the page; press again to bring it back");
  d.Term("Keypad + / -", "show / hide the mouse pointer");
  d.Term("Escape", "end the show (black screen)");
  d.Heading("On the black screen after a show");
  d.Term("Escape", "back to the main screen");
  // The seven letters pair in order with the seven button names: A is OPENING, S is PRAISE, and so
  // on up to J, MISSIONS.
  d.Term("A S D F G H J", "show OPENING, PRAISE, ALTAR, CLOSING, REQUESTS, SPECIAL, MISSIONS");
  d.Term("1 2 3 4 5 6",
         "show PRAYER, GREETING, ANNOUNCEMENTS, OUTLINE, SCRIPTURE, "
         "ILLUSTRATION");
  // These keys are listed with the automatic-show buttons rather than with named buttons, as the
  // two rows above are.
  d.Term("Z X C V B N M", "the same song buttons as automatic shows");
  d.Term("Q W E R T Y", "the same text buttons as automatic shows");
  d.Heading("On a button of the main screen");
  d.Term("Ctrl+A", "rename the button or hide it (-1)");
  d.Term("Ctrl+F", "font");
  d.Term("Ctrl+T", "lines per page");
  d.Term("Ctrl+C", "centre or left");
  d.Term("Ctrl+L", "single or double spacing");
  d.Term("Ctrl+S", "show the settings");
  d.Term("Ctrl+R", "on an AUTO SHOW button: number of rounds (0 = until Escape)");
  d.Heading("In the editor");
  d.Term("F1", "preview the text full screen");
  d.Term("F2 ... F11", "type the text assigned to the key (File, Assign Short Cut Keys)");
  d.Term("F12", "help on the short-cut keys");
  // The document ends with the editor keys and, as in the other builders, is closed by Text.
  return d.Text();
}

}  // namespace lumora
