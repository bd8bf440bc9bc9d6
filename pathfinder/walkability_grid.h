#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "pathfinder/map_geometry.h"

// Why a path request is refused before any search, in the order in which
// the request checks.
enum class RequestRefusal : std::uint8_t {
  kNone,                // the search runs
  kDestinationBlocked,  // the destination's cell is blocked, on the border or off the grid
  kStartBlocked,        // likewise the start's
  kSameCell,            // both ends snap to one cell
};

// Which cells of the bordered grid a path may cross, built once from a map:
// a cell 1 where the map's value is at or above the threshold and on the
// border ring, 0 elsewhere.
//
// Nothing changes the cells after construction, so one map's cells serve
// every reader of that map at once, on any thread: a copy of a grid shares
// its cells rather than copying them, and the last copy to go frees them.
// So the pathfinders of a batch's threads, the textbook searches and the
// tables of fewest steps all read the one grid of their map.
class CWalkabilityGrid {
 public:
  // `map` holds kMapTiles values, row-major; the grid keeps no reference.
  CWalkabilityGrid(const std::int32_t* map, std::int32_t threshold);
  // Shares the cells of `other`.
  CWalkabilityGrid(const CWalkabilityGrid& other) = default;
  CWalkabilityGrid& operator=(const CWalkabilityGrid&) = delete;

  // Grid cell of a pixel position; meaningful for x in -16..655 and y in
  // -16..495, where it addresses the bordered grid.
  [[nodiscard]] std::int32_t TileIndex(std::int32_t x, std::int32_t y) const {
    // The shift rounds toward minus infinity, so x = -8 (the left neighbour
    // of column 0) falls on the border column. The sum is formed in 64 bits
    // so that no int overflows.
    const std::int64_t row = static_cast<std::int64_t>(y >> kTileShift) + 1;
    const std::int64_t column = static_cast<std::int64_t>(x >> kTileShift) + 1;
    return static_cast<std::int32_t>(row * m_nCols + column);
  }
  // 1 when the cell under (x, y) is walkable, 0 otherwise (also for every
  // position outside the grid).
  [[nodiscard]] std::int32_t IsWalkable(std::int32_t x, std::int32_t y) const {
    if (x < kMinPixel || x > kMaxPixelX || y < kMinPixel || y > kMaxPixelY) {
      return 0;
    }
    return IsWalkableCell(TileIndex(x, y));
  }
  [[nodiscard]] std::int32_t IsWalkableCell(std::int32_t cell) const { return m_pTiles[cell] == 0 ? 1 : 0; }
  // Why a request between these two snapped tile centres is refused; kNone
  // when it searches.
  [[nodiscard]] RequestRefusal RefusalOf(PixelPoint start, PixelPoint destination) const {
    if (IsWalkable(destination.x, destination.y) == 0) return RequestRefusal::kDestinationBlocked;
    if (IsWalkable(start.x, start.y) == 0) return RequestRefusal::kStartBlocked;
    if (TileIndex(start.x, start.y) == TileIndex(destination.x, destination.y)) return RequestRefusal::kSameCell;
    return RequestRefusal::kNone;
  }

  // Read-only views for programs that show the grid.
  [[nodiscard]] std::int32_t Rows() const { return m_nRows; }
  [[nodiscard]] std::int32_t Columns() const { return m_nCols; }
  [[nodiscard]] std::span<const std::int32_t> Tiles() const {
    return {m_pTiles, static_cast<std::size_t>(m_nCells)};
  }
  // Whether this grid and `other` read the same cells.
  [[nodiscard]] bool SharesCellsWith(const CWalkabilityGrid& other) const { return m_pTiles == other.m_pTiles; }

 private:
  // Pixel positions that address a cell of the bordered grid: the map and
  // the one-tile band around it. Outside this range the cell formula would
  // land on another row or outside the array.
  static constexpr std::int32_t kMinPixel = -kTileSize;
  static constexpr std::int32_t kMaxPixelX = kMapWidth + kTileSize - 1;
  static constexpr std::int32_t kMaxPixelY = kMapHeight + kTileSize - 1;
  static constexpr std::int32_t kTileShift = 4;
  static_assert((1 << kTileShift) == kTileSize);

  // The map's blocked tiles and the border ring, 1; every other cell 0.
  void BuildGrid(const std::int32_t* map, std::int32_t threshold);
  void MarkBorder();

  // What every copy of one grid shares.
  struct Cells {
    std::unique_ptr<std::int32_t[]> tiles;
  };

  std::int32_t m_nRows = kGridRows;
  std::int32_t m_nCols = kGridColumns;
  std::int32_t m_nCells = kGridCells;
  // Into m_pCells, read at every step; written only while the grid is built.
  std::int32_t* m_pTiles;
  std::shared_ptr<const Cells> m_pCells;  // keeps the array for as long as a copy reads it
};
