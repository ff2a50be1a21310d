#pragma once

#include <string>

namespace lumora {

// One of the editor's two text windows: its text, the file it came from or
// went to, the caption over it, and the names of its undo files.
struct EditorWindow {
  explicit EditorWindow(int number) : Number(number), Caption(DefaultCaption()) {}

  int Number;  // 1 (left) or 2 (right)
  // The window's text as a classic text box holds it (Windows-1252, lines
  // ending in CR LF); the screen keeps it in step with its widget.
  std::string Text;
  // The path the text was loaded from or saved to; empty when none.
  std::string FilePath;
  // "Window 1" / "Window 2", or the lower-case path of the window's file.
  std::string Caption;

  std::string DefaultCaption() const { return "Window " + std::to_string(Number); }
  // The undo copy of the text and the one-line file naming its path, both
  // directly in the data root.
  std::string UndoFile() const { return "UndoW" + std::to_string(Number); }
  std::string UndoNameFile() const { return UndoFile() + ".nam"; }

  bool HasText() const { return !Text.empty(); }
  // The text holds something other than blanks and line ends.
  bool HasVisibleText() const;

  // The window shows `path`: it becomes the file path, its lower-case form
  // the caption; an empty path resets the caption.
  void SetFile(const std::string& path);
  // Empty text, the caption back to "Window N", the file path forgotten.
  void Clear();
};

// The text without leading and trailing blanks, tabs and line ends.
std::string TrimmedText(const std::string& text);

}  // namespace lumora
