#include "reference_search.h"

#include <cstdlib>

namespace {

constexpr int kColumns = CPathfinder::kMapColumns;
constexpr int kRows = CPathfinder::kMapRows;

struct Node {
  std::int32_t f, h, g, x, y;
  int parent;
  std::vector<int> children;
  bool closed;
};

std::int64_t Snap(std::int64_t v) { return (v / 16) * 16 + 8; }

// The map cell under a snapped centre, or -1 when it is off the map.
int MapCell(std::int64_t x, std::int64_t y) {
  if (x < 0 || y < 0 || x >= kColumns * 16 || y >= kRows * 16) {
    return -1;
  }
  return static_cast<int>((y / 16) * kColumns + x / 16);
}

bool Walkable(const TileMap& map, std::int64_t x, std::int64_t y) {
  const int cell = MapCell(x, y);
  return cell >= 0 && map[static_cast<std::size_t>(cell)] < 1;
}

}  // namespace

ReferenceResult ReferencePath(const TileMap& map, std::int32_t rawSx, std::int32_t rawSy, std::int32_t rawDx,
                              std::int32_t rawDy) {
  ReferenceResult result;
  const std::int64_t sx = Snap(rawSx), sy = Snap(rawSy), dx = Snap(rawDx), dy = Snap(rawDy);
  if (!Walkable(map, dx, dy) || !Walkable(map, sx, sy) || MapCell(sx, sy) == MapCell(dx, dy)) {
    return result;
  }
  const int startCell = MapCell(sx, sy);
  auto distance = [&](std::int64_t x, std::int64_t y) {
    return static_cast<std::int32_t>((x - sx) * (x - sx) + (y - sy) * (y - sy));
  };

  std::vector<Node> nodes;
  std::vector<int> nodeOfCell(kColumns * kRows, -1);
  std::vector<int> open;  // front first

  const std::int32_t h0 = distance(dx, dy);
  nodes.push_back({h0, h0, 0, static_cast<std::int32_t>(dx), static_cast<std::int32_t>(dy), -1, {}, false});
  nodeOfCell[static_cast<std::size_t>(MapCell(dx, dy))] = 0;
  open.push_back(0);

  auto improve = [&](int id, int parent) {
    nodes[static_cast<std::size_t>(id)].g = nodes[static_cast<std::size_t>(parent)].g + 1;
    nodes[static_cast<std::size_t>(id)].f = nodes[static_cast<std::size_t>(id)].g + nodes[static_cast<std::size_t>(id)].h;
    nodes[static_cast<std::size_t>(id)].parent = parent;
  };

  static constexpr int kOrder[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
  for (;;) {
    if (open.empty()) {
      result.exhausted = true;
      return result;
    }
    const int best = open.front();
    open.erase(open.begin());
    nodes[static_cast<std::size_t>(best)].closed = true;
    const Node taken = nodes[static_cast<std::size_t>(best)];
    if (MapCell(taken.x, taken.y) == startCell) {
      result.found = true;
      result.startG = taken.g;
      for (int id = best; id >= 0; id = nodes[static_cast<std::size_t>(id)].parent) {
        result.path.emplace_back(nodes[static_cast<std::size_t>(id)].x, nodes[static_cast<std::size_t>(id)].y);
      }
      return result;
    }
    for (const auto& step : kOrder) {
      const std::int32_t nx = taken.x + step[0] * 16;
      const std::int32_t ny = taken.y + step[1] * 16;
      if (!Walkable(map, nx, ny)) {
        continue;
      }
      const std::int32_t newG = taken.g + 1;
      const int known = nodeOfCell[static_cast<std::size_t>(MapCell(nx, ny))];
      if (known < 0) {
        const std::int32_t h = distance(nx, ny);
        const int id = static_cast<int>(nodes.size());
        nodes.push_back({newG + h, h, newG, nx, ny, best, {}, false});
        nodeOfCell[static_cast<std::size_t>(MapCell(nx, ny))] = id;
        auto at = open.begin();
        while (at != open.end() && nodes[static_cast<std::size_t>(*at)].f < newG + h) {
          ++at;
        }
        open.insert(at, id);
        nodes[static_cast<std::size_t>(best)].children.push_back(id);
        continue;
      }
      nodes[static_cast<std::size_t>(best)].children.push_back(known);
      if (newG >= nodes[static_cast<std::size_t>(known)].g) {
        continue;
      }
      improve(known, best);
      if (!nodes[static_cast<std::size_t>(known)].closed) {
        continue;
      }
      // Push the improvement down through every child met at expansion.
      std::vector<int> stack;
      int parent = known;
      for (;;) {
        for (int child : nodes[static_cast<std::size_t>(parent)].children) {
          if (nodes[static_cast<std::size_t>(parent)].g + 1 < nodes[static_cast<std::size_t>(child)].g) {
            improve(child, parent);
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
