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
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "pathfinder/pathfinder.h"
#include "recording_window_system.h"
#include "tests/support/maps/floor_areas.h"
#include "tests/support/maps/test_map.h"

namespace {

using test_map::Cell;
using test_map::kTile;
using test_map::MapValues;

constexpr std::size_t kCells = kMapTiles;
constexpr std::size_t kRequestBytes = 16;

struct Request {
  std::int32_t sx, sy, dx, dy;
};

std::int32_t ReadInt32(const std::uint8_t* bytes) {
  const std::uint32_t value = static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
                              static_cast<std::uint32_t>(bytes[2]) << 16 |
                              static_cast<std::uint32_t>(bytes[3]) << 24;
  return static_cast<std::int32_t>(value);
}

bool IsFloor(const MapValues& map, std::optional<Cell> cell) {
  return cell.has_value() && test_map::IsFloor(test_map::ValueAt(map, *cell));
}

void CheckFoundPath(CPathfinder& pathfinder, const MapValues& map, Cell start, Cell destination) {
  const std::int32_t startG = pathfinder.PathCursor()->g;
  std::vector<bool> visited(kCells, false);
  std::int32_t positions = 0;
  std::int32_t previousX = 0;
  std::int32_t previousY = 0;
  std::optional<Cell> cell;
  for (;;) {
    const std::int32_t x = pathfinder.PathX();
    const std::int32_t y = pathfinder.PathY();
    cell = test_map::CellOfCentre(x, y);
    Require(cell.has_value(), "a path position is not a cell centre on the map");
    Require(IsFloor(map, cell), "a path position is on a blocked cell");
    Require(!visited[test_map::MapIndexOf(*cell)], "a path visits a cell twice");
    visited[test_map::MapIndexOf(*cell)] = true;
    if (positions == 0) {
      Require(cell == start, "a path does not begin at the start cell");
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
  Require(cell == destination, "a path does not end at the destination cell");
  Require(positions >= 2 && positions <= static_cast<std::int32_t>(kCells), "a path has not 2 to 1200 positions");
  Require(positions == startG + 1, "a path's length is not the start node's g + 1");
}

// `areas` are the map's floor areas, found once for all of an input's
// requests: the map does not change between them.
void CheckRequest(CPathfinder& pathfinder, const MapValues& map, const test_map::FloorAreas& areas,
                  const Request& request) {
  const std::optional<Cell> startCell = test_map::CellOfPress(request.sx, request.sy);
  const std::optional<Cell> destinationCell = test_map::CellOfPress(request.dx, request.dy);
  const bool refused = !IsFloor(map, startCell) || !IsFloor(map, destinationCell) || startCell == destinationCell;
  const bool reachable = !refused && test_map::Joins(areas, *destinationCell, *startCell);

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
  CheckFoundPath(pathfinder, map, *startCell, *destinationCell);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  MapValues map{};
  const std::size_t mapBytes = size < kCells ? size : kCells;
  for (std::size_t i = 0; i < mapBytes; ++i) {
    map[i] = static_cast<std::int8_t>(data[i]);
  }

  // Built with the threshold that the model's floor is defined by.
  CPathfinder pathfinder(map.data(), kWalkThreshold);
  const test_map::FloorAreas areas = test_map::FindFloorAreas(map);
  for (std::size_t at = mapBytes; size - at >= kRequestBytes; at += kRequestBytes) {
    const std::uint8_t* bytes = data + at;
    CheckRequest(pathfinder, map, areas,
                 {ReadInt32(bytes), ReadInt32(bytes + 4), ReadInt32(bytes + 8), ReadInt32(bytes + 12)});
  }
  return 0;
}
