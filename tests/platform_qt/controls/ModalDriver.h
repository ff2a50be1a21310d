#pragma once

#include <functional>

class QWidget;

namespace lumora::test {

// Acts on the next modal dialog once it is up: `act` is called with the
// active modal widget every few milliseconds until it returns true (it may
// return false to wait, e.g. for a directory to be read). When no dialog
// comes, or `act` keeps waiting, the test fails and the dialog is closed so
// the test does not hang.
void OnModal(std::function<bool(QWidget*)> act);

}  // namespace lumora::test
