#pragma once

#include <cstdint>
#include <memory>

// A search node. Created zero-filled, so a new node's links start null.
// The heads of the OPEN and CLOSED lists are nodes of which only `next` is used.
struct PathNode {
  std::int32_t f;  // g + h when the node was last improved: the OPEN order key
  std::int32_t h;  // squared pixel distance from the cell centre to the start's
  std::int32_t g;  // steps from the destination along `parent`
  std::int32_t x;  // pixel centre of the node's cell
  std::int32_t y;
  std::int32_t tile;  // grid cell index; one node per cell within a search
  PathNode* parent;   // one step nearer the destination; null for the destination
  PathNode* children[8];  // neighbours met at expansion, packed from slot 0
  PathNode* next;         // following node on OPEN or CLOSED
};

struct StackEntry {
  PathNode* node;
  StackEntry* next;  // the entry below
};

// Last in, first out; empty outside a propagation.
struct NodeStack {
  StackEntry* top;
};

// Walkability grid, search nodes and the backward A* search over the
// 40 x 30 tile map, with a cursor that reads a found path from start to
// destination. Positions are client pixels; cells are 16 x 16 pixels.
class CPathfinder {
 public:
  static constexpr std::int32_t kTileSize = 16;
  static constexpr std::int32_t kMapColumns = 40;
  static constexpr std::int32_t kMapRows = 30;
  static constexpr std::int32_t kMapCells = kMapColumns * kMapRows;

  // `map` holds kMapCells values, row-major; values at or above `threshold`
  // are blocked. The pathfinder keeps no reference to the map.
  CPathfinder(const std::int32_t* map, std::int32_t threshold);
  ~CPathfinder();
  CPathfinder(const CPathfinder&) = delete;
  CPathfinder& operator=(const CPathfinder&) = delete;

  // Grid cell index of a pixel position; meaningful for x in -16..655 and
  // y in -16..495, where it addresses the bordered 42 x 32 grid.
  [[nodiscard]] std::int32_t TileIndex(std::int32_t x, std::int32_t y) const;
  // 1 when the cell under (x, y) is walkable, 0 otherwise (also for every
  // position outside the grid).
  [[nodiscard]] std::int32_t IsWalkable(std::int32_t x, std::int32_t y) const;

  // 1 when a path from the start to the destination was found; 0 when the
  // request was refused or the destination cannot be reached.
  std::int32_t RequestPath(std::int32_t sx, std::int32_t sy, std::int32_t dx, std::int32_t dy);
  [[nodiscard]] std::int32_t AtPathEnd() const;
  void StepPath();
  [[nodiscard]] std::int32_t PathX() const;
  [[nodiscard]] std::int32_t PathY() const;

 private:
  friend struct CPathfinderTestAccess;

  void BuildGrid(const std::int32_t* map, std::int32_t threshold);
  void MarkBorder();

  // Node store.
  [[nodiscard]] PathNode* NewNode();  // zero-filled; released by ReleaseNodes
  [[nodiscard]] PathNode* FindOpen(std::int32_t tile) const;
  [[nodiscard]] PathNode* FindClosed(std::int32_t tile) const;
  void InsertOpen(PathNode* node);
  void PushNode(PathNode* node);
  [[nodiscard]] PathNode* PopNode();
  void ReleaseNodes();

  // Search.
  std::int32_t RunSearch(std::int32_t sx, std::int32_t sy, std::int32_t dx, std::int32_t dy);
  PathNode* TakeBestOpen();
  void ExpandNode(PathNode* node, std::int32_t sx, std::int32_t sy);
  void ConsiderNeighbour(PathNode* node, std::int32_t nx, std::int32_t ny, std::int32_t sx,
                         std::int32_t sy);
  void PropagateImprovement(PathNode* node);

  PathNode* m_pOpen;    // OPEN head of the last search, or null
  PathNode* m_pClosed;  // CLOSED head of the last search, or null
  PathNode* m_pPath;    // path cursor
  std::unique_ptr<NodeStack> m_pStack;
  std::int32_t m_bHasPath;
  std::int32_t m_nRows;
  std::int32_t m_nCols;
  std::int32_t m_nCells;
  std::unique_ptr<std::int32_t[]> m_pTiles;
};
