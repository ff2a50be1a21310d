#pragma once

namespace lumora {

// The keyboard's Num Lock state.
class KeyState {
 public:
  virtual ~KeyState() = default;
  virtual bool NumLock() const = 0;
  virtual void SetNumLock(bool on) = 0;
};

}  // namespace lumora
