#pragma once

#include <array>
#include <string>
#include <string_view>

#include "setup/DemoWriter.h"

// The generators of the demo data root, one file per concern. Each writes
// through the DemoWriter, which keeps the first failure.
namespace lumora {

// The three screen classes and their background directories below the data root.
constexpr std::array<int, 3> kScreenWidths{640, 800, 1024};
std::string_view BackgroundDirFor(int screenWidth);  // "backgrnd\res640" ...

// The background pictures drawn for every screen class, by file name.
constexpr std::array<std::string_view, 8> kBackgroundNames{
    "bluegrad.bmp", "purple.bmp", "green.bmp",   "rays.jpg",
    "cross.jpg",    "dove.jpg",   "sunrise.jpg", "maroon.jpg"};

// Media referenced by the sample slide files (paths below the data root).
constexpr std::string_view kChimeSound = "greeting\\chime.wav";
constexpr std::string_view kSunriseMovie = "missions\\sunrise.avi";
constexpr std::string_view kWelcomePage = "Htm\\welcome.htm";
constexpr std::string_view kLighthousePicture = "Illustra\\lighthse.jpg";

// A line of one blank in a font of `points`. A raised (3D) line leaves the pen
// one small line below where it started, while its shadow and face reach a
// title's height further down; this line keeps the next text clear of them.
inline std::string RaisedLineSpacer(int points) {
  return " <arial><" + std::to_string(points) + "><  ><0>";
}

// Background pictures for each screen class (DemoPictures.cpp).
void WriteBackgrounds(DemoWriter& writer);
// The twelve page-flip pictures of each screen class in the data root (FlipPictures.cpp).
void WriteFlipPictures(DemoWriter& writer);
// The chime, the movie, the web page and the illustration picture (DemoMedia.cpp).
void WriteDemoMedia(DemoWriter& writer);
// Hymns in the songs directory (DemoSongs.cpp); returns the number of files.
int WriteDemoSongs(DemoWriter& writer);
// Greeting, announcements, outline, scripture, prayer, missions and
// illustration slide files (DemoTexts.cpp); returns the number of files.
int WriteDemoTexts(DemoWriter& writer);
// The help documents opened in the document viewer (HelpDocuments.cpp);
// returns the number of files.
int WriteHelpDocuments(DemoWriter& writer);
// The tutorial documents, as RTF text (HelpTutorials.cpp).
std::string TutorialDocument(const std::string& dataRoot);
std::string WebTutorDocument(const std::string& dataRoot);
std::string QuickKeysDocument();

}  // namespace lumora
