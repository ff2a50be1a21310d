/*
 * Checks one slide text file before a show. The file is read whole, and a path that
 * MentionsPictureLetters is skipped after that read. Each line, after ReplaceMarkers, must have
 * every picture, movie and sound it names readable, and must not be too wide. Opens keeps the
 * error text and the failing path for Failed, which shows the one message box. The first fault, or
 * the first line past kMaxSlideLines, ends the run.
 */
#include "show/SlideFileCheck.h"

#include <cstddef>

#include "foundation/FileKinds.h"
#include "platform/Dialogs.h"
#include "platform/Drives.h"
#include "platform/LineFile.h"
#include "program/Program.h"
#include "show/PageAssembly.h"
#include "show/SlideCodeReader.h"
#include "show/SlideText.h"

namespace lumora {
namespace {

using slidetext::FindNoCase;

constexpr auto npos = std::string::npos;

class FileCheck {
 public:
  FileCheck(Dialogs& dialogs, const Drives& drives, std::string_view backgroundDir)
      : dialogs_(dialogs), drives_(drives), backgroundDir_(backgroundDir) {}

  SlideFileCheck Run(std::string_view path) {
    SlideFileCheck result;
    std::string bytes;
    std::string error;
    if (!drives_.ReadFile(path, bytes, &error)) return Failed(error, path);
    if (MentionsPictureLetters(path)) {
      result.Result = SlideFileResult::Skipped;
      return result;
    }
    std::vector<std::string> lines = SplitLines(bytes);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // One line past the limit stops reading: LineCount is set to kMaxSlideLines + 1 so that the
      // caller can tell the overflow, while Result stays Lines.
      if (i == kMaxSlideLines) {
        result.LineCount = kMaxSlideLines + 1;
        result.Result = SlideFileResult::Lines;
        return result;
      }
      std::string& line = lines[i];
      ReplaceMarkers(line);
      // Opens records error_ and failedPath_ for the first file that cannot be read, so the box
      // names that file rather than the slide file.
      if (!PicturesOpen(line) || !MediaOpen(line, "<AVI") || !MediaOpen(line, "<WAV")) {
        return Failed(error_, failedPath_);
      }
      std::size_t open = line.find('<');
      if ((open != npos && open >= static_cast<std::size_t>(kLastCodeColumn)) ||
          line.size() > kLongestSlideLine) {
        result.Result = SlideFileResult::TooWide;
        result.WideLineNumber = static_cast<int>(i + 1);
        result.WideLine = line;
        return result;
      }
      result.Lines.push_back(std::move(line));
    }
    result.LineCount = static_cast<int>(result.Lines.size());
    // A file that splits into no lines is Empty rather than Lines.
    result.Result = result.Lines.empty() ? SlideFileResult::Empty : SlideFileResult::Lines;
    return result;
  }

 private:
  // A picture named in front of ".BMP": each ">" found at most ten characters
  // back starts a name. A bare name is a background picture.
  bool PicturesOpen(const std::string& line) {
    std::size_t p = FindNoCase(line, ".BMP");
    if (p == npos) return true;
    // q counts down from p to p - 10 (or 0), so each ">" in that window starts a name ending in
    // ".BMP". In ">a.bmp", p is 2 and the ">" at 0 gives "a.bmp".
    for (std::size_t q = p + 1; q-- > (p >= 10 ? p - 10 : 0);) {
      if (line[q] != '>') continue;
      std::string name = line.substr(q + 1, p + 4 - (q + 1));
      if (!name.empty() && name[0] == '>') name.erase(0, 1);
      if (name.find('\\') == npos) name = std::string(backgroundDir_) + "\\" + name;
      if (!Opens(name)) return false;
    }
    return true;
  }

  // "<AVI<path>" and "<WAV<path>". A code that never closes names no file;
  // the show reports it when it reaches the line.
  bool MediaOpen(const std::string& line, std::string_view code) {
    std::size_t a = FindNoCase(line, code);
    if (a == npos) return true;
    std::size_t close = line.find('>', a + 5);
    if (close == npos) return true;
    return Opens(line.substr(a + 5, close - a - 5));
  }

  bool Opens(const std::string& path) {
    if (drives_.CanRead(path, &error_)) return true;
    failedPath_ = path;
    return false;
  }

  SlideFileCheck Failed(const std::string& error, std::string_view path) {
    dialogs_.Message(error + "\r\rwhen reading " + std::string(path), "File Read Error!!",
                     MsgIcon::Exclamation);
    SlideFileCheck result;
    result.Result = SlideFileResult::ReadError;
    return result;
  }

  Dialogs& dialogs_;
  const Drives& drives_;
  std::string_view backgroundDir_;
  std::string error_;
  std::string failedPath_;
};

}  // namespace

SlideFileCheck CheckSlideFile(std::string_view path, Dialogs& dialogs, const Drives& drives,
                              std::string_view backgroundDir) {
  return FileCheck(dialogs, drives, backgroundDir).Run(path);
}

SlideFileCheck CheckSlideFile(Program& program, std::string_view path) {
  return CheckSlideFile(path, program.platform.dialogs, program.platform.drives,
                        program.BackgroundDir);
}

}  // namespace lumora
