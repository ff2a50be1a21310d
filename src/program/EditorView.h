#pragma once

#include <string>

// What the editor's logic asks of the editor screen (Form14). The screen
// implements it in one place; a run without screens uses NoEditorScreen.
namespace lumora {

// The screen the editor goes back to on Exit.
// OtherScreen: a screen that gave the editor its own way back (OpenFor).
enum class EditorReturn { MainScreen, FileSelection, OtherScreen };

// A place in a window's text: its line and the column in that line, both
// from 0.
struct TextPoint {
  int line = 0;
  int column = 0;
  bool operator==(const TextPoint&) const = default;
};
// The highlighted text of a window, from `start` to `end`; when they are
// equal nothing is highlighted and the caret stands there.
struct TextRange {
  TextPoint start;
  TextPoint end;
  bool Highlighted() const { return !(start == end); }
};

class EditorView {
 public:
  virtual ~EditorView() = default;

  // Window N's text or caption changed in the model: show them.
  virtual void ShowWindow(int window) = 0;
  virtual void FocusWindow(int window) = 0;
  // The line (from 0) the caret of window N stands on.
  virtual int CaretLine(int window) = 0;
  // Window N's text was replaced: where its caret lands is the screen's choice.
  virtual void TextReplaced(int window) = 0;
  // The highlighted text of window N, or where its caret stands.
  virtual TextRange Selection(int window) = 0;
  // The caret of window N goes to `at`, nothing highlighted.
  virtual void PlaceCaret(int window, TextPoint at) = 0;
  // After a command rewrote window N's text and ShowWindow put it there: the
  // first line of the text that the window could not take as it is, or ""
  // when it holds every line.
  virtual std::string UnwritableLine(int window) = 0;

  // The bullet palette: shown, and the editor waits (events running) until
  // a button is pressed; its character, or "" when the palette was closed
  // without a choice.
  virtual std::string ChooseBullet() = 0;
  // The 3D style picker the same way: the chosen style ("3D" ... "9S"), or "".
  virtual std::string Choose3DStyle() = 0;
  // The palette and the picker are hidden (leaving the editor).
  virtual void HideChoiceFrames() = 0;
  // The picture panel on `directory` of the data root's drive, the windows
  // narrowed beside it.
  virtual void OpenPicturePanel(const std::string& directory) = 0;

  // The file panel on the data root's drive, FilePanelDir and FilePanelPattern.
  virtual void ShowFilePanel() = 0;
  // The file panel takes FilePanelPattern again.
  virtual void RereadFilePanel() = 0;
  virtual void CloseFilePanel() = 0;
  // Closes the picture panel when a picture command opened it.
  virtual void ClosePicturePanel() = 0;
  // Hides the small browser, navigated to an empty page.
  virtual void HideSmallBrowser() = 0;

  // The button of the control-code check: moved to `leftFraction` of the
  // screen width, given `caption`, and shown with the focus when `show`.
  virtual void ShowCheckButton(double leftFraction, const std::string& caption, bool show) = 0;
  // The check is over: its caption back, hidden.
  virtual void HideCheckButton() = 0;

  // A file was saved: the editor's own directory and file lists are re-read
  // (the selection screen's are re-read through its own seam).
  virtual void RereadFileLists() = 0;
  // The SetWindow settings (Program::EditorWindow) onto both windows.
  virtual void ApplyWindowSettings() = 0;
  // The return screen comes up and the editor is hidden.
  virtual void ShowReturnScreen(EditorReturn to) = 0;

  // The editor's full-screen preview: the editor and the screen behind it
  // step aside on its first page, and the editor comes back (refreshing
  // itself) when it ends.
  virtual void StepAsideForPreview() = 0;
  virtual void ReturnFromPreview() = 0;
};

class NoEditorScreen : public EditorView {
 public:
  void ShowWindow(int) override {}
  void FocusWindow(int) override {}
  int CaretLine(int) override { return 0; }
  void TextReplaced(int) override {}
  TextRange Selection(int) override { return {}; }
  void PlaceCaret(int, TextPoint) override {}
  std::string UnwritableLine(int) override { return {}; }
  std::string ChooseBullet() override { return {}; }
  std::string Choose3DStyle() override { return {}; }
  void HideChoiceFrames() override {}
  void OpenPicturePanel(const std::string&) override {}
  void ShowFilePanel() override {}
  void RereadFilePanel() override {}
  void CloseFilePanel() override {}
  void ClosePicturePanel() override {}
  void HideSmallBrowser() override {}
  void ShowCheckButton(double, const std::string&, bool) override {}
  void HideCheckButton() override {}
  void RereadFileLists() override {}
  void ApplyWindowSettings() override {}
  void ShowReturnScreen(EditorReturn) override {}
  void StepAsideForPreview() override {}
  void ReturnFromPreview() override {}
};

}  // namespace lumora
