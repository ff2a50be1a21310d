// The web page builder's commands: opening and leaving, the elements and the
// look of new text, the page written after every change, the full-screen
// preview. Saving is in WebPageSave.cpp.
#include "webpage/WebPageBuilder.h"

#include <algorithm>
#include <vector>

#include "files/ExternalPrograms.h"
#include "platform/Codepage.h"
#include "platform/Numbers.h"
#include "program/Program.h"
#include "show/ShowController.h"
#include "webpage/WebPageElements.h"
#include "webpage/WebPageWriter.h"

namespace lumora {
namespace {

// Pairs of a caption and a pattern, each part ending in "|", for the open dialog that ChooseFile
// sets up.
constexpr const char* kImageFilter = "(*.jpg)|*.jpg|(*.gif)|*.gif|(*.bmp)|*.bmp|";
constexpr const char* kSoundFilter = "(*.mid)|*.mid|(*.wav)|*.wav|(*.mp2)|*.mp2|(*.mp3)|*.mp3|";

WebPageState& StateOf(Program& program) { return program.webPage; }
// Dereferences the web page screen, so that screen must exist before any command here runs.
WebPageView& ViewOf(Program& program) { return *program.screens.webPage; }
Dialogs& DialogsOf(Program& program) { return program.platform.dialogs; }

// True only when the operator answers Yes; No or closing the box counts as a refusal.
bool Ask(Program& program, const std::string& text, const std::string& title) {
  return DialogsOf(program).Message(text, title, MsgIcon::None, MsgButtons::YesNo) ==
         MsgAnswer::Yes;
}

// A text element in the look the next text takes.
PageElement NextText(const WebPageState& state, const std::string& text, const std::string& delay) {
  PageElement element;
  element.kind = ElementKind::Text;
  element.text = text;
  // TextColor falls back to BLACK for an index outside 0 to 8, and SizeCode turns SizeIndex 4 into
  // "4+".
  element.colorName = TextColor(state.TextColorIndex).name;
  element.sizeCode = SizeCode(state.SizeIndex);
  element.fontName = state.FontName;
  element.italic = state.Italic;
  element.bold = state.Bold;
  element.banner = state.Banner;
  element.delay = delay;
  return element;
}

// A line break takes the current look but never a delay, and IsLineBreak later knows it by its
// trimmed text alone.
PageElement LineBreak(const WebPageState& state) { return NextText(state, kLineBreakText, ""); }

// The text box as an element: false when there is nothing to add or the
// banner's delay is out of range (the operator was told).
bool TextElement(Program& program, PageElement& element) {
  const WebPageState& state = StateOf(program);
  Dialogs& dialogs = DialogsOf(program);
  // An empty box is reported, but a box of blanks only, checked next, is refused without a word.
  if (state.Text.empty()) {
    dialogs.Message("Nothing has been entered in the text box", "NOTHING ENTERED");
    return false;
  }
  if (TrimBlanks(state.Text).empty()) return false;
  std::string delay;
  if (state.Banner) {
    delay = dialogs.InputBox(
        "Enter the delay time that you want the text to scroll across the screen. The bigger the "
        "number the slower the text will scroll across the screen.",
        "SCROLL DELAY TIME", "90");
    // The typed delay is checked as a number but kept as typed, so "90" is stored as the string
    // "90"; 0 or 501 is refused, while 1 and 500 pass.
    const double value = Val(delay);
    if (value < 1 || value > 500) {
      dialogs.Message("The Delay must be between 1-500", "Delay", MsgIcon::Exclamation);
      return false;
    }
  }
  // Without a banner the delay stays "", which ElementLines also writes for a text without banner.
  element = NextText(state, state.Text, delay);
  return true;
}

// The open dialog of pictures or sounds; false on Cancel, and for a picture
// that cannot be read (the operator was told).
bool ChooseFile(Program& program, ElementKind kind, PageElement& element) {
  CommonDialog& dialog = StateOf(program).Dialog;
  const bool sound = kind == ElementKind::Sound;
  dialog.DialogTitle = sound ? "CHOOSE SOUND FILE" : "CHOOSE IMAGE";
  dialog.Filter = sound ? kSoundFilter : kImageFilter;
  dialog.FilterIndex = 2;
  dialog.CancelError = true;
  if (!DialogsOf(program).ShowOpen(dialog)) return false;
  if (kind == ElementKind::Image) {
    int width = 0, height = 0;
    std::string error;
    // A picture must be measurable before it is taken; the failing file is shown in lower case
    // under the error in upper case.
    if (!ViewOf(program).PictureSize(dialog.FileName, width, height, error)) {
      DialogsOf(program).Message(LowerCase(dialog.FileName), UpperCase(error),
                                 MsgIcon::Exclamation);
      return false;
    }
  }
  // Reset so that nothing of an earlier element carries over; only the kind and the chosen path
  // are set.
  element = {};
  element.kind = kind;
  element.path = dialog.FileName;
  return true;
}

// The element's file is written as the next entry and put on the list at
// `position`; the page follows.
bool PutElement(Program& program, const PageElement& element, std::size_t position) {
  // The file is numbered Elements.size() + 1 whatever the position, and an empty path means
  // nothing was written and the operator was already told.
  const std::string path = WriteElementFile(program, element);
  if (path.empty()) return false;
  std::vector<std::string>& entries = StateOf(program).Elements;
  // The position is clamped to the list's size, so any position past the end appends.
  entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(std::min(position, entries.size())),
                 path);
  // Rewriting the page also makes the last entry the highlighted one, even after an insert higher
  // up.
  WriteWebPage(program);
  return true;
}

bool AppendElement(Program& program, const PageElement& element) {
  return PutElement(program, element, StateOf(program).Elements.size());
}

bool HasKind(const Program& program, ElementKind kind) {
  for (const std::string& path : program.webPage.Elements) {
    // Every element file is read again; a file that cannot be read gives Unknown and so never
    // matches.
    if (ReadElementFile(program, path).kind == kind) return true;
  }
  return false;
}

void RemoveEntry(Program& program, std::size_t index) {
  std::vector<std::string>& entries = StateOf(program).Elements;
  // The index must be valid; the element's file is deleted before its entry leaves the list.
  program.platform.drives.RemoveFile(entries[index]);
  entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
}

bool HighlightedEntry(const WebPageState& state) {
  // Highlighted is -1 when nothing is highlighted, and it may also lag behind a list that has
  // shrunk.
  return state.Highlighted >= 0 && state.Highlighted < static_cast<int>(state.Elements.size());
}

}  // namespace

std::string WorkPagePath(const Program& program) { return program.DataRoot + "\\test.htm"; }

void OpenWebPageBuilder(Program& program, WebPageReturn returnTo) {
  WebPageState& state = StateOf(program);
  WebPageView& view = ViewOf(program);
  // Stored first, because ExitWebPageBuilder later takes the builder back to this screen.
  state.ReturnScreen = returnTo;
  state.Text.clear();
  view.ShowText();
  // Element files left from an earlier use, and every *.tmp file of the data root, go before the
  // look is reset.
  CleanUpWebPage(program);
  state.Banner = false;
  state.FontName = "ARIAL";
  state.Bold = true;
  state.Italic = false;
  state.SizeIndex = 4;
  // The text box starts a step smaller than the size cycle gives index 4.
  state.FontPoints = 18;
  // With the colour table, index 7 is WHITE text and index 0 a BLACK background.
  state.TextColorIndex = 7;
  state.BackColorIndex = 0;
  view.ShowLook();
  view.ShowBuilder();
  // With the list empty, the highlight becomes -1 and the page holds only the background.
  WriteWebPage(program);
}

void CleanUpWebPage(Program& program) {
  WebPageState& state = StateOf(program);
  const Drives& drives = program.platform.drives;
  // Only a non-empty list empties the preview and deletes temp.htm; the *.tmp sweep below runs in
  // every case.
  if (!state.Elements.empty()) {
    for (const std::string& path : state.Elements) drives.RemoveFile(path);
    state.Elements.clear();
    state.Highlighted = -1;
    ViewOf(program).ShowElementList();
    ViewOf(program).ShowPage("");
    drives.RemoveFile(program.DataRoot + "\\temp.htm");
  }
  std::vector<DirEntry> entries;
  // A data root that cannot be listed ends the clean-up silently.
  if (!drives.ListDirectory(program.DataRoot, entries)) return;
  for (const DirEntry& entry : entries) {
    const std::string name = UpperCase(entry.name);
    // The match ignores case: "image 3.tmp" becomes "IMAGE 3.TMP" and is deleted; directories and
    // names shorter than four characters are kept.
    if (entry.isDirectory || name.size() < 4 || name.compare(name.size() - 4, 4, ".TMP") != 0)
      continue;
    drives.RemoveFile(program.DataRoot + "\\" + entry.name);
  }
}

bool WriteWebPage(Program& program) {
  WebPageState& state = StateOf(program);
  WebPageView& view = ViewOf(program);
  std::vector<PageElement> elements;
  // The page is always built from the files, read again, not from anything held in memory.
  for (const std::string& path : state.Elements) {
    PageElement element = ReadElementFile(program, path);
    std::string error;
    if (element.kind == ElementKind::Image &&
        !view.PictureSize(element.path, element.width, element.height, error)) {
      // The picture is measured on every write; one that can no longer be read is written without
      // a size.
      element.width = element.height = 0;  // gone since it was chosen
    }
    elements.push_back(element);
  }
  // After every write the last entry is highlighted (-1 for an empty list); Insert and Remove act
  // on this highlight.
  state.Highlighted = static_cast<int>(state.Elements.size()) - 1;
  view.ShowElementList();
  const std::string html =
      PageHtml(BackgroundColor(state.BackColorIndex).name, elements, state.Bold, state.Italic);
  const std::string page = WorkPagePath(program);
  std::string error;
  if (!program.platform.drives.WriteFileAtomic(page, html, &error)) {
    DialogsOf(program).Message("Cannot write " + page + "\r" + error, "FILE ERROR",
                               MsgIcon::Exclamation);
    // On failure the preview keeps showing the page as last written.
    return false;
  }
  view.ShowPage(page);
  return true;
}

bool AddText(Program& program) {
  PageElement element;
  // The && ensures the element is appended only when the text box gave one.
  return TextElement(program, element) && AppendElement(program, element);
}

bool AddLineBreak(Program& program) { return AppendElement(program, LineBreak(StateOf(program))); }

bool AddImage(Program& program) {
  PageElement element;
  return ChooseFile(program, ElementKind::Image, element) && AppendElement(program, element);
}

bool AddSound(Program& program) {
  PageElement element;
  return ChooseFile(program, ElementKind::Sound, element) && AppendElement(program, element);
}

bool AddBackPicture(Program& program) {
  // Only one background picture may stand on the list.
  if (HasKind(program, ElementKind::BackPicture)) {
    DialogsOf(program).Message(
        "A Background file has already been selected\rIf you wish to select a new background "
        "file, highlight the old background file and click REMOVE",
        "BACKGROUND SELECTED", MsgIcon::Exclamation);
    return false;
  }
  PageElement element;
  // The picture is chosen and measured as an image, then retyped so that its file is written as
  // BAKPIC.
  if (!ChooseFile(program, ElementKind::Image, element)) return false;
  element.kind = ElementKind::BackPicture;
  return AppendElement(program, element);
}

void NextBackgroundColor(Program& program) {
  WebPageState& state = StateOf(program);
  // After GRAY (8) the cycle goes back to BLACK (0).
  state.BackColorIndex = NextColorIndex(state.BackColorIndex);
  ViewOf(program).ShowLook();
  // Walking backwards keeps the indices still to be checked valid while entries are erased.
  for (std::size_t i = state.Elements.size(); i-- > 0;) {
    if (ReadElementFile(program, state.Elements[i]).kind == ElementKind::BackColor)
      RemoveEntry(program, i);
  }
  PageElement element;
  element.kind = ElementKind::BackColor;
  // A background colour keeps its colour name in the path field.
  element.path = BackgroundColor(state.BackColorIndex).name;
  // If the new element cannot be added, the page is still rewritten so that the removed colour
  // entries leave the preview.
  if (!AppendElement(program, element)) WriteWebPage(program);
}

bool InsertElement(Program& program, InsertKind kind) {
  WebPageState& state = StateOf(program);
  // With an empty list every kind is added at the end, as the ADD buttons do, with no highlight or
  // question.
  if (state.Elements.empty()) {
    switch (kind) {
      case InsertKind::Text:
        return AddText(program);
      case InsertKind::Image:
        return AddImage(program);
      case InsertKind::Sound:
        return AddSound(program);
      case InsertKind::LineBreak:
        return AddLineBreak(program);
    }
  }
  PageElement element;
  if (kind == InsertKind::Image || kind == InsertKind::Sound) {
    const ElementKind file = kind == InsertKind::Image ? ElementKind::Image : ElementKind::Sound;
    // The picture or sound is chosen before the highlight is checked.
    if (!ChooseFile(program, file, element)) return false;
  }
  if (!HighlightedEntry(state)) {
    DialogsOf(program).Message("There are nothing highlighted on the list", "NOTHING HIGHLIGHTED");
    return false;
  }
  // The text, and a banner's delay, are asked for only once an entry is highlighted.
  if (kind == InsertKind::Text && !TextElement(program, element)) return false;
  if (kind == InsertKind::LineBreak) element = LineBreak(state);
  // Putting the element at the highlighted index places it directly above that entry.
  const std::size_t position = static_cast<std::size_t>(state.Highlighted);
  const std::string above = UpperCase(state.Elements[position]);
  const std::string question = kind == InsertKind::LineBreak
                                   ? "Do you want to insert a line break above " + above + "?"
                                   : "Do you want to insert " +
                                         (kind == InsertKind::Text ? state.Text : element.path) +
                                         " above " + above + "?";
  if (!Ask(program, question, "INSERT")) return false;
  return PutElement(program, element, position);
}

bool ChooseFontName(Program& program) {
  WebPageState& state = StateOf(program);
  CommonDialog& dialog = state.Dialog;
  dialog.DialogTitle = "CHOOSE FONT NAME";
  // The font dialog opens on the current look; only the name, bold and italic are taken back,
  // while FontPoints stays as the size cycle left it.
  dialog.FontName = state.FontName;
  dialog.FontSize = state.FontPoints;
  dialog.FontBold = state.Bold;
  dialog.FontItalic = state.Italic;
  dialog.Flags = 1;
  dialog.CancelError = true;
  if (!DialogsOf(program).ShowFont(dialog)) return false;
  state.FontName = dialog.FontName;
  state.Bold = dialog.FontBold;
  state.Italic = dialog.FontItalic;
  ViewOf(program).ShowLook();
  return true;
}

void NextFontSize(Program& program) {
  WebPageState& state = StateOf(program);
  state.SizeIndex = NextSizeIndex(state.SizeIndex);
  // Index 4 goes to 5 and 22 points; index 7 goes back to -2 and 8 points.
  state.FontPoints = SizePoints(state.SizeIndex);
  ViewOf(program).ShowLook();
}

void NextTextColor(Program& program) {
  WebPageState& state = StateOf(program);
  state.TextColorIndex = NextColorIndex(state.TextColorIndex);
  ViewOf(program).ShowLook();
}

void ToggleBanner(Program& program) {
  // The banner applies only to texts added from now on; each such text asks for its delay.
  StateOf(program).Banner = !StateOf(program).Banner;
  ViewOf(program).ShowLook();
}

bool ClearText(Program& program) {
  WebPageState& state = StateOf(program);
  // An empty box is reported; a box of blanks only can still be cleared.
  if (state.Text.empty()) {
    DialogsOf(program).Message("There is nothing to clear", "CLEAR TEXT");
    return false;
  }
  if (!Ask(program, "Are you sure you want to clear the text?", "CLEAR TEXT")) return false;
  state.Text.clear();
  ViewOf(program).ShowText();
  return true;
}

bool RemoveElement(Program& program) {
  WebPageState& state = StateOf(program);
  if (state.Elements.empty()) {
    DialogsOf(program).Message("There is nothing to remove", "REMOVE FROM WEB PAGE");
    return false;
  }
  if (!HighlightedEntry(state)) {
    // With no valid highlight the page is rewritten first, which highlights the last entry, so
    // that a second REMOVE has one.
    WriteWebPage(program);
    DialogsOf(program).Message("Nothing has been selected", "NOTHING SELECTED");
    return false;
  }
  const std::size_t index = static_cast<std::size_t>(state.Highlighted);
  if (!Ask(program, "Do you want remove " + state.Elements[index], "REMOVE")) return false;
  RemoveEntry(program, index);
  WriteWebPage(program);
  return true;
}

bool ClearWebPage(Program& program) {
  if (StateOf(program).Elements.empty()) {
    DialogsOf(program).Message("There is nothing to clear", "CLEAR WEB PAGE");
    return false;
  }
  if (!Ask(program,
           "You have temp html files on the list.  Are you sure you want to clear and delete the "
           "list?",
           "CLEAR THE LIST"))
    return false;
  // Every element file and *.tmp file goes; the rewrite then shows the empty page.
  CleanUpWebPage(program);
  WriteWebPage(program);
  return true;
}

bool PreviewFullScreen(Program& program) {
  WebPageState& state = StateOf(program);
  Dialogs& dialogs = DialogsOf(program);
  if (state.Elements.empty()) {
    dialogs.Message("There is nothing to view", "NO HTML FILE TO VIEW");
    return false;
  }
  // The hint is shown once for as long as the state lasts, since opening the builder never resets
  // PreviewHintShown.
  if (!state.PreviewHintShown) {
    state.PreviewHintShown = true;
    dialogs.Message(
        "To return to the edit screen, move the mouse to the bottom of the screen and click the "
        "mouse button.",
        "PREVIEW", MsgIcon::Exclamation);
  }
  HidePointer(program);
  // Shows the work page file as last written, not a page built anew.
  ViewOf(program).ShowFullScreen(WorkPagePath(program));
  return true;
}

bool ExitWebPageBuilder(Program& program) {
  WebPageState& state = StateOf(program);
  // An empty list is left with no question.
  if (!state.Elements.empty() &&
      !Ask(program,
           " Be sure to save your web page before you exit by seleting SAVE AS.\r\rAre you sure "
           "you want to clear the web page and exit?",
           "EXIT WEB PAGE"))
    return false;
  state.Text.clear();
  ViewOf(program).ShowText();
  CleanUpWebPage(program);
  // Goes back to the screen that OpenWebPageBuilder stored.
  ViewOf(program).LeaveBuilder(state.ReturnScreen);
  return true;
}

bool ShowWebPageTutorial(Program& program) { return OpenDocument(program, "webtutor.wri"); }

void ShowHtmlHelp(Program& program) {
  DialogsOf(program).Message(
      "If you have a HTML file within a text file and you are showing that HTML file, position "
      "the mouse cursor on the very bottom of the screen and double click.\r\rWhen the screen goes "
      "black, you can then use your normal keys to go the next page or previous page or press ESC "
      "to exit\r\rMoving the mouse at the bottom of the screen makes the mouse cursor visible",
      "BROWSER HELP");
}

}  // namespace lumora
