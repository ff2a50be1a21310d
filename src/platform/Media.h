#pragma once

#include <string>

// Media playback by command text: "Open x", "play x", "play x wait fullscreen",
// "close x". A "wait" command returns when the media has ended (or was
// stopped by Escape) while events run.
namespace lumora {

class Media {
 public:
  virtual ~Media() = default;
  // Returns 0 on success, a non-zero error number otherwise (as the classic
  // media control interface does); a file it cannot play is not an error the
  // program reports.
  virtual int SendCommand(const std::string& command) = 0;
};

}  // namespace lumora
