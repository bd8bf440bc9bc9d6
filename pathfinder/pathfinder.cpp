// The search.
//
// Why it is fast. Each choice below is guarded by a case of bench/search_bench
// (run by scripts/bench): "open" and "wall" for the steps to known neighbours,
// "serpentine" and "walled_in" for long OPEN lists and many nodes, and the
// random-request cases (the bundled map, 20 to 40 % walls) for the short
// requests users make most. They hold in the build that ships (-O2): where
// -O3 would decide something for the search on its own, the code says it.
// - Cells, not nodes, answer "met before, and no shorter this way?": one
//   two-byte key per cell (CNodePool::CCells), read at a constant offset
//   from the expanded node's cell, so the common neighbour step is one load
//   and one compare, without reaching the node (open, wall).
// - Nodes come from an arena and go all at once (CRecordArena): no
//   allocation per node (walled_in). The keys are cleared between searches
//   by memset, not by a loop of two-byte stores, which -O2 leaves unrolled
//   and unvectorised: that loop was a third of a short request (random).
// - Which neighbours are walkable is known per cell before any search
//   (CWalkabilityGrid's masks): one load per expansion (all cases).
// - The neighbour loop is unrolled, so each direction's offsets are
//   constants and its branches are predicted apart (all cases).
// - The neighbour step and the new node's allocation are always inlined:
//   at -O2 the compiler called them, and the call cleared every new node
//   whole with a slow string instruction, where inlined the clearing merges
//   with the stores that fill the node (all cases). The
//   arena's next chunk stays out of line and cold.
// - The search is made once for each kind of watcher: with no watcher its
//   calls fold away, and the registers they held (all cases); a counter is
//   called directly, so its additions are inlined where a call through the
//   observer interface would spill the loop's registers (the batch and the
//   survey, which want the figures of every request).
// - OPEN's insertion passes runs of nodes by their bounds (COpenList), so a
//   long OPEN is not walked node by node (serpentine, walled_in).
// - What the loop reads and never changes is held in locals (SearchFrame,
//   the cells' view, the propagation stack), and no call out of line gets
//   their address: a store through a node pointer may, for all the compiler
//   knows, change a pointer member of the pathfinder, which it would
//   otherwise read again after each such store (all cases; wall for the
//   propagation). The slow paths (a new node, a shorter route) stay out of
//   the neighbour loop's registers.

#include "pathfinder/pathfinder.h"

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

CPathfinder::CPathfinder(const std::int32_t* map, std::int32_t threshold)
    : m_grid(map, threshold), m_pool(kGridCells) {}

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

void CPathfinder::InsertOpen(PathNode* node, CNodePool::CCells cells) {
  m_open.Insert(node);
  cells.Enter(node);
}

PathNode* CPathfinder::TakeBestOpen(CNodePool::CCells cells) {
  if (m_open.IsEmpty()) [[unlikely]] {
    ReportEmptyOpen();
    return nullptr;
  }
  PathNode* best = m_open.TakeFirst();
  m_closed.Push(best);
  cells.Close(best->tile);
  return best;
}

template <class TObserver>
std::int32_t CPathfinder::RunSearch(PixelPoint start, PixelPoint destination, TObserver* observer) {
  const SearchFrame<TObserver> frame{m_pool.Cells(), m_grid.NeighbourMasks(), observer, start};
  const std::int32_t startCell = TileIndex(start.x, start.y);

  // From the destination, so that the parents lead from the start to it.
  PathNode* origin = m_pool.NewNode();
  origin->h = SquaredDistance(destination, start);
  origin->f = origin->g + origin->h;
  origin->tile = TileIndex(destination.x, destination.y);
  origin->x = destination.x;
  origin->y = destination.y;
  InsertOpen(origin, frame.cells);
  if (frame.observer != nullptr) [[unlikely]] {
    frame.observer->OnOpened(origin->tile, -1, origin->g, origin->f);
  }

  while (PathNode* best = TakeBestOpen(frame.cells)) {
    if (frame.observer != nullptr) [[unlikely]] {
      frame.observer->OnExpanded(best->tile);
    }
    // The start cell is never expanded: the search ends when it is taken.
    if (best->tile == startCell) {
      m_pPath = best;
      if (frame.observer != nullptr) [[unlikely]] {
        frame.observer->OnSearchEnded(true);
      }
      return 1;
    }
    ExpandNode(best, frame);
  }
  m_pPath = nullptr;
  if (frame.observer != nullptr) [[unlikely]] {
    frame.observer->OnSearchEnded(false);
  }
  return 0;
}

template <class TObserver>
void CPathfinder::ExpandNode(PathNode* node, const SearchFrame<TObserver>& frame) {
  // No corner rule: a diagonal step is taken even between two blocked cells.
  const std::uint8_t walkable = frame.walkableNeighbours[node->tile];
  // Read once: none changes while the node is expanded.
  const std::int32_t cell = node->tile;
  const PixelPoint at{node->x, node->y};
  const std::int32_t g = node->g + 1;
  // Counted from the node's cell, so that each neighbour lies at a fixed offset.
  const CNodePool::CCells around = frame.cells.From(cell);
  // Each neighbour met takes the next slot; nothing reads them meanwhile, as
  // a route pushed down from here never comes back to this nearer node.
  std::size_t slot = 0;
#pragma GCC unroll 8
  for (std::size_t direction = 0; direction < kNeighbourCount; ++direction) {
    if (((walkable >> direction) & 1u) == 0) {
      continue;
    }
    const NeighbourStep step = kNeighbourOrder[direction];
    const std::int32_t offset = step.CellOffset();
    // Met before, and no shorter this way: most steps end here.
    if (!around.Improves(offset, g)) [[likely]] {
      node->children[slot++] = around.NodeOf(offset);
      continue;
    }
    const PixelPoint next{at.x + step.columns * kTileSize, at.y + step.rows * kTileSize};
    node->children[slot++] = ConsiderNeighbour(node, cell + offset, next, g, frame);
  }
}

// A neighbour reached by a shorter route than it had, or not met before.
template <class TObserver>
PathNode* CPathfinder::ConsiderNeighbour(PathNode* from, std::int32_t cell, PixelPoint at, std::int32_t g,
                                         const SearchFrame<TObserver>& frame) {
  CNodePool::CCells cells = frame.cells;
  if (cells.IsMet(cell)) {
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
    // A node on OPEN has no children yet; one on CLOSED passes the route on.
    if (closed) {
      PropagateImprovement(known, cells, frame.observer);
    }
    return known;
  }

  PathNode* fresh = m_pool.NewNode();
  fresh->parent = from;
  fresh->g = g;
  fresh->x = at.x;
  fresh->y = at.y;
  fresh->h = SquaredDistance(at, frame.start);
  fresh->f = g + fresh->h;
  fresh->tile = cell;
  InsertOpen(fresh, cells);
  if (frame.observer != nullptr) [[unlikely]] {
    frame.observer->OnOpened(cell, from->tile, g, fresh->f);
  }
  return fresh;
}

template <class TObserver>
void CPathfinder::PropagateImprovement(PathNode* improved, CNodePool::CCells cells, TObserver* observer) {
  // Children hold every neighbour met at expansion, not only those whose
  // parent the node is, so a shorter route reaches all of them.
  CPropagationStack stack(m_stack);
  stack.PushNode(improved);
  while (!stack.IsEmpty()) {
    PathNode* parent = stack.PopNode();
    const std::int32_t g = parent->g + 1;
    for (PathNode* child : parent->children) {
      if (child == nullptr) {
        break;
      }
      if (g < child->g) {
        TakeShorterRoute(child, parent, g, cells);
        if (observer != nullptr) [[unlikely]] {
          observer->OnPropagated(child->tile, parent->tile, child->g, child->f);
        }
        stack.PushNode(child);
      }
    }
  }
}

CPathfinder::CPathfinder(const CWalkabilityGrid& grid) : m_grid(grid), m_pool(kGridCells) {}
