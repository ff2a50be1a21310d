// The media command strings: how they are taken apart, and the answers for
// files that cannot be played. Nothing here needs sound hardware.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QVideoWidget>
#include <QWidget>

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

// Allocations made while it lives are not reported as leaks.
struct LeakCheckOff {
#if defined(__SANITIZE_ADDRESS__)
  LeakCheckOff() { __lsan_disable(); }
  ~LeakCheckOff() { __lsan_enable(); }
#endif
};

// A mono 8 kHz tone of `samples` samples as a WAV file.
std::string ToneWav(int samples) {
  auto le = [](std::string& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
  };
  std::string wav = "RIFF";
  le(wav, 36 + samples * 2, 4);
  wav += "WAVEfmt ";
  le(wav, 16, 4);
  le(wav, 1, 2);  // PCM
  le(wav, 1, 2);  // mono
  le(wav, 8000, 4);
  le(wav, 16000, 4);
  le(wav, 2, 2);
  le(wav, 16, 2);
  wav += "data";
  le(wav, samples * 2, 4);
  for (int i = 0; i < samples; ++i)
    le(wav, static_cast<std::uint16_t>(static_cast<std::int16_t>(800 * std::sin(i * 0.3))), 2);
  return wav;
}

// Movies played "wait fullscreen". Whether this machine can decode the file
// or not, the command returns and leaves no video window showing; where it
// can, a movie runs to its end, or until Escape.
struct FullScreenPlay : ::testing::Test {
  test::TempDrive drive;
  QtEventPump pump;
  QtMedia media{drive.drives(), pump};
  QWidget keyTarget;

  int Play(const std::string& path) {
    // Qt 6.4's video window never frees the backing store it paints into;
    // that is the toolkit's, not ours, so the leak checker looks away here.
    LeakCheckOff off;
    const int result = media.SendCommand("play " + path + " wait fullscreen");
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (qobject_cast<QVideoWidget*>(w)) {
        EXPECT_FALSE(w->isVisible());
      }
    }
    return result;
  }
  void PressEscapeAfter(int ms) {
    QTimer::singleShot(ms, &keyTarget, [this] {
      QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(&keyTarget, &escape);
    });
  }
};

TEST_F(FullScreenPlay, RunsToTheEndAndTheFileStaysOpenUntilClosed) {
  drive.Write("c:\\church\\tone.wav", ToneWav(2000));
  PressEscapeAfter(20000);  // only if the end never comes
  const int result = Play("c:\\church\\tone.wav");
  if (result == kMediaCannotPlay) GTEST_SKIP() << "this machine cannot decode WAV files";
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(media.IsOpen("C:\\CHURCH\\TONE.WAV"));
  EXPECT_EQ(media.SendCommand("close c:\\church\\tone.wav "), 0);
  EXPECT_FALSE(media.IsOpen("c:\\church\\tone.wav"));
}

TEST_F(FullScreenPlay, EscapeEndsAMovieEarly) {
  drive.Write("c:\\church\\long.wav", ToneWav(8000 * 60));  // a minute
  PressEscapeAfter(300);
  const std::int64_t start = pump.NowMs();
  const int result = Play("c:\\church\\long.wav");
  if (result == kMediaCannotPlay) GTEST_SKIP() << "this machine cannot decode WAV files";
  EXPECT_EQ(result, 0);
  EXPECT_LT(pump.NowMs() - start, 30000);
  // The next movie plays in the same, hidden window again.
  PressEscapeAfter(300);
  EXPECT_EQ(Play("c:\\church\\long.wav"), 0);
}

}  // namespace
