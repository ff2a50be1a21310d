#pragma once

#include <string>

// An HTML view inside a screen. The browser engine starts the first time a
// view is needed.
namespace lumora {

class WebView {
 public:
  virtual ~WebView() = default;
  // A Windows path of a local HTML file, or "" for an empty page.
  virtual void Navigate(const std::string& path) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual bool Visible() const = 0;
  // Twips.
  virtual void Place(int left, int top, int width, int height) = 0;
  virtual void SetFocus() = 0;
  virtual void SetOffline(bool offline) = 0;
};

}  // namespace lumora
