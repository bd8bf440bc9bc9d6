/*
 * Prepares one map for searching: its walkable cells, the floor cells in order, the digit on each
 * cell and the moves the rules allow. The constructor makes the walkability first, because the
 * floor list is read from it, and ends with the moves under the default rules. Moves under other
 * rules are made on request.
 */
#include "searches/search_grid.h"

#include <cassert>
#include <mutex>

#include "searches/grid_moves.h"
#include "searches/search_rules.h"

// The rule sets' moves made so far; few maps see more than two or three.
struct CSearchGrid::MoveGrids {
  std::mutex lock;
  std::vector<std::shared_ptr<const CMoveGrid>> grids;
};

namespace {

// Grid cells grow row by row like tiles, so the walkable ones in order are
// the floor tiles in order.
std::vector<std::int32_t> FloorCellsOf(const CWalkabilityGrid& grid) {
  std::vector<std::int32_t> floor;
  for (std::int32_t cell = 0; cell < kGridCells; ++cell) {
    if (grid.IsWalkableCell(cell) == 1) {
      floor.push_back(cell);
    }
  }
  return floor;
}

std::vector<std::int8_t> DigitsOf(std::span<const std::int32_t> map) {
  // Each cell starts as kNoDigit and only a value from 0 to 9 replaces it, so a map value such as
  // 12 still reads -1.
  std::vector<std::int8_t> digits(static_cast<std::size_t>(kGridCells), CSearchGrid::kNoDigit);
  for (std::size_t index = 0; index < map.size(); ++index) {
    const std::int32_t value = map[index];
    if (value >= 0 && value < static_cast<std::int32_t>(kTileDigits)) {
      digits[static_cast<std::size_t>(CellOf(TileAtMapIndex(index)))] = static_cast<std::int8_t>(value);
    }
  }
  return digits;
}

const std::int32_t* MapData(std::span<const std::int32_t> map) {
  assert(map.size() == static_cast<std::size_t>(kMapTiles));
  return map.data();
}

}  // namespace

CSearchGrid::CSearchGrid(std::span<const std::int32_t> map)
    : m_walkability(MapData(map), kWalkThreshold),
      m_pFloorCells(std::make_shared<const std::vector<std::int32_t>>(FloorCellsOf(m_walkability))),
      m_pDigits(std::make_shared<const std::vector<std::int8_t>>(DigitsOf(map))),
      m_pMoveGrids(std::make_shared<MoveGrids>()) {
  m_pMoves = std::make_shared<const CMoveGrid>(*this, SearchRules{});
}

std::shared_ptr<const CMoveGrid> CSearchGrid::MovesUnder(const SearchRules& rules) const {
  if (rules.IsDefault()) return m_pMoves;
  // Held while missing moves are made as well, so two threads asking for the same new rules end up
  // with one grid.
  const std::scoped_lock lock(m_pMoveGrids->lock);
  for (const std::shared_ptr<const CMoveGrid>& grid : m_pMoveGrids->grids) {
    if (grid->Rules() == rules) return grid;
  }
  return m_pMoveGrids->grids.emplace_back(std::make_shared<const CMoveGrid>(*this, rules));
}
