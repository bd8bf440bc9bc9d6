#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "pathfinder/map_geometry.h"
#include "pathfinder/pathfinder.h"

// The fewest steps between two cells of the grid that the search walks:
// eight neighbours, every step costing 1, a diagonal allowed whatever lies
// beside it, walkable cells only. A breadth-first search, the yardstick for
// the A* search, whose estimate steers it so hard that its paths are often,
// not always, shortest.
class CShortestPath {
 public:
  // Takes the pathfinder's walkability, cell by cell; keeps no reference.
  explicit CShortestPath(const CPathfinder& pathfinder);

  // Fewest steps from `from` to `to` (grid cells): 0 for one cell, nothing
  // when either cell is not walkable or no route joins them.
  [[nodiscard]] std::optional<std::int32_t> Steps(std::int32_t from, std::int32_t to);
  // One shortest route, `from` first and `to` last; empty when there is none.
  [[nodiscard]] std::vector<std::int32_t> Route(std::int32_t from, std::int32_t to);

 private:
  // Searches outward from `to`, so that following m_toward from `from`
  // walks the route in its own order. Returns the steps, or -1.
  std::int32_t Search(std::int32_t from, std::int32_t to);
  [[nodiscard]] bool IsWalkableCell(std::int32_t cell) const {
    return cell >= 0 && cell < kGridCells && m_walkable[static_cast<std::size_t>(cell)];
  }

  std::array<bool, kGridCells> m_walkable{};
  std::array<std::int32_t, kGridCells> m_toward{};  // the neighbour one step nearer `to`; kNoCell unreached
  std::array<std::int32_t, kGridCells> m_steps{};   // steps to `to`, for reached cells
  std::array<std::int32_t, kGridCells> m_queue{};
};
