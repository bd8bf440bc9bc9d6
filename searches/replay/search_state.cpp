#include "searches/replay/search_state.h"

#include <algorithm>
#include <cassert>

#include "searches/frontier_priority.h"
#include "searches/grid_moves.h"
#include "searches/jump_points.h"
#include "searches/search_grid.h"

namespace {

bool IsGridCell(std::int32_t cell) { return cell >= 0 && cell < kGridCells; }

}  // namespace

CSearchState::CSearchState() : m_scanned(static_cast<std::size_t>(kGridCells), false) {}

CSearchState::~CSearchState() = default;

void CSearchState::SetSearch(const SearchChoice& choice, std::int32_t goal, const CSearchGrid* grid) {
  m_choice = choice;
  m_nGoal = goal;
  m_pMoves = grid != nullptr && TakesRules(choice.kind) ? grid->MovesUnder(choice.rules) : nullptr;
}

void CSearchState::Insert(SideState& side, std::int32_t cell) {
  const double priority = side.nodes[static_cast<std::size_t>(cell)].priority;
  const bool newestFirst = FrontierOf(m_choice.kind) == FrontierKind::kOrderedList;
  const auto at = std::find_if(side.open.begin(), side.open.end(), [&](std::int32_t other) {
    const double before = side.nodes[static_cast<std::size_t>(other)].priority;
    return newestFirst ? before >= priority : before > priority;
  });
  side.open.insert(at, cell);
}

void CSearchState::Reset() {
  for (SideState& side : m_sides) {
    side.nodes.fill({});
    side.open.clear();
    side.closed.clear();
  }
  std::fill(m_scanned.begin(), m_scanned.end(), false);
  m_lastScan.clear();
  m_nExpanding = kNoCell;
  m_nExpandingSide = 0;
  m_nLastStepSide = 0;
  m_nEnds = 0;
  m_turns.Reset();
  m_nDestination = kNoCell;
  m_counts = {};
  m_nPushes = 0;
}

const NodeRecord& CSearchState::Node(std::int32_t cell) const {
  assert(IsGridCell(cell));
  const NodeRecord& first = m_sides[0].nodes[static_cast<std::size_t>(cell)];
  return first.list != NodeList::kNone || Sides() == 1 ? first : m_sides[1].nodes[static_cast<std::size_t>(cell)];
}

const NodeRecord& CSearchState::NodeOn(int side, std::int32_t cell) const {
  assert(IsGridCell(cell));
  return m_sides[Side(side)].nodes[static_cast<std::size_t>(cell)];
}

bool CSearchState::Scanned(std::int32_t cell) const {
  return IsGridCell(cell) && m_scanned[static_cast<std::size_t>(cell)];
}

int CSearchState::SideOf(const TraceEvent& event) {
  if (Sides() == 1) return 0;
  switch (event.step) {
    case SearchStep::kOpened:
      return m_turns.Opened(event.parent);
    case SearchStep::kExpanded:
      return m_turns.Expanded();
    default:
      return m_turns.Other();
  }
}

void CSearchState::Apply(const TraceEvent& event) {
  if (!IsGridCell(event.cell)) return;
  const int s = SideOf(event);
  m_nLastStepSide = s;
  SideState& side = m_sides[Side(s)];
  NodeRecord& node = side.nodes[static_cast<std::size_t>(event.cell)];
  switch (event.step) {
    case SearchStep::kOpened: {
      if (event.parent == kNoCell) {
        if (m_nEnds == 0) m_nDestination = event.cell;
        ++m_nEnds;
      }
      // A node put back leaves CLOSED as it goes on OPEN again.
      if (node.list == NodeList::kClosed) std::erase(side.closed, event.cell);
      ++m_counts.inserted;
      const PathCost cost = CostOf(event, s);
      node = {NodeList::kOpen, event.parent, event.g, EstimateOf(event, s), event.f, PriorityOf(event, s, cost),
              ++m_nPushes, false, false, cost, static_cast<std::uint8_t>(s)};
      Insert(side, event.cell);
      m_counts.openMax = std::max(m_counts.openMax, static_cast<std::int32_t>(m_sides[0].open.size() +
                                                                              m_sides[1].open.size()));
      break;
    }
    case SearchStep::kExpanded: {
      // The search only ever takes OPEN's first node; looking it up keeps a
      // damaged trace from breaking the lists.
      const auto at = std::find(side.open.begin(), side.open.end(), event.cell);
      if (at != side.open.end()) side.open.erase(at);
      side.closed.push_back(event.cell);
      ++m_counts.expanded;
      node.list = NodeList::kClosed;
      m_nExpanding = event.cell;
      m_nExpandingSide = s;
      if (m_choice.kind == SearchKind::kJumpPoint) Scan(event.cell);
      break;
    }
    case SearchStep::kImprovedOpen:
    case SearchStep::kImprovedClosed:
    case SearchStep::kPropagated:
      node.parent = event.parent;
      node.g = event.g;
      node.f = event.f;
      node.cost = CostOf(event, s);
      (event.step == SearchStep::kPropagated ? node.propagated : node.improved) = true;
      ++(event.step == SearchStep::kPropagated ? m_counts.propagated : m_counts.improved);
      node.priority = PriorityOf(event, s, node.cost);
      // A heap takes the node at its new priority, as an entry pushed now,
      // behind its new equals; the list keeps its place.
      if (event.step == SearchStep::kImprovedOpen && FrontierOf(m_choice.kind) != FrontierKind::kOrderedList) {
        node.order = ++m_nPushes;
        std::erase(side.open, event.cell);
        Insert(side, event.cell);
      }
      break;
  }
}

void CSearchState::Scan(std::int32_t cell) {
  m_lastScan.clear();
  if (!m_pMoves) return;
  const std::int32_t parent = m_sides[0].nodes[static_cast<std::size_t>(cell)].parent;
  jump_points::ForEachJump(
      *m_pMoves, cell, parent, m_nGoal,
      [&](std::int32_t scanned) {
        m_lastScan.push_back(scanned);
        m_scanned[static_cast<std::size_t>(scanned)] = true;
      },
      [](std::int32_t) {});
}

PathCost CSearchState::CostOf(const TraceEvent& event, int side) const {
  const bool rootsInCost = m_choice.rules.diagonal == DiagonalCost::kSqrt2 && !CountsSteps(m_choice.kind);
  if (!rootsInCost || !m_pMoves || !IsGridCell(event.parent)) return PathCost::Steps(event.g);
  // The way from the parent, walked as the route is: toward the destination.
  const PathCost before = m_sides[Side(side)].nodes[static_cast<std::size_t>(event.parent)].cost;
  return before + (side == 0 ? LineCost(*m_pMoves, event.cell, event.parent) : LineCost(*m_pMoves, event.parent, event.cell));
}

double CSearchState::PriorityOf(const TraceEvent& event, int side, PathCost cost) const {
  // The list orders by the observer's f, which is exact for it; the others'
  // f is their priority rounded.
  if (FrontierOf(m_choice.kind) == FrontierKind::kOrderedList) return event.f;
  return FrontierPriority(m_choice, event.cell, cost, GoalOf(side));
}

double CSearchState::EstimateOf(const TraceEvent& event, int side) const {
  // This program's f is g + h exactly; a textbook search's f folds the
  // estimate into a rounded priority (or, for greedy, is the estimate
  // alone), so it is worked out again.
  if (FrontierOf(m_choice.kind) == FrontierKind::kOrderedList) return event.f - event.g;
  return FrontierEstimate(m_choice, event.cell, GoalOf(side));
}

std::vector<std::int32_t> CSearchState::ChainFrom(std::int32_t cell, int side) const {
  std::vector<std::int32_t> chain;
  const SideState& nodes = m_sides[Side(side)];
  // g falls along the parents, so a chain visits each cell once; the bound
  // only guards against a damaged trace.
  while (IsGridCell(cell) && nodes.nodes[static_cast<std::size_t>(cell)].list != NodeList::kNone &&
         chain.size() < nodes.nodes.size()) {
    chain.push_back(cell);
    cell = nodes.nodes[static_cast<std::size_t>(cell)].parent;
  }
  return chain;
}
