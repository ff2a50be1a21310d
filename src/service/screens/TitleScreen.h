#pragma once

#include <QWidget>

namespace lumora {

class SSCommand;
class SSPanel;

// The title screen: "L U M O R A" on a big panel, the program revision on a
// text panel and a button that dismisses it. It covers the first seconds of
// a run and comes back from Help, About; the main screen decides what its
// button does.
class Form10 : public QWidget {
  Q_OBJECT

 public:
  explicit Form10(QWidget* parent = nullptr);

  // Places the screen in the middle of `screen` (the real screen's
  // geometry) and sizes the panels and fonts for the screen class; the text
  // panel shows "Program Rev " + `version`.
  void LayOut(int screenClass, const QRect& screen, const char* version);
  // The panels and the button shown or hidden together.
  void SetPanelsVisible(bool visible);

  SSPanel* Panel3D1 = nullptr;  // "L U M O R A"
  SSPanel* Panel3D2 = nullptr;  // "Program Rev ..."
  SSCommand* Command3D1 = nullptr;
};

}  // namespace lumora
