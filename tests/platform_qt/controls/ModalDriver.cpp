#include "ModalDriver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace lumora::test {

void OnModal(std::function<bool(QWidget*)> act) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  auto tries = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, tries, act = std::move(act)]() {
    QWidget* modal = QApplication::activeModalWidget();
    bool done = modal && act(modal);
    if (!done && ++*tries > 500) {
      ADD_FAILURE() << "the expected dialog did not come up or was not handled";
      if (modal) modal->close();
      done = true;
    }
    if (done) {
      timer->stop();
      timer->deleteLater();
    }
  });
  timer->start();
}

}  // namespace lumora::test
