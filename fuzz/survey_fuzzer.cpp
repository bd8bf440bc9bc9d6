// Fuzzes the searches beside the window program's: the textbook searches
// and this search's through the query, the survey on one and on several
// threads, its tally (of the rows in order, and the threads' own tallies
// added up), the heat it shows, and the ordered runner on its own.
// Input layout:
//   byte 0    the search: kind = value % 7 (zandrel, bfs, dijkstra, astar,
//             greedy, bidirectional-bfs, bidirectional-astar; all under the
//             window program's rules), estimate = value / 5 % 5
//             (chebyshev, octile, euclidean, manhattan, squared)
//   byte 1    bits 0-2 the weight, an index into kWeights; bits 4-5 the
//             survey's jobs less one; bit 7 a survey of every pair (only
//             when the map has at most kMostPairFloor floor tiles), else
//             from one start
//   byte 2    the survey's start, a column and row of the region: its
//             index among the region's tiles, modulo their number
//   byte 3    the region the map is drawn in, at the top left of the map:
//             2 + low 4 bits columns, 1 + bits 4-6 rows; wall outside it.
//             At most 17 x 8 tiles: room for three chunks of a start's
//             destinations, small enough for hundreds of inputs a second
//   byte 4    the ordered runner on its own: bits 0-1 workers less one,
//             bits 2-4 the window (0: the runner's own)
//   then      the region, one bit per tile row by row, a set bit a wall;
//             tiles past a short input are floor. Whatever follows gives
//             the runner's jobs their lengths, one byte each.
//
// Checked against a plain breadth-first model of the map: the survey's
// rows are every request in the survey's order, each found exactly when a
// route joins its ends, with the fewest steps the model counts, and no
// fewer steps than that; exactly that many for bfs, dijkstra and A* with
// chebyshev at a weight of at most 1 or any estimate at weight 0. The same
// rows on one job and on several (on small enough surveys). A query's path
// runs from the start tile to the destination through distinct floor
// tiles, each a neighbour of the one before, as many steps as its row says.
// The tally's figures are the rows' sums, tile by tile too, and the heat
// shows each tile's own. The runner delivers every job once, in the order
// submitted, holding no more than its window.
//
// Seeds (corpus/survey/, written by make_corpus): an open region, a wall
// with a gap, two rooms no route joins, a serpentine, a pair survey.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "pathfinder/map_geometry.h"
#include "pathfinder/pathfinder.h"
#include "recording_window_system.h"
#include "searches/distance_tables.h"
#include "searches/ordered_runner.h"
#include "searches/search_grid.h"
#include "searches/search_query.h"
#include "searches/survey.h"
#include "searches/survey_tally.h"
#include "searches/survey_threads.h"

namespace {

constexpr std::size_t kHeaderBytes = 5;
constexpr std::array<double, 8> kWeights = {1.0, 0.0, 0.5, 1.5, 2.0, 0.25, 5.0, 1.0};
// A survey of every pair asks floor² requests: kept small enough to be quick.
constexpr std::int32_t kMostPairFloor = 24;
// The threaded survey's work, requests times floor tiles, at most: every
// thread writes the fuzzer's shared coverage tables at every comparison,
// which makes threaded work many times dearer than the same work on one.
constexpr std::size_t kMostThreadedWork = 6000;
// Requests of a survey whose paths are walked through the query.
constexpr std::size_t kWalkedRequests = 12;

struct Input {
  SearchChoice choice;
  std::size_t jobs;
  bool everyPair;
  std::uint8_t startIndex;
  std::int32_t columns, rows;  // the region
  std::size_t runnerWorkers, runnerWindow;
  MapValues map{};
  std::vector<std::uint8_t> jobLengths;
};

Input ReadInput(const std::uint8_t* data, std::size_t size) {
  std::array<std::uint8_t, kHeaderBytes> header{};
  std::copy_n(data, std::min(size, kHeaderBytes), header.begin());
  Input input;
  // The searches that walk by the window program's rules, as the model does.
  const SearchKind kinds[] = {SearchKind::kZandrel, SearchKind::kBreadthFirst,     SearchKind::kDijkstra,
                              SearchKind::kAStar,   SearchKind::kGreedy,           SearchKind::kBidirectionalBfs,
                              SearchKind::kBidirectionalAStar};
  input.choice.kind = kinds[header[0] % std::size(kinds)];
  input.choice.estimate = AllEstimateKinds()[header[0] / 5 % 5];
  input.choice.weight = kWeights[header[1] & 7];
  input.jobs = 1 + (header[1] >> 4 & 3);
  input.everyPair = (header[1] & 0x80) != 0;
  input.startIndex = header[2];
  input.columns = 2 + (header[3] & 15);
  input.rows = 1 + (header[3] >> 4 & 7);
  input.runnerWorkers = 1 + (header[4] & 3);
  input.runnerWindow = header[4] >> 2 & 7;

  const std::size_t tiles = static_cast<std::size_t>(input.columns * input.rows);
  const std::size_t mapBytes = (tiles + 7) / 8;
  const std::uint8_t* bits = data + std::min(size, kHeaderBytes);
  const std::size_t bitBytes = size > kHeaderBytes ? std::min(size - kHeaderBytes, mapBytes) : 0;
  input.map.fill(1);
  for (std::size_t i = 0; i < tiles; ++i) {
    const bool wall = i / 8 < bitBytes && (bits[i / 8] >> (i % 8) & 1) != 0;
    const MapTile tile{static_cast<std::int32_t>(i) % input.columns, static_cast<std::int32_t>(i) / input.columns};
    input.map[MapIndexOf(tile)] = wall ? 1 : 0;
  }
  if (size > kHeaderBytes + mapBytes) input.jobLengths.assign(bits + mapBytes, data + size);
  return input;
}

// The plain model: breadth-first steps over the eight moves from one tile
// to every other, -1 where no route leads.
std::vector<std::int32_t> ModelSteps(const MapValues& map, MapTile from) {
  std::vector<std::int32_t> steps(static_cast<std::size_t>(kMapTiles), -1);
  std::deque<MapTile> queue = {from};
  steps[MapIndexOf(from)] = 0;
  while (!queue.empty()) {
    const MapTile tile = queue.front();
    queue.pop_front();
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const MapTile next{tile.column + dx, tile.row + dy};
        if (!IsOnMap(next) || !IsFloor(map[MapIndexOf(next)]) || steps[MapIndexOf(next)] >= 0) continue;
        steps[MapIndexOf(next)] = steps[MapIndexOf(tile)] + 1;
        queue.push_back(next);
      }
    }
  }
  return steps;
}

bool SurelyShortest(const SearchChoice& choice) {
  switch (choice.kind) {
    case SearchKind::kBreadthFirst:
    case SearchKind::kDijkstra:
    case SearchKind::kBidirectionalBfs:
      return true;
    case SearchKind::kAStar:
      return choice.weight == 0 || (choice.estimate == EstimateKind::kChebyshev && choice.weight <= 1);
    case SearchKind::kBidirectionalAStar:
      return choice.estimate == EstimateKind::kChebyshev;
    case SearchKind::kZandrel:
    case SearchKind::kGreedy:
    case SearchKind::kJumpPoint:
      break;
  }
  return false;
}

// The survey on this thread, or on `jobs` threads through the runner.
std::vector<SurveyRow> Survey(const CSearchGrid& grid, const SurveyPlan& plan, std::size_t jobs, CDistanceTables& tables) {
  std::vector<SurveyRow> rows;
  const auto gather = [&](std::span<const SurveyRow> chunk) { rows.insert(rows.end(), chunk.begin(), chunk.end()); };
  if (jobs == 1) {
    RunSurvey(grid, tables, plan, gather);
  } else {
    RunSurveyOnThreads(grid, tables, plan, jobs, gather);
  }
  return rows;
}

bool SameRow(const SurveyRow& a, const SurveyRow& b) {
  return a.start == b.start && a.destination == b.destination && a.found == b.found && a.steps == b.steps &&
         a.shortestSteps == b.shortestSteps && a.counts.expanded == b.counts.expanded &&
         a.counts.inserted == b.counts.inserted && a.counts.improved == b.counts.improved &&
         a.counts.propagated == b.counts.propagated && a.counts.openMax == b.counts.openMax;
}

void CheckRows(const std::vector<SurveyRow>& rows, const std::vector<std::int32_t>& starts,
               const std::vector<std::int32_t>& floor, const MapValues& map, const SearchChoice& choice) {
  std::size_t at = 0;
  for (const std::int32_t start : starts) {
    const std::vector<std::int32_t> model = ModelSteps(map, TileOfCell(start));
    for (const std::int32_t destination : floor) {
      if (destination == start) continue;
      Require(at < rows.size(), "the survey has fewer rows than requests");
      const SurveyRow& row = rows[at++];
      Require(row.start == start && row.destination == destination, "a survey row out of the survey's order");
      const std::int32_t fewest = model[MapIndexOf(TileOfCell(destination))];
      Require(row.found == (fewest >= 0), "a row's path found or not where a route joins its ends or not");
      Require(row.shortestSteps == (fewest >= 0 ? std::optional(fewest) : std::nullopt),
              "a row's fewest steps are not the model's");
      if (row.found) {
        Require(row.steps >= fewest, "a path shorter than the fewest steps");
        Require(!SurelyShortest(choice) || row.steps == fewest, "an admissible search found a longer path");
      } else {
        Require(row.steps == 0, "steps without a path");
      }
      Require(row.counts.expanded > 0 || !row.found, "a path found without expanding anything");
    }
  }
  Require(at == rows.size(), "the survey has more rows than requests");
}

// The path a query answers, walked tile by tile.
void CheckWalkedPath(CSearchQuery& query, const SearchChoice& choice, const SurveyRow& row, const MapValues& map) {
  const PixelPoint start = CentreOf(TileOfCell(row.start));
  const PixelPoint destination = CentreOf(TileOfCell(row.destination));
  const PathAnswer& answer = query.Ask(choice, start.x, start.y, destination.x, destination.y);
  Require(answer.found == row.found && answer.Steps() == row.steps, "a query's answer is not the survey's row");
  if (!answer.found) return;
  std::vector<bool> visited(static_cast<std::size_t>(kMapTiles), false);
  for (std::size_t i = 0; i < answer.path.size(); ++i) {
    const PixelPoint point = answer.path[i];
    const std::int32_t cell = CellAtPixel(point);
    Require(IsMapCell(cell) && point == CentreOf(TileOfCell(cell)), "a path position is not a tile's centre");
    const MapTile tile = TileOfCell(cell);
    Require(IsFloor(map[MapIndexOf(tile)]), "a path crosses a blocked tile");
    Require(!visited[MapIndexOf(tile)], "a path visits a tile twice");
    visited[MapIndexOf(tile)] = true;
    if (i > 0) {
      const MapTile before = TileOfCell(CellAtPixel(answer.path[i - 1]));
      Require(std::max(std::abs(tile.column - before.column), std::abs(tile.row - before.row)) == 1,
              "consecutive path positions are not neighbours");
    }
  }
  Require(answer.path.front() == start && answer.path.back() == destination,
          "a path does not run from the start to the destination");
}

void CheckTally(const CSurveyTally& tally, const std::vector<SurveyRow>& rows, const CSearchGrid& grid,
                std::optional<std::int32_t> start) {
  const SurveySummary& s = tally.Summary();
  std::int64_t found = 0, shortest = 0, excess = 0, expanded = 0;
  std::int32_t most = -1;
  std::optional<SurveyRow> worst;
  std::vector<SurveyTileFigures> byStart(static_cast<std::size_t>(grid.Cells()));
  std::vector<SurveyTileFigures> byDestination(static_cast<std::size_t>(grid.Cells()));
  for (const SurveyRow& row : rows) {
    expanded += row.counts.expanded;
    for (SurveyTileFigures* figures : {&byStart[static_cast<std::size_t>(row.start)],
                                       &byDestination[static_cast<std::size_t>(row.destination)]}) {
      if (row.found) {
        ++figures->found;
        figures->excess.Add(row.steps - *row.shortestSteps);
      } else {
        ++figures->unreachable;
      }
    }
    if (!row.found) continue;
    const std::int32_t over = row.steps - *row.shortestSteps;
    ++found;
    shortest += over == 0 ? 1 : 0;
    excess += over;
    if (over > most) {
      most = over;
      // The worst request is one whose path is longer: none where every
      // path found is a shortest one.
      worst = over > 0 ? std::optional(row) : std::nullopt;
    }
  }
  const auto requests = static_cast<std::int64_t>(rows.size());
  Require(s.requests == requests && s.found == found && s.unreachable == requests - found,
          "the tally's requests, found and unreachable are not the rows'");
  Require(s.shortest == shortest && s.longer == found - shortest, "the tally's shortest and longer are not the rows'");
  Require(s.excess == CostSum{excess, 0} && s.expanded == expanded, "the tally's sums are not the rows'");
  Require(s.maxExcess == std::max(most, 0), "the tally's largest excess is not the rows'");
  Require(s.worst.has_value() == worst.has_value() &&
              (!worst || (s.worst->start == worst->start && s.worst->destination == worst->destination)),
          "the tally's worst request is not the first with the largest excess");
  std::int64_t histogramFound = 0, histogramExcess = 0;
  for (const auto& [over, count] : s.histogram) {
    Require(over >= 0 && over <= s.maxExcess.units && count > 0, "a histogram entry out of range");
    histogramFound += count;
    histogramExcess += over * count;
  }
  Require(histogramFound == found && histogramExcess == excess, "the histogram does not add up to the rows");

  const SurveyHeat heat = HeatOfSurvey(tally, grid, start);
  Require(heat.tiles.size() == static_cast<std::size_t>(kMapTiles), "the heat has not a tile per map tile");
  double largest = 0;
  for (std::int32_t index = 0; index < kMapTiles; ++index) {
    const std::int32_t cell = CellOf(TileAtMapIndex(static_cast<std::size_t>(index)));
    const std::size_t at = static_cast<std::size_t>(cell);
    const SurveyTileFigures& mine = start ? byDestination[at] : byStart[at];
    const SurveyTileFigures& theirs = start ? tally.ToDestination(cell) : tally.FromStart(cell);
    Require(mine.found == theirs.found && mine.unreachable == theirs.unreachable &&
                mine.excess == theirs.excess,
            "a tile's figures in the tally are not its rows'");
    const SurveyTileHeat& tile = heat.tiles[static_cast<std::size_t>(index)];
    using Kind = SurveyTileHeat::Kind;
    if (start && cell == *start && grid.IsWalkable(cell)) {
      Require(tile.kind == Kind::kStart, "the survey's start is not marked as such");
    } else if (mine.found > 0) {
      const double mean = mine.excess.Value() / static_cast<double>(mine.found);
      Require(tile.kind == Kind::kExcess && tile.excess == mean, "a tile's heat is not its mean excess");
      largest = std::max(largest, mean);
    } else {
      Require(tile.kind == (mine.unreachable > 0 ? Kind::kNoRoute : Kind::kNone),
              "a tile's heat shows a route, or no request, that its rows do not");
    }
  }
  Require(heat.largest == largest, "the heat's largest is not its tiles' largest");
}

void CheckRunner(const Input& input) {
  std::vector<std::size_t> delivered;
  std::size_t inHand = 0, mostInHand = 0;
  {
    COrderedRunner<std::size_t> runner(
        input.runnerWorkers,
        [&](std::size_t& result) {
          delivered.push_back(result);
          --inHand;
        },
        input.runnerWindow);
    for (std::size_t i = 0; i < input.jobLengths.size(); ++i) {
      mostInHand = std::max(mostInHand, ++inHand);
      runner.Submit([i, length = input.jobLengths[i]](std::size_t) {
        // Work of the fuzzed length, which the compiler cannot drop, so that
        // jobs end out of order.
        volatile std::uint32_t sink = 0;
        for (std::uint32_t n = 0; n < length * 64u; ++n) sink = sink + n;
        return i;
      });
    }
    runner.Finish();
  }
  const std::size_t window = input.runnerWindow > 0 ? input.runnerWindow : 4 * input.runnerWorkers;
  Require(delivered.size() == input.jobLengths.size(), "the runner lost or repeated a job");
  for (std::size_t i = 0; i < delivered.size(); ++i) {
    Require(delivered[i] == i, "the runner delivered out of the order of submission");
  }
  Require(input.runnerWorkers == 1 || mostInHand <= window + 1, "the runner held more jobs than its window");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Input input = ReadInput(data, size);
  const CSearchGrid grid(input.map);
  const std::vector<std::int32_t>& floor = grid.FloorCells();

  const std::int32_t regionTiles = input.columns * input.rows;
  const MapTile startTile{input.startIndex % regionTiles % input.columns, input.startIndex % regionTiles / input.columns};
  const bool everyPair = input.everyPair && static_cast<std::int32_t>(floor.size()) <= kMostPairFloor;
  const std::optional<std::int32_t> start = everyPair ? std::nullopt : std::optional(CellOf(startTile));
  std::vector<std::int32_t> starts = floor;
  if (start) starts = IsFloor(input.map[MapIndexOf(startTile)]) ? std::vector{*start} : std::vector<std::int32_t>{};

  ResetRecordedWindowSystem();
  CDistanceTables tables(grid);
  const std::vector<SurveyRow> rows = Survey(grid, {input.choice, start}, 1, tables);
  CheckRows(rows, starts, floor, input.map, input.choice);
  if (input.jobs > 1 && rows.size() * floor.size() <= kMostThreadedWork) {
    // New tables: the threads fill them as they go.
    CDistanceTables fresh(grid);
    const std::vector<SurveyRow> threaded = Survey(grid, {input.choice, start}, input.jobs, fresh);
    Require(threaded.size() == rows.size() && std::equal(rows.begin(), rows.end(), threaded.begin(), SameRow),
            "the rows on several jobs are not the rows on one");
    // The threads' own tallies, added up: those of the rows in order.
    CDistanceTables again(grid);
    CheckTally(TallySurveyOnThreads(grid, again, {input.choice, start}, input.jobs), rows, grid, start);
  }

  CSearchQuery query(grid, tables);
  for (std::size_t i = 0; i < rows.size() && i < kWalkedRequests; ++i) {
    CheckWalkedPath(query, input.choice, rows[i * rows.size() / std::min(rows.size(), kWalkedRequests)], input.map);
  }

  CSurveyTally tally(grid.Cells());
  for (const SurveyRow& row : rows) tally.Add(row);
  CheckTally(tally, rows, grid, start);

  CheckRunner(input);
  return 0;
}
