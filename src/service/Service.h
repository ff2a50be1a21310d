#pragma once

#include <string>
#include <string_view>

#include "program/Program.h"

// The in-memory Service and the flows of the File, Service menu: new, open
// and save, with the routines they share. Loading a file is in
// service/ServiceLoad.h, the notes in service/Notes.h.
namespace lumora {

// True when at least one Category's list holds an item.
bool ServiceHasItems(const ProgramData& data);

// The text after the last backslash of a path, lower-cased; the search starts
// five characters before the end (the shortest name with an extension).
std::string DisplayName(std::string_view path);

// CurrentServicePath without its extension when a file is open, else the date
// name: month and day of two digits, the year, "am" or "pm" (09191999pm).
std::string DefaultServiceName(const Program& program);

// DataRoot + "\service", where service files live.
std::string ServiceDirectory(const Program& program);

// Writes a whole service file for the Service in `data`, atomically: a
// failure leaves an earlier file as it was. The installer's demo service is
// written with this too.
bool WriteServiceFile(const Drives& drives, std::string_view path, const ProgramData& data,
                      std::string* error = nullptr);

// File, Service, New and its toolbar button: asks before discarding a changed
// Service, then empties it and reads the user's settings back.
void NewService(Program& program);

// File, Service, Open and its toolbar button: the open dialog in the service
// directory, then ClearService and LoadServiceFile. True when a Service was
// loaded whole.
bool OpenService(Program& program);

// File, Service, Save, its toolbar button and the exit question: the save
// dialog with a proposed name, the replace question, the file, the notes.
// True when the file was written.
bool SaveService(Program& program);

// Empties all thirteen lists, forgets the open file and hides the notes.
void ClearService(Program& program);

// Reads General.ch and fonts.ch again and puts them in force (New).
void RestoreUserSettings(Program& program);

// The message shown when a file that holds the user's work cannot be written:
// the platform's error text and the path.
void ShowWriteError(Dialogs& dialogs, const std::string& error, std::string_view path);

}  // namespace lumora
