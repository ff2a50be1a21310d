#pragma once

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QString>

// The editor's menus are made one way: a menu or item takes its classic name
// as object name (menus on their menu action too), so that tests and the
// keyboard find it by that name.
namespace lumora {

// A menu named `name` under a menu bar or a menu.
template <class Owner>
QMenu* AddNamedMenu(Owner* owner, const char* name, const char* caption) {
  QMenu* added = owner->addMenu(QString::fromLatin1(caption));
  added->setObjectName(name);
  added->menuAction()->setObjectName(name);
  return added;
}

// An item named `name` that runs `run` in the context of `receiver`.
template <class Owner, class Run>
QAction* AddNamedItem(QObject* receiver, Owner* owner, const char* name, const char* caption,
                      Run run) {
  QAction* action = owner->addAction(QString::fromLatin1(caption));
  action->setObjectName(name);
  QObject::connect(action, &QAction::triggered, receiver, run);
  return action;
}

}  // namespace lumora
