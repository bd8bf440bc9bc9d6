#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "node_store.h"
#include "path_node.h"
#include "search_observer.h"

// Walkability grid, search nodes and the backward A* search over the
// 40 x 30 tile map, with a cursor that reads a found path from start to
// destination. Positions are client pixels; cells are 16 x 16 pixels.
class CPathfinder {
 public:
  static constexpr std::int32_t kTileSize = 16;
  static constexpr std::int32_t kMapColumns = 40;
  static constexpr std::int32_t kMapRows = 30;
  static constexpr std::int32_t kMapCells = kMapColumns * kMapRows;
  // The bordered grid: a ring of blocked cells around the map, one more
  // cell at either end of each row and each column. BuildGrid gives
  // m_nCols and m_nRows these values; code outside the pathfinder that
  // names grid cells (observers, pictures of a search) uses them.
  static constexpr std::int32_t kGridColumns = kMapColumns + 2;
  static constexpr std::int32_t kGridRows = kMapRows + 2;
  static constexpr std::int32_t kGridCells = kGridColumns * kGridRows;

  // `map` holds kMapCells values, row-major; values at or above `threshold`
  // are blocked. The pathfinder keeps no reference to the map.
  CPathfinder(const std::int32_t* map, std::int32_t threshold);
  ~CPathfinder();
  CPathfinder(const CPathfinder&) = delete;
  CPathfinder& operator=(const CPathfinder&) = delete;

  // Grid cell index of a pixel position; meaningful for x in -16..655 and
  // y in -16..495, where it addresses the bordered 42 x 32 grid.
  [[nodiscard]] inline std::int32_t TileIndex(std::int32_t x, std::int32_t y) const;
  // 1 when the cell under (x, y) is walkable, 0 otherwise (also for every
  // position outside the grid).
  [[nodiscard]] inline std::int32_t IsWalkable(std::int32_t x, std::int32_t y) const;

  // 1 when a path from the start to the destination was found; 0 when the
  // request was refused or the destination cannot be reached.
  std::int32_t RequestPath(std::int32_t sx, std::int32_t sy, std::int32_t dx, std::int32_t dy);
  [[nodiscard]] inline std::int32_t AtPathEnd() const;
  inline void StepPath();
  [[nodiscard]] inline std::int32_t PathX() const;
  [[nodiscard]] inline std::int32_t PathY() const;

  // Installs an observer that sees every step of the following searches,
  // or none (null). Not owned; it must outlive its installation.
  void SetObserver(CSearchObserver* observer) { m_pObserver = observer; }

  // What a search leaves behind, read-only, for programs that show it: the
  // grid (rows and columns with the border ring, a cell 1 when blocked),
  // the nodes and lists of the last search, the node the path cursor stands
  // on (null before the first path and after an exhausted search) and
  // whether the last request produced a path.
  [[nodiscard]] std::int32_t Rows() const { return m_nRows; }
  [[nodiscard]] std::int32_t Columns() const { return m_nCols; }
  [[nodiscard]] std::span<const std::int32_t> Tiles() const {
    return {m_pTiles.get(), static_cast<std::size_t>(m_nCells)};
  }
  [[nodiscard]] const CNodeStore& Nodes() const { return m_nodes; }
  [[nodiscard]] const PathNode* PathCursor() const { return m_pPath; }
  [[nodiscard]] std::int32_t HasPath() const { return m_bHasPath; }

 private:
  // Grid.
  void BuildGrid(const std::int32_t* map, std::int32_t threshold);
  void MarkBorder();
  void BuildNeighbourMasks();
  [[nodiscard]] inline std::int32_t IsWalkableCell(std::int32_t tile) const;  // 1 or 0, by grid cell index

  // Node store.
  void InsertOpen(PathNode* node) { m_nodes.InsertOpen(node); }
  void ReleaseNodes() { m_nodes.ReleaseNodes(); }

  // Search. TakeBestOpen, ExpandNode and ConsiderNeighbour run once per
  // node and once per neighbour; they are inline so that the search is one
  // loop without a call per node or neighbour. They are defined in
  // search.cpp, their only user.
  std::int32_t RunSearch(std::int32_t sx, std::int32_t sy, std::int32_t dx, std::int32_t dy);
  inline PathNode* TakeBestOpen();
  // What every step of one search reads and nothing in it changes, held in
  // locals: a store through a node pointer may, for all the compiler knows,
  // change a pointer member of the pathfinder, which it would then read
  // again after each such store.
  struct SearchFrame {
    CNodeStore::CellIndex cells;
    const std::uint8_t* masks;
    CSearchObserver* observer;
    std::int32_t sx;
    std::int32_t sy;
  };
  inline void ExpandNode(PathNode* node, const SearchFrame& frame);
  // The node being expanded, with the fields that all its neighbours need.
  struct ExpandedNode {
    PathNode* node;
    // The index by cell from the node's own cell on, so that a neighbour's
    // entry lies at the neighbour's fixed offset.
    CNodeStore::CellKey* keys;
    PathNode* const* nodes;
    std::int32_t tile;
    std::int32_t x;
    std::int32_t y;
    std::int32_t childG;                // g of a neighbour reached through the node
    CNodeStore::CellKey childRouteKey;  // RouteKey(childG)
  };
  // Tries the neighbour in direction kDirection of kNeighbourOrder; returns
  // the neighbour's node, found or made, for the expanded node's children.
  template <std::size_t kDirection>
  [[nodiscard]] inline PathNode* ConsiderNeighbour(const ExpandedNode& from, const SearchFrame& frame);
  void PropagateImprovement(PathNode* node, const SearchFrame& frame);

  // The OPEN and CLOSED heads (m_pOpen, m_pClosed) and the propagation
  // stack (m_pStack) are the node store's, with the nodes they lead to.
  CNodeStore m_nodes;
  PathNode* m_pPath;  // path cursor
  std::int32_t m_bHasPath;
  std::int32_t m_nRows;
  std::int32_t m_nCols;
  std::int32_t m_nCells;
  std::unique_ptr<std::int32_t[]> m_pTiles;
  // By grid cell: bit i set when neighbour i of kNeighbourOrder is
  // walkable; interior cells only.
  std::unique_ptr<std::uint8_t[]> m_pNeighbourMasks;
  CSearchObserver* m_pObserver = nullptr;             // sees the search's steps; usually none

  // Pixel positions that address a cell of the bordered grid: the map and
  // the one-tile band around it. Outside this range the cell formula would
  // land on another row or outside the array.
  static constexpr std::int32_t kMinPixel = -kTileSize;
  static constexpr std::int32_t kMaxPixelX = kMapColumns * kTileSize + kTileSize - 1;
  static constexpr std::int32_t kMaxPixelY = kMapRows * kTileSize + kTileSize - 1;
  static constexpr std::int32_t kTileShift = 4;
  static_assert((1 << kTileShift) == kTileSize);
};

#include "pathfinder_inline.h"
