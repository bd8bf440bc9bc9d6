#include "search_state.h"

#include <algorithm>
#include <cassert>

namespace {

bool IsGridCell(std::int32_t tile) { return tile >= 0 && tile < kGridCells; }

}  // namespace

void CSearchState::Reset() {
  m_nodes.fill({});
  m_open.clear();
  m_closed.clear();
}

const NodeRecord& CSearchState::Node(std::int32_t tile) const {
  assert(IsGridCell(tile));
  return m_nodes[static_cast<std::size_t>(tile)];
}

void CSearchState::Apply(const TraceEvent& event) {
  if (!IsGridCell(event.tile)) return;
  NodeRecord& node = m_nodes[static_cast<std::size_t>(event.tile)];
  switch (event.step) {
    case SearchStep::kOpened: {
      const auto at = std::find_if(m_open.begin(), m_open.end(), [&](std::int32_t tile) {
        return m_nodes[static_cast<std::size_t>(tile)].f >= event.f;
      });
      m_open.insert(at, event.tile);
      node = {NodeList::kOpen, event.parent, event.g, event.f - event.g, event.f, false, false};
      break;
    }
    case SearchStep::kExpanded: {
      // The search only ever takes OPEN's first node; looking it up keeps a
      // damaged trace from breaking the lists.
      const auto at = std::find(m_open.begin(), m_open.end(), event.tile);
      if (at != m_open.end()) m_open.erase(at);
      m_closed.push_back(event.tile);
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
      break;
  }
}

std::vector<std::int32_t> CSearchState::ChainFrom(std::int32_t tile) const {
  std::vector<std::int32_t> chain;
  // g falls along the parents, so a chain visits each cell once; the bound
  // only guards against a damaged trace.
  while (IsGridCell(tile) && m_nodes[static_cast<std::size_t>(tile)].list != NodeList::kNone &&
         chain.size() < m_nodes.size()) {
    chain.push_back(tile);
    tile = m_nodes[static_cast<std::size_t>(tile)].parent;
  }
  return chain;
}
