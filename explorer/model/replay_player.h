#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class CReplayCursor;

// Moves a replay forward in time at a number of steps per second.
class CReplayPlayer : public QObject {
  Q_OBJECT

 public:
  static constexpr int kMinSpeed = 1;
  static constexpr int kMaxSpeed = 2000;
  static constexpr int kDefaultSpeed = 60;

  explicit CReplayPlayer(CReplayCursor* cursor, QObject* parent = nullptr);

  [[nodiscard]] bool IsPlaying() const { return m_timer.isActive(); }
  [[nodiscard]] int Speed() const { return m_nSpeed; }
  void SetSpeed(int stepsPerSecond);

  // From the start again when the replay stands at its end.
  void Play();
  void Pause();
  void TogglePlay();

 signals:
  void PlayingChanged(bool playing);

 private:
  void OnTick();

  CReplayCursor* m_pModel;
  QTimer m_timer;
  QElapsedTimer m_clock;
  double m_dOwed = 0.0;  // steps due but not taken yet, below one
  int m_nSpeed = kDefaultSpeed;
};
