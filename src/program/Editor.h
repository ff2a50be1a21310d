#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/FileKinds.h"
#include "platform/Dialogs.h"
#include "program/EditorView.h"
#include "program/EditorWindow.h"

namespace lumora {

// The slide editor: two windows and what the editor keeps while it is up
// and between uses. The screen is hidden, not destroyed, between uses.
struct Editor {
  std::array<EditorWindow, 2> windows{EditorWindow(1), EditorWindow(2)};
  int CurrentWindow = 1;
  // Set by every key typed in either window; cleared by a successful Save As
  // and when the editor is opened on a file. Only Exit reads it.
  bool Modified = false;
  EditorReturn ReturnScreen = EditorReturn::MainScreen;
  // Where save dialogs start and outside programs run: the current
  // Category's directory.
  std::string WorkingDirectory;

  // The file panel: its directory and pattern, and the file being dragged
  // from it with its first line.
  std::string FilePanelDir;
  std::string FilePanelPattern = kAllKindsPattern;
  std::string DragPath;
  std::string DragFirstLine;

  // A bullet symbol is being chosen: the empty-window check stays away.
  bool ChoosingBullet = false;
  std::string BulletSymbol;
  // The last editing command was a control-code command or a format with
  // fonts and colours: an undo after it restores without a word.
  bool QuietUndo = false;
  // The screen came back from a preview and no click has happened since:
  // Escape does not leave the editor.
  bool BackFromPreview = false;

  // The save dialog's properties, kept from one use to the next.
  CommonDialog SaveDialog;

  // What the control-code commands remember while the program runs: the
  // font, colour and blink colour last chosen (the starting values of their
  // dialogs), whether a font was chosen yet (until then the font dialog
  // starts at the current Category's font), and the last 3D code.
  CommonDialog FontDialog;
  bool FontChosen = false;
  CommonDialog ColorDialog;
  std::uint32_t LastColor = 0;
  std::uint32_t LastBlinkColor = 0;
  std::string Code3D;
  // Add Picture's panel is open: a picture dropped on a window goes in as a
  // background code; with `ManyPictures` the panel stays for more.
  bool PicturePanelForCodes = false;
  bool ManyPictures = false;
  // Insert HTML File opened the file panel: a web page dropped on a window
  // goes in as its path on a line of its own, until Open opens the panel
  // again.
  bool HtmlDrop = false;

  EditorWindow& window(int number) { return windows.at(static_cast<std::size_t>(number - 1)); }
  const EditorWindow& window(int number) const {
    return windows.at(static_cast<std::size_t>(number - 1));
  }
  EditorWindow& current() { return window(CurrentWindow); }
};

}  // namespace lumora
