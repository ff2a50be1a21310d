#include "ModalDriver.h"

#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace lumora::test {

namespace {

constexpr int kTicks = 1000;  // 10 seconds at 10 ms

void Dismiss(QWidget* modal) {
  if (auto* dialog = qobject_cast<QDialog*>(modal))
    dialog->reject();
  else
    modal->close();
}

}  // namespace

void OnModal(std::function<bool(QWidget*)> act) {
  auto* timer = new QTimer(qApp);  // gone with the application at the latest
  timer->setInterval(10);
  struct State {
    int ticks = 0;
    bool acted = false;
    QPointer<QWidget> handled;  // the dialog acted on, watched until it closes
  };
  auto state = std::make_shared<State>();
  QObject::connect(timer, &QTimer::timeout, timer, [timer, state, act = std::move(act)]() {
    bool finished = false;
    if (state->acted) {
      // The dialog must go once it was answered, or the test would hang.
      if (!state->handled || !state->handled->isVisible()) {
        finished = true;
      } else if (++state->ticks > kTicks) {
        ADD_FAILURE() << "the dialog stayed open after it was answered";
        Dismiss(state->handled);
        finished = true;
      }
    } else {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal && act(modal)) {
        state->acted = true;
        state->handled = modal;
        state->ticks = 0;
      } else if (++state->ticks > kTicks) {
        ADD_FAILURE() << "the expected dialog did not come up or was not handled";
        if (modal) Dismiss(modal);
        finished = true;
      }
    }
    if (finished) {
      timer->stop();
      timer->deleteLater();
    }
  });
  timer->start();
}

}  // namespace lumora::test
