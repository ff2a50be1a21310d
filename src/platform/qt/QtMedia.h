#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <QObject>
#include <QPointer>

#include "platform/Media.h"

class QScreen;
class QVideoWidget;

namespace lumora {

class Drives;
class EventPump;

// One media command text taken apart: "play c:\a b\c.avi wait fullscreen" is
// the verb Play, the path "c:\a b\c.avi", wait and full screen. Verb and flags
// are read without regard to case; everything between the verb and the
// trailing flags is the path, blanks included.
struct MediaCommand {
  enum class Verb { Unknown, Open, Play, Close };
  Verb verb = Verb::Unknown;
  std::string path;
  bool wait = false;
  bool fullscreen = false;
};
MediaCommand ParseMediaCommand(std::string_view command);

// The error numbers SendCommand returns (those of the classic media control
// interface); 0 is success.
enum MediaError : int {
  kMediaUnrecognizedCommand = 261,
  kMediaDeviceNotOpen = 263,
  kMediaFileNotFound = 275,
  kMediaCannotPlay = 296,
};

// Media playback through QMediaPlayer: sounds play in the background, a movie
// played "wait fullscreen" fills the show screen's display and the command
// returns when it ends or Escape is pressed, while events run. Each open file
// is one player, named by its full Windows path without regard to case.
class QtMedia : public QObject, public Media {
  Q_OBJECT

 public:
  QtMedia(const Drives& drives, EventPump& pump, QObject* parent = nullptr);
  ~QtMedia() override;

  // The display a full-screen movie covers (the primary one when not set).
  void SetVideoScreen(QScreen* screen);
  int SendCommand(const std::string& command) override;
  // The paths of the open files, for the program's own checks.
  bool IsOpen(const std::string& path) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Device;
  int Open(const std::string& path);
  int Play(const MediaCommand& command);
  int Close(const std::string& path);
  std::string Key(const std::string& path) const;

  const Drives& drives_;
  EventPump& pump_;
  QPointer<QScreen> videoScreen_;
  // One full-screen video window, made for the first movie and kept hidden
  // between movies (Qt 6.4's video window leaks its backing store when it is
  // destroyed, so it is not made anew for every movie).
  std::unique_ptr<QVideoWidget> video_;
  // Shared: a movie being waited for keeps its player even if it is closed
  // meanwhile.
  std::map<std::string, std::shared_ptr<Device>> devices_;
  bool escapePressed_ = false;
};

}  // namespace lumora
