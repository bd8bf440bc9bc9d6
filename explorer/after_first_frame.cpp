#include "explorer/after_first_frame.h"

#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QSizePolicy>
#include <QTimer>
#include <QWidget>
#include <utility>

CAfterFirstFrame::CAfterFirstFrame(QWidget* window) : QObject(window), m_pWindow(window) {
  window->installEventFilter(this);
}

void CAfterFirstFrame::Add(std::function<void()> step) {
  if (m_bFinished) {
    step();
    return;
  }
  m_steps.push_back(std::move(step));
}

void CAfterFirstFrame::ShowLater(QWidget* widget) {
  QSizePolicy policy = widget->sizePolicy();
  const bool retained = policy.retainSizeWhenHidden();
  policy.setRetainSizeWhenHidden(true);
  widget->setSizePolicy(policy);
  widget->hide();
  Add([widget = QPointer<QWidget>(widget), retained] {
    if (widget == nullptr) return;
    widget->show();
    QSizePolicy shown = widget->sizePolicy();
    shown.setRetainSizeWhenHidden(retained);
    widget->setSizePolicy(shown);
  });
}

void CAfterFirstFrame::Finish() {
  if (m_bFinished) return;
  m_bFinished = true;
  m_pWindow->removeEventFilter(this);
  // A step may add another, which then runs at once.
  std::vector<std::function<void()>> steps = std::move(m_steps);
  for (const std::function<void()>& step : steps) step();
  // What the steps showed is laid out before the next frame paints it,
  // which would otherwise show it once at the size it was made with: a
  // layout redone can leave the layouts around it to redo, until none is.
  for (bool redone = true; redone;) {
    redone = false;
    for (QLayout* layout : m_pWindow->findChildren<QLayout*>()) redone = layout->activate() || redone;
  }
}

bool CAfterFirstFrame::eventFilter(QObject* watched, QEvent* event) {
  // The window is painted first of all its widgets, and the frame goes to
  // the screen once they all are: the work waits for the event loop's next
  // turn.
  if (watched == m_pWindow && event->type() == QEvent::Paint && !m_bQueued) {
    m_bQueued = true;
    QTimer::singleShot(0, this, &CAfterFirstFrame::Finish);
  }
  return QObject::eventFilter(watched, event);
}
