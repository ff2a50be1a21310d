// The control-code commands of the editor's menus: each confirms where the
// caret stands, asks for its values and writes its codes into the current
// window, through one rewrite that keeps an undo copy first and puts the
// window back from it when the new text cannot be shown.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "editor/EditorCodes.h"
#include "editor/EditorFiles.h"
#include "files/ExternalPrograms.h"
#include "platform/Codepage.h"
#include "platform/Numbers.h"
#include "platform/Surface.h"
#include "program/Program.h"

namespace lumora {
namespace {

// The "screen fonts" flag of the font dialog.
constexpr int kScreenFonts = 1;
// Shared note that ConfirmFirstLine, ChorusMarkerCommand and FlipCommand each place right after
// their own opening text.
constexpr const char* kCursorFirstLineNote = "Note: The cursor must be in the first line of a page";
// Opening part of three messages: the AddPictureCommand confirmation, its "more than one file"
// question, and the PictureOffCommand confirmation.
constexpr const char* kPictureNote =
    "Note 1: To show or hide the background Graphics, the cursor must be placed in the first line "
    "of a new page or the previous line must be blank (no spaces)";
// Added after a "\r" to the prompts of DisplayLineSlowlyCommand and BlinkCommand, which both read
// their entry through AskSeconds.
constexpr const char* kSecondsExample =
    "Example in seconds: .05 or .1 or .5 or 5 seconds (max 50 seconds)";

Dialogs& DialogsOf(Program& program) { return program.platform.dialogs; }
// Dereferences program.screens.editor, so the editor screen must exist before any command here
// runs.
EditorView& EditorScreenOf(Program& program) { return *program.screens.editor; }

// The parts of a message, a blank line between each two.
std::string Parts(const std::vector<std::string>& parts) {
  // Example: {"a", "b", "c"} gives "a\r\rb\r\rc". One part comes back unchanged, and an empty list
  // gives "".
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // The separator goes before every part except the first, so the text never starts or ends with
    // a blank line.
    if (i > 0) text += "\r\r";
    text += parts[i];
  }
  return text;
}

std::string WindowTag(const Editor& editor) {
  // Only window 1 counts as left; every other window number gets the right-window tag.
  // Confirmations end with it so the question names the window.
  return editor.CurrentWindow == 1 ? "<-- LEFT WINDOW? --< " : ">-- RIGHT WINDOW? --> ";
}

bool Confirm(Program& program, const std::string& text, const std::string& title,
             MsgButtons buttons = MsgButtons::YesNo) {
  // Only a Yes answer counts. No, Cancel with YesNoCancel, and any other answer all end the
  // calling command.
  return DialogsOf(program).Message(text, title, MsgIcon::None, buttons) == MsgAnswer::Yes;
}

// The confirmations that ask whether the caret is on a page's first line.
bool ConfirmFirstLine(Program& program, const std::string& purpose, const std::string& title,
                      MsgButtons buttons = MsgButtons::YesNo) {
  // The question and the window tag form separate parts, so the tag appears on its own paragraph
  // after a blank line.
  return Confirm(program,
                 Parts({purpose, kCursorFirstLineNote,
                        "Is the cursor positioned in the FIRST LINE of a page in the ",
                        WindowTag(program.editor)}),
                 title, buttons);
}

// The first steps of every command that writes codes: the picture panel
// closes, the window must hold text (unless `checkText` is false), and the
// undo copy is written. False when the command ends here.
bool StartCodeCommand(Program& program, bool checkText = true) {
  // The panel closes before the text check, so a command refused for an empty window still closes
  // it.
  EditorScreenOf(program).ClosePicturePanel();
  if (checkText && !CheckWindowHasText(program)) return false;
  // The undo copy is taken before any question is asked, so it already holds this text when the
  // user later answers No or Cancel.
  TakeUndoCopy(program, program.editor.CurrentWindow);
  return true;
}

// Puts a command's change into the current window and the caret where the
// change says. A text the window cannot hold is reported and the window gets
// back the text it had before the command (its undo copy, when it held any),
// without the question of Undo.
void PutEdit(Program& program, const CodeEdit& edit) {
  Editor& editor = program.editor;
  const int number = editor.CurrentWindow;
  EditorWindow& window = editor.current();
  // The old text moves into `before` for the failure path. window.Text is assigned on the next
  // line, so its moved-from state is never read.
  std::string before = std::move(window.Text);
  window.Text = edit.text;
  EditorView& screen = EditorScreenOf(program);
  // The window must be redrawn with the new text before UnwritableLine can report a line it could
  // not write. An empty result means every line was written.
  screen.ShowWindow(number);
  const std::string lost = screen.UnwritableLine(number);
  if (!lost.empty()) {
    DialogsOf(program).Message("This line -- " + lost +
                                   " -- contains characters that cannot be re-written to this "
                                   "window. Un-highlight the text and try again",
                               "Invalid procedure call or argument", MsgIcon::Critical);
    // Restores exactly the text the window held when PutEdit began. Modified and QuietUndo are
    // left as they were on this path.
    window.Text = std::move(before);
    screen.ShowWindow(number);
    // The caret is not placed on this path, and both paths end with the focus back on the window.
    screen.TextReplaced(number);
    FocusCurrentWindow(program);
    return;
  }
  // edit.caret refers to the new text, so PointOf converts it into a position within edit.text,
  // not the old text.
  screen.PlaceCaret(number, PointOf(edit.text, edit.caret));
  editor.Modified = true;
  // An undo straight after a command gives the text back without a word.
  editor.QuietUndo = true;
  FocusCurrentWindow(program);
}

int CaretLineOf(Program& program) {
  // With a selection over several lines, this is the first selected line, so codes go at the end
  // of that line.
  return EditorScreenOf(program).Selection(program.editor.CurrentWindow).start.line;
}

// `code` at the end of the caret's line.
void AppendToCaretLine(Program& program, const std::string& code) {
  // Example: AutoShowDelayCommand with the preset entry appends "<auto><10>" to the end of the
  // caret's line.
  PutEdit(program, AppendToLine(program.editor.current().Text, CaretLineOf(program), code));
}

// The target of the current window rebuilt line by line.
void RewriteTargetLines(Program& program, const LineRebuild& rebuild, bool codesOnBlankLines) {
  // This reference stays valid while it is used, because ReplaceTarget builds the full new text as
  // an argument before PutEdit moves the window's text out.
  const std::string& text = program.editor.current().Text;
  const RewriteTarget target =
      FindRewriteTarget(text, EditorScreenOf(program).Selection(program.editor.CurrentWindow));
  // `codesOnBlankLines` is passed through unchanged. The slow-display and blink commands pass
  // true, while the font, align and 3D commands pass false.
  PutEdit(program, ReplaceTarget(text, target, RebuildLines(target, rebuild, codesOnBlankLines)));
}

// An entry box for seconds (a delay or a rate): asked again until the entry
// is good; "" when it was left empty or cancelled.
std::string AskSeconds(Program& program, const std::string& prompt, const std::string& title,
                       const std::string& preset) {
  Dialogs& dialogs = DialogsOf(program);
  // After each refusal the box opens again with the same preset, not the refused entry. Only an
  // accepted or empty entry leaves the loop.
  for (;;) {
    const std::string entry = dialogs.InputBox(prompt, title, preset);
    // Cancel and a cleared box both end here, and callers treat "" as "stop the command".
    if (entry.empty()) return {};
    switch (CheckSecondsEntry(entry)) {
      case EntryCheck::Accepted:
        return entry;
      case EntryCheck::TooLong:
        dialogs.Message("Delay must be 50 seconds or less", "DELAY");
        break;
      case EntryCheck::Invalid:
        dialogs.Message("Invalid entry", "EFFECTS", MsgIcon::Critical);
        break;
    }
  }
}

// The colour dialog from `start`; false on Cancel. The colour chosen is the
// editor's last colour from then on.
bool AskColor(Program& program, const std::string& title, std::uint32_t start,
              std::uint32_t& chosen) {
  // The editor's single colour dialog object is reused, so settings it keeps between calls carry
  // over to the next command.
  CommonDialog& dialog = program.editor.ColorDialog;
  dialog.DialogTitle = title;
  dialog.Color = start;
  // With CancelError set, ShowColor returning false is read as Cancel, and `chosen` is left
  // untouched.
  dialog.CancelError = true;
  if (!DialogsOf(program).ShowColor(dialog)) return false;
  chosen = dialog.Color;
  return true;
}

bool AskLastColor(Program& program, const std::string& title, std::uint32_t& chosen) {
  // The dialog opens on LastColor, and only an accepted choice replaces LastColor. BlinkCommand
  // calls AskColor directly so that LastBlinkColor stays separate.
  if (!AskColor(program, title, program.editor.LastColor, chosen)) return false;
  program.editor.LastColor = chosen;
  return true;
}

// The font dialog, starting at the last font chosen (before the first
// choice, the current Category's font); with `withColor` the "COLORS"
// dialog after it; then the underline question. False on Cancel. A bullet's
// font starts at Wingdings and is not remembered: the text after it goes on
// in the last font.
bool AskFont(Program& program, FontChoice& font, bool forBullet, bool withColor) {
  Editor& editor = program.editor;
  // Until a non-bullet choice sets FontChosen, every call reseeds the dialog from the current
  // category, so a category change before then is picked up.
  if (!editor.FontChosen) {
    const Category& category = program.category(program.CurrentCategory);
    editor.FontDialog.FontName = category.fontName;
    editor.FontDialog.FontSize = category.fontSize;
    editor.FontDialog.FontBold = category.bold;
    editor.FontDialog.FontItalic = category.italic;
  }
  // For a bullet the dialog works on this copy, so the Wingdings name and the bullet's choices
  // never reach editor.FontDialog.
  CommonDialog bulletDialog = editor.FontDialog;
  CommonDialog& dialog = forBullet ? bulletDialog : editor.FontDialog;
  if (forBullet) dialog.FontName = "Wingdings";
  dialog.DialogTitle.clear();
  dialog.Flags = kScreenFonts;
  dialog.CancelError = true;
  if (!DialogsOf(program).ShowFont(dialog)) return false;
  // The size is cut to a whole number before it is stored back or used, so the dialog and
  // `font.size` agree.
  dialog.FontSize = static_cast<int>(dialog.FontSize);
  // FontChosen is set before the colour and underline questions, so the font stays remembered even
  // if the colour dialog is cancelled.
  if (!forBullet) editor.FontChosen = true;
  // The name is stored in lower case, the form FontCodeGroup receives from every caller here.
  font.name = LowerCase(dialog.FontName);
  font.size = static_cast<int>(dialog.FontSize);
  font.bold = dialog.FontBold;
  font.italic = dialog.FontItalic;
  // Cancelling the colour makes the whole call false, even though the font was already accepted.
  if (withColor && !AskLastColor(program, "COLORS", font.color)) return false;
  font.underline = DialogsOf(program).Message(forBullet ? "Do you want to underline this bullet?"
                                                        : "Do you want to underline this text?",
                                              "UNDERLINE", MsgIcon::None, MsgButtons::YesNo,
                                              2) == MsgAnswer::Yes;
  return true;
}

// The font fit of one line: the font's size lowered until the line's text
// fits the show screen. The first lowering of a command is told.
class FontFit {
 public:
  FontFit(Program& program, const FontChoice& font) : program_(program), font_(font) {}

  FontChoice For(const std::string& line) {
    // Only the size can change; the name, style, colour and underline pass through from the chosen
    // font.
    FontChoice fitted = font_;
    const SurfaceFont surfaceFont{font_.name, static_cast<double>(font_.size), font_.bold,
                                  font_.italic, font_.underline};
    // The fit is measured on the line's displayed text, not the raw line with its codes. For
    // example, if 72 is chosen and the line only fits at 48, this line gets 48.
    fitted.size = FittedFontSize(program_.platform.surface, surfaceFont, DisplayTextOf(line));
    // told_ lives in one FontFit, and each command makes one FontFit, so a command shows at most
    // one message. Later lines that are lowered again are not reported.
    if (fitted.size < font_.size && !told_) {
      told_ = true;
      DialogsOf(program_).Message(
          "The Font size is too large to fit on the screen.\r\rFont size "
          "was change from " +
              MessageNumber(font_.size) + " to " + MessageNumber(fitted.size),
          "FONT SIZE TOO LARGE", MsgIcon::Exclamation);
    }
    return fitted;
  }

 private:
  Program& program_;
  // A copy, so every line starts from the size the user chose, not from an earlier line's lowered
  // size.
  FontChoice font_;
  bool told_ = false;
};

// Flip Forward/Backwards need the page pictures made for this screen size.
bool AnimationPicturesReady(Program& program) {
  // Example: ScreenClass 800 checks DataRoot\800h1.bmp. Only the first of the twelve pictures is
  // checked.
  const std::string width = std::to_string(program.ScreenClass);
  if (program.platform.drives.IsFile(program.DataRoot + "\\" + width + "h1.bmp")) return true;
  // Integer arithmetic: 800 gives 600 and 1024 gives 768. This height appears only in the
  // instructions.
  const int height = program.ScreenClass * 3 / 4;
  const std::string root = UpperCase(program.DataRoot) + "\\";
  DialogsOf(program).Message(
      Parts({"Animation files are not setup for this resolution",
             "Load each of the twelve files " + root + "640H1.BMP to " + root +
                 "640H12.BMP into a graphics program, re-size it to " + width + " x " +
                 std::to_string(height) + " and save it as " + root + width + "H1.BMP to " + root +
                 width + "H12.BMP"}),
      "ANIMATION", MsgIcon::Exclamation);
  return false;
}

// The confirmation of Add Movie and Add Sound.
bool ConfirmMultimedia(Program& program, bool sound) {
  std::vector<std::string> parts;
  // Sound allows any line with one file per page, while movie asks for a blank line. The closing
  // question changes to match.
  parts.push_back(sound ? "In order to play sound files, the cursor may be positioned in any line "
                          "but you must have one sound file per page, otherwise just the first "
                          "sound file will be played."
                        : "In order to automatically show movie files in your song, the cursor "
                          "must be positioned on a blank line of a page");
  parts.push_back(
      "Note1: When showing Avi or wav files, you can break by hitting CNTRL BREAK and ESC");
  parts.push_back(
      "Note2: If you are doing a AUTOSHOW and this page contains special effects and a sound "
      "file, you may have to set the AUTO SHOW delay so that the special effects will complete "
      "before the next page is shown. You can do this by selecting STAY and AUTO SHOW DELAY FOR "
      "THIS PAGE");
  // Movies get one more note, so their message has five parts and a sound message has four.
  if (!sound) {
    parts.push_back(
        "Note 2: The AVI files runs full screen. To have text and your avi file appear on the same "
        "page, use the RUN VIDEO option from the MAIN MENU");
  }
  parts.push_back(std::string("Is the cursor positioned on a blank line ") +
                  (sound ? "\ror on the very last line of the page " : "") + "in the \r" +
                  WindowTag(program.editor));
  // YesNoCancel, but only Yes continues the add.
  return Confirm(program, Parts(parts), "ADD MULTIMEDIA FILE", MsgButtons::YesNoCancel);
}

}  // namespace

// ---- St&ay ----

void FirstLineCommand(Program& program) {
  // StartCodeCommand runs first, so the undo copy exists before the question.
  if (!StartCodeCommand(program)) return;
  if (!ConfirmFirstLine(program,
                        "Note: Normally the first line of every page starts with a blank line. You "
                        "can choose to start the text on the first line with this selection",
                        "FIRST LINE"))
    return;
  // Appended to the caret's line only after a Yes answer.
  AppendToCaretLine(program, "<blankoff>");
}

void SameLineCommand(Program& program) {
  if (!StartCodeCommand(program)) return;
  if (!Confirm(program,
               Parts({"This selection allows the cursor to remain on the same line after "
                      "displaying your text",
                      "This is useful when you want to have multitple fonts and colors on the "
                      "same line",
                      "Do you want to keep the cursor on the same line after the current line is "
                      "displayed on the screen?"}),
               CursorTitle(program.editor)))
    return;
  // When SameLineEdit gives no edit, the message below is shown and the window text stays as it
  // is, though the undo copy was already taken.
  const std::optional<CodeEdit> edit =
      SameLineEdit(program.editor.current().Text, CaretLineOf(program));
  if (!edit) {
    DialogsOf(program).Message("You already have the <stay> control code in the line", "NEW LINE");
    return;
  }
  PutEdit(program, *edit);
}

void SameControlCodesCommand(Program& program) {
  if (!StartCodeCommand(program)) return;
  if (!Confirm(program,
               Parts({"This selection allows all lines to keep the same control codes as the "
                      "previous line until it encounters a different control code",
                      "The only time that this feature is reset is when you add a control code to "
                      "the next line.",
                      "Example: <arial><24><B ><255>",
                      "Do you want to keep the same control codes as the previous line?"}),
               CursorTitle(program.editor)))
    return;
  // Only the caret's line gets the code.
  AppendToCaretLine(program, "<keep>");
}

void SamePageCommand(Program& program) {
  // `false` skips the text check, so this command also works in an empty window.
  if (!StartCodeCommand(program, false)) return;
  if (!Confirm(program,
               "This selection allows the previous page to remain on the screen. This is useful "
               "when you want to append to a previous page.\r\rDo you want the previous page to "
               "remain on the screen?",
               CursorTitle(program.editor)))
    return;
  AppendToCaretLine(program, "<samepage>");
}

void AutoShowDelayCommand(Program& program) {
  if (!StartCodeCommand(program)) return;
  const std::string lastLine = program.editor.CurrentWindow == 1
                                   ? "Is the cursor positioned in the LAST LINE of a page in the "
                                   : "Is the cursor positioned in the LAST LINE  of a page in the ";
  if (!Confirm(program,
               "This selection allows you to change the AUTO SHOW time delay for a specific "
               "page\r\r" +
                   lastLine + "\r\r" + WindowTag(program.editor),
               "AUTO SHOW DELAY", MsgButtons::YesNoCancel))
    return;
  // Preset "10". Accepted input is limited by CheckSecondsEntry, which refuses entries over the
  // limit with the "50 seconds or less" message.
  const std::string seconds = AskSeconds(
      program,
      "Enter the length, in seconds that you want this page to remain on the screen during AUTO "
      "SHOW\r\r(max 50 seconds)\r\r(Cursor must be on the last line of the page)",
      "AUTO SHOW DELAY TIME", "10");
  if (seconds.empty()) return;
  // Example: entry "10" appends "<auto><10>" to the caret's line, which the prompt expects to be
  // the page's last line.
  AppendToCaretLine(program, "<auto><" + seconds + ">");
}

// ---- Mar&ker ----

void ChorusMarkerCommand(Program& program) {
  if (!StartCodeCommand(program)) return;
  if (!Confirm(program,
               Parts({"NOTE: This selection allows you to put a chorus marker on a song so that "
                      "during the service you can press the letter C (chorus) to quickly go to "
                      "that particular page of the song",
                      kCursorFirstLineNote,
                      "Is the cursor positioned in the FIRST LINE of a page in the ",
                      WindowTag(program.editor)}),
               "SET UP CHORUS", MsgButtons::YesNoCancel))
    return;
  // Placed on the caret's line, which the question asks to be the page's first line.
  AppendToCaretLine(program, "<chorus>");
}

// ---- Fo&nts ----

void FontsAndColorsCommand(Program& program) {
  if (!StartCodeCommand(program)) return;
  FontChoice font;
  // The colour is asked as part of the font choice (`withColor` true), and any Cancel ends the
  // command before the text changes.
  if (!AskFont(program, font, false, true)) return;
  // The fit lives for the whole rewrite and is captured by reference, so the single too-large
  // message covers all target lines.
  FontFit fit(program, font);
  RewriteTargetLines(
      program,
      [&fit](const std::string& line) {
        // Each line keeps its text and gets its own group of codes, sized for that line alone. One
        // line in gives one line out.
        return std::vector<std::string>{line + FontCodeGroup(fit.For(line))};
      },
      false);
}

void AlignCommand(Program& program, const std::string& code) {
  if (!StartCodeCommand(program)) return;
  // Example: code "x" appends "<x>" to every target line. Blank lines are skipped because false is
  // passed below.
  const std::string written = "<" + code + ">";
  RewriteTargetLines(
      program, [&written](const std::string& line) { return std::vector{line + written}; }, false);
}

// ---- &Multimedia ----

void FlipCommand(Program& program, bool forward) {
  // The pictures are checked before StartCodeCommand, so a missing set ends the command without
  // closing the panel or taking an undo copy.
  if (!AnimationPicturesReady(program)) return;
  if (!StartCodeCommand(program)) return;
  if (!Confirm(program,
               Parts({"IMPORTANT!!! To do smooth animation, you must have a PENTIUM 100mhz or "
                      "higher, a fast pci video card and a minimum of 32 mega-bytes of ram",
                      "This selection allows an animation to appear of bible pages flipping.",
                      kCursorFirstLineNote, "Is the cursor position in the ",
                      WindowTag(program.editor)}),
               "ANIMATION", MsgButtons::YesNoCancel))
    return;
  // The code is written in upper case: "<FLIPF>" for forward, "<FLIPB>" for backwards.
  AppendToCaretLine(program, std::string("<") + (forward ? "FLIPF" : "FLIPB") + ">");
}

void AddMovieCommand(Program& program) {
  if (!StartCodeCommand(program, false)) return;
  if (!ConfirmMultimedia(program, false)) return;
  std::string clip;
  // Stops if ChooseClip fails or returns an empty path.
  if (!ChooseClip(program, ProgramKind::VideoClip, clip) || clip.empty()) return;
  // The path is lower-cased. MovieEdit decides where the code goes instead of a plain append to
  // the caret's line.
  PutEdit(program, MovieEdit(program.editor.current().Text, CaretLineOf(program), LowerCase(clip)));
}

void AddSoundCommand(Program& program) {
  if (!StartCodeCommand(program, false)) return;
  if (!ConfirmMultimedia(program, true)) return;
  std::string clip;
  if (!ChooseClip(program, ProgramKind::SoundClip, clip) || clip.empty()) return;
  // The code has the form "<wav<" + lower-cased path + ">", appended to the caret's line.
  AppendToCaretLine(program, "<wav<" + LowerCase(clip) + ">");
  DialogsOf(program).Message(
      "If the length of your sound file is longer then your AUTO SHOW delay time, you can change "
      "the time that this page will stay on the screen by selecting STAY and AUTO SHOW DELAY FOR "
      "THIS PAGE\r\rNote: This only applies if you are using special effects in this page. If no "
      "special effects are used then the AUTO SHOW TIMER will be disabled while the sound is "
      "being played.",
      "AUTO SHOW DELAY");
}

// ---- Effec&ts ----

void AddPictureCommand(Program& program) {
  Editor& editor = program.editor;
  // No undo copy or text check happens here. The text changes only when a file is dropped, and
  // DropPicture takes the undo copy for that drop.
  if (!Confirm(program,
               Parts({kPictureNote,
                      "Note 2: If you don't select a background Graphics then the background will "
                      "be either none or whatever you select during the service",
                      "Note 3: The graphics files are located in directory " +
                          UpperCase(program.BackgroundDir),
                      "Do you want to select a background graphics file?"}),
               "BACKGROUND GRAPHICS FILE"))
    return;
  // Stored for DropPicture, which reads it on every drop to decide whether a blank line follows
  // the code and whether the panel stays open.
  editor.ManyPictures =
      DialogsOf(program).Message(
          Parts({kPictureNote,
                 "(To view any graphics file, highlight the file and press the SPACEBAR)",
                 "Will you be selecting more then one graphics file?"}),
          "BACKGROUND GRAPHICS", MsgIcon::None, MsgButtons::YesNo, 2) == MsgAnswer::Yes;
  // Marks this panel as opened for the picture code, set just before the panel opens.
  editor.PicturePanelForCodes = true;
  EditorScreenOf(program).OpenPicturePanel(program.BackgroundDir);
}

void DropPicture(Program& program, int window, const std::string& path) {
  Editor& editor = program.editor;
  // The drop window becomes current before the empty-path check, so even a refused drop switches
  // the current window.
  editor.CurrentWindow = window;
  if (path.empty()) {
    DialogsOf(program).Message("You must first select a file from the list", "SELECT A BACKGROUND");
    return;
  }
  // Each drop takes its own undo copy, so with several pictures an undo takes back only the last
  // one.
  TakeUndoCopy(program, window);
  // The code wraps the dropped path in "<bmpon>>" and ">".
  std::string code = "<bmpon>>" + path + ">";
  // More pictures to come: each goes on a line of its own.
  if (editor.ManyPictures) code += "\r\n\r\n";
  AppendToCaretLine(program, code);
  // With several pictures the panel stays open for the next drop.
  if (!editor.ManyPictures) EditorScreenOf(program).ClosePicturePanel();
}

void PictureOffCommand(Program& program) {
  Editor& editor = program.editor;
  // Checked here with the window number in the message, then again inside StartCodeCommand's own
  // text check.
  if (!editor.current().HasVisibleText()) {
    DialogsOf(program).Message("There's no text in window " + std::to_string(editor.CurrentWindow),
                               "NO TEXT");
    return;
  }
  if (!StartCodeCommand(program)) return;
  if (!Confirm(
          program,
          Parts({kPictureNote, "You can turn off any background graphics by making this selection",
                 "Do you want to turn off any graphics file that has appeared in the "
                 "previous screen?"}),
          "GRAPHICS OFF"))
    return;
  // Appended to the caret's line after a Yes answer.
  AppendToCaretLine(program, "<bmpoff>");
}

void InsertHtmlFileCommand(Program& program) {
  if (!Confirm(program,
               Parts({"This selection allows LUM to show HTML File inside your text file. The HTML "
                      "File must be placed on a double space Line",
                      "Using the mouse, drag and drop any HTM or HTML file into the text window",
                      "Do you want to add a HTML File?"}),
               "ADD HTML FILE"))
    return;
  Editor& editor = program.editor;
  // Only the panel settings and the HtmlDrop flag change here. The text changes when DropHtmlFile
  // receives a dropped file.
  editor.FilePanelDir = program.DataRoot;
  editor.FilePanelPattern = "*.htm*";
  editor.HtmlDrop = true;
  EditorScreenOf(program).ShowFilePanel();
}

void DropHtmlFile(Program& program, int window, const std::string& path) {
  Editor& editor = program.editor;
  editor.CurrentWindow = window;
  // An undo copy is taken for each drop into the window it lands in.
  TakeUndoCopy(program, window);
  const std::string& text = editor.current().Text;
  const TextRange caret = EditorScreenOf(program).Selection(window);
  // The path goes in as a line of its own at the selection's end, with no code around it. Example:
  // in "ab" with the caret after "a", the text becomes "a\r\n" + path + "\r\nb".
  PutEdit(program, InsertAt(text, OffsetOf(text, caret.end), "\r\n" + path + "\r\n"));
}

void BackColorCommand(Program& program) {
  if (!StartCodeCommand(program)) return;
  if (!ConfirmFirstLine(program,
                        "This selection allows you to change the background color for this page",
                        "BACKCOLOR"))
    return;
  std::uint32_t color = 0;
  // The dialog opens on the editor's last colour, and the choice becomes the new last colour.
  if (!AskLastColor(program, "COLORS", color)) return;
  // ColorText turns the chosen colour into the text written between "<back<" and ">".
  AppendToCaretLine(program, "<back<" + ColorText(color) + ">");
}

void CircleEffectCommand(Program& program) {
  if (!StartCodeCommand(program, false)) return;
  if (!Confirm(program,
               Parts({"This selection allows you to create a background filled semi-transparent "
                      "circle in several colors",
                      "The cursor must be placed in the first line of a new page",
                      "Is the cursor positioned on the first line of a page?"}),
               CursorTitle(program.editor)))
    return;
  Dialogs& dialogs = DialogsOf(program);
  const std::string style = dialogs.InputBox(
      "Note 1: If you select (IN) then the circle gets drawn first. If you seelct (OUT), then the "
      "circle is drawn after the text is displayed\r"
      "Note 2: To take full advantage of the circle effect, be sure to add a graphics file in the "
      "background\r"
      "1---WHITE IN    2---WHITE OUT\r"
      "3---RAINBOW IN    4---RAINBOW OUT\r"
      "5---BLACK IN    6---BLACK OUT\r"
      "7---CYAN IN    8---CYAN OUT\r"
      "9---YELLOW IN    10---YELLOW OUT\r"
      "11---MAGENTA IN    12---MAGENTA OUT\r"
      "13---BLUE IN    14---BLUE OUT\r"
      "15---RED IN    16---RED OUT\r"
      "17---GREEN IN    18---GREEN OUT",
      "SPECIAL EFFECTS", "1");
  // A style IsCircleStyle does not accept ends the command silently, without asking for the
  // extent.
  if (!IsCircleStyle(style)) return;
  const std::string extent = dialogs.InputBox(
      "This next selection allows you to draw the circle to full screen or draw the circle until "
      "it is centered in the middle of the screen.\r\r1 - FULL SCREEN   2 - CENTER ON THE SCREEN",
      "FULL OR CENTER", "2");
  // The extent entry is judged inside CircleCode. An empty code means the pair was refused, and
  // the window is left unchanged.
  const std::string code = CircleCode(style, extent);
  if (code.empty()) return;
  AppendToCaretLine(program, code);
}

void BulletsCommand(Program& program) {
  Editor& editor = program.editor;
  if (!StartCodeCommand(program, false)) return;
  if (!Confirm(program,
               Parts({"This selection allows you to insert bullets on the beginning of your text",
                      "The cursor must be on a blank line",
                      "Is the cursor positioned on a blank line?"}),
               CursorTitle(editor)))
    return;
  EditorView& screen = EditorScreenOf(program);
  screen.CloseFilePanel();
  Surface& surface = program.platform.surface;
  // Wingdings is tested by setting it on the surface, and the previous font is put back only when
  // that works. A failed set returns without restoring it.
  const SurfaceFont before = surface.Font();
  SurfaceFont wingdings = before;
  wingdings.name = "Wingdings";
  if (!surface.SetFont(wingdings)) {
    DialogsOf(program).Message("Wingdings fonts are not installed on your computer.",
                               "FONT PROBLEM");
    return;
  }
  surface.SetFont(before);

  // ChoosingBullet is true only while the picker is open. It is cleared below whether or not a
  // bullet and font were chosen.
  editor.ChoosingBullet = true;
  editor.BulletSymbol = screen.ChooseBullet();
  const std::string bullet = editor.BulletSymbol;
  FontChoice font;
  bool chosen = false;
  // An empty bullet means nothing was picked, so the font dialogs are skipped and the command
  // ends.
  if (!bullet.empty()) {
    DialogsOf(program).Message("You will now select the font size and color for you bullet",
                               "DO NOT CHANGE THE FONT NAME");
    chosen = AskFont(program, font, true, true);
  }
  editor.ChoosingBullet = false;
  editor.BulletSymbol.clear();
  if (!chosen) return;

  // The name is forced to Wingdings whatever font was picked in the dialog, matching the warning
  // given before it opened.
  font.name = "Wingdings";
  const std::string& text = editor.current().Text;
  const TextRange caret = screen.Selection(editor.CurrentWindow);
  // Inserted at the selection's end: the bullet character, then its font codes.
  PutEdit(program, InsertAt(text, OffsetOf(text, caret.end), bullet + FontCodeGroup(font)));
  DialogsOf(program).Message("To add text to this line, select STAY and SAME LINE", "INFO");
}

void Effects3DCommand(Program& program) {
  Editor& editor = program.editor;
  EditorScreenOf(program).ClosePicturePanel();
  if (!Confirm(program,
               "This selection allows you to automatically modify your text to 3D\r\rIs the "
               "cursor on the text that you wish to modify to 3D?",
               CursorTitle(editor)))
    return;
  // The undo copy comes before the style picker, and the text check follows it, so a cancelled
  // style still replaces the undo copy.
  TakeUndoCopy(program, editor.CurrentWindow);
  const std::string style = EditorScreenOf(program).Choose3DStyle();
  if (style.empty()) return;
  if (!CheckWindowHasText(program)) return;
  DialogsOf(program).Message(
      "In the next 2 screens, first choose your 3D background color and on the next color screen, "
      "choose your 3D foregound color.",
      CursorTitle(editor), MsgIcon::Information);
  std::uint32_t background = 0, foreground = 0;
  if (!AskLastColor(program, "SELECT THE BACKGROUND COLOR", background)) return;
  if (!AskLastColor(program, "SELECT THE FOREGROUND COLOR", foreground)) return;
  // Stored in the editor before the font is asked, so it stays set even if the font dialog is
  // cancelled.
  editor.Code3D = ThreeDCode(style, background, foreground);
  FontChoice font;
  // `withColor` is false because the foreground colour chosen above becomes the font colour.
  if (!AskFont(program, font, false, false)) return;
  // The raised text's face is its text colour.
  font.color = foreground;
  FontFit fit(program, font);
  // A local copy captured by the rewrite, so the rewrite does not read editor.Code3D while each
  // line is rebuilt.
  const std::string code3D = editor.Code3D;
  RewriteTargetLines(
      program,
      [&fit, &code3D](const std::string& line) {
        // Rebuild3DLine may return more than one line for each target line. Each line is fitted on
        // its own.
        return Rebuild3DLine(line, code3D, fit.For(line));
      },
      false);
}

void DisplayLineSlowlyCommand(Program& program) {
  if (!StartCodeCommand(program)) return;
  const std::string delay = AskSeconds(
      program,
      std::string("Enter the delay for each character that will be displayed on the screen\r") +
          kSecondsExample,
      "DELAY TIME", ".1");
  if (delay.empty()) return;
  // Example: the preset ".1" gives "<slow><.1>" on every target line, including blank ones,
  // because true is passed below.
  const std::string code = "<slow><" + delay + ">";
  RewriteTargetLines(
      program, [&code](const std::string& line) { return std::vector{line + code}; }, true);
}

void BlinkCommand(Program& program) {
  if (!StartCodeCommand(program)) return;
  Dialogs& dialogs = DialogsOf(program);
  const std::string rate =
      AskSeconds(program, std::string("Enter the blink rate for each line\r\r") + kSecondsExample,
                 "BLINK RATE", ".5");
  if (rate.empty()) return;
  std::string count;
  // The count box reopens with preset "5" until CheckCountEntry accepts the entry. An empty entry
  // ends the command.
  for (;;) {
    count = dialogs.InputBox(
        "How many times do you want to blink this text?\r\rNote: If you have more then one blink "
        "on a page, it will default to the last setting",
        "BLINK", "5");
    if (count.empty()) return;
    if (CheckCountEntry(count) == EntryCheck::Accepted) break;
    dialogs.Message("Invalid entry", "EFFECTS", MsgIcon::Critical);
  }
  dialogs.Message("In the next screen, you will select the blink color", "BLINK COLOR");
  std::uint32_t color = 0;
  // The colour starts from LastBlinkColor, kept apart from LastColor, and only an accepted choice
  // updates it.
  if (!AskColor(program, "COLORS", program.editor.LastBlinkColor, color)) return;
  program.editor.LastBlinkColor = color;
  // Example: rate ".5" and count "5" give "<blink><.5><5><" + ColorText(color) + ">", written on
  // every target line, blank ones included.
  const std::string code = "<blink><" + rate + "><" + count + "><" + ColorText(color) + ">";
  RewriteTargetLines(
      program, [&code](const std::string& line) { return std::vector{line + code}; }, true);
}

}  // namespace lumora
