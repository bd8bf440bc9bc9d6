#pragma once

#include <QObject>
#include <functional>
#include <vector>

class QWidget;

// What a window's first frame can do without, done once that frame is on
// the screen. The window shows as soon as its layout and its map are ready;
// the rest (the tool icons, what the panels show) follows in the next frame,
// in the room the first frame kept for it, so that nothing moves. Whatever
// needs that work done sooner calls Finish().
class CAfterFirstFrame : public QObject {
 public:
  // Watches `window`'s first paint; goes with the window.
  explicit CAfterFirstFrame(QWidget* window);

  // A step of the work, run in the order added; at once when the work is
  // already done.
  void Add(std::function<void()> step);
  // Hides `widget` until after the first frame, its room in its layout kept.
  void ShowLater(QWidget* widget);
  // Runs the steps not run yet, now.
  void Finish();
  [[nodiscard]] bool IsFinished() const { return m_bFinished; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* m_pWindow;
  std::vector<std::function<void()>> m_steps;
  bool m_bFinished = false;
  bool m_bQueued = false;
};
