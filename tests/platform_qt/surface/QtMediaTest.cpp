// The media command strings: how they are taken apart, and the answers for
// files that cannot be played. Nothing here needs sound hardware.
#include <gtest/gtest.h>

#include <string>

#include "platform/qt/QtEventPump.h"
#include "platform/qt/QtMedia.h"
#include "support/TempDrive.h"

using namespace lumora;
using Verb = MediaCommand::Verb;

namespace {

TEST(ParseMediaCommand, TakesVerbPathAndTrailingFlags) {
  struct Case {
    const char* command;
    Verb verb;
    const char* path;
    bool wait, fullscreen;
  } cases[] = {
      {"Open c:\\church\\songs\\bell.wav", Verb::Open, "c:\\church\\songs\\bell.wav", false, false},
      {"play c:\\church\\songs\\bell.wav", Verb::Play, "c:\\church\\songs\\bell.wav", false, false},
      {"close c:\\church\\songs\\bell.wav", Verb::Close, "c:\\church\\songs\\bell.wav", false,
       false},
      // A movie, with the trailing blank the close of a movie carries.
      {"play c:\\movies\\easter.avi wait fullscreen", Verb::Play, "c:\\movies\\easter.avi", true,
       true},
      {"close c:\\movies\\easter.avi ", Verb::Close, "c:\\movies\\easter.avi", false, false},
      // Any case, flags in either order, blanks inside the path kept.
      {"PLAY C:\\My Movies\\Big Day.AVI  WAIT FullScreen", Verb::Play, "C:\\My Movies\\Big Day.AVI",
       true, true},
      {"play c:\\a b\\c.avi fullscreen wait", Verb::Play, "c:\\a b\\c.avi", true, true},
      {"play c:\\a.wav wait", Verb::Play, "c:\\a.wav", true, false},
      {"OPEN \"c:\\quoted name.mp3\"", Verb::Open, "c:\\quoted name.mp3", false, false},
      // A name that merely ends in a flag's letters is part of the path.
      {"play c:\\sounds\\await", Verb::Play, "c:\\sounds\\await", false, false},
      // Not commands this program sends.
      {"stop c:\\a.wav", Verb::Unknown, "", false, false},
      {"play", Verb::Unknown, "", false, false},
      {"", Verb::Unknown, "", false, false},
  };
  for (const Case& c : cases) {
    const MediaCommand parsed = ParseMediaCommand(c.command);
    EXPECT_EQ(parsed.verb, c.verb) << c.command;
    if (c.verb == Verb::Unknown) continue;
    EXPECT_EQ(parsed.path, c.path) << c.command;
    EXPECT_EQ(parsed.wait, c.wait) << c.command;
    EXPECT_EQ(parsed.fullscreen, c.fullscreen) << c.command;
  }
}

TEST(QtMedia, FilesThatCannotBePlayedAreSkippedWithAnErrorNumber) {
  test::TempDrive drive;
  QtEventPump pump;
  QtMedia media(drive.drives(), pump);
  EXPECT_EQ(media.SendCommand("Open c:\\church\\missing.wav"), kMediaFileNotFound);
  EXPECT_EQ(media.SendCommand("play c:\\church\\missing.wav"), kMediaFileNotFound);
  EXPECT_EQ(media.SendCommand("play c:\\church\\missing.avi wait fullscreen"), kMediaFileNotFound);
  EXPECT_EQ(media.SendCommand("play q:\\no drive.wav"), kMediaFileNotFound);
  EXPECT_FALSE(media.IsOpen("c:\\church\\missing.wav"));
  EXPECT_EQ(media.SendCommand("close c:\\church\\missing.wav"), kMediaDeviceNotOpen);
  EXPECT_EQ(media.SendCommand("rewind c:\\church\\missing.wav"), kMediaUnrecognizedCommand);
}

}  // namespace
