/*
 * Words the replay's last step as one sentence. DescribeStep first answers an empty trace, the
 * position before any step, and an end without a route. It then gathers the parts the sentences
 * share, which are the step's number, its node's costs and the name of its OPEN, and picks the
 * wording by the step's kind. The event supplies the cell and parent, while the costs come from
 * the search state at the replay's position. Shorter routes on the ordered list also draw on the
 * replay's current push-down.
 */
#include "explorer/panels/step_text.h"

#include <QCoreApplication>
#include <QStringList>

#include "explorer/document/map_pixels.h"
#include "explorer/document/map_tiles.h"
#include "explorer/model/replay_model.h"
#include "explorer/panels/cost_text.h"
#include "pathfinder/path_answer.h"

namespace {

// Free functions have no tr() of their own, so the context is named here. Translations are looked
// up under that name and would be lost if it changed.
QString Tr(const char* text) { return QCoreApplication::translate("StepText", text); }

// An empty list gives an empty string, and a single cell its name without a comma.
QString CellNames(const std::vector<std::int32_t>& cells) {
  QStringList names;
  for (const std::int32_t cell : cells) names << CellName(cell);
  return names.join(QStringLiteral(", "));
}

// What a push-down does, after the step that found the shorter route.
QString PushDownText(const CReplayModel::PushDown& push) {
  // Each of these texts opens with a semicolon and closes with a full stop, because the caller's
  // sentence is left open for it.
  if (push.children.empty()) return Tr("; none of its successors gets a shorter route from it.");
  if (push.children.size() == 1) {
    return Tr("; it is pushed down and lowers the g of 1 successor, marked on the map: %1.")
        .arg(CellNames(push.children));
  }
  return Tr("; it is pushed down and lowers the g of %1 successors, marked on the map: %2.")
      .arg(push.children.size())
      .arg(CellNames(push.children));
}

}  // namespace

QString DescribeStep(const CReplayModel& replay) {
  if (replay.Length() == 0) return Tr("No search to replay.");
  const TraceEvent* step = replay.LastStep();
  // Past this test the step can be dereferenced, and Position() - 1 is its index in the events.
  if (step == nullptr) return Tr("Before the first step: OPEN and CLOSED are empty.");
  const QString at = Tr("Step %1 of %2: ").arg(replay.Position()).arg(replay.Length());
  // This takes the place of the last step's own sentence. It also means that any AtEnd() test
  // further down concerns a search that found a route.
  if (replay.AtEnd() && !replay.Found()) {
    return at + Tr("OPEN is empty: %1.").arg(QString::fromLatin1(kUnreachableWords));
  }
  const CSearchState& state = replay.State();
  const bool twoSides = state.Sides() == 2;
  // The node is read on the side that made the step: in a bidirectional search the same cell can
  // have a node on the other frontier, with other costs.
  const NodeRecord& node = state.NodeOn(state.LastStepSide(), step->cell);
  const QString costs =
      Tr("g %1, h %2, f %3").arg(CostText(node.cost.Value()), CostText(node.h), CostText(node.priority));
  // A bidirectional search's steps say whose frontier they are on.
  const QString open = !twoSides                      ? Tr("OPEN")
                       : state.LastStepSide() == 0 ? Tr("the destination's OPEN")
                                                   : Tr("the start's OPEN");
  // Only this program's list keeps a node's place and pushes routes down;
  // the textbook searches' frontiers move a node to its new priority.
  const bool reorders = FrontierOf(replay.Choice().kind) != FrontierKind::kOrderedList;
  // The event before this one tells a return to OPEN from a first arrival. At position 8 the step
  // is event 7 and event 6 is looked at; if that improved the same cell on CLOSED, this step puts
  // it back. The first step has no event before it, hence the test for index 0.
  const int index = replay.Position() - 1;
  const bool putBack = index > 0 && replay.Events()[static_cast<std::size_t>(index - 1)].step == SearchStep::kImprovedClosed &&
                       replay.Events()[static_cast<std::size_t>(index - 1)].cell == step->cell;
  switch (step->step) {
    case SearchStep::kOpened:
      // A parent below 0 marks a node that no other node led to, one of the search's two ends. The
      // start's case has to come first, or the next test would call it the destination's.
      if (step->parent < 0 && twoSides && state.LastStepSide() == 1) {
        return at + Tr("the start's node %1 goes on the start's OPEN, %2: the search grows from both ends, taking "
                       "turns.")
                        .arg(CellName(step->cell), costs);
      }
      if (step->parent < 0) {
        return at + Tr("the destination's node %1 goes on %2, %3.").arg(CellName(step->cell), open, costs);
      }
      if (putBack) {
        return at + Tr("%1 goes back on %2 from %3, %4.").arg(CellName(step->cell), open, CellName(step->parent), costs);
      }
      // A bidirectional search can end on a step that opens a node, so the closing words are
      // needed here as well as under kExpanded.
      return at + Tr("%1 goes on %2 from %3, %4.").arg(CellName(step->cell), open, CellName(step->parent), costs) +
             (twoSides && replay.AtEnd() ? Tr(" The search ends: no route left beats the best meeting of the two "
                                              "frontiers.")
                                         : QString());
    case SearchStep::kExpanded:
      // Handled before the one-sided ending below, whose words would name the expanded node as the
      // start's; here the last node expanded can be another one.
      if (twoSides) {
        return at + Tr("%1 is taken from %2 to its CLOSED; its neighbours are tried.").arg(CellName(step->cell), open) +
               (replay.AtEnd() ? Tr(" The search ends: no route left beats the best meeting of the two frontiers.")
                               : QString());
      }
      // With one frontier, which grows from the destination, the search ends when the start's node
      // is taken from OPEN, so the last cell expanded is the start.
      if (replay.AtEnd() && replay.Found()) {
        return at + Tr("the start's node %1 is taken from OPEN: the search ends.").arg(CellName(step->cell));
      }
      if (replay.Choice().kind == SearchKind::kJumpPoint) {
        return at + Tr("%1 is taken from OPEN to CLOSED; the scans from it step on %2 tiles, marked on the map, "
                       "for the jump points it reaches.")
                        .arg(CellName(step->cell))
                        .arg(state.LastScan().size());
      }
      return at + Tr("%1 is taken from OPEN to CLOSED; its neighbours are tried.").arg(CellName(step->cell));
    case SearchStep::kImprovedOpen: {
      if (reorders) {
        return at + Tr("%1 on OPEN gets a shorter route through %2, %3; it moves to the place of its new f.")
                        .arg(CellName(step->cell), CellName(step->parent), costs);
      }
      const QString text = Tr("%1 on OPEN gets a shorter route through %2, %3; it keeps its place")
                               .arg(CellName(step->cell), CellName(step->parent), costs);
      // On OPEN a push-down without successors just ends the sentence. The CLOSED case below
      // passes it on to PushDownText, which says that none gets a shorter route.
      const CReplayModel::PushDown push = replay.CurrentPushDown();
      return at + text + (push.children.empty() ? Tr(".") : PushDownText(push));
    }
    case SearchStep::kImprovedClosed:
      if (reorders) {
        return at + Tr("%1 on CLOSED gets a shorter route through %2, %3; it goes back on OPEN.")
                        .arg(CellName(step->cell), CellName(step->parent), costs);
      }
      return at + Tr("%1 on CLOSED gets a shorter route through %2, %3").arg(CellName(step->cell), CellName(step->parent), costs) +
             PushDownText(replay.CurrentPushDown());
    case SearchStep::kPropagated: {
      const CReplayModel::PushDown push = replay.CurrentPushDown();
      // Counts the successors lowered so far, this one included. With the push-down begun at event
      // 6, position 8 gives 8 - 1 - 6 = 1, the first successor, and position 9 gives the second.
      const int done = replay.Position() - 1 - push.first;
      return at + Tr("pushed down from %1, successor %2 of %3: %4 now goes through %5, %6.")
                      .arg(CellName(replay.Events()[static_cast<std::size_t>(push.first)].cell))
                      .arg(done)
                      .arg(push.children.size())
                      .arg(CellName(step->cell), CellName(step->parent), costs);
    }
  }
  // The cases above all return, so this is left for a step kind none of them names: the sentence
  // is then its number alone.
  return at;
}
