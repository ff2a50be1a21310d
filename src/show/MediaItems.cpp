#include "show/MediaItems.h"

#include <string>

#include "foundation/FileKinds.h"
#include "platform/Drives.h"
#include "platform/Media.h"
#include "platform/Surface.h"
#include "platform/WebView.h"
#include "program/Program.h"
#include "program/ShowState.h"
#include "program/SlideLine.h"
#include "show/Backgrounds.h"
#include "show/Effects.h"
#include "show/ShowController.h"
#include "show/SlideCodeReader.h"

namespace lumora {
namespace {

std::string TrimBlanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A sound path worth a command: more than three characters once trimmed.
bool IsSoundPath(const std::string& path) { return TrimBlanks(path).size() > 3; }

}  // namespace

MediaItems::MediaItems(Program& program, Effects& effects) : program_(program), effects_(effects) {}

void MediaItems::ResetPage() { program_.show.effects.SoundTaken = false; }

void MediaItems::TakePageSound(const SlideLine& line) {
  EffectState& state = program_.show.effects;
  // Only the first sound of a page plays; the reader has taken every sound
  // code out of its line already.
  if (state.SoundTaken || line.SoundPath.empty()) return;
  state.SoundTaken = true;
  state.PageSound = line.SoundPath;
}

void MediaItems::StartPageSound() {
  const ShowState& state = program_.show;
  if (!state.effects.SoundTaken || state.Stopping) return;
  const std::string& path = state.effects.PageSound;
  if (!IsSoundPath(path)) return;
  // A sound still open from an earlier page starts again from its beginning.
  Media& media = program_.platform.media;
  media.SendCommand("close " + path);
  media.SendCommand("Open " + path);
  media.SendCommand("play " + path);
}

void MediaItems::ClosePageSound() {
  const std::string& path = program_.show.effects.PageSound;
  if (IsSoundPath(path)) program_.platform.media.SendCommand("close " + path);
}

void MediaItems::PlayMovieLine(const SlideLine& line) {
  const std::string& path = line.MoviePath;
  if (path.empty()) return;  // the reader has said why
  ForgetBackground(program_.platform.surface, program_.show.effects);
  Media& media = program_.platform.media;
  // Returns when the movie has ended; events run meanwhile.
  media.SendCommand("play " + path + " wait fullscreen");
  media.SendCommand("close " + path + " ");
}

void MediaItems::ShowWebPage(const std::string& target) {
  ShowState& state = program_.show;
  WebView* view = program_.screens.shows->ShowWebView();
  effects_.PageReplaced();
  if (target.empty() && state.PreviewMode &&
      slidetext::ContainsNoCase(state.PreviewHtml, "<HTML>")) {
    // The editor's HTML text, exactly as written there.
    const std::string page = program_.DataRoot + "\\temp.htm";
    program_.platform.drives.WriteFileAtomic(page, state.PreviewHtml);
    program_.platform.surface.HidePictureElement(Surface::kBackgroundElement);
    if (view) {
      view->Navigate("");
      view->Navigate(page);
    }
    program_.screens.shows->FocusShowScreen();
    ShowPointer(program_);
  } else {
    ForgetBackground(program_.platform.surface, program_.show.effects);
    if (view) {
      view->Navigate("");
      view->Navigate(TrimBlanks(target));
    }
    program_.screens.shows->FocusShowScreen();
  }
  program_.screens.shows->SetCloseStripVisible(true);
  if (view) {
    view->SetVisible(true);
    view->SetFocus();
  }
  state.FromBlank = ShowOrigin::None;
}

void MediaItems::CloseWebView() {
  if (WebView* view = program_.screens.shows->ShowWebView()) {
    view->SetVisible(false);
    view->Navigate("");
  }
  program_.screens.shows->SetCloseStripVisible(false);
  // The show surface is up again and takes the show's keys.
  program_.screens.shows->FocusShowScreen();
}

bool MediaItems::PointerWanted(const std::string& editorText) const {
  if (IsWebPageItem(program_)) return true;
  return program_.show.PreviewMode && MentionsWebPage(editorText);
}

}  // namespace lumora
