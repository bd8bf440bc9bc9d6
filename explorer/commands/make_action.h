#pragma once

#include <QAction>
#include <QString>

// An action with the object name the tests and the settings find it by and
// the status tip the status bar shows over its menu entry.
[[nodiscard]] inline QAction* MakeAction(QObject* parent, const QString& name, const QString& text,
                                         const QString& statusTip) {
  auto* action = new QAction(text, parent);
  action->setObjectName(name);
  action->setStatusTip(statusTip);
  return action;
}
