#pragma once

#include <string>

// The live web output: while a show runs, the text of the item on the screen
// is mirrored as a small HTML page into a directory of the operator's choosing
// (the first line of "livepath.txt" in the data root), with a status file and
// a date page beside it, so that a web server or another computer can follow
// the show. Nothing here stops the show: faults go to "liveerr.txt" in the data
// root and are never shown.
namespace lumora {

struct Program;

// The files below the live prefix and in the data root.
inline constexpr const char* kLivePathFile = "livepath.txt";
inline constexpr const char* kLiveErrorFile = "liveerr.txt";
inline constexpr const char* kLivePageFile = "live.htm";
inline constexpr const char* kLiveSessionFile = "session.dat";
inline constexpr const char* kLiveDateFile = "livedate.htm";

// The status lines of "session.dat".
inline constexpr const char* kLiveWritten = "00";         // the live page was written
inline constexpr const char* kLivePathMissing = "000";    // livepath.txt could not be read
inline constexpr const char* kLiveShowEnded = "0";        // the show has ended
inline constexpr const char* kLiveProgramEnded = "0000";  // the program has ended

// Called before each page of a show is drawn (not in the editor's preview):
// writes the current item's text as the live page, once per item, then the
// "00" status and the date page. A web page item is copied as it is.
void WriteLivePage(Program& program);

// The show ended: "0" as the status and "OFF LIVE" on the date page; the
// next show writes its first item again.
void WriteLiveShowEnded(Program& program);

// Writes `status` as the only line of "session.dat" below the live prefix
// (the prefix of livepath.txt as it reads now, or the last good one).
void WriteLiveStatus(Program& program, const std::string& status);

// The date and time of the date page and the error log: the live date hook
// when set, else the locale's short date and time ("%x %X").
std::string LiveDateTime(const Program& program);

}  // namespace lumora
