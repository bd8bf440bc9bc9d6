#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "pathfinder/pathfinder.h"

using TileMap = std::array<std::int32_t, CPathfinder::kMapCells>;
using Position = std::pair<std::int32_t, std::int32_t>;
using Cell = std::pair<int, int>;  // (column, row)

// An open map with the given cells blocked.
inline TileMap MapWithBlocked(std::initializer_list<Cell> blocked) {
  TileMap map{};
  for (const auto& [column, row] : blocked) {
    map[static_cast<std::size_t>(row * CPathfinder::kMapColumns + column)] = 1;
  }
  return map;
}

inline Position Centre(Cell cell) {
  return {cell.first * CPathfinder::kTileSize + 8, cell.second * CPathfinder::kTileSize + 8};
}

// Reads the path the way the frame does: first position, then step until the end.
inline std::vector<Position> ReadPath(CPathfinder& pathfinder) {
  std::vector<Position> path;
  path.emplace_back(pathfinder.PathX(), pathfinder.PathY());
  while (pathfinder.AtPathEnd() == 0) {
    pathfinder.StepPath();
    path.emplace_back(pathfinder.PathX(), pathfinder.PathY());
  }
  return path;
}

inline std::vector<Position> Centres(std::initializer_list<Cell> cells) {
  std::vector<Position> positions;
  for (const Cell& cell : cells) {
    positions.push_back(Centre(cell));
  }
  return positions;
}
