#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "open_runs.h"
#include "path_node.h"
#include "record_arena.h"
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
  static constexpr std::int32_t kGridColumns = kMapColumns + 2;
  static constexpr std::int32_t kGridRows = kMapRows + 2;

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

 private:
  friend struct CPathfinderTestAccess;

  void BuildGrid(const std::int32_t* map, std::int32_t threshold);
  void MarkBorder();
  [[nodiscard]] inline std::int32_t IsWalkableCell(std::int32_t tile) const;  // 1 or 0, by grid cell index

  // Node store.
  [[nodiscard]] inline PathNode* NewNode();  // zero-filled; released by ReleaseNodes
  [[nodiscard]] inline PathNode* FindOpen(std::int32_t tile) const;
  [[nodiscard]] inline PathNode* FindClosed(std::int32_t tile) const;
  inline void InsertOpen(PathNode* node);
  inline void PushNode(PathNode* node);
  [[nodiscard]] inline PathNode* PopNode();
  void ReleaseNodes();
  void SeedOpen(PathNode* origin);                  // makes it the only node on OPEN
  [[nodiscard]] inline PathNode* CloseFirstOpen();  // first of OPEN to the front of CLOSED; OPEN not empty

  // Search. ExpandNode and ConsiderNeighbour run once per node and once per
  // neighbour; they are inline so that the expansion is one loop without a
  // call per neighbour. Both are defined in search.cpp, their only user.
  std::int32_t RunSearch(std::int32_t sx, std::int32_t sy, std::int32_t dx, std::int32_t dy);
  PathNode* TakeBestOpen();
  inline void ExpandNode(PathNode* node, std::int32_t sx, std::int32_t sy);
  inline void ConsiderNeighbour(PathNode* node, std::int32_t nx, std::int32_t ny, std::int32_t sx,
                                std::int32_t sy);
  void PropagateImprovement(PathNode* node);
  void BuildNeighbourMasks();  // once, after the grid
  // Links `child` into the next children slot of the node being expanded.
  inline void AppendChild(PathNode* node, PathNode* child);

  PathNode* m_pOpen;    // OPEN head of the last search, or null
  PathNode* m_pClosed;  // CLOSED head of the last search, or null
  PathNode* m_pPath;    // path cursor
  std::unique_ptr<NodeStack> m_pStack;
  std::int32_t m_bHasPath;
  std::int32_t m_nRows;
  std::int32_t m_nCols;
  std::int32_t m_nCells;
  std::unique_ptr<std::int32_t[]> m_pTiles;

  // The node store's bookkeeping beside the lists, which stay the authority
  // for order. Finding a cell by walking the lists made every considered
  // neighbour cost a pass over OPEN and CLOSED, and one allocation per node
  // cost as much again.
  enum class NodeList : std::uint8_t { kNone, kOpen, kClosed };
  static constexpr std::size_t kArenaChunk = 256;
  CRecordArena<PathNode, kArenaChunk> m_nodeArena;     // every node and head of the last search
  CRecordArena<StackEntry, kArenaChunk> m_entryArena;  // stack entries, reused through the spare list
  StackEntry* m_pSpareEntries;                         // popped entries, linked through `next`
  // By grid cell: the list that holds the cell's node, and the node. Only
  // the lists are cleared between searches; a node pointer counts only
  // where its cell names a list.
  std::unique_ptr<NodeList[]> m_pCellLists;
  std::unique_ptr<PathNode*[]> m_pCellNodes;
  COpenRuns m_openRuns;  // where InsertOpen starts walking OPEN
  std::unique_ptr<std::uint8_t[]> m_pNeighbourMasks;  // by grid cell: bit i set when neighbour i is walkable
  std::int32_t m_nChildSlot = 0;  // next children slot of the node being expanded
  CSearchObserver* m_pObserver = nullptr;  // sees the search's steps; usually none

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
