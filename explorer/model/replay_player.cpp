#include "explorer/model/replay_player.h"

#include <algorithm>
#include <cmath>

#include "explorer/model/replay_cursor.h"

namespace {

// About one tick a frame; faster speeds take several steps a tick.
constexpr int kTickMilliseconds = 16;
constexpr double kMillisecondsPerSecond = 1000.0;

}  // namespace

CReplayPlayer::CReplayPlayer(CReplayCursor* cursor, QObject* parent) : QObject(parent), m_pModel(cursor) {
  m_timer.setInterval(kTickMilliseconds);
  m_timer.setTimerType(Qt::PreciseTimer);
  connect(&m_timer, &QTimer::timeout, this, &CReplayPlayer::OnTick);
  // A new search stands at its end; there is nothing left to play.
  connect(cursor, &CReplayCursor::TraceChanged, this, &CReplayPlayer::Pause);
}

void CReplayPlayer::SetSpeed(int stepsPerSecond) { m_nSpeed = std::clamp(stepsPerSecond, kMinSpeed, kMaxSpeed); }

void CReplayPlayer::Play() {
  if (IsPlaying() || m_pModel->Length() == 0) return;
  if (m_pModel->AtEnd()) m_pModel->ToStart();
  m_dOwed = 0.0;
  m_clock.start();
  m_timer.start();
  emit PlayingChanged(true);
}

void CReplayPlayer::Pause() {
  if (!IsPlaying()) return;
  m_timer.stop();
  emit PlayingChanged(false);
}

void CReplayPlayer::TogglePlay() {
  if (IsPlaying()) {
    Pause();
  } else {
    Play();
  }
}

void CReplayPlayer::OnTick() {
  // Time rather than ticks decides, so that a late tick catches up.
  m_dOwed += static_cast<double>(m_clock.restart()) * m_nSpeed / kMillisecondsPerSecond;
  const double steps = std::floor(m_dOwed);
  m_dOwed -= steps;
  if (steps > 0) m_pModel->SetPosition(m_pModel->Position() + static_cast<int>(steps));
  if (m_pModel->AtEnd()) Pause();
}
