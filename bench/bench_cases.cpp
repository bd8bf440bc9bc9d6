#include "bench_cases.h"

#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <random>

#include <benchmark/benchmark.h>

#include "pathfinder/random_map.h"
#include "tests/support/maps/bundled_map.h"
#include "tests/support/maps/floor_areas.h"
#include "tests/support/maps/known_maps.h"

namespace {

using test_map::Cell;
using test_map::kColumns;
using test_map::kRows;
using test_map::MapValues;

constexpr int kLastColumn = kColumns - 1;
constexpr int kLastRow = kRows - 1;

constexpr std::size_t kRequestsPerCase = 10000;
constexpr std::uint32_t kRequestSeed = 22;
constexpr std::int32_t kWallValue = 1;

// Whether the search must find a path is worked out from the map, not
// written beside it, so that a case edited into a dead end is measured as one.
BenchCase Case(const char* name, const MapValues& map, Cell start, Cell destination) {
  return {name, map, start, destination, test_map::Reaches(map, start, destination)};
}

// Pairs of two different floor tiles, drawn from the engine's raw numbers,
// which the language fixes, so that every machine draws the same pairs.
BenchRequestsCase RequestsCase(const char* name, const MapValues& map, std::uint32_t seed) {
  std::vector<Cell> floor;
  for (std::size_t i = 0; i < map.size(); ++i) {
    if (test_map::IsFloor(map[i])) floor.push_back(TileAtMapIndex(i));
  }
  BenchRequestsCase c{name, map, {}};
  if (floor.size() < 2) return c;
  const test_map::FloorAreas areas = test_map::FindFloorAreas(map);
  std::mt19937 engine(seed);
  c.requests.reserve(kRequestsPerCase);
  while (c.requests.size() < kRequestsPerCase) {
    const Cell start = floor[engine() % floor.size()];
    const Cell destination = floor[engine() % floor.size()];
    if (start == destination) continue;
    c.requests.push_back({start, destination, test_map::Joins(areas, start, destination)});
  }
  return c;
}

MapValues BundledMapOrExit() {
  const std::optional<MapValues> map = test_map::BundledMap();
  if (!map) {
    std::fprintf(stderr, "cannot read the bundled map %s\n", test_map::BundledMapPath());
    std::exit(1);
  }
  return *map;
}

}  // namespace

const std::vector<BenchRequestsCase>& BenchRequestsCases() {
  static const std::vector<BenchRequestsCase> cases = {
      RequestsCase("bundled", BundledMapOrExit(), kRequestSeed),
      RequestsCase("random20", RandomMap(20, kRequestSeed + 20, kWallValue), kRequestSeed),
      RequestsCase("random30", RandomMap(30, kRequestSeed + 30, kWallValue), kRequestSeed),
      RequestsCase("random40", RandomMap(40, kRequestSeed + 40, kWallValue), kRequestSeed),
  };
  return cases;
}

const std::vector<BenchCase>& BenchCases() {
  static const std::vector<BenchCase> cases = {
      Case("open", test_map::OpenMap(), {0, 0}, {kLastColumn, kLastRow}),
      Case("wall", test_map::ColumnTwentyWall(), {0, 0}, {kLastColumn, 0}),
      Case("serpentine", test_map::Serpentine(), {0, 0}, {kLastColumn, kLastRow}),
      // The search from the far corner floods every other cell before it
      // gives up.
      Case("walled_in", test_map::WalledInCorner(), {0, 0}, {kLastColumn, kLastRow}),
  };
  return cases;
}

bool StartSearchBench(int argc, char** argv) {
  static const char* const kDefaultFlags[] = {
      "--benchmark_repetitions=15",
      "--benchmark_min_time=0.2",
      "--benchmark_report_aggregates_only=true",
      "--benchmark_enable_random_interleaving=true",
      "--benchmark_counters_tabular=true",
  };
  std::vector<char*> args{argv[0]};
  for (const char* flag : kDefaultFlags) {
    args.push_back(const_cast<char*>(flag));  // the library's parser takes char*, and never writes them
  }
  args.insert(args.end(), argv + 1, argv + argc);
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  return !benchmark::ReportUnrecognizedArguments(count, args.data());
}
