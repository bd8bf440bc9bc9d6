#include "searches/replay/search_state.h"

#include <algorithm>
#include <cassert>

#include "searches/frontier_priority.h"

namespace {

bool IsGridCell(std::int32_t cell) { return cell >= 0 && cell < kGridCells; }

}  // namespace

void CSearchState::SetSearch(const SearchChoice& choice, std::int32_t goal) {
  m_choice = choice;
  m_nGoal = goal;
}

void CSearchState::Insert(std::int32_t cell) {
  const double priority = m_nodes[static_cast<std::size_t>(cell)].priority;
  const bool newestFirst = FrontierOf(m_choice.kind) == FrontierKind::kOrderedList;
  const auto at = std::find_if(m_open.begin(), m_open.end(), [&](std::int32_t other) {
    const double before = m_nodes[static_cast<std::size_t>(other)].priority;
    return newestFirst ? before >= priority : before > priority;
  });
  m_open.insert(at, cell);
}

void CSearchState::Reset() {
  m_nodes.fill({});
  m_open.clear();
  m_closed.clear();
  m_counts = {};
  m_nPushes = 0;
}

const NodeRecord& CSearchState::Node(std::int32_t cell) const {
  assert(IsGridCell(cell));
  return m_nodes[static_cast<std::size_t>(cell)];
}

void CSearchState::Apply(const TraceEvent& event) {
  if (!IsGridCell(event.cell)) return;
  NodeRecord& node = m_nodes[static_cast<std::size_t>(event.cell)];
  switch (event.step) {
    case SearchStep::kOpened: {
      // A node put back leaves CLOSED as it goes on OPEN again.
      if (node.list == NodeList::kClosed) std::erase(m_closed, event.cell);
      ++m_counts.inserted;
      node = {NodeList::kOpen, event.parent, event.g, EstimateOf(event), event.f, PriorityOf(event), ++m_nPushes,
              false, false};
      Insert(event.cell);
      m_counts.openMax = std::max(m_counts.openMax, static_cast<std::int32_t>(m_open.size()));
      break;
    }
    case SearchStep::kExpanded: {
      // The search only ever takes OPEN's first node; looking it up keeps a
      // damaged trace from breaking the lists.
      const auto at = std::find(m_open.begin(), m_open.end(), event.cell);
      if (at != m_open.end()) m_open.erase(at);
      m_closed.push_back(event.cell);
      ++m_counts.expanded;
      node.list = NodeList::kClosed;
      break;
    }
    case SearchStep::kImprovedOpen:
    case SearchStep::kImprovedClosed:
    case SearchStep::kPropagated:
      node.parent = event.parent;
      node.g = event.g;
      node.f = event.f;
      (event.step == SearchStep::kPropagated ? node.propagated : node.improved) = true;
      ++(event.step == SearchStep::kPropagated ? m_counts.propagated : m_counts.improved);
      node.priority = PriorityOf(event);
      // A heap takes the node at its new priority, as an entry pushed now,
      // behind its new equals; the list keeps its place.
      if (event.step == SearchStep::kImprovedOpen && FrontierOf(m_choice.kind) != FrontierKind::kOrderedList) {
        node.order = ++m_nPushes;
        std::erase(m_open, event.cell);
        Insert(event.cell);
      }
      break;
  }
}

double CSearchState::PriorityOf(const TraceEvent& event) const {
  // The list orders by the observer's f, which is exact for it; the others'
  // f is their priority rounded.
  if (FrontierOf(m_choice.kind) == FrontierKind::kOrderedList) return event.f;
  return FrontierPriority(m_choice, event.cell, event.g, m_nGoal);
}

double CSearchState::EstimateOf(const TraceEvent& event) const {
  // This program's f is g + h exactly; a textbook search's f folds the
  // estimate into a rounded priority (or, for greedy, is the estimate
  // alone), so it is worked out again.
  if (FrontierOf(m_choice.kind) == FrontierKind::kOrderedList) return event.f - event.g;
  return FrontierEstimate(m_choice, event.cell, m_nGoal);
}

std::vector<std::int32_t> CSearchState::ChainFrom(std::int32_t cell) const {
  std::vector<std::int32_t> chain;
  // g falls along the parents, so a chain visits each cell once; the bound
  // only guards against a damaged trace.
  while (IsGridCell(cell) && m_nodes[static_cast<std::size_t>(cell)].list != NodeList::kNone &&
         chain.size() < m_nodes.size()) {
    chain.push_back(cell);
    cell = m_nodes[static_cast<std::size_t>(cell)].parent;
  }
  return chain;
}
