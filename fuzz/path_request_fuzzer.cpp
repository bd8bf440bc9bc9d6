// Fuzzes the path request. Input layout:
//   bytes 0 to 1199  the tile map, row by row, one cell per byte read as a
//                    signed 8-bit value: zero and negative values are floor,
//                    positive values block; cells past a short input are floor
//   then 16 bytes    per request: start x, start y, destination x,
//                    destination y, each a little-endian int32 of any value;
//                    a trailing partial request is ignored
// All requests go to one pathfinder, in order, as a frame's presses do.
//
// Each answer is checked against a plain model of the grid: refused exactly
// when an end is off the map, blocked, or both ends share a cell; otherwise
// found exactly when the destination reaches the start, with one error box
// and one quit request when it does not. A found path must run from the
// start cell's centre to the destination's, through distinct walkable cell
// centres, each a neighbour of the one before, with as many positions as
// the start node's g + 1.
//
// Seeds (corpus/path_request/, written by make_corpus): an open map with
// short, long, same-cell and far-outside requests; a wall that forces
// improvements of expanded nodes; a start walled in; a serpentine corridor;
// a map of negative values with a few walls.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "pathfinder/pathfinder.h"
#include "recording_window_system.h"

namespace {

constexpr std::int32_t kThreshold = 1;
constexpr std::int32_t kColumns = CPathfinder::kMapColumns;
constexpr std::int32_t kRows = CPathfinder::kMapRows;
constexpr std::int32_t kTile = CPathfinder::kTileSize;
constexpr std::size_t kCells = CPathfinder::kMapCells;
constexpr std::size_t kRequestBytes = 16;
constexpr std::int32_t kNoCell = -1;

using TileMap = std::array<std::int32_t, kCells>;

struct Request {
  std::int32_t sx, sy, dx, dy;
};

std::int32_t ReadInt32(const std::uint8_t* bytes) {
  const std::uint32_t value = static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
                              static_cast<std::uint32_t>(bytes[2]) << 16 |
                              static_cast<std::uint32_t>(bytes[3]) << 24;
  return static_cast<std::int32_t>(value);
}

// The map cell under a pixel press, after the snap to the centre of its
// cell (division truncates toward zero), or kNoCell off the map.
std::int32_t CellOfPress(std::int32_t px, std::int32_t py) {
  const std::int64_t x = (static_cast<std::int64_t>(px) / kTile) * kTile + kTile / 2;
  const std::int64_t y = (static_cast<std::int64_t>(py) / kTile) * kTile + kTile / 2;
  if (x < 0 || y < 0 || x >= kColumns * kTile || y >= kRows * kTile) {
    return kNoCell;
  }
  return static_cast<std::int32_t>((y / kTile) * kColumns + x / kTile);
}

bool IsFloor(const TileMap& map, std::int32_t cell) {
  return cell != kNoCell && map[static_cast<std::size_t>(cell)] < kThreshold;
}

std::int32_t CellOfCentre(std::int32_t x, std::int32_t y) {
  const bool centre = x >= 0 && y >= 0 && x < kColumns * kTile && y < kRows * kTile && x % kTile == kTile / 2 &&
                      y % kTile == kTile / 2;
  return centre ? (y / kTile) * kColumns + x / kTile : kNoCell;
}

// Whether `to` can be reached from `from` over floor cells, diagonal steps
// allowed whatever lies beside them.
bool Reaches(const TileMap& map, std::int32_t from, std::int32_t to) {
  std::vector<bool> seen(kCells, false);
  std::vector<std::int32_t> pending{from};
  seen[static_cast<std::size_t>(from)] = true;
  while (!pending.empty()) {
    const std::int32_t cell = pending.back();
    pending.pop_back();
    if (cell == to) {
      return true;
    }
    for (std::int32_t dr = -1; dr <= 1; ++dr) {
      for (std::int32_t dc = -1; dc <= 1; ++dc) {
        const std::int32_t row = cell / kColumns + dr;
        const std::int32_t column = cell % kColumns + dc;
        const std::int32_t next = row * kColumns + column;
        if (row < 0 || row >= kRows || column < 0 || column >= kColumns || seen[static_cast<std::size_t>(next)] ||
            !IsFloor(map, next)) {
          continue;
        }
        seen[static_cast<std::size_t>(next)] = true;
        pending.push_back(next);
      }
    }
  }
  return false;
}

void CheckFoundPath(CPathfinder& pathfinder, const TileMap& map, std::int32_t startCell, std::int32_t destinationCell) {
  const std::int32_t startG = pathfinder.PathCursor()->g;
  std::vector<bool> visited(kCells, false);
  std::int32_t positions = 0;
  std::int32_t previousX = 0;
  std::int32_t previousY = 0;
  std::int32_t cell = kNoCell;
  for (;;) {
    const std::int32_t x = pathfinder.PathX();
    const std::int32_t y = pathfinder.PathY();
    cell = CellOfCentre(x, y);
    Require(cell != kNoCell, "a path position is not a cell centre on the map");
    Require(IsFloor(map, cell), "a path position is on a blocked cell");
    Require(!visited[static_cast<std::size_t>(cell)], "a path visits a cell twice");
    visited[static_cast<std::size_t>(cell)] = true;
    if (positions == 0) {
      Require(cell == startCell, "a path does not begin at the start cell");
    } else {
      const std::int32_t ddx = x - previousX;
      const std::int32_t ddy = y - previousY;
      Require(ddx >= -kTile && ddx <= kTile && ddy >= -kTile && ddy <= kTile, "path positions are not neighbours");
    }
    ++positions;
    previousX = x;
    previousY = y;
    if (pathfinder.AtPathEnd() == 1) {
      break;
    }
    pathfinder.StepPath();
  }
  Require(cell == destinationCell, "a path does not end at the destination cell");
  Require(positions >= 2 && positions <= static_cast<std::int32_t>(kCells), "a path has not 2 to 1200 positions");
  Require(positions == startG + 1, "a path's length is not the start node's g + 1");
}

void CheckRequest(CPathfinder& pathfinder, const TileMap& map, const Request& request) {
  const std::int32_t startCell = CellOfPress(request.sx, request.sy);
  const std::int32_t destinationCell = CellOfPress(request.dx, request.dy);
  const bool refused = !IsFloor(map, startCell) || !IsFloor(map, destinationCell) || startCell == destinationCell;
  const bool reachable = !refused && Reaches(map, destinationCell, startCell);

  ResetRecordedWindowSystem();
  const std::int32_t result = pathfinder.RequestPath(request.sx, request.sy, request.dx, request.dy);
  const std::size_t boxes = RecordedWindowSystem().boxes.size();
  const std::vector<int>& quits = RecordedWindowSystem().quitCodes;

  Require(result == 0 || result == 1, "the request answers neither 0 nor 1");
  Require(boxes <= 1, "one request showed the error box more than once");
  if (refused || reachable) {
    Require(boxes == 0 && quits.empty(), "an error box or quit request without an exhausted search");
  } else {
    Require(boxes == 1 && quits == std::vector<int>{0}, "an exhausted search did not show one box and quit with 0");
  }
  Require(result == (reachable ? 1 : 0), reachable ? "a reachable start got no path" : "a path where none can be");
  if (result == 0) {
    Require(pathfinder.AtPathEnd() == 1, "no path, yet the cursor is not at its end");
    return;
  }
  CheckFoundPath(pathfinder, map, startCell, destinationCell);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TileMap map{};
  const std::size_t mapBytes = size < kCells ? size : kCells;
  for (std::size_t i = 0; i < mapBytes; ++i) {
    map[i] = static_cast<std::int8_t>(data[i]);
  }

  CPathfinder pathfinder(map.data(), kThreshold);
  for (std::size_t at = mapBytes; size - at >= kRequestBytes; at += kRequestBytes) {
    const std::uint8_t* bytes = data + at;
    CheckRequest(pathfinder, map, {ReadInt32(bytes), ReadInt32(bytes + 4), ReadInt32(bytes + 8), ReadInt32(bytes + 12)});
  }
  return 0;
}
