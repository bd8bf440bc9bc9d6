#pragma once

#include <cstdint>
#include <type_traits>

#include "pathfinder/closed_list.h"
#include "pathfinder/map_geometry.h"
#include "pathfinder/node_pool.h"
#include "pathfinder/open_list.h"
#include "pathfinder/path_node.h"
#include "pathfinder/propagation_stack.h"
#include "pathfinder/search_counter.h"
#include "pathfinder/search_observer.h"
#include "pathfinder/walkability_grid.h"

// The backward A* search over the 40 x 30 tile map, with a cursor that
// reads a found path from start to destination. Positions are client pixels.
class CPathfinder {
 public:
  // `map` holds kMapTiles values, row-major; values at or above `threshold`
  // are blocked. The pathfinder keeps no reference to the map.
  CPathfinder(const std::int32_t* map, std::int32_t threshold);
  // On a map's grid that others read as well, such as the pathfinders of
  // one map on other threads: the grid's cells are shared, never copied,
  // and each pathfinder keeps its own nodes and lists.
  explicit CPathfinder(const CWalkabilityGrid& grid);
  CPathfinder(const CPathfinder&) = delete;
  CPathfinder& operator=(const CPathfinder&) = delete;

  // Grid cell of a pixel position; meaningful for x in -16..655 and y in
  // -16..495, where it addresses the bordered 42 x 32 grid.
  [[nodiscard]] std::int32_t TileIndex(std::int32_t x, std::int32_t y) const { return m_grid.TileIndex(x, y); }
  // 1 when the cell under (x, y) is walkable, 0 otherwise (also for every
  // position outside the grid).
  [[nodiscard]] std::int32_t IsWalkable(std::int32_t x, std::int32_t y) const { return m_grid.IsWalkable(x, y); }

  // Why a request between these two snapped tile centres is refused; kNone
  // when it searches. The grid's own answer, which every search shares.
  [[nodiscard]] RequestRefusal RefusalOf(PixelPoint start, PixelPoint destination) const;

  // 1 when a path from the start to the destination was found; 0 when the
  // request was refused or the destination cannot be reached.
  std::int32_t RequestPath(std::int32_t sx, std::int32_t sy, std::int32_t dx, std::int32_t dy);
  // The same request with `counter` counting its search, as it would
  // installed as the observer, but called directly, not through the
  // interface: for programs that want the figures of many requests and
  // nothing else. An installed observer sees nothing of it.
  std::int32_t RequestPath(std::int32_t sx, std::int32_t sy, std::int32_t dx, std::int32_t dy,
                           CSearchCounter& counter);

  // The path cursor: from the start's node along the parents to the
  // destination's. Read it right after a request that found a path.
  [[nodiscard]] std::int32_t AtPathEnd() const {
    return m_bHasPath == 0 || m_pPath->parent == nullptr ? 1 : 0;
  }
  void StepPath() { m_pPath = m_pPath->parent; }
  [[nodiscard]] std::int32_t PathX() const { return m_pPath->x; }
  [[nodiscard]] std::int32_t PathY() const { return m_pPath->y; }

  // Installs an observer that sees every step of the following searches,
  // or none (null). Not owned; it must outlive its installation.
  void SetObserver(CSearchObserver* observer) { m_pObserver = observer; }

  // Read-only views of what the last search left, for the tools and tests
  // that check a search against its lists: the grid, OPEN and CLOSED, the
  // node the path cursor stands on (null before the first path and after
  // an exhausted search) and whether the last request produced a path.
  [[nodiscard]] const CWalkabilityGrid& Grid() const { return m_grid; }
  [[nodiscard]] const PathNode* OpenHead() const { return m_open.Head(); }
  [[nodiscard]] const PathNode* ClosedHead() const { return m_closed.Head(); }
  [[nodiscard]] const PathNode* PathCursor() const { return m_pPath; }
  [[nodiscard]] std::int32_t HasPath() const { return m_bHasPath; }

 private:
  // What every step of one search reads and nothing in it changes; kept in
  // RunSearch's frame, whose address no call out of line receives.
  template <class TObserver>
  struct SearchFrame {
    CNodePool::CCells cells;
    TObserver* observer;
    PixelPoint start;
  };
  // What the search changes as it runs, in its own frame like the above.
  struct SearchLists {
    COpenList::CLocal open;
    CClosedList::CLocal closed;
    CNodePool::CNodes nodes;
  };

  // The request, its search watched by `observer` (null: nothing watches).
  template <class TObserver>
  std::int32_t Request(std::int32_t sx, std::int32_t sy, std::int32_t dx, std::int32_t dy, TObserver* observer);
  // Made once for each kind of watcher: an installed observer
  // (CSearchObserver, called through the interface), a counter (called
  // directly, its additions inlined) and none (CUnwatchedSearch, whose
  // calls fold away, and with them the registers that they would keep).
  // Each out of line: inlined into the request, which calls it once, the
  // unwatched search lost 6 % on the open map.
  template <class TObserver>
  [[gnu::noinline]] std::int32_t RunSearch(PixelPoint start, PixelPoint destination, TObserver* observer);
  // An installed observer may look at the lists at any event, so its
  // search puts them back at every change; the others only at the end.
  template <class TObserver>
  static constexpr bool kShowsLists = std::is_same_v<TObserver, CSearchObserver>;
  // The grid's blocked cells become the pool's walls, once.
  void BlockWalls();
  // Every node of the last search goes, and both lists are empty.
  void ReleaseNodes();
  // `node`, new, goes on OPEN by its f and becomes its cell's node. Its
  // cell, g and f are given as the caller has them in registers, rather
  // than read back from the node just written.
  template <class TObserver>
  [[gnu::always_inline]] inline void InsertOpen(PathNode* node, std::int32_t cell, std::int32_t g, std::int32_t f,
                                                SearchLists& lists, CNodePool::CCells cells);
  // OPEN's first node, moved to CLOSED, and its cell; null, after the error
  // box and the quit request, when OPEN is empty.
  template <class TObserver>
  [[nodiscard, gnu::always_inline]] inline PathNode* TakeBestOpen(SearchLists& lists, CNodePool::CCells cells,
                                                                  std::int32_t& cell);
  // The lists as the search left them become the pathfinder's. Inlined, so
  // that the locals' address never leaves the search, and they can stay in
  // registers around the calls it makes.
  [[gnu::always_inline]] inline void KeepLists(const SearchLists& lists);
  // Always inlined, whatever the optimisation level: a call would spill the
  // frame's registers once a neighbour, and hide the new node's stores from
  // the zero-fill they overwrite.
  // `cell` is the node's.
  template <class TObserver>
  [[gnu::always_inline]] inline void ExpandNode(PathNode* node, std::int32_t cell, SearchLists& lists,
                                                const SearchFrame<TObserver>& frame);
  // The neighbour's node, opened or given the shorter route through `from`;
  // `h` is the neighbour's estimate.
  template <class TObserver>
  [[gnu::always_inline]] inline void ConsiderNeighbour(PathNode* from, std::int32_t cell, PixelPoint at,
                                                       std::int32_t g, std::int32_t h, SearchLists& lists,
                                                       const SearchFrame<TObserver>& frame);
  // Carries the lowered g of `improved`, on CLOSED, down to every node met
  // through it, with `observer` (or none) watching. Out of line and given
  // only the node and the watcher: it is rare, and the search's registers
  // stay the search's.
  template <class TObserver>
  [[gnu::noinline]] void PropagateImprovement(PathNode* improved, TObserver* observer);

  CWalkabilityGrid m_grid;
  CNodePool m_pool;
  COpenList m_open;
  CClosedList m_closed;
  NodeStack m_stack;  // the propagation stack's memory, grown as deep as it has been
  PathNode* m_pPath = nullptr;  // path cursor
  std::int32_t m_bHasPath = 0;
  CSearchObserver* m_pObserver = nullptr;  // sees the search's steps; usually none
};
