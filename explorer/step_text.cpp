/*
 * Puts the replay's latest step into a sentence for the user, with the step's number in front. The
 * step itself tells what happened and to which cell, while g, h and f come from the replay's
 * state, which already includes that step. The cases without a step, and the end of a search that
 * found nothing, are settled before the kinds of step are told apart.
 */
#include "step_text.h"

#include <QCoreApplication>

#include "map_tiles.h"
#include "replay_model.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("StepText", text); }

}  // namespace

// Names a cell by its column and row on the map, column first, not by its grid index.
QString CellName(std::int32_t gridCell) {
  const MapCell cell = MapCellOfGrid(gridCell);
  return QStringLiteral("(%1, %2)").arg(cell.column).arg(cell.row);
}

QString DescribeStep(const CReplayModel& replay) {
  if (replay.Length() == 0) return Tr("No search to replay.");
  const TraceEvent* step = replay.LastStep();
  // There are steps, but the replay stands ahead of the first, so there is no cell to name.
  if (step == nullptr) return Tr("Before the first step: OPEN and CLOSED are empty.");
  const QString at = Tr("Step %1 of %2: ").arg(replay.Position()).arg(replay.Length());
  // Takes the place of the last step's own sentence, which would not say that the search failed.
  // An earlier position still gets its sentence.
  if (replay.AtEnd() && !replay.Found()) {
    return at + Tr("OPEN is empty: the destination cannot reach the start.");
  }
  const NodeRecord& node = replay.State().Node(step->tile);
  const QString costs = Tr("g %1, h %2, f %3").arg(node.g).arg(node.h).arg(node.f);
  switch (step->step) {
    case SearchStep::kOpened:
      // A negative parent marks the destination's node: the search grows from the destination, so
      // this node has no cell it was reached from.
      if (step->parent < 0) return at + Tr("the destination's node %1 goes on OPEN, %2.").arg(CellName(step->tile), costs);
      return at + Tr("%1 goes on OPEN from %2, %3.").arg(CellName(step->tile), CellName(step->parent), costs);
    case SearchStep::kExpanded:
      // Only the last step of a successful search reads this way; every earlier expansion goes on
      // to try neighbours.
      if (replay.AtEnd() && replay.Found()) {
        return at + Tr("the start's node %1 is taken from OPEN: the search ends.").arg(CellName(step->tile));
      }
      return at + Tr("%1 is taken from OPEN to CLOSED; its neighbours are tried.").arg(CellName(step->tile));
    case SearchStep::kImprovedOpen:
      return at + Tr("%1 on OPEN gets a shorter route through %2, %3; it keeps its place.")
                      .arg(CellName(step->tile), CellName(step->parent), costs);
    case SearchStep::kImprovedClosed:
      return at + Tr("%1 on CLOSED gets a shorter route through %2, %3; it is pushed down to its successors.")
                      .arg(CellName(step->tile), CellName(step->parent), costs);
    case SearchStep::kPropagated:
      return at + Tr("pushed down: %1 now goes through %2, %3.").arg(CellName(step->tile), CellName(step->parent), costs);
  }
  // Reached only by a step of none of the kinds above, which leaves the number alone.
  return at;
}
