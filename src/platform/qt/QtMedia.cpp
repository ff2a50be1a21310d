/*
 * Parses media command texts and runs them with one QMediaPlayer per opened file, keyed by its
 * lowercased full path. Open makes a Device, connects player signals that set its failed, ended
 * and started flags, and sets the source. Play opens the file if needed. Without wait it starts
 * playback and returns. With wait it may show the shared full-screen video window, installs an
 * application-wide Escape filter and pumps events until a stop condition holds. Close stops the
 * player and removes the Device from the map.
 */
#include "platform/qt/QtMedia.h"

#include <utility>

#include <QAudioOutput>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMediaPlayer>
#include <QScreen>
#include <QString>
#include <QUrl>
#include <QVideoWidget>

#include "platform/Codepage.h"
#include "platform/Drives.h"
#include "platform/EventPump.h"

namespace lumora {

namespace {

// Only spaces and tabs count as blanks.
std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Takes a trailing " word" (any case) off `text`; true when it was there.
bool TakeTrailingWord(std::string_view& text, std::string_view word) {
  // At least one character must come before the word: "wait" on its own is not taken, but "x.wav
  // wait" leaves "x.wav".
  if (text.size() <= word.size()) return false;
  const std::string_view tail = text.substr(text.size() - word.size());
  const char before = text[text.size() - word.size() - 1];
  if ((before != ' ' && before != '\t') || !EqualsNoCase(tail, word)) return false;
  text = TrimBlanks(text.substr(0, text.size() - word.size()));
  return true;
}

}  // namespace

MediaCommand ParseMediaCommand(std::string_view command) {
  MediaCommand parsed;
  std::string_view text = TrimBlanks(command);
  const size_t blank = text.find_first_of(" \t");
  const std::string_view verb = text.substr(0, blank);
  // Without a blank after the verb there is no path, which later makes the command Unknown.
  text = blank == std::string_view::npos ? std::string_view() : TrimBlanks(text.substr(blank));
  if (EqualsNoCase(verb, "open")) {
    parsed.verb = MediaCommand::Verb::Open;
  } else if (EqualsNoCase(verb, "play")) {
    parsed.verb = MediaCommand::Verb::Play;
    // The flags may come in either order.
    for (bool found = true; found;) {
      found = false;
      if (!parsed.wait && TakeTrailingWord(text, "wait")) found = parsed.wait = true;
      if (!parsed.fullscreen && TakeTrailingWord(text, "fullscreen")) {
        found = parsed.fullscreen = true;
      }
    }
  } else if (EqualsNoCase(verb, "close")) {
    parsed.verb = MediaCommand::Verb::Close;
  } else {
    // An unknown verb returns at once, with an empty path and no flags.
    return parsed;
  }
  // The quotes come off after the flags, so "\"c:\a b.avi\" wait" works.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
    text = text.substr(1, text.size() - 2);
  }
  parsed.path = std::string(text);
  // An empty path turns any verb into Unknown, which SendCommand reports as unrecognized.
  if (parsed.path.empty()) parsed.verb = MediaCommand::Verb::Unknown;
  return parsed;
}

// One open file. The audio output is declared first so that the player,
// which refers to it, goes first.
struct QtMedia::Device {
  QAudioOutput audio;
  QMediaPlayer player;
  bool failed = false;
  bool ended = false;
  bool started = false;  // has been playing since the last play command
};

QtMedia::QtMedia(const Drives& drives, EventPump& pump, QObject* parent)
    : QObject(parent), drives_(drives), pump_(pump) {}

QtMedia::~QtMedia() = default;

void QtMedia::SetVideoScreen(QScreen* screen) { videoScreen_ = screen; }

// Falls back to the raw path when FullPath gives ""; lowercasing makes paths that differ only in
// case name the same device.
std::string QtMedia::Key(const std::string& path) const {
  const std::string full = drives_.FullPath(path);
  return LowerCase(full.empty() ? path : full);
}

bool QtMedia::IsOpen(const std::string& path) const { return devices_.count(Key(path)) != 0; }

int QtMedia::SendCommand(const std::string& command) {
  const MediaCommand parsed = ParseMediaCommand(command);
  switch (parsed.verb) {
    case MediaCommand::Verb::Open:
      return Open(parsed.path);
    case MediaCommand::Verb::Play:
      return Play(parsed);
    case MediaCommand::Verb::Close:
      return Close(parsed.path);
    case MediaCommand::Verb::Unknown:
      break;
  }
  return kMediaUnrecognizedCommand;
}

int QtMedia::Open(const std::string& path) {
  const std::string key = Key(path);
  // A file that is already open gives 0 without being checked again.
  if (devices_.count(key)) return 0;
  if (!drives_.IsFile(path)) return kMediaFileNotFound;
  const auto host = drives_.Resolve(path);
  if (!host) return kMediaFileNotFound;
  auto device = std::make_shared<Device>();
  // The lambdas hold the raw Device pointer; the player sending the signals lives inside that
  // Device, and Qt drops a connection when its sender is destroyed.
  Device* d = device.get();
  d->player.setAudioOutput(&d->audio);
  connect(&d->player, &QMediaPlayer::errorOccurred, this, [d] { d->failed = true; });
  connect(&d->player, &QMediaPlayer::mediaStatusChanged, this,
          [d](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::InvalidMedia) d->failed = true;
            if (status == QMediaPlayer::EndOfMedia) d->ended = true;
          });
  connect(&d->player, &QMediaPlayer::playbackStateChanged, this,
          [d](QMediaPlayer::PlaybackState state) {
            if (state == QMediaPlayer::PlayingState) d->started = true;
          });
  // The source loads asynchronously, so a bad file shows up only later through the failed flag.
  d->player.setSource(QUrl::fromLocalFile(QString::fromStdString(host->string())));
  devices_.emplace(key, std::move(device));
  return 0;
}

int QtMedia::Play(const MediaCommand& command) {
  // Like the classic interface, play opens a file that was not opened.
  if (const int error = Open(command.path)) return error;
  // Open has just succeeded, so the key is present and at() finds it.
  const std::shared_ptr<Device> device = devices_.at(Key(command.path));
  Device& d = *device;
  // failed is never reset, so a device that failed keeps refusing until it is closed and opened
  // again.
  if (d.failed) return kMediaCannotPlay;
  d.ended = false;
  // Cleared so that the wait sees only this play: started keeps the stopped state from before
  // playback begins from ending the wait early.
  d.started = false;
  if (!command.wait) {
    d.player.play();
    return 0;
  }

  QVideoWidget* video = nullptr;
  if (command.fullscreen) {
    if (!video_) {
      video_ = std::make_unique<QVideoWidget>();
      video_->setStyleSheet("background: black");
      video_->setCursor(Qt::BlankCursor);
    }
    video = video_.get();
    // The QPointer is null once a chosen screen goes away, and the primary screen is used then.
    QScreen* screen = videoScreen_ ? videoScreen_.data() : QGuiApplication::primaryScreen();
    if (screen) video->setGeometry(screen->geometry());
    d.player.setVideoOutput(video);
    video->showFullScreen();
    video->activateWindow();
    video->setFocus();
  }
  escapePressed_ = false;
  // Installed on the whole application, so Escape is caught in any window, but only while this
  // wait runs.
  qApp->installEventFilter(this);
  d.player.play();
  // The wait ends when the media ends or fails, when Escape is pressed, when the video window is
  // closed, or when playback stops after having started.
  pump_.WaitUntil([&] {
    return d.ended || d.failed || escapePressed_ || (video && !video->isVisible()) ||
           (d.started && d.player.playbackState() == QMediaPlayer::StoppedState);
  });
  qApp->removeEventFilter(this);
  // failed is read before stop, whose state changes could otherwise touch the flags.
  const bool failed = d.failed;
  d.player.stop();
  if (video) {
    // The output is detached before the window is hidden, so the next movie can attach it again.
    d.player.setVideoOutput(nullptr);
    video->hide();
  }
  return failed ? kMediaCannotPlay : 0;
}

int QtMedia::Close(const std::string& path) {
  auto found = devices_.find(Key(path));
  if (found == devices_.end()) return kMediaDeviceNotOpen;
  // Erasing drops only the map's reference; a Play that is still waiting keeps its own.
  found->second->player.stop();
  devices_.erase(found);
  return 0;
}

bool QtMedia::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    escapePressed_ = true;
    // The Escape press is consumed, so the window with focus never sees it.
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace lumora
