#pragma once

#include <QWidget>

namespace lumora {

struct Program;

// The blank screen: the black window a show ends on. Escape goes back to the
// main screen, the launch keys start a Category's show, and the navigation
// keys resume a show that ended on a web page item.
class Form5 : public QWidget {
  Q_OBJECT

 public:
  explicit Form5(Program& program, QWidget* parent = nullptr);

  // Full screen, in front, with the focus.
  void ShowFullScreen();
  void SetBlack();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  Program& program_;
};

}  // namespace lumora
