// Fuzzes the searches beside the window program's: the textbook searches
// and this search's through the query, under the rule sets a learner may
// choose, the survey on one and on several threads, its tally (of the rows
// in order, and the threads' own tallies added up), the heat it shows, and
// the ordered runner on its own.
// Input layout:
//   byte 0    the search: kind = value % 8 (zandrel, bfs, dijkstra, astar,
//             greedy, bidirectional-bfs, bidirectional-astar, jps),
//             estimate = value / 8 % 5 (chebyshev, octile, euclidean,
//             manhattan, squared)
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
//   byte 5    the rules of the textbook searches but jps (zandrel and jps
//             keep their own): bit 0 four moves, bits 1-2 the corner rule
//             (value % 3: cut, no-squeeze, no-cut), bit 3 diagonals of √2,
//             bits 4-7 what a step onto a wall tile costs (0: walls block)
//   then      the region, one bit per tile row by row, a set bit a wall
//             (digit 1); tiles past a short input are floor, tiles outside
//             the region blocked under every rule set. Whatever follows
//             gives the runner's jobs their lengths, one byte each.
//
// Checked against the tests' own plain Dijkstra of the map under the
// rules, with its own reading of them (tests/support/maps/least_cost): the
// survey's rows are every request between passable tiles in the survey's
// order, each found exactly when a route joins its ends, with the fewest
// steps and the least cost the model counts, and at no lower cost; at
// exactly that cost for dijkstra and jps, for breadth-first searches where
// every step costs 1, and for A* (at a weight of at most 1, or any
// estimate at weight 0) and bidirectional A* with an estimate that never
// overestimates under the rules. The same rows on one job and on several
// (on small enough surveys). A query's path runs from the start tile to
// the destination through distinct tiles, each step one the rules allow,
// its steps and cost those of its row. The tally's figures are the rows'
// sums, tile by tile too, and the heat shows each tile's own. The runner
// delivers every job once, in the order submitted, holding no more than
// its window.
//
// Seeds (corpus/survey/, written by make_corpus): an open region, a wall
// with a gap, two rooms no route joins, a serpentine, a pair survey, and
// under rules: four moves, walls crossed at a cost with √2 diagonals, jps
// and corners no-cut.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstddef>
#include <cstdint>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "pathfinder/map_geometry.h"
#include "pathfinder/pathfinder.h"
#include "recording_window_system.h"
#include "tests/support/maps/least_cost.h"
#include "searches/distance_tables.h"
#include "searches/ordered_runner.h"
#include "searches/search_grid.h"
#include "searches/search_query.h"
#include "searches/survey.h"
#include "searches/survey_tally.h"
#include "searches/survey_threads.h"

namespace {

constexpr std::size_t kHeaderBytes = 6;
// The region's walls; the tiles outside it stay blocked whatever a wall's
// step costs.
constexpr std::int32_t kWallDigit = 1;
constexpr std::int32_t kOutsideDigit = 4;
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
  test_map::WalkRules walk;  // the model's reading of the same rules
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
  const SearchKind kinds[] = {SearchKind::kZandrel,          SearchKind::kBreadthFirst, SearchKind::kDijkstra,
                              SearchKind::kAStar,            SearchKind::kGreedy,       SearchKind::kBidirectionalBfs,
                              SearchKind::kBidirectionalAStar, SearchKind::kJumpPoint};
  input.choice.kind = kinds[header[0] % std::size(kinds)];
  input.choice.estimate = AllEstimateKinds()[header[0] / std::size(kinds) % 5];
  input.choice.weight = kWeights[header[1] & 7];
  input.jobs = 1 + (header[1] >> 4 & 3);
  input.everyPair = (header[1] & 0x80) != 0;
  input.startIndex = header[2];
  input.columns = 2 + (header[3] & 15);
  input.rows = 1 + (header[3] >> 4 & 7);
  input.runnerWorkers = 1 + (header[4] & 3);
  input.runnerWindow = header[4] >> 2 & 7;
  // The rules, and the model's own reading of them.
  using Corners = test_map::WalkRules::Corners;
  const std::uint8_t rules = header[5];
  const std::int32_t wallCost = rules >> 4;
  SearchRules& chosen = input.choice.rules;
  test_map::WalkRules& walk = input.walk;
  if (input.choice.kind == SearchKind::kJumpPoint) {
    chosen = JumpPointRules();
    walk = {false, Corners::kNoCut, true, {1}};
  } else if (input.choice.kind != SearchKind::kZandrel) {
    chosen.moves = (rules & 1) != 0 ? MoveSet::kFour : MoveSet::kEight;
    chosen.corners = std::array{CornerRule::kCut, CornerRule::kNoSqueeze, CornerRule::kNoCut}[(rules >> 1 & 3) % 3];
    chosen.diagonal = (rules & 8) != 0 ? DiagonalCost::kSqrt2 : DiagonalCost::kOne;
    chosen.tileCosts[kWallDigit] = static_cast<std::uint16_t>(wallCost);
    walk.fourMoves = (rules & 1) != 0;
    walk.corners = std::array{Corners::kCut, Corners::kNoSqueeze, Corners::kNoCut}[(rules >> 1 & 3) % 3];
    walk.rootTwoDiagonals = (rules & 8) != 0;
    walk.costs[kWallDigit] = wallCost;
  }

  const std::size_t tiles = static_cast<std::size_t>(input.columns * input.rows);
  const std::size_t mapBytes = (tiles + 7) / 8;
  const std::uint8_t* bits = data + std::min(size, kHeaderBytes);
  const std::size_t bitBytes = size > kHeaderBytes ? std::min(size - kHeaderBytes, mapBytes) : 0;
  input.map.fill(kOutsideDigit);
  for (std::size_t i = 0; i < tiles; ++i) {
    const bool wall = i / 8 < bitBytes && (bits[i / 8] >> (i % 8) & 1) != 0;
    const MapTile tile{static_cast<std::int32_t>(i) % input.columns, static_cast<std::int32_t>(i) / input.columns};
    input.map[MapIndexOf(tile)] = wall ? kWallDigit : 0;
  }
  if (size > kHeaderBytes + mapBytes) input.jobLengths.assign(bits + mapBytes, data + size);
  return input;
}

// The model's cost in the searches' terms.
PathCost CostOf(const test_map::ExactCost& cost) {
  return {static_cast<std::int32_t>(cost.units), static_cast<std::int32_t>(cost.roots)};
}

// Whether the model's reading of the rules makes every step cost 1.
bool UnitSteps(const test_map::WalkRules& walk) {
  return !walk.rootTwoDiagonals &&
         std::all_of(walk.costs.begin() + 1, walk.costs.end(), [](std::int32_t cost) { return cost == 0; });
}

// Whether an estimate never overestimates under the rules, worked out on
// the model's reading of them: every step costs at least 1, a diagonal at
// least 1 (√2 under those rules) and four moves take two steps for it.
bool Admissible(EstimateKind estimate, const test_map::WalkRules& walk) {
  switch (estimate) {
    case EstimateKind::kChebyshev:
      return true;
    case EstimateKind::kOctile:
    case EstimateKind::kEuclidean:
      return walk.fourMoves || walk.rootTwoDiagonals;
    case EstimateKind::kManhattan:
      return walk.fourMoves;
    case EstimateKind::kSquared:
      break;
  }
  return false;
}

bool SurelyLeast(const SearchChoice& choice, const test_map::WalkRules& walk) {
  switch (choice.kind) {
    case SearchKind::kDijkstra:
    case SearchKind::kJumpPoint:
      return true;
    case SearchKind::kBreadthFirst:
    case SearchKind::kBidirectionalBfs:
      return UnitSteps(walk);
    case SearchKind::kAStar:
      return choice.weight == 0 || (Admissible(choice.estimate, walk) && choice.weight <= 1);
    case SearchKind::kBidirectionalAStar:
      return Admissible(choice.estimate, walk);
    case SearchKind::kZandrel:
    case SearchKind::kGreedy:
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
         a.counts.propagated == b.counts.propagated && a.counts.openMax == b.counts.openMax && a.cost == b.cost &&
         a.leastCost == b.leastCost;
}

void CheckRows(const std::vector<SurveyRow>& rows, const std::vector<std::int32_t>& starts,
               const std::vector<std::int32_t>& passable, const Input& input) {
  std::size_t at = 0;
  for (const std::int32_t start : starts) {
    const test_map::CLeastCost model(input.map, input.walk, TileOfCell(start));
    for (const std::int32_t destination : passable) {
      if (destination == start) continue;
      Require(at < rows.size(), "the survey has fewer rows than requests");
      const SurveyRow& row = rows[at++];
      Require(row.start == start && row.destination == destination, "a survey row out of the survey's order");
      const std::optional<test_map::ExactCost> least = model.CostTo(TileOfCell(destination));
      const std::optional<std::int32_t> fewest = model.StepsTo(TileOfCell(destination));
      Require(row.found == least.has_value(), "a row's path found or not where a route joins its ends or not");
      Require(row.shortestSteps == fewest, "a row's fewest steps are not the model's");
      Require(row.leastCost == (least ? std::optional(CostOf(*least)) : std::nullopt),
              "a row's least cost is not the model's");
      if (row.found) {
        Require(row.steps >= *fewest, "a path shorter than the fewest steps");
        Require(!(row.cost < CostOf(*least)), "a path cheaper than the least cost");
        Require(!SurelyLeast(input.choice, input.walk) || row.cost == CostOf(*least),
                "a search that finds the least cost found a dearer path");
      } else {
        Require(row.steps == 0, "steps without a path");
      }
      Require(row.counts.expanded > 0 || !row.found, "a path found without expanding anything");
    }
  }
  Require(at == rows.size(), "the survey has more rows than requests");
}

// The path a query answers, walked tile by tile under the model's rules.
void CheckWalkedPath(CSearchQuery& query, const Input& input, const SurveyRow& row) {
  const PixelPoint start = CentreOf(TileOfCell(row.start));
  const PixelPoint destination = CentreOf(TileOfCell(row.destination));
  const SearchAnswer& answer = query.Ask(input.choice, start.x, start.y, destination.x, destination.y);
  Require(answer.found == row.found && answer.Steps() == row.steps && answer.cost == row.cost,
          "a query's answer is not the survey's row");
  if (!answer.found) return;
  std::vector<bool> visited(static_cast<std::size_t>(kMapTiles), false);
  test_map::ExactCost walked;
  for (std::size_t i = 0; i < answer.path.size(); ++i) {
    const PixelPoint point = answer.path[i];
    const std::int32_t cell = CellAtPixel(point);
    Require(IsMapCell(cell) && point == CentreOf(TileOfCell(cell)), "a path position is not a tile's centre");
    const MapTile tile = TileOfCell(cell);
    Require(!visited[MapIndexOf(tile)], "a path visits a tile twice");
    visited[MapIndexOf(tile)] = true;
    if (i > 0) {
      const MapTile before = TileOfCell(CellAtPixel(answer.path[i - 1]));
      Require(test_map::MayStep(input.map, input.walk, before, tile), "a path takes a step the rules forbid");
      const test_map::ExactCost step = test_map::CostOfStep(input.map, input.walk, before, tile);
      walked = {walked.units + step.units, walked.roots + step.roots};
    }
  }
  Require(answer.path.front() == start && answer.path.back() == destination,
          "a path does not run from the start to the destination");
  Require(CostOf(walked) == answer.cost, "a path's cost is not that of walking it");
}

void CheckTally(const CSurveyTally& tally, const std::vector<SurveyRow>& rows, const CSearchGrid& grid,
                std::optional<std::int32_t> start) {
  const SurveySummary& s = tally.Summary();
  std::int64_t found = 0, shortest = 0, expanded = 0;
  CostSum excess;
  std::optional<PathCost> most;
  std::optional<SurveyRow> worst;
  std::vector<SurveyTileFigures> byStart(static_cast<std::size_t>(grid.Cells()));
  std::vector<SurveyTileFigures> byDestination(static_cast<std::size_t>(grid.Cells()));
  for (const SurveyRow& row : rows) {
    expanded += row.counts.expanded;
    for (SurveyTileFigures* figures : {&byStart[static_cast<std::size_t>(row.start)],
                                       &byDestination[static_cast<std::size_t>(row.destination)]}) {
      if (row.found) {
        ++figures->found;
        figures->excess.Add(row.cost - *row.leastCost);
      } else {
        ++figures->unreachable;
      }
    }
    if (!row.found) continue;
    const PathCost over = row.cost - *row.leastCost;
    ++found;
    shortest += over == PathCost{} ? 1 : 0;
    excess.Add(over);
    if (!most || *most < over) {
      most = over;
      // The worst request is one whose path is dearer: none where every
      // path found is a cheapest one.
      worst = PathCost{} < over ? std::optional(row) : std::nullopt;
    }
  }
  const auto requests = static_cast<std::int64_t>(rows.size());
  Require(s.requests == requests && s.found == found && s.unreachable == requests - found,
          "the tally's requests, found and unreachable are not the rows'");
  Require(s.shortest == shortest && s.longer == found - shortest, "the tally's shortest and longer are not the rows'");
  Require(s.excess == excess && s.expanded == expanded, "the tally's sums are not the rows'");
  Require(s.maxExcess == (most ? *most : PathCost{}), "the tally's largest excess is not the rows'");
  Require(s.worst.has_value() == worst.has_value() &&
              (!worst || (s.worst->start == worst->start && s.worst->destination == worst->destination)),
          "the tally's worst request is not the first with the largest excess");
  // Each found request in the bucket of its excess rounded up.
  std::map<std::int32_t, std::int64_t> histogram;
  for (const SurveyRow& row : rows) {
    if (!row.found) continue;
    const PathCost over = row.cost - *row.leastCost;
    ++histogram[over.roots == 0 ? over.units : static_cast<std::int32_t>(std::ceil(over.Value()))];
  }
  Require(s.histogram == histogram, "the histogram is not the rows' excesses rounded up");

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
    // The start is marked on floor, and on a tile the rules make passable
    // once a request left it.
    const bool surveyedFrom = byStart[at].found + byStart[at].unreachable > 0;
    if (start && cell == *start && (grid.IsWalkable(cell) || surveyedFrom)) {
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
  // The tiles a route may cross under the rules, as the model reads them.
  std::vector<std::int32_t> passable;
  for (std::int32_t cell = 0; cell < kGridCells; ++cell) {
    if (!IsMapCell(cell)) continue;
    const std::int32_t value = input.map[MapIndexOf(TileOfCell(cell))];
    if (IsFloor(value) || (value == kWallDigit && input.walk.costs[kWallDigit] > 0)) passable.push_back(cell);
  }

  const std::int32_t regionTiles = input.columns * input.rows;
  const MapTile startTile{input.startIndex % regionTiles % input.columns, input.startIndex % regionTiles / input.columns};
  const bool everyPair = input.everyPair && static_cast<std::int32_t>(passable.size()) <= kMostPairFloor;
  const std::optional<std::int32_t> start = everyPair ? std::nullopt : std::optional(CellOf(startTile));
  std::vector<std::int32_t> starts = passable;
  if (start) {
    const bool passes = std::find(passable.begin(), passable.end(), *start) != passable.end();
    starts = passes ? std::vector{*start} : std::vector<std::int32_t>{};
  }

  ResetRecordedWindowSystem();
  CDistanceTables tables(grid);
  const std::vector<SurveyRow> rows = Survey(grid, {input.choice, start}, 1, tables);
  CheckRows(rows, starts, passable, input);
  if (input.jobs > 1 && rows.size() * passable.size() <= kMostThreadedWork) {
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
    CheckWalkedPath(query, input, rows[i * rows.size() / std::min(rows.size(), kWalkedRequests)]);
  }

  CSurveyTally tally(grid.Cells());
  for (const SurveyRow& row : rows) tally.Add(row);
  CheckTally(tally, rows, grid, start);

  CheckRunner(input);
  return 0;
}
