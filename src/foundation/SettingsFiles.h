#pragma once

#include <string>
#include <vector>

#include "foundation/ProgramData.h"
#include "foundation/SettingsReader.h"

// The five settings files in DataRoot: General.ch (service colours, lines per
// page, title, wait time, button visibility, titles, directory names, program
// paths, program colour), fonts.ch (per-category fonts and three view
// options), LineData.dt (line spacing), Justify.dt (justification) and
// SetWindow (the editor windows' font and colours).
//
// The settings live in memory (ProgramData) from start-up to exit; these
// routines are the only way they reach the files in the data root, and
// callers decide when.
namespace lumora {

class Drives;

inline constexpr const char* kGeneralFile = "General.ch";
inline constexpr const char* kFontsFile = "fonts.ch";
inline constexpr const char* kLineSpacingFile = "LineData.dt";
inline constexpr const char* kJustificationFile = "Justify.dt";
inline constexpr const char* kEditorWindowFile = "SetWindow";

inline constexpr int kGeneralLines = 61;
inline constexpr int kFontLines = 68;

// A program path as a settings file keeps it: a path with a drive ("c:...")
// as it is, anything else as "NONE".
std::string KeptProgramPath(const std::string& path);

// Blocks that the service file repeats. A reader reads its lines into `data`
// in order and stops at the first line that is missing or does not fit its
// field (the values before it stay read); the spacing and justification
// readers change nothing unless all thirteen lines are good.
bool ReadGeneralBlock(SettingsReader& in, ProgramData& data);  // General.ch lines 1 to 56
void WriteGeneralBlock(const ProgramData& data, std::vector<std::string>& out);
bool ReadFontBlock(SettingsReader& in, ProgramData& data);  // all of fonts.ch
void WriteFontBlock(const ProgramData& data, std::vector<std::string>& out);
bool ReadLineSpacingBlock(SettingsReader& in, ProgramData& data);
void WriteLineSpacingBlock(const ProgramData& data, std::vector<std::string>& out);
bool ReadJustificationBlock(SettingsReader& in, ProgramData& data);
void WriteJustificationBlock(const ProgramData& data, std::vector<std::string>& out);

// Whole files as lines, without any file access. A parser returns false when
// the lines end early or a value does not fit; lines past the end are ignored.
bool ParseGeneralSettings(const std::vector<std::string>& lines, ProgramData& data);
std::vector<std::string> GeneralSettingsLines(const ProgramData& data);
// The default General.ch; only the three program paths come from `data`.
std::vector<std::string> DefaultGeneralSettingsLines(const ProgramData& data);
bool ParseFontSettings(const std::vector<std::string>& lines, ProgramData& data);
std::vector<std::string> FontSettingsLines(const ProgramData& data);
bool ParseLineSpacing(const std::vector<std::string>& lines, ProgramData& data);
bool ParseJustification(const std::vector<std::string>& lines, ProgramData& data);
// Changes `window` only when all six lines are good.
bool ParseEditorWindowSettings(const std::vector<std::string>& lines, EditorWindowSettings& window);
std::vector<std::string> EditorWindowSettingsLines(const EditorWindowSettings& window);

// General.ch. The reader fails (false, the values read so far kept) when the
// file cannot be read, ends early or holds a value that does not fit.
bool ReadGeneralSettings(const Drives& drives, const std::string& dataRoot, ProgramData& data);
bool WriteGeneralSettings(const Drives& drives, const std::string& dataRoot,
                          const ProgramData& data);
bool WriteDefaultGeneralSettings(const Drives& drives, const std::string& dataRoot,
                                 const ProgramData& data);

// fonts.ch, likewise.
bool ReadFontSettings(const Drives& drives, const std::string& dataRoot, ProgramData& data);
bool WriteFontSettings(const Drives& drives, const std::string& dataRoot, const ProgramData& data);

// LineData.dt, Justify.dt and SetWindow never fail: a file that cannot be
// read whole is replaced by the default file, which is read once more; when
// that fails too the defaults stay in memory. The SetWindow reader then puts
// the settings onto the editor windows.
void ReadLineSpacing(const Drives& drives, const std::string& dataRoot, ProgramData& data);
bool WriteLineSpacing(const Drives& drives, const std::string& dataRoot, const ProgramData& data);
void ReadJustification(const Drives& drives, const std::string& dataRoot, ProgramData& data);
bool WriteJustification(const Drives& drives, const std::string& dataRoot, const ProgramData& data);
void ReadEditorWindowSettings(const Drives& drives, const std::string& dataRoot, ProgramData& data);
bool WriteEditorWindowSettings(const Drives& drives, const std::string& dataRoot,
                               const ProgramData& data);

}  // namespace lumora
