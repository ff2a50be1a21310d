/*
 * Runs the dialogues behind a category button's key commands and the main screen's fixed
 * explanatory messages. Justification and line spacing share AskTwoWay, and a TwoWayChoice
 * supplies their two words and every text they show. The font and lines-per-page dialogues bound
 * the answer (rounding and clamping the size, range-checking the line count) before writing it.
 * Where a confirmation names the Category, index 1 gets its own wording.
 */
#include "service/MainScreenDialogues.h"

#include <algorithm>
#include <cmath>

#include "platform/Codepage.h"
#include "platform/Numbers.h"
#include "service/MainScreenTexts.h"

namespace lumora {
namespace {

// The common dialog flags of the font dialog: screen fonts, with effects
// (underline).
constexpr int kScreenFontsWithEffects = 0x1 | 0x100;
// What a lines-per-page or font-size field of the settings files holds; a
// larger answer would make the files unreadable at the next start.
constexpr long kMaxLinesPerPage = 32767;
// Bounds on the stored font size after rounding. For example, a chosen 0.4 rounds to 0 and is
// raised to the lower bound, and anything above the upper bound is lowered to it.
constexpr double kMinFontSize = 1;
constexpr double kMaxFontSize = 1638;

// Words for the bold, italic and underline lines of the font summary.
const char* OnOff(bool on) { return on ? "on" : "off"; }

// Shows a message with a single answer; the icon defaults to none.
void Tell(Program& program, const std::string& text, const std::string& title,
          MsgIcon icon = MsgIcon::None) {
  program.platform.dialogs.Message(text, title, icon);
}

// A choice between two words by their first letters, as the justification
// and line spacing dialogues ask it. `first` is what a stored value counts as
// unless it is `second`.
struct TwoWayChoice {
  // The default word: a stored value that does not equal `second`, ignoring case, is shown and
  // treated as this one.
  const char* first;
  // The only alternative, compared without regard to case.
  const char* second;
  const char* question;   // "Your justification for "
  const char* select;     // "Select (C)enter or (L)eft Justify"
  const char* title;      // "JUSTIFICATION"
  const char* refusal;    // "You must enter a C or L"
  const char* firstDone;  // "YOUR JUSTIFICATION for " (Category 1)
  const char* otherDone;  // "YOUR JUSTIFICATION " (Categories 2 to 13)
};

// Shows the current word, with its first letter as the default answer. It accepts only a single
// letter, in either case, that matches the first letter of one of the two words. For
// justification, "l" gives LEFT, while "Left" or "x" is refused with an ABORTED message. An empty
// answer returns without any message. The chosen word is stored in the field that the member
// pointer names.
void AskTwoWay(Program& program, int index, std::string Category::*field,
               const TwoWayChoice& choice) {
  Category& category = program.category(index);
  const std::string current =
      EqualsNoCase(category.*field, choice.second) ? choice.second : choice.first;
  const std::string answer = program.platform.dialogs.InputBox(
      choice.question + category.title + " is " + current + "\r\r" + choice.select, choice.title,
      current.substr(0, 1));
  if (answer.empty()) return;
  const std::string upper = UpperCase(answer);
  std::string chosen;
  if (upper == std::string(1, choice.first[0])) chosen = choice.first;
  // Checked after the first word, so if both words began with the same letter, the second would
  // win.
  if (upper == std::string(1, choice.second[0])) chosen = choice.second;
  if (chosen.empty()) {
    Tell(program, choice.refusal, "ABORTED", MsgIcon::Critical);
    return;
  }
  category.*field = chosen;
  program.SettingsChanged = true;
  Tell(program,
       (index == 1 ? choice.firstDone : choice.otherDone) + category.title +
           " has been changed to " + chosen,
       "");
}

// Lays out the name, the size and the three style flags one per line, with \r breaks, under the
// given heading.
std::string FontSummary(const std::string& heading, const std::string& name, double size, bool bold,
                        bool italic, bool underline) {
  return heading + "\r\rFont name --> " + name + "\rFont size ----> " + MessageNumber(size) +
         "\rBold ----------> " + OnOff(bold) + "\rItalic ----------> " + OnOff(italic) +
         "\rUnderline --> " + OnOff(underline);
}

// How a key command is given to a category button, for the menu helps.
std::string PointAtAButton(const Program& program, const char* key) {
  // Used by FontsHelp, LinesPerPageHelp and LineSpacingHelp, each passing its own key.
  return "point the mouse to any button from " + ButtonRangeText(program) +
         "\r\rPress and hold the mouse button and then move the mouse away from that selected "
         "name\r\rThen release the mouse button and press " +
         key;
}

}  // namespace

// CENTER is the default word, so any stored justification other than LEFT is presented and treated
// as CENTER.
void JustificationDialogue(Program& program, int category) {
  AskTwoWay(program, category, &Category::justification,
            {"CENTER", "LEFT", "Your justification for ", "Select (C)enter or (L)eft Justify",
             "JUSTIFICATION", "You must enter a C or L", "YOUR JUSTIFICATION for ",
             "YOUR JUSTIFICATION "});
}

// DOUBLE is the default word, so any stored spacing other than SINGLE counts as double.
void LineSpacingDialogue(Program& program, int category) {
  AskTwoWay(
      program, category, &Category::lineSpacing,
      {"DOUBLE", "SINGLE", "Your line setting for ", "Select (S)ingle or (D)ouble space",
       "LINE SPACE", "You must enter a D or S", "You line spacing for ", "You line spacing "});
}

// Shows the current settings first; any answer but OK ends without opening the font dialog. The
// dialog is loaded with the Category's values so it opens on the present font. A false result from
// ShowFont is reported as no change. Otherwise, the new values are summarised and then copied into
// the Category.
void FontDialogue(Program& program, int index, CommonDialog& fontDialog) {
  Dialogs& dialogs = program.platform.dialogs;
  Category& c = program.category(index);
  const std::string heading =
      index == 1 ? "Current settings for " + c.title + ". To change fonts, click OK"
                 : "Current settings " + c.title + " has. To change fonts, click OK";
  if (dialogs.Message(FontSummary(heading, c.fontName, c.fontSize, c.bold, c.italic, c.underline),
                      "SETTINGS", MsgIcon::None, MsgButtons::OkCancel) != MsgAnswer::Ok)
    return;

  fontDialog.FontName = c.fontName;
  fontDialog.FontSize = c.fontSize;
  fontDialog.FontBold = c.bold;
  fontDialog.FontItalic = c.italic;
  fontDialog.FontUnderline = c.underline;
  fontDialog.Flags = kScreenFontsWithEffects;
  fontDialog.CancelError = true;
  if (!dialogs.ShowFont(fontDialog)) {
    Tell(program, "No changes have been made", "ABORTED", MsgIcon::Critical);
    return;
  }

  // std::round rounds halves away from zero, so 10.5 points becomes 11 before the clamp to
  // kMinFontSize..kMaxFontSize.
  const double size = std::clamp(std::round(fontDialog.FontSize), kMinFontSize, kMaxFontSize);
  dialogs.Message(
      FontSummary("Your settings for " + c.title + " have been changed to:", fontDialog.FontName,
                  size, fontDialog.FontBold, fontDialog.FontItalic, fontDialog.FontUnderline),
      "SETTINGS", MsgIcon::None, MsgButtons::OkCancel);
  program.SettingsChanged = true;
  c.fontName = fontDialog.FontName;
  c.fontSize = size;
  c.bold = fontDialog.FontBold;
  c.italic = fontDialog.FontItalic;
  c.underline = fontDialog.FontUnderline;
}

void LinesPerPageDialogue(Program& program, int index) {
  Category& c = program.category(index);
  // The default answer drops MessageNumber's first character, its leading blank, so a value of 6
  // is offered as "6". The title keeps the blank.
  const std::string answer = program.platform.dialogs.InputBox(
      "For " + c.title + ", how many lines do you want displayed per page?",
      "LINES PER PAGE SET TO " + MessageNumber(c.linesPerPage),
      MessageNumber(c.linesPerPage).substr(1));
  long lines = 0;
  // An empty answer, a value below 1, or one that ValInRange rejects as outside 1 to
  // kMaxLinesPerPage leaves the setting unchanged without any message. On success, ValInRange has
  // stored the number in `lines`.
  if (answer.empty() || Val(answer) < 1 || !ValInRange(answer, 1, kMaxLinesPerPage, lines)) return;
  // The confirmation repeats the text as typed, not the parsed number.
  Tell(program,
       "Your maximum lines per page for " + c.title + " has been changed to " + answer + " lines",
       "TOTAL LINES " + answer, MsgIcon::Exclamation);
  program.SettingsChanged = true;
  // `lines` is at most kMaxLinesPerPage here, so the cast to int keeps its value.
  c.linesPerPage = static_cast<int>(lines);
}

// Reads the Category only for its title.
void SettingsDisplayMessage(Program& program, int category) {
  Tell(program,
       "All settings for " + program.category(category).title +
           " are displayed on the very top window. Press OK to continue",
       "SETTINGS", MsgIcon::Information);
}

void ShowButtonSettingsHelp(Program& program) {
  Tell(program,
       "To see the settings for a particular button, hightlight that particular button and press "
       "CTRL S",
       "SETTINGS");
}

void FontsHelp(Program& program) {
  Tell(program,
       "To change font name or font size, from the main menu, " + PointAtAButton(program, "Ctrl F"),
       "FONT");
}

void LinesPerPageHelp(Program& program) {
  Tell(program,
       "When displaying the songs, this selection allows you to select how many lines per page "
       "you wish to display\r\rTo change the maximum lines per page, from the main menu, " +
           PointAtAButton(program, "Ctrl T"),
       "SPACING");
}

void LineSpacingHelp(Program& program) {
  Tell(program,
       "To change any button from SINGLE SPACE to DOUBLE SPACE or DOUBLE SPACE to SINGLE "
       "DOUBLE\r\rFrom the main menu, " +
           PointAtAButton(program, "Ctrl L"),
       "SPACING");
}

// The range text brings its own surrounding blanks, so it sits directly between the words.
void SingleSpacingHint(Program& program) {
  Tell(program,
       "To change any button from SINGLE SPACE to DOUBLE SPACE, highlight " +
           ButtonRangeText(program) + " and press Ctrl L",
       "SPACING");
}

void DoubleSpacingHint(Program& program) {
  Tell(program,
       "To change any button from DOUBLE SPACE to SINGLE SPACE, highlight " +
           ButtonRangeText(program) + " and press Ctrl L",
       "SPACING");
}

void ChangeFontHint(Program& program) {
  Tell(program,
       "To change font name or font size, highlight " + ButtonRangeText(program) +
           " and press Ctrl F",
       "FONT");
}

void BrowserHelp(Program& program) {
  Tell(program,
       "While the Web page is being displayed, you can use your arrows keys or Page UP/Down to "
       "move up and down the HTML page or right mouse click anywhere on the page and see more "
       "options for displaying the web page\r\rTo exit the browser when showing a HTML file, "
       "position the mouse cursor on the very bottom of the screen and double click.\r\rMoving "
       "the mouse at the bottom of the screen makes the mouse cursor visible\r\rWhen the screen "
       "goes black, you can then use your normal keys to go the next page or previous page or "
       "press ESC to exit",
       "BROWSER HELP");
}

void SystemRequirements(Program& program) {
  Tell(program,
       "Lumora runs on a desktop screen of 640x480, 800x600 or 1024x768 pixels or larger, with "
       "the Arial font (or a font that stands in for it) installed.\r\rA projector or second "
       "monitor that shows the same picture as the desktop is all a service needs.",
       "SYSTEM REQUIREMENTS", MsgIcon::Information);
}

void TechnicalSupport(Program& program) {
  // The data directory is shown upper-cased, as the place to copy before making changes.
  Tell(program,
       "The documents under HELP explain every screen of Lumora.\r\rAll of your songs, texts, "
       "pictures, services and settings are plain files below " +
           UpperCase(program.DataRoot) + "; keep a copy of that directory before you change it.",
       "TECHNICAL SUPPORT", MsgIcon::Information);
}

void Disclaimer(Program& program) {
  Tell(program,
       "Lumora is provided as it is, without any warranty. Make sure that you have the right to "
       "show the songs, texts and pictures that you use in a service.",
       "DISCLAIMER", MsgIcon::Information);
}

}  // namespace lumora
