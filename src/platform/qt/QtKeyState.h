#pragma once

#include <memory>

#include "platform/KeyState.h"

namespace lumora {

// Num Lock through the X keyboard extension when the program runs on X11.
// libX11 is loaded at run time, so the program needs no X11 headers or
// libraries to build; on any other platform (offscreen, Wayland) the state is
// only remembered.
class QtKeyState : public KeyState {
 public:
  QtKeyState();
  ~QtKeyState() override;
  QtKeyState(const QtKeyState&) = delete;
  QtKeyState& operator=(const QtKeyState&) = delete;

  bool NumLock() const override;
  void SetNumLock(bool on) override;

  // Whether the keyboard itself is switched (X11 reached).
  bool ControlsKeyboard() const { return display_ != nullptr; }

 private:
  struct X11;
  std::unique_ptr<X11> x11_;
  void* display_ = nullptr;
  bool ownDisplay_ = false;
  unsigned int numLockMask_ = 0;
  bool remembered_ = false;
};

}  // namespace lumora
