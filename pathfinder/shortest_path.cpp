#include "pathfinder/shortest_path.h"

CShortestPath::CShortestPath(const CPathfinder& pathfinder) {
  for (std::int32_t cell = 0; cell < kGridCells; ++cell) {
    if (IsMapCell(cell)) {
      const PixelPoint centre = CentreOf(TileOfCell(cell));
      m_walkable[static_cast<std::size_t>(cell)] = pathfinder.IsWalkable(centre.x, centre.y) == 1;
    }
  }
}

std::int32_t CShortestPath::Search(std::int32_t from, std::int32_t to) {
  if (!IsWalkableCell(from) || !IsWalkableCell(to)) {
    return -1;
  }
  m_toward.fill(kNoCell);
  std::size_t head = 0;
  std::size_t tail = 0;
  m_queue[tail++] = to;
  m_toward[static_cast<std::size_t>(to)] = to;
  m_steps[static_cast<std::size_t>(to)] = 0;
  // Every cell enters the queue at most once, so it never overflows. Only
  // map cells are walkable and the border ring around them is not, so a
  // neighbour of a walkable cell always lies inside the grid.
  while (head < tail) {
    const std::int32_t cell = m_queue[head++];
    const std::int32_t steps = m_steps[static_cast<std::size_t>(cell)];
    if (cell == from) {
      return steps;
    }
    // The search's own order of neighbours: ties between shortest routes
    // fall the same way each time.
    for (const NeighbourStep step : kNeighbourOrder) {
      const auto next = static_cast<std::size_t>(cell + step.CellOffset());
      if (m_walkable[next] && m_toward[next] == kNoCell) {
        m_toward[next] = cell;
        m_steps[next] = steps + 1;
        m_queue[tail++] = static_cast<std::int32_t>(next);
      }
    }
  }
  return -1;
}

std::optional<std::int32_t> CShortestPath::Steps(std::int32_t from, std::int32_t to) {
  const std::int32_t steps = Search(from, to);
  if (steps < 0) {
    return std::nullopt;
  }
  return steps;
}

std::vector<std::int32_t> CShortestPath::Route(std::int32_t from, std::int32_t to) {
  const std::int32_t steps = Search(from, to);
  std::vector<std::int32_t> route;
  if (steps < 0) {
    return route;
  }
  route.reserve(static_cast<std::size_t>(steps) + 1);
  for (std::int32_t cell = from; route.size() <= static_cast<std::size_t>(steps); cell = m_toward[static_cast<std::size_t>(cell)]) {
    route.push_back(cell);
  }
  return route;
}
