#pragma once

#include <string>

// The pictures of a show: the background picture behind each page (picture
// element 13), decided by the page's first line or by the item's background,
// and the picture of an item whose foreground is a picture (element 0). A
// shown picture is centred on the surface; text drawn later lies over it.
namespace lumora {

struct EffectState;
struct Program;
struct SlideLine;
class Surface;
class Effects;

// The background picture taken away: element 13 emptied and the current
// background forgotten, so that the next page loads its own again.
void ForgetBackground(Surface& surface, EffectState& effects);

class Backgrounds {
 public:
  Backgrounds(Program& program, Effects& effects);
  Backgrounds(const Backgrounds&) = delete;
  Backgrounds& operator=(const Backgrounds&) = delete;

  // The background of the page whose first line is `firstLine`: its BMPON
  // picture (a bare name is taken from the background directory), none with
  // BMPOFF, otherwise the current item's background picture or none. A
  // picture already up is not loaded again; one that cannot be loaded leaves
  // the current background as it was. A "<SAMEPAGE>" line changes nothing.
  void ApplyPageBackground(const SlideLine& firstLine);

  // The current item is a picture: it goes up in element 0 over the item's
  // background. A running slow line or blink of the page before ends; in an
  // automatic show the next tick moves on to the next item.
  void ShowPictureItem();

 private:
  // Loads a picture named by a Windows path into a picture element.
  bool Load(int element, const std::string& path);
  // Elements 0 and 13 centred and up.
  void ShowPictures();

  Program& program_;
  Effects& effects_;
};

}  // namespace lumora
