// The searches built for the rules a learner chooses against the textbook
// A*, case by case on the search bench's maps and end points: the
// bidirectional searches under the window program's rules beside A* with
// the chebyshev estimate, and jump point search under its own rules beside
// A* with the octile estimate under the same rules. All search from the
// destination toward the start through the searches' own entry point, the
// search alone, nothing watching. The goals, as ratios of the medians:
// each new search within twice A*'s time, and jump point search faster
// than A* on the open map and the random requests.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench_cases.h"
#include "ratio_reporter.h"
#include "searches/search_grid.h"
#include "searches/textbook_search.h"

namespace {

// The new search of each case is "new", its A* "astar" under the window
// program's rules and "astar_jps_rules" under jump point search's; the
// search measured is named in the case.
constexpr const char* kNewName = "new";
constexpr const char* kAStarName = "astar";
constexpr const char* kAStarJumpRulesName = "astar_jps_rules";
constexpr double kWithinOfAStar = 2.0;
constexpr double kFasterThanAStar = 1.0;

struct Measured {
  const char* name;  // in the case's name
  SearchChoice choice;
  const char* peer;  // the A* beside it
  SearchChoice peerChoice;
};

std::vector<Measured> MeasuredSearches() {
  const SearchChoice astar{SearchKind::kAStar, EstimateKind::kChebyshev};
  const SearchRules jumpRules = JumpPointRules();
  return {
      {"bidirectional-bfs", {SearchKind::kBidirectionalBfs}, kAStarName, astar},
      {"bidirectional-astar", {SearchKind::kBidirectionalAStar, EstimateKind::kChebyshev}, kAStarName, astar},
      {"jps", {SearchKind::kJumpPoint, {}, 1.0, jumpRules}, kAStarJumpRulesName,
       {SearchKind::kAStar, EstimateKind::kOctile, 1.0, jumpRules}},
  };
}

// One search of a map, kept for every iteration: its grid, moves and arrays.
struct Searcher {
  Searcher(const test_map::MapValues& map, const SearchChoice& choice)
      : grid(map), moves(grid.MovesUnder(choice.rules)), choice(choice) {}
  bool Search(test_map::Cell from, test_map::Cell to) {
    return RunTextbookSearch(choice, *moves, CellOf(to), CellOf(from), arrays, NoSearchObserver());
  }
  CSearchGrid grid;
  std::shared_ptr<const CMoveGrid> moves;
  SearchChoice choice;
  SearchArrays arrays;
};

void BenchOne(benchmark::State& state, const BenchCase& c, SearchChoice choice) {
  Searcher searcher(c.map, choice);
  bool found = false;
  for (auto _ : state) {
    found = searcher.Search(c.start, c.destination);
    benchmark::DoNotOptimize(found);
  }
  state.counters["found"] = found ? 1 : 0;
}

// One iteration answers every request of the case; the reporter divides by
// their number.
void BenchRequests(benchmark::State& state, const BenchRequestsCase& c, SearchChoice choice) {
  Searcher searcher(c.map, choice);
  std::int64_t found = 0;
  for (auto _ : state) {
    for (const BenchRequest& r : c.requests) found += searcher.Search(r.start, r.destination) ? 1 : 0;
  }
  benchmark::DoNotOptimize(found);
  state.counters[CRatioReporter::kRequestsCounter] = static_cast<double>(c.requests.size());
}

std::string Named(const char* implementation, const char* search, const char* caseName) {
  return std::string(implementation) + "/" + search + ":" + caseName;
}

// Each measured search and its A* on the same case, timed in `unit`.
template <typename Case, typename Bench>
void RegisterPair(const Measured& m, const Case& c, Bench bench, benchmark::TimeUnit unit) {
  benchmark::RegisterBenchmark(Named(kNewName, m.name, c.name).c_str(), bench, c, m.choice)->Unit(unit);
  benchmark::RegisterBenchmark(Named(m.peer, m.name, c.name).c_str(), bench, c, m.peerChoice)->Unit(unit);
}

void RegisterCases() {
  for (const Measured& m : MeasuredSearches()) {
    for (const BenchCase& c : BenchCases()) RegisterPair(m, c, BenchOne, benchmark::kMicrosecond);
    for (const BenchRequestsCase& c : BenchRequestsCases()) RegisterPair(m, c, BenchRequests, benchmark::kMillisecond);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (!StartSearchBench(argc, argv)) {
    return 1;
  }
  RegisterCases();
  CRatioReporter reporter(kNewName, {{kAStarName, kWithinOfAStar}, {kAStarJumpRulesName, kFasterThanAStar}});
  reporter.AddNote("new: the search named before the case's colon; against astar its goal is 2.00, against "
                   "astar_jps_rules (jps, under its own rules) 1.00");
  return RunAndSummarise(reporter);
}
