#pragma once

#include <string>

// Sounds, movies and web pages of a show. Sounds and movies go to the
// platform's media commands, spelled exactly as the classic media control
// interface takes them ("Open x", "play x", "play x wait fullscreen",
// "close x"); web pages go to the show screen's web view, which covers the
// whole screen with a close strip along its bottom edge.
namespace lumora {

struct Program;
struct SlideLine;
class Effects;

class MediaItems {
 public:
  MediaItems(Program& program, Effects& effects);
  MediaItems(const MediaItems&) = delete;
  MediaItems& operator=(const MediaItems&) = delete;

  // A new page starts: no sound is taken yet.
  void ResetPage();
  // Each line of a page before its font is set: the first sound code of the
  // page becomes the page's sound.
  void TakePageSound(const SlideLine& line);
  // The page's last line is out: the page's sound starts and plays on while
  // the show goes on.
  void StartPageSound();
  // The page's sound stops (a page's own delay ran out, the show ended).
  void ClosePageSound();

  // A page whose first line is a movie line: the movie plays full screen and
  // this returns when it has ended (Escape ends it).
  void PlayMovieLine(const SlideLine& line);

  // The web view takes over the screen: `target` is a line holding ".HTM"
  // or the current web page item's path; empty in the editor's preview of an
  // HTML text, which is written to "temp.htm" in the data root and shown.
  void ShowWebPage(const std::string& target);
  // The close strip or the show surface was clicked: the web view goes and
  // the show's keys work again.
  void CloseWebView();

  // Whether the pointer should show over the show screen or its strip: over
  // a web page item, or in the preview of a text that names a web page.
  bool PointerWanted(const std::string& editorText) const;

 private:
  Program& program_;
  Effects& effects_;
};

}  // namespace lumora
