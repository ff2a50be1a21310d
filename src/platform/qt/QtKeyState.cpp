/*
 * Reads and sets Num Lock through libX11's keyboard extension, loading the library and its
 * functions at run time with dlopen and dlsym, and falls back to a remembered flag. The
 * constructor binds the functions only on the xcb platform, takes a display and looks up Num
 * Lock's modifier mask. Without that mask it drops the display again, so a non-null display_ means
 * the display, the functions and the mask can all be used. NumLock and SetNumLock go to the
 * keyboard when display_ is set and otherwise use remembered_. SetNumLock updates remembered_ in
 * either case.
 */
#include "platform/qt/QtKeyState.h"

#include <dlfcn.h>

#include <QGuiApplication>

namespace lumora {

namespace {

// The X11 names used here, declared as libX11 defines them so that no X11
// header is needed.
constexpr unsigned int kXkbUseCoreKbd = 0x0100;
constexpr unsigned long kXkNumLock = 0xff7f;

// XkbGetState writes into this struct through a pointer, so the fields must keep these types and
// this order; only locked_mods is read.
struct XkbState {
  unsigned char group;
  unsigned char locked_group;
  unsigned short base_group;
  unsigned short latched_group;
  unsigned char mods;
  unsigned char base_mods;
  unsigned char latched_mods;
  unsigned char locked_mods;
  unsigned char compat_state;
  unsigned char grab_mods;
  unsigned char compat_grab_mods;
  unsigned char lookup_mods;
  unsigned char compat_lookup_mods;
  unsigned short ptr_buttons;
};

}  // namespace

struct QtKeyState::X11 {
  void* library = nullptr;
  void* (*openDisplay)(const char*) = nullptr;
  int (*closeDisplay)(void*) = nullptr;
  int (*flush)(void*) = nullptr;
  int (*getState)(void*, unsigned int, XkbState*) = nullptr;
  int (*lockModifiers)(void*, unsigned int, unsigned int, unsigned int) = nullptr;
  unsigned int (*keysymToModifiers)(void*, unsigned long) = nullptr;

  // Casts whatever dlsym returns to the member's own pointer type; false when the symbol is
  // absent.
  template <typename F>
  bool Load(F& function, const char* name) {
    function = reinterpret_cast<F>(dlsym(library, name));
    return function != nullptr;
  }
};

QtKeyState::QtKeyState() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
  if (!library) return;
  auto x11 = std::make_unique<X11>();
  x11->library = library;
  // The && chain stops at the first missing symbol; any miss closes the library and leaves x11_
  // null, so the destructor has nothing to undo.
  const bool loaded = x11->Load(x11->openDisplay, "XOpenDisplay") &&
                      x11->Load(x11->closeDisplay, "XCloseDisplay") &&
                      x11->Load(x11->flush, "XFlush") && x11->Load(x11->getState, "XkbGetState") &&
                      x11->Load(x11->lockModifiers, "XkbLockModifiers") &&
                      x11->Load(x11->keysymToModifiers, "XkbKeysymToModifiers");
  if (!loaded) {
    dlclose(library);
    return;
  }
  // x11_ takes the library only once every function is bound, which the destructor's dlclose
  // relies on.
  x11_ = std::move(x11);
  // The toolkit's own connection where it offers one, else one of our own.
  if (auto* native = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
    display_ = native->display();
  if (!display_) {
    display_ = x11_->openDisplay(nullptr);
    ownDisplay_ = display_ != nullptr;
  }
  // A mask of 0 means no modifier carries Num Lock; the display is then given up, but x11_ and the
  // library stay until destruction.
  if (display_) numLockMask_ = x11_->keysymToModifiers(display_, kXkNumLock);
  if (!numLockMask_) {
    if (ownDisplay_) x11_->closeDisplay(display_);
    display_ = nullptr;
    ownDisplay_ = false;
  }
}

QtKeyState::~QtKeyState() {
  if (!x11_) return;
  // Only a display opened here is closed; the toolkit's connection is left to the toolkit.
  if (ownDisplay_) x11_->closeDisplay(display_);
  dlclose(x11_->library);
}

bool QtKeyState::NumLock() const {
  if (!display_) return remembered_;
  XkbState state{};
  // Any nonzero status is treated as failure and answered with the remembered value.
  if (x11_->getState(display_, kXkbUseCoreKbd, &state) != 0) return remembered_;
  return (state.locked_mods & numLockMask_) != 0;
}

void QtKeyState::SetNumLock(bool on) {
  remembered_ = on;
  if (!display_) return;
  // The affect mask limits the change to the Num Lock bit: the value is the mask to lock it or 0
  // to unlock it. The flush then sends the request at once.
  x11_->lockModifiers(display_, kXkbUseCoreKbd, numLockMask_, on ? numLockMask_ : 0);
  x11_->flush(display_);
}

}  // namespace lumora
