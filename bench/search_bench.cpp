// The path request against Boost.Graph's astar_search, case by case on the
// same map and end points, with the ratio of their medians printed at the end.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "bench_cases.h"
#include "grid_graph_search.h"
#include "pathfinder/pathfinder.h"
#include "ratio_reporter.h"
#include "recording_window_system.h"

namespace {

constexpr const char* kPathfinderName = "RequestPath";
constexpr const char* kPeerName = "astar_search";
constexpr std::int32_t kThreshold = 1;
// Below 1.00 the pathfinder is the faster of the two.
constexpr double kRatioBound = 1.0;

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

// Requests the path and reads it the way the frame does.
GridSearchOutcome RequestAndRead(CPathfinder& pathfinder, const BenchCase& c) {
  const test_map::Pixel start = test_map::CentreOf(c.start);
  const test_map::Pixel destination = test_map::CentreOf(c.destination);
  const std::int32_t found = pathfinder.RequestPath(start.x, start.y, destination.x, destination.y);
  if (found == 0) {
    return {false, 0, 0};
  }
  GridSearchOutcome outcome{true, 1, pathfinder.PathX() + pathfinder.PathY()};
  while (pathfinder.AtPathEnd() == 0) {
    pathfinder.StepPath();
    outcome.checksum += pathfinder.PathX() + pathfinder.PathY();
    ++outcome.cells;
  }
  return outcome;
}

void SetOutcomeCounters(benchmark::State& state, const GridSearchOutcome& outcome) {
  state.counters["cells"] = outcome.cells;
}

void BenchRequestPath(benchmark::State& state, const BenchCase& c) {
  CPathfinder pathfinder(c.map.data(), kThreshold);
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

void BenchAstarSearch(benchmark::State& state, const BenchCase& c) {
  CGridGraphSearch search(c.map);
  // Same direction as the path request: from the destination to the start.
  GridSearchOutcome outcome = search.Search(c.destination, c.start);
  if (outcome.found != c.reachable) {
    state.SkipWithError("astar_search did not answer this case as expected");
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
    benchmark::RegisterBenchmark((std::string(kPeerName) + "/" + c.name).c_str(), BenchAstarSearch, c)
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
  CRatioReporter reporter(kPathfinderName, kPeerName, kRatioBound, options);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintSummary();
  benchmark::Shutdown();
  return 0;
}
