#pragma once

// The dialogues that rename a Category's button and directory, and the reset
// of all names; the main screen follows at once.
namespace lumora {

struct Program;

// The button-title and directory dialogue of one Category (index 1 to 13).
void RenameCategory(Program& program, int index);

// The menu's reset of all titles and directory names, after two questions.
void ResetNamesToDefaults(Program& program);

}  // namespace lumora
