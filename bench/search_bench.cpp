// The path request against three peers, case by case on the same map and
// end points: Boost.Graph's astar_search, a textbook binary-heap A* and a
// textbook A* on a sorted array, both with the path request's own estimate.
// Four hard cases of one request each, and four of 10 000 random requests
// each, which every search answers alike. The ratios of the medians are
// printed at the end. On a hard case the ratio to a textbook A* is given
// only where it finds the same path; on a random case every request is
// timed for each search, as a user would ask them, and a note says on how
// many each textbook A* finds another path.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_cases.h"
#include "grid_graph_search.h"
#include "grid_heap_search.h"
#include "grid_sorted_search.h"
#include "pathfinder/pathfinder.h"
#include "ratio_reporter.h"
#include "recording_window_system.h"

namespace {

constexpr const char* kPathfinderName = "RequestPath";
constexpr const char* kGraphPeerName = "astar_search";
constexpr const char* kHeapPeerName = "heap_astar";
constexpr const char* kSortedPeerName = "sorted_astar";
// What the path request is meant to show against each peer: half the
// general graph search's time and a fifth less than the textbook heap A*'s
// on every case, and a fifth less than the sorted-array A*'s on the random
// requests, the short ones users make most, for which that peer is built.
constexpr double kGraphPeerBound = 0.5;
constexpr double kHeapPeerBound = 0.8;
constexpr double kSortedPeerBound = 0.8;

// Requests the path and reads it the way the frame does, handing each
// position to `visit`; false when the request finds no path.
template <typename TVisit>
bool RequestAndVisit(CPathfinder& pathfinder, test_map::Cell from, test_map::Cell to, TVisit visit) {
  const test_map::Pixel start = test_map::CentreOf(from);
  const test_map::Pixel destination = test_map::CentreOf(to);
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

GridSearchOutcome RequestAndRead(CPathfinder& pathfinder, test_map::Cell from, test_map::Cell to) {
  GridSearchOutcome outcome{false, 0, 0};
  outcome.found = RequestAndVisit(pathfinder, from, to, [&](std::int32_t x, std::int32_t y) {
    outcome.checksum += x + y;
    ++outcome.cells;
  });
  return outcome;
}

// The cells of the path the request finds, from the start to the destination.
std::vector<test_map::Cell> RequestedCells(CPathfinder& pathfinder, test_map::Cell from, test_map::Cell to) {
  std::vector<test_map::Cell> cells;
  static_cast<void>(RequestAndVisit(pathfinder, from, to, [&](std::int32_t x, std::int32_t y) {
    cells.push_back(*test_map::CellOfCentre(x, y));
  }));
  ResetRecordedWindowSystem();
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
  GridSearchOutcome outcome = RequestAndRead(pathfinder, c.start, c.destination);
  const std::size_t boxes = c.reachable ? 0u : 1u;
  if (outcome.found != c.reachable || RecordedWindowSystem().boxes.size() != boxes) {
    state.SkipWithError("the path request did not answer this case as expected");
    return;
  }
  for (auto _ : state) {
    // The error box is recorded, not shown; the record must not grow.
    ResetRecordedWindowSystem();
    outcome = RequestAndRead(pathfinder, c.start, c.destination);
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

// One iteration answers every request of the case; the reporter divides by
// their number.
void BenchRequestPathRequests(benchmark::State& state, const BenchRequestsCase& c) {
  CPathfinder pathfinder(c.map.data(), kWalkThreshold);
  for (const BenchRequest& r : c.requests) {
    if (RequestAndRead(pathfinder, r.start, r.destination).found != r.reachable) {
      state.SkipWithError("the path request did not answer a request as expected");
      return;
    }
    ResetRecordedWindowSystem();
  }
  std::int64_t checksum = 0;
  for (auto _ : state) {
    for (const BenchRequest& r : c.requests) {
      const GridSearchOutcome outcome = RequestAndRead(pathfinder, r.start, r.destination);
      checksum += outcome.checksum;
      // The error box of an unreachable request is recorded; the record must not grow.
      if (!outcome.found) ResetRecordedWindowSystem();
    }
  }
  benchmark::DoNotOptimize(checksum);
  state.counters[CRatioReporter::kRequestsCounter] = static_cast<double>(c.requests.size());
}

template <typename TSearch>
void BenchPeerRequests(benchmark::State& state, const BenchRequestsCase& c) {
  TSearch search(c.map);
  for (const BenchRequest& r : c.requests) {
    if (search.Search(r.destination, r.start).found != r.reachable) {
      state.SkipWithError("the peer did not answer a request as expected");
      return;
    }
  }
  std::int64_t checksum = 0;
  for (auto _ : state) {
    for (const BenchRequest& r : c.requests) {
      checksum += search.Search(r.destination, r.start).checksum;
    }
  }
  benchmark::DoNotOptimize(checksum);
  state.counters[CRatioReporter::kRequestsCounter] = static_cast<double>(c.requests.size());
}

// Whether a textbook A* finds the path request's path on this case.
template <typename TSearch>
bool FindsSamePath(const BenchCase& c) {
  CPathfinder pathfinder(c.map.data(), kWalkThreshold);
  TSearch search(c.map);
  static_cast<void>(search.Search(c.destination, c.start));
  return SamePath(RequestedCells(pathfinder, c.start, c.destination), search.LastPath());
}

// How many of the case's requests a textbook A* answers with another path
// than the path request's.
template <typename TSearch>
std::size_t CountOtherPaths(const BenchRequestsCase& c) {
  CPathfinder pathfinder(c.map.data(), kWalkThreshold);
  TSearch search(c.map);
  std::size_t differs = 0;
  for (const BenchRequest& r : c.requests) {
    static_cast<void>(search.Search(r.destination, r.start));
    differs += SamePath(RequestedCells(pathfinder, r.start, r.destination), search.LastPath()) ? 0 : 1;
  }
  return differs;
}

// A note under the table: how many requests reach, and how many of them
// each textbook A* answers with another path.
std::string DiffersNote(const BenchRequestsCase& c) {
  const auto reachable = static_cast<std::size_t>(
      std::count_if(c.requests.begin(), c.requests.end(), [](const BenchRequest& r) { return r.reachable; }));
  char note[200];
  std::snprintf(note, sizeof note, "%-12s %zu requests, %zu reachable; another path from %s on %zu, from %s on %zu",
                c.name, c.requests.size(), reachable, kHeapPeerName, CountOtherPaths<CGridHeapSearch>(c),
                kSortedPeerName, CountOtherPaths<CGridSortedSearch>(c));
  return note;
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
    benchmark::RegisterBenchmark((std::string(kSortedPeerName) + "/" + c.name).c_str(),
                                 BenchPeer<CGridSortedSearch>, c)
        ->Unit(benchmark::kMicrosecond);
  }
  for (const BenchRequestsCase& c : BenchRequestsCases()) {
    benchmark::RegisterBenchmark((std::string(kPathfinderName) + "/" + c.name).c_str(), BenchRequestPathRequests, c)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string(kGraphPeerName) + "/" + c.name).c_str(),
                                 BenchPeerRequests<CGridGraphSearch>, c)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string(kHeapPeerName) + "/" + c.name).c_str(),
                                 BenchPeerRequests<CGridHeapSearch>, c)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string(kSortedPeerName) + "/" + c.name).c_str(),
                                 BenchPeerRequests<CGridSortedSearch>, c)
        ->Unit(benchmark::kMillisecond);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (!StartSearchBench(argc, argv)) {
    return 1;
  }
  RegisterCases();
  CRatioReporter reporter(kPathfinderName, {{kGraphPeerName, kGraphPeerBound},
                                            {kHeapPeerName, kHeapPeerBound},
                                            {kSortedPeerName, kSortedPeerBound, CRatioReporter::kRequestCases}});
  for (const BenchCase& c : BenchCases()) {
    if (!FindsSamePath<CGridHeapSearch>(c)) reporter.MarkDiffers(kHeapPeerName, c.name);
    if (!FindsSamePath<CGridSortedSearch>(c)) reporter.MarkDiffers(kSortedPeerName, c.name);
  }
  for (const BenchRequestsCase& c : BenchRequestsCases()) {
    reporter.AddNote(DiffersNote(c));
  }
  return RunAndSummarise(reporter);
}
