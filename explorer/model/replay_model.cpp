/*
 * Passes changes to the replay it holds and signals them, announcing a new trace before its
 * position.
 */
#include "explorer/model/replay_model.h"

#include <utility>

CReplayModel::CReplayModel(QObject* parent) : QObject(parent) {}

void CReplayModel::SetTrace(std::vector<TraceEvent> events, bool found, const SearchChoice& choice,
                            std::int32_t goal, const CSearchGrid* grid) {
  m_replay.SetTrace(std::move(events), found, choice, goal, grid);
  emit TraceChanged();
  emit PositionChanged(Position());
}

void CReplayModel::SetPosition(int position) {
  const int before = Position();
  m_replay.SetPosition(position);
  // Compared after clamping, so stepping past either end emits nothing.
  if (Position() != before) emit PositionChanged(Position());
}
