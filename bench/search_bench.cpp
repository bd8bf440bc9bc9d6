// The path request against two peers, case by case on the same map and end
// points: Boost.Graph's astar_search and a textbook binary-heap A* with the
// path request's own estimate. The ratios of the medians are printed at the
// end; against the heap A* only where it finds the same path.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench_cases.h"
#include "grid_graph_search.h"
#include "grid_heap_search.h"
#include "pathfinder/pathfinder.h"
#include "ratio_reporter.h"
#include "recording_window_system.h"

namespace {

constexpr const char* kPathfinderName = "RequestPath";
constexpr const char* kGraphPeerName = "astar_search";
constexpr const char* kHeapPeerName = "heap_astar";
// What the path request is meant to show against each peer: about half the
// general graph search's time, and a tenth less than the textbook heap A*.
constexpr double kGraphPeerBound = 0.55;
constexpr double kHeapPeerBound = 0.9;

// Used unless the command line says otherwise: enough repetitions for a
// steady median, only the aggregates on the console, and the repetitions of
// all benchmarks shuffled together, so that a busy spell on the machine
// falls on both implementations alike rather than on one case of one.
const char* const kDefaultFlags[] = {
    "--benchmark_repetitions=15",
    "--benchmark_min_time=0.2",
    "--benchmark_report_aggregates_only=true",
    "--benchmark_enable_random_interleaving=true",
};

// Requests the path and reads it the way the frame does, handing each
// position to `visit`; false when the request finds no path.
template <typename TVisit>
bool RequestAndVisit(CPathfinder& pathfinder, const BenchCase& c, TVisit visit) {
  const test_map::Pixel start = test_map::CentreOf(c.start);
  const test_map::Pixel destination = test_map::CentreOf(c.destination);
  if (pathfinder.RequestPath(start.x, start.y, destination.x, destination.y) == 0) {
    return false;
  }
  visit(pathfinder.PathX(), pathfinder.PathY());
  while (pathfinder.AtPathEnd() == 0) {
    pathfinder.StepPath();
    visit(pathfinder.PathX(), pathfinder.PathY());
  }
  return true;
}

GridSearchOutcome RequestAndRead(CPathfinder& pathfinder, const BenchCase& c) {
  GridSearchOutcome outcome{false, 0, 0};
  outcome.found = RequestAndVisit(pathfinder, c, [&](std::int32_t x, std::int32_t y) {
    outcome.checksum += x + y;
    ++outcome.cells;
  });
  return outcome;
}

// The cells of the path the request finds, from the start to the destination.
std::vector<test_map::Cell> RequestedCells(const BenchCase& c) {
  CPathfinder pathfinder(c.map.data(), kWalkThreshold);
  std::vector<test_map::Cell> cells;
  static_cast<void>(RequestAndVisit(pathfinder, c, [&](std::int32_t x, std::int32_t y) {
    cells.push_back(*test_map::CellOfCentre(x, y));
  }));
  return cells;
}

bool SamePath(const std::vector<test_map::Cell>& a, const std::vector<test_map::Cell>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const test_map::Cell& p, const test_map::Cell& q) {
    return p.column == q.column && p.row == q.row;
  });
}

void SetOutcomeCounters(benchmark::State& state, const GridSearchOutcome& outcome) {
  state.counters["cells"] = outcome.cells;
}

void BenchRequestPath(benchmark::State& state, const BenchCase& c) {
  CPathfinder pathfinder(c.map.data(), kWalkThreshold);
  ResetRecordedWindowSystem();
  GridSearchOutcome outcome = RequestAndRead(pathfinder, c);
  const std::size_t boxes = c.reachable ? 0u : 1u;
  if (outcome.found != c.reachable || RecordedWindowSystem().boxes.size() != boxes) {
    state.SkipWithError("the path request did not answer this case as expected");
    return;
  }
  for (auto _ : state) {
    // The error box is recorded, not shown; the record must not grow.
    ResetRecordedWindowSystem();
    outcome = RequestAndRead(pathfinder, c);
    benchmark::DoNotOptimize(outcome);
  }
  SetOutcomeCounters(state, outcome);
}

// A peer searches in the same direction as the path request: from the
// destination to the start.
template <typename TSearch>
void BenchPeer(benchmark::State& state, const BenchCase& c) {
  TSearch search(c.map);
  GridSearchOutcome outcome = search.Search(c.destination, c.start);
  if (outcome.found != c.reachable) {
    state.SkipWithError("the peer did not answer this case as expected");
    return;
  }
  for (auto _ : state) {
    outcome = search.Search(c.destination, c.start);
    benchmark::DoNotOptimize(outcome);
  }
  SetOutcomeCounters(state, outcome);
}

void RegisterCases() {
  for (const BenchCase& c : BenchCases()) {
    benchmark::RegisterBenchmark((std::string(kPathfinderName) + "/" + c.name).c_str(), BenchRequestPath, c)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string(kGraphPeerName) + "/" + c.name).c_str(), BenchPeer<CGridGraphSearch>,
                                 c)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string(kHeapPeerName) + "/" + c.name).c_str(), BenchPeer<CGridHeapSearch>, c)
        ->Unit(benchmark::kMicrosecond);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Defaults first, so that the same flags given on the command line win.
  std::vector<char*> args{argv[0]};
  for (const char* flag : kDefaultFlags) {
    args.push_back(const_cast<char*>(flag));
  }
  args.insert(args.end(), argv + 1, argv + argc);
  int count = static_cast<int>(args.size());

  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) {
    return 1;
  }
  RegisterCases();
  // A reporter of our own does not get the library's colour choice; colour
  // only a terminal, so that piped output stays plain text.
  const auto options = isatty(STDOUT_FILENO) != 0 ? benchmark::ConsoleReporter::OO_ColorTabular
                                                  : benchmark::ConsoleReporter::OO_Tabular;
  CRatioReporter reporter(kPathfinderName, {{kGraphPeerName, kGraphPeerBound}, {kHeapPeerName, kHeapPeerBound}},
                          options);
  for (const BenchCase& c : BenchCases()) {
    CGridHeapSearch heap(c.map);
    static_cast<void>(heap.Search(c.destination, c.start));
    if (!SamePath(RequestedCells(c), heap.LastPath())) {
      reporter.MarkDiffers(kHeapPeerName, c.name);
    }
  }
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintSummary();
  benchmark::Shutdown();
  return 0;
}
