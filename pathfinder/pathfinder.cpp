// The search.
//
// Why it is fast. Each choice below is guarded by a case of bench/search_bench
// (run by scripts/bench): "open" and "wall" for the steps to known neighbours,
// "serpentine" and "walled_in" for long searches and long OPEN lists, and
// the random-request cases (the bundled map, 20 to 40 % walls) for the short
// requests users make most. They hold in the build that ships (-O2).
// - Cells, not nodes, answer "met before, and no shorter this way?": one
//   key per cell (CNodePool::CCells) holding the search's stamp, 2 g and
//   whether the node is on CLOSED, read at a constant offset from the
//   expanded node's cell, so the common neighbour step is one load and one
//   compare, without reaching the node. A wall's key is below every route,
//   so the step needs no walkability test either (all cases).
// - The stamp, not a clearing, tells this search's cells from the last's:
//   a short request touches only the cells it meets (random).
// - Nodes are one block of a node per cell, handed out in order and taken
//   back at once: no allocation per node (walled_in). A node keeps no list
//   of the neighbours it met: they are the nodes of its walkable neighbours,
//   which the cells give when a shorter route is pushed on, so a node is 40
//   bytes and an expansion writes nothing for the neighbours it only meets
//   (random, open; wall for the pushes, which read the cells' keys).
// - OPEN is an array while it is short, which most searches keep it, and
//   runs of linked nodes when a search floods the map (COpenList): random
//   and serpentine for the one, walled_in and wall for the other.
// - The neighbour loop is unrolled, so each direction's offsets are
//   constants and its branches are predicted apart (all cases).
// - The neighbour step and the new node's making are always inlined: at
//   -O2 the compiler called them, and the call cleared every new node whole
//   with a slow string instruction, where inlined the clearing merges with
//   the stores that fill the node (all cases).
// - The search is made once for each kind of watcher: with no watcher its
//   calls fold away, and the registers they held (all cases); a counter is
//   called directly, so its additions are inlined where a call through the
//   observer interface would spill the loop's registers (the batch and the
//   survey, which want the figures of every request).
// - What the loop reads and never changes is held in locals (SearchFrame,
//   the cells' view), and so is what it changes (SearchLists: OPEN's size,
//   CLOSED's first node, the next node of the block), and no call out of
//   line gets their address: a store through a node pointer may, for all
//   the compiler knows, change a member of the pathfinder, which it would
//   otherwise read again, or keep in memory, after each such store. The
//   slow paths (a shorter route to a node on CLOSED, a deep insertion) are
//   out of line and take no pointer to those locals (all cases).
// - A value the search has in a register is passed on, not read back from
//   the node it was just written to: -O2 writes a new node's fields packed
//   four to a store, and a load of one of them then waits for the store to
//   finish (serpentine, where every node is expanded right after it is
//   made). For the same reason OPEN's entries hold the node's cell, which
//   the expansion reads without waiting for the node.

#include "pathfinder/pathfinder.h"

#include <array>
#include <cassert>
#include <cstdio>

#include "pathfinder/window_system.h"

namespace {

constexpr const char* kNoPathText = "No more nodes on OPEN: Perhaps tilenum destination not reachable!";
constexpr const char* kNoPathCaption = "Error A* Pathfinder";
constexpr std::size_t kMessageCapacity = 128;

// Out of line: it runs once at most, at the end of a search.
[[gnu::noinline, gnu::cold]] void ReportEmptyOpen() {
  char text[kMessageCapacity];
  std::snprintf(text, sizeof text, "%s", kNoPathText);
  MessageBoxA(nullptr, text, kNoPathCaption, MB_OK | MB_ICONERROR);
  PostQuitMessage(0);
}

// The neighbours' cells, in the order they are tried, from the cell's own.
constexpr auto kNeighbourOffsets = [] {
  std::array<std::int32_t, kNeighbourCount> offsets{};
  for (std::size_t i = 0; i < kNeighbourCount; ++i) offsets[i] = kNeighbourOrder[i].CellOffset();
  return offsets;
}();

std::int32_t SquaredDistance(PixelPoint a, PixelPoint b) {
  return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

// Gives `node` the shorter route through `parent`, `g` steps long. Its f
// falls with it; a node on OPEN keeps its place, as the list is never re-sorted.
void TakeShorterRoute(PathNode* node, PathNode* parent, std::int32_t g, CNodePool::CCells cells) {
  node->parent = parent;
  node->g = g;
  node->f = g + node->h;
  cells.Shorten(node->tile, g);
}

}  // namespace

CPathfinder::CPathfinder(const std::int32_t* map, std::int32_t threshold) : m_grid(map, threshold), m_pool(kGridCells) {
  BlockWalls();
}

CPathfinder::CPathfinder(const CWalkabilityGrid& grid) : m_grid(grid), m_pool(kGridCells) { BlockWalls(); }

void CPathfinder::BlockWalls() {
  for (std::int32_t cell = 0; cell < kGridCells; ++cell) {
    if (m_grid.IsWalkableCell(cell) == 0) m_pool.Block(cell);
  }
}

RequestRefusal CPathfinder::RefusalOf(PixelPoint start, PixelPoint destination) const {
  return m_grid.RefusalOf(start, destination);
}

std::int32_t CPathfinder::RequestPath(std::int32_t sx, std::int32_t sy, std::int32_t dx, std::int32_t dy) {
  return m_pObserver != nullptr ? Request(sx, sy, dx, dy, m_pObserver)
                                : Request<CUnwatchedSearch>(sx, sy, dx, dy, nullptr);
}

std::int32_t CPathfinder::RequestPath(std::int32_t sx, std::int32_t sy, std::int32_t dx, std::int32_t dy,
                                      CSearchCounter& counter) {
  return Request(sx, sy, dx, dy, &counter);
}

template <class TObserver>
std::int32_t CPathfinder::Request(std::int32_t sx, std::int32_t sy, std::int32_t dx, std::int32_t dy,
                                  TObserver* observer) {
  const PixelPoint start{SnapToCentre(sx), SnapToCentre(sy)};
  const PixelPoint destination{SnapToCentre(dx), SnapToCentre(dy)};
  if (RefusalOf(start, destination) != RequestRefusal::kNone) {
    // A refusal keeps the previous search's nodes; only the path is gone.
    m_bHasPath = 0;
    return 0;
  }
  ReleaseNodes();
  m_bHasPath = RunSearch(start, destination, observer);
  return m_bHasPath;
}

void CPathfinder::ReleaseNodes() {
  m_pool.Release();
  m_open.Clear();
  m_closed.Clear();
}

template <class TObserver>
void CPathfinder::InsertOpen(PathNode* node, std::int32_t cell, std::int32_t g, std::int32_t f, SearchLists& lists,
                             CNodePool::CCells cells) {
  lists.open.Insert(node, cell, f);
  cells.Enter(node, cell, g);
  if constexpr (kShowsLists<TObserver>) KeepLists(lists);
}

template <class TObserver>
PathNode* CPathfinder::TakeBestOpen(SearchLists& lists, CNodePool::CCells cells, std::int32_t& cell) {
  if (lists.open.IsEmpty()) [[unlikely]] {
    ReportEmptyOpen();
    return nullptr;
  }
  PathNode* const best = lists.open.TakeFirst(cell);
  lists.closed.Push(best);
  cells.Close(cell);
  if constexpr (kShowsLists<TObserver>) KeepLists(lists);
  return best;
}

void CPathfinder::KeepLists(const SearchLists& lists) {
  m_open.Keep(lists.open);
  m_closed.Keep(lists.closed);
  m_pool.Keep(lists.nodes);
}

template <class TObserver>
std::int32_t CPathfinder::RunSearch(PixelPoint start, PixelPoint destination, TObserver* observer) {
  const SearchFrame<TObserver> frame{m_pool.Cells(), observer, start};
  // The lists in locals while the search runs, put back when it ends; an
  // observer's search puts them back at every change, so that the views of
  // the lists are the search's own at every event.
  SearchLists lists{m_open.Local(), m_closed.Local(), m_pool.Nodes()};
  const std::int32_t startCell = TileIndex(start.x, start.y);

  // From the destination, so that the parents lead from the start to it.
  PathNode* origin = lists.nodes.NewNode();
  origin->h = SquaredDistance(destination, start);
  origin->f = origin->g + origin->h;
  origin->tile = TileIndex(destination.x, destination.y);
  origin->x = destination.x;
  origin->y = destination.y;
  InsertOpen<TObserver>(origin, origin->tile, 0, origin->f, lists, frame.cells);
  if (frame.observer != nullptr) [[unlikely]] {
    frame.observer->OnOpened(origin->tile, -1, origin->g, origin->f);
  }

  for (;;) {
    std::int32_t cell;
    PathNode* const best = TakeBestOpen<TObserver>(lists, frame.cells, cell);
    if (best == nullptr) {
      break;
    }
    if (frame.observer != nullptr) [[unlikely]] {
      frame.observer->OnExpanded(cell);
    }
    // The start cell is never expanded: the search ends when it is taken.
    if (cell == startCell) {
      KeepLists(lists);
      m_pPath = best;
      if (frame.observer != nullptr) [[unlikely]] {
        frame.observer->OnSearchEnded(true);
      }
      return 1;
    }
    ExpandNode<TObserver>(best, cell, lists, frame);
  }
  KeepLists(lists);
  m_pPath = nullptr;
  if (frame.observer != nullptr) [[unlikely]] {
    frame.observer->OnSearchEnded(false);
  }
  return 0;
}

template <class TObserver>
void CPathfinder::ExpandNode(PathNode* node, std::int32_t cell, SearchLists& lists,
                             const SearchFrame<TObserver>& frame) {
  // Read once: none changes while the node is expanded.
  const std::int32_t g = node->g + 1;
  const std::int32_t x = node->x;
  const std::int32_t y = node->y;
  // The estimate of each neighbour from the node's offset to the start.
  const std::int32_t dx = x - frame.start.x;
  const std::int32_t dy = y - frame.start.y;
#pragma GCC unroll 8
  for (std::size_t direction = 0; direction < kNeighbourCount; ++direction) {
    const std::int32_t neighbour = cell + kNeighbourOffsets[direction];
    // Met before and no shorter this way, or blocked (no corner rule: a
    // diagonal step is taken even between two blocked cells): most steps end here.
    if (!frame.cells.Improves(neighbour, g)) [[likely]] {
      continue;
    }
    const NeighbourStep step = kNeighbourOrder[direction];
    const std::int32_t nx = dx + step.columns * kTileSize;
    const std::int32_t ny = dy + step.rows * kTileSize;
    const PixelPoint at{x + step.columns * kTileSize, y + step.rows * kTileSize};
    ConsiderNeighbour<TObserver>(node, neighbour, at, g, nx * nx + ny * ny, lists, frame);
  }
}

// A neighbour reached by a shorter route than it had, or not met before.
template <class TObserver>
void CPathfinder::ConsiderNeighbour(PathNode* from, std::int32_t cell, PixelPoint at, std::int32_t g,
                                    std::int32_t h, SearchLists& lists, const SearchFrame<TObserver>& frame) {
  const CNodePool::CCells cells = frame.cells;
  if (!cells.IsMet(cell)) [[likely]] {
    PathNode* fresh = lists.nodes.NewNode();
    fresh->parent = from;
    fresh->g = g;
    fresh->x = at.x;
    fresh->y = at.y;
    fresh->h = h;
    fresh->f = g + h;
    fresh->tile = cell;
    InsertOpen<TObserver>(fresh, cell, g, g + h, lists, cells);
    if (frame.observer != nullptr) [[unlikely]] {
      frame.observer->OnOpened(cell, from->tile, g, g + h);
    }
    return;
  }
  PathNode* known = cells.NodeOf(cell);
  const bool closed = cells.IsClosed(cell);
  TakeShorterRoute(known, from, g, cells);
  if (frame.observer != nullptr) [[unlikely]] {
    if (closed) {
      frame.observer->OnImprovedClosed(cell, from->tile, known->g, known->f);
    } else {
      frame.observer->OnImprovedOpen(cell, from->tile, known->g, known->f);
    }
  }
  // A node on OPEN has met no neighbours yet; one on CLOSED passes the route on.
  if (closed) {
    PropagateImprovement(known, frame.observer);
  }
}

template <class TObserver>
void CPathfinder::PropagateImprovement(PathNode* improved, TObserver* observer) {
  // The neighbours a node met at its expansion are every walkable neighbour
  // (each was found or made then, and nodes stay for the whole search), in
  // the order tried: so they are its neighbouring cells, where a wall's g is
  // below every route. They are not only the nodes whose parent it is, so a
  // shorter route reaches all of them. A node on OPEN has met none yet: it
  // takes the route and passes it no further, so it is not pushed.
  const CNodePool::CCells cells = m_pool.Cells();
  CPropagationStack stack(m_stack);
  stack.PushNode(improved);
  while (!stack.IsEmpty()) {
    PathNode* parent = stack.PopNode();
    const std::int32_t g = parent->g + 1;
    const CNodePool::CCells around = cells.From(parent->tile);
#pragma GCC unroll 8
    for (const std::int32_t offset : kNeighbourOffsets) {
      assert(around.IsMet(offset) || around.G(offset) == 0);
      if (g >= around.G(offset)) [[likely]] {
        continue;
      }
      PathNode* child = around.NodeOf(offset);
      const bool closed = around.IsClosed(offset);
      TakeShorterRoute(child, parent, g, cells);
      if (observer != nullptr) [[unlikely]] {
        observer->OnPropagated(child->tile, parent->tile, child->g, child->f);
      }
      if (closed) {
        stack.PushNode(child);
      }
    }
  }
}
