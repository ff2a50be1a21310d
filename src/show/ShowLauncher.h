#pragma once

// What the main screen and start-up ask of the show screens: setting them up
// once at start, and starting a Category's show. The show screens implement
// it; the main screen is given them when it is made.
namespace lumora {

class ShowLauncher {
 public:
  virtual ~ShowLauncher() = default;

  // The first step of setting up the show screens at start: the show screen
  // and the blank screen get their black background.
  virtual void SetShowScreensBlack() = 0;
  // The rest of it: the web views and close strips of the show screen and of
  // the web page screen are placed and their views emptied.
  virtual void PlaceShowScreenViews() = 0;
  // The show screen's automatic-show timer stops (start-up, title screen).
  virtual void StopAutoShowTimer() = 0;
  // A Category becomes current on the main screen: whatever a launch left
  // pending is forgotten.
  virtual void ClearPendingShow() = 0;
  // The mouse moved over the main screen: a show that ended leaves nothing
  // running behind it.
  virtual void EndShowCleanup() = 0;

  // The next launch of `category` (1 to 13) runs as an automatic show with
  // the Category's round count (Program::AutoShowRounds).
  virtual void ArmAutoShow(int category) = 0;
  // Loads the Category's show (its pick list when the operator picked items)
  // and brings up the show screen.
  virtual void LaunchCategoryShow(int category) = 0;
  // The editor's full-screen preview of the text it wrote.
  virtual void LaunchPreview() = 0;
};

}  // namespace lumora
