/*
 * Spies for the program's screen seams. Each override forwards its arguments to the matching
 * std::function that a test assigns in on. Run makes an unset function a no-op that returns a
 * value-initialised result. A few spies behave differently: ShowScreensSpy hands back a WebView
 * the test supplies, and EffectsSpy's WriteSlowly tells the caller whether a test function took
 * the line. WebPageSpy records its calls as strings and answers picture-size queries from a map.
 */
#pragma once

// Test forms of the screen seams: each call runs the test's function for it
// when one is set and does nothing otherwise, so a test watches only the
// calls it cares about. Bind one into a Program with program.screens.X = &spy.

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "program/ScreenSeams.h"
#include "program/SlideLine.h"

namespace lumora::test {

// Calls f with the forwarded arguments when it is set. When it is empty, Run returns a
// value-initialised result: nothing for void, 0 for int, an empty string for std::string, a
// default object for TextRange.
template <class F, class... Args>
auto Run(const F& f, Args&&... args) {
  using Result = decltype(f(std::forward<Args>(args)...));
  // When the result type is void, the expression Result() is a void expression that a void
  // function may return.
  if (!f) return Result();
  return f(std::forward<Args>(args)...);
}

class MainScreenSpy : public MainScreenView {
 public:
  struct Calls {
    // Every member starts empty, so a test sets only the handlers it wants to watch and the other
    // calls do nothing.
    std::function<void()> RefreshMainScreen, ApplyProgramColor, ApplyViewMode, RefreshSetupStatus,
        ResetShowButtons, ResetAutoShowButtons, ResetShowAllButtons, ApplyCategoryFont,
        HideHintPanel, RefreshClockPanel, PauseClock, ResumeClock;
    std::function<void(int)> SelectCategory, ShowCategoryButtons;
    std::function<void(const std::string&)> ShowServiceName;
  } on;
  void RefreshMainScreen() override { Run(on.RefreshMainScreen); }
  void SelectCategory(int index) override { Run(on.SelectCategory, index); }
  void ApplyProgramColor() override { Run(on.ApplyProgramColor); }
  void ApplyViewMode() override { Run(on.ApplyViewMode); }
  void RefreshSetupStatus() override { Run(on.RefreshSetupStatus); }
  void ShowServiceName(const std::string& name) override { Run(on.ShowServiceName, name); }
  void ResetShowButtons() override { Run(on.ResetShowButtons); }
  void ShowCategoryButtons(int index) override { Run(on.ShowCategoryButtons, index); }
  void ResetAutoShowButtons() override { Run(on.ResetAutoShowButtons); }
  void ResetShowAllButtons() override { Run(on.ResetShowAllButtons); }
  void ApplyCategoryFont() override { Run(on.ApplyCategoryFont); }
  void HideHintPanel() override { Run(on.HideHintPanel); }
  void RefreshClockPanel() override { Run(on.RefreshClockPanel); }
  void PauseClock() override { Run(on.PauseClock); }
  void ResumeClock() override { Run(on.ResumeClock); }
};

class NotesSpy : public NotesView {
 public:
  std::function<void()> onNotesChanged;
  void NotesChanged() override { Run(onNotesChanged); }
};

class SelectionSpy : public SelectionView {
 public:
  std::function<int()> onRereadFiles;
  std::function<void(const std::string&)> onShowFileCount;
  // With no handler the reread reports 0 files.
  int RereadFiles() override { return Run(onRereadFiles); }
  void ShowFileCount(const std::string& text) override { Run(onShowFileCount, text); }
};

class EditorScreenSpy : public EditorView {
 public:
  struct Calls {
    std::function<void(int)> ShowWindow, FocusWindow, TextReplaced;
    std::function<int(int)> CaretLine;
    std::function<void()> ShowFilePanel, RereadFilePanel, CloseFilePanel, ClosePicturePanel,
        HideSmallBrowser, HideCheckButton, RereadFileLists, ApplyWindowSettings,
        StepAsideForPreview, ReturnFromPreview;
    std::function<void(double, const std::string&, bool)> ShowCheckButton;
    std::function<void(EditorReturn)> ShowReturnScreen;
    std::function<TextRange(int)> Selection;
    std::function<void(int, TextPoint)> PlaceCaret;
    std::function<std::string(int)> UnwritableLine;
    std::function<std::string()> ChooseBullet, Choose3DStyle;
    std::function<void()> HideChoiceFrames;
    std::function<void(const std::string&)> OpenPicturePanel;
  } on;
  void ShowWindow(int w) override { Run(on.ShowWindow, w); }
  // With no handler the selection is a default-constructed TextRange.
  TextRange Selection(int w) override { return Run(on.Selection, w); }
  void PlaceCaret(int w, TextPoint at) override { Run(on.PlaceCaret, w, at); }
  // With no handler every line counts as writable, because the empty string comes back.
  std::string UnwritableLine(int w) override { return Run(on.UnwritableLine, w); }
  // With no handler both choosers return an empty string.
  std::string ChooseBullet() override { return Run(on.ChooseBullet); }
  std::string Choose3DStyle() override { return Run(on.Choose3DStyle); }
  void HideChoiceFrames() override { Run(on.HideChoiceFrames); }
  void OpenPicturePanel(const std::string& d) override { Run(on.OpenPicturePanel, d); }
  void FocusWindow(int w) override { Run(on.FocusWindow, w); }
  int CaretLine(int w) override { return Run(on.CaretLine, w); }
  void TextReplaced(int w) override { Run(on.TextReplaced, w); }
  void ShowFilePanel() override { Run(on.ShowFilePanel); }
  void RereadFilePanel() override { Run(on.RereadFilePanel); }
  void CloseFilePanel() override { Run(on.CloseFilePanel); }
  void ClosePicturePanel() override { Run(on.ClosePicturePanel); }
  void HideSmallBrowser() override { Run(on.HideSmallBrowser); }
  void ShowCheckButton(double left, const std::string& caption, bool show) override {
    Run(on.ShowCheckButton, left, caption, show);
  }
  void HideCheckButton() override { Run(on.HideCheckButton); }
  void RereadFileLists() override { Run(on.RereadFileLists); }
  void ApplyWindowSettings() override { Run(on.ApplyWindowSettings); }
  void ShowReturnScreen(EditorReturn to) override { Run(on.ShowReturnScreen, to); }
  void StepAsideForPreview() override { Run(on.StepAsideForPreview); }
  void ReturnFromPreview() override { Run(on.ReturnFromPreview); }
};

class ShowScreensSpy : public ShowScreensView {
 public:
  // Returned as is by ShowWebView, so the logic sees nullptr until a test assigns a view.
  WebView* webView = nullptr;
  struct Calls {
    std::function<void()> ShowShowScreen, HideShowScreen, ShowBlankScreen, HideBlankScreen,
        ShowMainScreen, HideMainScreen, FocusShowScreen;
    std::function<void(bool)> SetCloseStripVisible;
  } on;
  void ShowShowScreen() override { Run(on.ShowShowScreen); }
  void HideShowScreen() override { Run(on.HideShowScreen); }
  void ShowBlankScreen() override { Run(on.ShowBlankScreen); }
  void HideBlankScreen() override { Run(on.HideBlankScreen); }
  void ShowMainScreen() override { Run(on.ShowMainScreen); }
  void HideMainScreen() override { Run(on.HideMainScreen); }
  WebView* ShowWebView() override { return webView; }
  void SetCloseStripVisible(bool visible) override { Run(on.SetCloseStripVisible, visible); }
  void FocusShowScreen() override { Run(on.FocusShowScreen); }
};

// Effects that do what the test asks and nothing else; without a function a
// line is printed at once, as with no effects.
class EffectsSpy : public ShowEffects {
 public:
  struct Calls {
    std::function<void()> ResetPageEffects, ClosePageSound, StopBlink, ShowPictureItem,
        LoadFlipPictures, DrawPendingCircle, StartPageSound, RunBlink;
    // These take the line by non-const reference, so a test handler can change the line the logic
    // continues with.
    std::function<void(SlideLine&)> TakePageSound, PlayFlip, PlayMovieLine, WriteSlowly;
    std::function<void(const SlideLine&)> StartCircle, ApplyPageBackground;
    std::function<void(const std::string&)> ShowWebPage;
    std::function<void(const SlideLine&, double, double, bool)> RecordBlinkLine;
  } on;
  void ResetPageEffects() override { Run(on.ResetPageEffects); }
  void TakePageSound(SlideLine& line) override { Run(on.TakePageSound, line); }
  void ClosePageSound() override { Run(on.ClosePageSound); }
  void PlayFlip(SlideLine& line) override { Run(on.PlayFlip, line); }
  void PlayMovieLine(SlideLine& line) override { Run(on.PlayMovieLine, line); }
  void StartCircle(const SlideLine& line) override { Run(on.StartCircle, line); }
  void StopBlink() override { Run(on.StopBlink); }
  void ShowPictureItem() override { Run(on.ShowPictureItem); }
  void ShowWebPage(const std::string& target) override { Run(on.ShowWebPage, target); }
  void LoadFlipPictures() override { Run(on.LoadFlipPictures); }
  void ApplyPageBackground(const SlideLine& line) override { Run(on.ApplyPageBackground, line); }
  void RecordBlinkLine(const SlideLine& line, double x, double y, bool raised) override {
    Run(on.RecordBlinkLine, line, x, y, raised);
  }
  // The return value reports only whether a handler exists. Whatever the handler does, the call
  // counts as handled; with none, the caller gets false.
  bool WriteSlowly(SlideLine& line) override {
    if (!on.WriteSlowly) return false;
    on.WriteSlowly(line);
    return true;
  }
  void DrawPendingCircle() override { Run(on.DrawPendingCircle); }
  void StartPageSound() override { Run(on.StartPageSound); }
  void RunBlink() override { Run(on.RunBlink); }
};

// The web page builder's frame: records the calls the logic makes and the
// pages it shows; pictures have the sizes a test gives them, and one without
// a size cannot be read.
class WebPageSpy : public WebPageView {
 public:
  std::vector<std::string>
      calls;  // "builder", "leave N", "text", "look", "list", "page x", "full x"
  // Keys must match the path exactly as the logic passes it, and a missing key makes the picture
  // unreadable.
  std::map<std::string, std::pair<int, int>> pictureSizes;  // by path as chosen
  void ShowBuilder() override { calls.push_back("builder"); }
  void LeaveBuilder(WebPageReturn to) override {
    // The return target is recorded as its integer value, for example "leave 2".
    calls.push_back("leave " + std::to_string(static_cast<int>(to)));
  }
  void ShowText() override { calls.push_back("text"); }
  void ShowLook() override { calls.push_back("look"); }
  void ShowElementList() override { calls.push_back("list"); }
  void ShowPage(const std::string& path) override { calls.push_back("page " + path); }
  // An unknown path sets the error text and returns false, leaving width and height untouched.
  bool PictureSize(const std::string& path, int& width, int& height, std::string& error) override {
    const auto found = pictureSizes.find(path);
    if (found == pictureSizes.end()) {
      error = "Invalid picture format";
      return false;
    }
    width = found->second.first;
    height = found->second.second;
    return true;
  }
  void ShowFullScreen(const std::string& path) override { calls.push_back("full " + path); }
};

}  // namespace lumora::test
