#pragma once

#include <QDialog>

#include "searches/replay/animation_pace.h"

class QCheckBox;
class QDoubleSpinBox;
class QSpinBox;

// Asks how an animation of the replay is paced: its frames a second, one
// expansion in how many kept, how long the last frame stays, and whether
// it plays again, as zandrel-path's --fps, --every, --hold and --loop take
// them.
class CAnimationDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CAnimationDialog(const AnimationPace& pace, QWidget* parent = nullptr);

  [[nodiscard]] AnimationPace Pace() const;

 private:
  QDoubleSpinBox* m_pFramesPerSecond;
  QSpinBox* m_pEvery;
  QDoubleSpinBox* m_pHold;
  QCheckBox* m_pLoop;
};
