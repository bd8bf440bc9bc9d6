#pragma once

#include <QObject>
#include <vector>

class CReplayModel;

// The position that the replay commands move. On one replay it is that
// replay's step. On two it counts expansions, so that searches of
// different lengths replay in step: at position k each stands after its
// k-th expansion and all that expansion led to, and one that expanded
// fewer nodes waits at its end. The replays keep their own positions; the
// cursor only sets them.
class CReplayCursor : public QObject {
  Q_OBJECT

 public:
  explicit CReplayCursor(QObject* parent = nullptr);

  // The replays moved from now on: one, or two in step.
  void SetReplays(std::vector<CReplayModel*> replays);
  [[nodiscard]] bool InStep() const { return m_replays.size() > 1; }

  [[nodiscard]] int Position() const;
  [[nodiscard]] int Length() const;
  [[nodiscard]] bool AtStart() const { return Position() == 0; }
  [[nodiscard]] bool AtEnd() const { return Position() == Length(); }

  // Clamped to 0 .. Length().
  void SetPosition(int position);
  void ToStart() { SetPosition(0); }

 signals:
  // The replays' searches changed: a new length, the position at the end.
  void TraceChanged();
  void PositionChanged(int position);

 private:
  void OnTraceChanged();

  std::vector<CReplayModel*> m_replays;
  std::vector<QMetaObject::Connection> m_connections;
  int m_nExpansions = 0;  // in step: the position
};
