/*
 * Gives the replay controls one position, whether they move one replay or several. With one, calls
 * go straight to it and its moves are relayed; in step, m_nExpansions is the position and
 * SetPosition translates it into a step number for each replay.
 */
#include "explorer/model/replay_cursor.h"

#include <algorithm>

#include "explorer/model/replay_model.h"

CReplayCursor::CReplayCursor(QObject* parent) : QObject(parent) {}

void CReplayCursor::SetReplays(std::vector<CReplayModel*> replays) {
  // Otherwise replays given earlier would still reset the cursor.
  for (const QMetaObject::Connection& connection : m_connections) disconnect(connection);
  m_connections.clear();
  m_replays = std::move(replays);
  for (CReplayModel* replay : m_replays) {
    m_connections.push_back(connect(replay, &CReplayModel::TraceChanged, this, &CReplayCursor::OnTraceChanged));
  }
  if (m_replays.size() == 1) {
    // One replay's own moves, a new search's among them, are the cursor's.
    m_connections.push_back(
        connect(m_replays.front(), &CReplayModel::PositionChanged, this, &CReplayCursor::PositionChanged));
  }
  OnTraceChanged();
}

int CReplayCursor::Position() const {
  if (m_replays.empty()) return 0;
  return InStep() ? m_nExpansions : m_replays.front()->Position();
}

int CReplayCursor::Length() const {
  if (m_replays.empty()) return 0;
  if (!InStep()) return m_replays.front()->Length();
  int length = 0;
  // The longest search sets the range: with 40 and 65 expansions it is 65.
  for (const CReplayModel* replay : m_replays) length = std::max(length, replay->Expansions());
  return length;
}

void CReplayCursor::SetPosition(int position) {
  if (m_replays.empty()) return;
  if (!InStep()) {
    m_replays.front()->SetPosition(position);
    return;
  }
  position = std::clamp(position, 0, Length());
  if (position == m_nExpansions) return;
  // Stored before the replays move, so receivers of their signals already read the new position.
  m_nExpansions = position;
  for (CReplayModel* replay : m_replays) replay->SetPosition(replay->PositionAfterExpansions(position));
  emit PositionChanged(m_nExpansions);
}

void CReplayCursor::OnTraceChanged() {
  // A new search stands at its end, and so do the replays beside it.
  if (InStep()) {
    m_nExpansions = Length();
    for (CReplayModel* replay : m_replays) replay->SetPosition(replay->Length());
  }
  emit TraceChanged();
  // Sent even if the number is unchanged, since it now belongs to another search.
  emit PositionChanged(Position());
}
