#include <cstdio>
#include <iterator>
#include <utility>

#include "framework/window_system.h"
#include "neighbour_order.h"
#include "pathfinder.h"

namespace {

constexpr const char* kNoPathText = "No more nodes on OPEN: Perhaps tilenum destination not reachable!";
constexpr const char* kNoPathCaption = "Error A* Pathfinder";
constexpr std::size_t kMessageCapacity = 128;

// Centre of the cell under v. Division truncates toward zero, so pixels
// -15 to 15 all give 8; only walkable cells survive the checks that follow.
std::int32_t SnapToCentre(std::int32_t v) {
  return (v / CPathfinder::kTileSize) * CPathfinder::kTileSize + CPathfinder::kTileSize / 2;
}

// Kept out of line, so that taking the best node stays small enough to be
// inlined into the search loop.
[[gnu::noinline, gnu::cold]] void ReportEmptyOpen() {
  char text[kMessageCapacity];
  std::snprintf(text, sizeof text, "%s", kNoPathText);
  MessageBoxA(nullptr, text, kNoPathCaption, MB_OK | MB_ICONERROR);
  PostQuitMessage(0);
}

std::int32_t SquaredDistance(std::int32_t ax, std::int32_t ay, std::int32_t bx, std::int32_t by) {
  return (ax - bx) * (ax - bx) + (ay - by) * (ay - by);
}

// Gives `node` the shorter route through `parent`, `g` steps long, and its
// cell's key the new g. Its f falls with it; a node on OPEN keeps its
// place, as the list is never re-sorted.
void TakeShorterRoute(PathNode* node, CNodeStore::CellKey& key, PathNode* parent, std::int32_t g) {
  node->parent = parent;
  node->g = g;
  node->f = g + node->h;
  key = CNodeStore::ShortenedKey(key, g);
}

}  // namespace

std::int32_t CPathfinder::RequestPath(std::int32_t sx, std::int32_t sy, std::int32_t dx, std::int32_t dy) {
  sx = SnapToCentre(sx);
  sy = SnapToCentre(sy);
  dx = SnapToCentre(dx);
  dy = SnapToCentre(dy);
  if (IsWalkable(dx, dy) == 0 || IsWalkable(sx, sy) == 0 || TileIndex(sx, sy) == TileIndex(dx, dy)) {
    // A refusal keeps the previous search's nodes; only the path is gone.
    m_bHasPath = 0;
    return 0;
  }
  ReleaseNodes();
  m_bHasPath = RunSearch(sx, sy, dx, dy);
  return m_bHasPath;
}

PathNode* CPathfinder::TakeBestOpen() {
  if (m_nodes.IsOpenEmpty()) [[unlikely]] {
    ReportEmptyOpen();
    return nullptr;
  }
  return m_nodes.CloseFirstOpen();
}

std::int32_t CPathfinder::RunSearch(std::int32_t sx, std::int32_t sy, std::int32_t dx, std::int32_t dy) {
  const std::int32_t startTile = TileIndex(sx, sy);
  m_nodes.BeginLists();

  // The search runs from the destination, so that the parent links of the
  // start cell's node lead from the start to the destination.
  PathNode* origin = m_nodes.NewNode();
  origin->g = 0;
  origin->h = SquaredDistance(dx, dy, sx, sy);
  origin->f = origin->g + origin->h;
  origin->tile = TileIndex(dx, dy);
  origin->x = dx;
  origin->y = dy;
  m_nodes.SeedOpen(origin);
  if (m_pObserver != nullptr) [[unlikely]] {
    m_pObserver->OnOpened(origin->tile, -1, origin->g, origin->f);
  }

  const SearchFrame frame{m_nodes.Cells(), m_pNeighbourMasks.get(), m_pObserver, sx, sy};
  for (;;) {
    PathNode* best = TakeBestOpen();
    if (best == nullptr) {
      m_pPath = nullptr;
      if (frame.observer != nullptr) [[unlikely]] {
        frame.observer->OnSearchEnded(false);
      }
      return 0;
    }
    if (frame.observer != nullptr) [[unlikely]] {
      frame.observer->OnExpanded(best->tile);
    }
    // The start cell is never expanded: the search ends when it is taken.
    if (best->tile == startTile) {
      m_pPath = best;
      if (frame.observer != nullptr) [[unlikely]] {
        frame.observer->OnSearchEnded(true);
      }
      return 1;
    }
    ExpandNode(best, frame);
  }
}

void CPathfinder::ExpandNode(PathNode* node, const SearchFrame& frame) {
  // No corner rule: a diagonal step is taken even between two blocked cells.
  // The node has no children yet and meets each neighbour once, so each one
  // met takes the next slot, and the eight slots never run out. Filling the
  // slot after the neighbour's step is the same as before it: a shorter
  // route pushed on from that step never comes back to this node, whose g
  // is smaller, so nothing reads its children meanwhile.
  //
  // Each direction has its own copy of the neighbour's step, in the fixed
  // order (a comma fold runs left to right): its offsets are constants, and
  // the processor predicts its branches apart from the other directions'.
  //
  // The node's own fields are read once: none of them changes while it is
  // expanded, but the writes to other nodes would make the compiler read
  // them again for every neighbour.
  const std::int32_t childG = node->g + 1;
  const ExpandedNode from{node,    frame.cells.keys + node->tile, frame.cells.nodes + node->tile, node->tile, node->x,
                          node->y, childG,                        CNodeStore::RouteKey(childG)};
  const std::uint8_t walkable = frame.masks[from.tile];
  std::size_t slot = 0;
  const auto considerWalkable = [&]<std::size_t... kDirections>(std::index_sequence<kDirections...>) {
    ((((walkable >> kDirections) & 1u) != 0 ? void(node->children[slot++] = ConsiderNeighbour<kDirections>(from, frame))
                                             : void()),
     ...);
  };
  considerWalkable(std::make_index_sequence<std::size(kNeighbourOrder)>{});
}

template <std::size_t kDirection>
PathNode* CPathfinder::ConsiderNeighbour(const ExpandedNode& from, const SearchFrame& frame) {
  constexpr NeighbourStep kStep = kNeighbourOrder[kDirection];
  constexpr std::ptrdiff_t kOffset = kStep.CellOffset();
  PathNode* node = from.node;
  const std::int32_t newG = from.childG;

  const CNodeStore::CellKey key = from.keys[kOffset];
  if (from.childRouteKey >= key) [[likely]] {
    return from.nodes[kOffset];  // met before, and no shorter this way
  }
  const std::int32_t tile = from.tile + static_cast<std::int32_t>(kOffset);
  if (key != CNodeStore::kUnmetCell) {
    PathNode* known = from.nodes[kOffset];
    TakeShorterRoute(known, from.keys[kOffset], node, newG);
    const bool closed = CNodeStore::IsClosedKey(key);
    if (frame.observer != nullptr) [[unlikely]] {
      if (closed) {
        frame.observer->OnImprovedClosed(known->tile, from.tile, known->g, known->f);
      } else {
        frame.observer->OnImprovedOpen(known->tile, from.tile, known->g, known->f);
      }
    }
    // A node on OPEN has no children yet; one on CLOSED passes the shorter
    // route on to them.
    if (closed) {
      PropagateImprovement(known, frame);
    }
    return known;
  }

  const std::int32_t nx = from.x + kStep.dx;
  const std::int32_t ny = from.y + kStep.dy;
  PathNode* fresh = m_nodes.NewNode();
  fresh->parent = node;
  fresh->g = newG;
  fresh->h = SquaredDistance(nx, ny, frame.sx, frame.sy);
  fresh->f = newG + fresh->h;
  fresh->x = nx;
  fresh->y = ny;
  fresh->tile = tile;
  InsertOpen(fresh);
  if (frame.observer != nullptr) [[unlikely]] {
    frame.observer->OnOpened(tile, from.tile, newG, fresh->f);
  }
  return fresh;
}

void CPathfinder::PropagateImprovement(PathNode* node, const SearchFrame& frame) {
  // Children hold every neighbour met at expansion, not only those whose
  // parent this node is, so a shorter route reaches all of them.
  CNodeStore::CStackCursor stack(m_nodes);
  PathNode* parent = node;
  for (;;) {
    const std::int32_t newG = parent->g + 1;
    for (PathNode* child : parent->children) {
      if (child == nullptr) {
        break;
      }
      if (newG < child->g) {
        TakeShorterRoute(child, frame.cells.keys[child->tile], parent, newG);
        if (frame.observer != nullptr) [[unlikely]] {
          frame.observer->OnPropagated(child->tile, parent->tile, child->g, child->f);
        }
        stack.Push(child);
      }
    }
    if (stack.IsEmpty()) {
      return;
    }
    parent = stack.Pop();
  }
}
