#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "editor/EditorWindow.h"
#include "foundation/FileKinds.h"
#include "platform/Dialogs.h"

namespace lumora {

// The screen the editor goes back to on Exit.
// OtherScreen: a screen that gave the editor its own way back (OpenFor).
enum class EditorReturn { MainScreen, FileSelection, OtherScreen };

// What the editor's logic asks of its screen (and of the screens around it).
// Every hook is empty until a screen sets it and is called only when set, so
// the logic runs the same without screens.
struct EditorHooks {
  // Window N's text or caption changed in the model: show them.
  std::function<void(int)> ShowWindow;
  // Give window N the focus.
  std::function<void(int)> FocusWindow;
  // The line (from 0) the caret of window N stands on.
  std::function<int(int)> CaretLine;
  // Window N's text changed: where its caret lands is the screen's choice.
  std::function<void(int)> TextReplaced;

  std::function<void()> ShowFilePanel;  // drive of the data root, FilePanelDir, FilePanelPattern
  std::function<void()> RereadFilePanel;
  std::function<void()> CloseFilePanel;
  // Closes the picture panel when a picture command opened it.
  std::function<void()> ClosePicturePanel;
  // Hides the small browser, navigated to an empty page.
  std::function<void()> HideSmallBrowser;
  // Hides "CONTINUE SEARCH" and "CANCEL SEARCH".
  std::function<void()> HideSearchButtons;
  // Hides the 3D-effect and bullet frames.
  std::function<void()> HideEffectFrames;

  // The button of the control-code check: moved to `leftFraction` of the
  // screen width, given `caption`, and shown with the focus when `show`.
  std::function<void(double leftFraction, const std::string& caption, bool show)> ShowCheckButton;
  // The check is over: its caption back, hidden.
  std::function<void()> HideCheckButton;

  // A file was saved: the directory lists of the editor, of the file
  // selection screen and of the edit-a-file screen are re-read.
  std::function<void()> RereadFileLists;
  // The file selection screen's file lists are re-read; the count of files.
  std::function<int()> RereadSelectionFiles;
  // The file selection screen's count panel.
  std::function<void(const std::string&)> SetSelectionCount;
  // The main screen's thirteen show buttons back to "SHOW ALL" in light blue.
  std::function<void()> ResetMainShowButtons;
  // The return screen comes up and the editor is hidden.
  std::function<void(EditorReturn)> ShowReturnScreen;
  // The search for `text` in window N, from the top.
  std::function<void(int, const std::string&)> FindText;

  template <class F, class... Args>
  static auto Call(const F& hook, Args&&... args) {
    using Result = decltype(hook(std::forward<Args>(args)...));
    if (!hook) return Result();
    return hook(std::forward<Args>(args)...);
  }
};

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

  EditorHooks hooks;

  EditorWindow& window(int number) { return windows.at(static_cast<std::size_t>(number - 1)); }
  const EditorWindow& window(int number) const {
    return windows.at(static_cast<std::size_t>(number - 1));
  }
  EditorWindow& current() { return window(CurrentWindow); }
};

}  // namespace lumora
