/*
 * Finds a path by best-first search from the destination back to the start, so that following
 * parents from the start's node gives the path already in walking order. Nodes live in one vector
 * and refer to each other by index; OPEN is a vector of such indices, and nodeOfCell leads from a
 * cell to its single node. A shorter route to a closed node is pushed down through its recorded
 * children instead of reopening the node.
 */
#include "reference_search.h"

#include <algorithm>
#include <cstdlib>

namespace {

using test_map::Cell;
using test_map::kColumns;
using test_map::kRows;
using test_map::kTile;

// h is fixed when the node is made; g and f change together in improve. parent is -1 for the
// destination's node alone, which ends the walk along the parents.
struct Node {
  std::int32_t f, h, g, x, y;
  int parent;
  std::vector<int> children;
  bool closed;
};

bool Walkable(const MapValues& map, std::optional<Cell> cell) {
  return cell.has_value() && test_map::IsFloor(test_map::ValueAt(map, *cell));
}

}  // namespace

ReferenceResult ReferencePath(const MapValues& map, std::int32_t rawSx, std::int32_t rawSy, std::int32_t rawDx,
                              std::int32_t rawDy) {
  ReferenceResult result;
  const std::optional<Cell> start = test_map::CellOfPress(rawSx, rawSy);
  const std::optional<Cell> destination = test_map::CellOfPress(rawDx, rawDy);
  // The order matters: the optionals are dereferenced only after both are known to hold a floor
  // cell.
  if (!Walkable(map, destination) || !Walkable(map, start) || *start == *destination) {
    return result;
  }
  const test_map::Pixel from = test_map::CentreOf(*start);
  const test_map::Pixel to = test_map::CentreOf(*destination);
  // Squared pixel distance to the start: 256 for one straight cell, 512 for one diagonal. It far
  // outweighs g, which grows by 1 per step, so the path found need not be the shortest.
  auto distance = [&](std::int32_t x, std::int32_t y) {
    return (x - from.x) * (x - from.x) + (y - from.y) * (y - from.y);
  };

  std::vector<Node> nodes;
  std::vector<int> nodeOfCell(kColumns * kRows, -1);
  std::vector<int> open;  // front first

  const std::int32_t h0 = distance(to.x, to.y);
  nodes.push_back({h0, h0, 0, to.x, to.y, -1, {}, false});
  nodeOfCell[test_map::MapIndexOf(*destination)] = 0;
  open.push_back(0);
  result.inserted = 1;
  result.openMax = 1;

  auto improve = [&](int id, int parent) {
    nodes[static_cast<std::size_t>(id)].g = nodes[static_cast<std::size_t>(parent)].g + 1;
    nodes[static_cast<std::size_t>(id)].f = nodes[static_cast<std::size_t>(id)].g + nodes[static_cast<std::size_t>(id)].h;
    nodes[static_cast<std::size_t>(id)].parent = parent;
  };

  // The order of the neighbours settles ties: a later neighbour with an equal f is inserted ahead
  // of an earlier one and is taken first.
  static constexpr int kOrder[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
  for (;;) {
    if (open.empty()) {
      result.exhausted = true;
      return result;
    }
    const int best = open.front();
    open.erase(open.begin());
    ++result.expanded;
    nodes[static_cast<std::size_t>(best)].closed = true;
    // A copy, because push_back below may reallocate nodes. Its g stays right, since every cost
    // pushed down from here is above it.
    const Node taken = nodes[static_cast<std::size_t>(best)];
    if (test_map::CellOfCentre(taken.x, taken.y) == start) {
      result.found = true;
      result.startG = taken.g;
      for (int id = best; id >= 0; id = nodes[static_cast<std::size_t>(id)].parent) {
        result.path.emplace_back(nodes[static_cast<std::size_t>(id)].x, nodes[static_cast<std::size_t>(id)].y);
      }
      return result;
    }
    for (const auto& step : kOrder) {
      const std::int32_t nx = taken.x + step[0] * kTile;
      const std::int32_t ny = taken.y + step[1] * kTile;
      const std::optional<Cell> next = test_map::CellOfCentre(nx, ny);
      if (!Walkable(map, next)) {
        continue;
      }
      const std::int32_t newG = taken.g + 1;
      const int known = nodeOfCell[test_map::MapIndexOf(*next)];
      if (known < 0) {
        const std::int32_t h = distance(nx, ny);
        const int id = static_cast<int>(nodes.size());
        nodes.push_back({newG + h, h, newG, nx, ny, best, {}, false});
        nodeOfCell[test_map::MapIndexOf(*next)] = id;
        auto at = open.begin();
        while (at != open.end() && nodes[static_cast<std::size_t>(*at)].f < newG + h) {
          ++at;
        }
        open.insert(at, id);
        ++result.inserted;
        result.openMax = std::max(result.openMax, static_cast<std::int32_t>(open.size()));
        nodes[static_cast<std::size_t>(best)].children.push_back(id);
        continue;
      }
      // Recorded even when this route is no shorter, because a later drop in this node's g can
      // make it the better parent.
      nodes[static_cast<std::size_t>(best)].children.push_back(known);
      if (newG >= nodes[static_cast<std::size_t>(known)].g) {
        continue;
      }
      improve(known, best);
      ++result.improved;
      // A node still on OPEN keeps its place although its f fell; OPEN is not sorted again.
      if (!nodes[static_cast<std::size_t>(known)].closed) {
        continue;
      }
      // Push the improvement down through every child met at expansion.
      std::vector<int> stack;
      // Each push strictly lowers a g, so the loop ends even where the child lists form cycles.
      int parent = known;
      for (;;) {
        for (int child : nodes[static_cast<std::size_t>(parent)].children) {
          if (nodes[static_cast<std::size_t>(parent)].g + 1 < nodes[static_cast<std::size_t>(child)].g) {
            improve(child, parent);
            ++result.propagated;
            stack.push_back(child);
          }
        }
        if (stack.empty()) {
          break;
        }
        parent = stack.back();
        stack.pop_back();
      }
    }
  }
}
