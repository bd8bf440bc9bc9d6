// Compares the path request with the reference model over many random
// requests: maps of every shape, presses on the map, beside it and far
// outside, each asked plainly and then counted. Usage: search_differential
// [REQUESTS [SEED]]. Prints one line of counts when every request matched;
// the first difference ends the run with its details and exit status 1.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>

#include "path_reading.h"
#include "pathfinder/search_counter.h"
#include "random_requests.h"
#include "recording_window_system.h"
#include "reference_search.h"
#include "run_arguments.h"

namespace {

constexpr long long kDefaultRequests = 100000;
constexpr unsigned long kDefaultSeed = 20261222;
// Several requests share one map and one pathfinder, so that anything a search leaves behind meets
// the next request.
constexpr int kRequestsPerMap = 12;

}  // namespace

int main(int argc, char** argv) {
  RunArguments run{kDefaultRequests, static_cast<long long>(kDefaultSeed)};
  if (!ReadRunArguments(argc, argv, "search_differential", run)) return 64;
  const long long requests = run.requests;
  const long long seed = run.seed;
  std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
  MapValues map{};
  std::unique_ptr<CPathfinder> pathfinder;
  CSearchCounter counter;
  int shape = 0;
  long long paths = 0;
  long long exhausted = 0;
  long long refused = 0;
  for (long long request = 0; request < requests; ++request) {
    if (request % kRequestsPerMap == 0) {
      shape = static_cast<int>((request / kRequestsPerMap) % kMapShapes);
      map = RandomMap(random, shape);
      pathfinder = std::make_unique<CPathfinder>(map.data(), kWalkThreshold);
    }
    const std::int32_t sx = RandomCoordinate(random, test_map::kMapWidth);
    const std::int32_t sy = RandomCoordinate(random, test_map::kMapHeight);
    const std::int32_t dx = RandomCoordinate(random, test_map::kMapWidth);
    const std::int32_t dy = RandomCoordinate(random, test_map::kMapHeight);
    ResetRecordedWindowSystem();
    const ReferenceResult expected = ReferencePath(map, sx, sy, dx, dy);
    const std::int32_t found = pathfinder->RequestPath(sx, sy, dx, dy);
    const std::size_t boxes = RecordedWindowSystem().boxes.size();
    const char* difference = nullptr;
    if (found != (expected.found ? 1 : 0)) {
      difference = expected.found ? "no path where the reference finds one" : "a path where the reference finds none";
    } else if (boxes != (expected.exhausted ? 1u : 0u)) {
      difference = expected.exhausted ? "no error box where the reference runs out of candidates" : "an error box";
    } else if (found != 0 && ReadPath(*pathfinder) != expected.path) {
      difference = "another path";
    } else {
      // Once more with the search that counts as it goes, whose figures
      // must be the model's and whose answer the same.
      ResetRecordedWindowSystem();
      counter.Reset();
      const SearchCounts& counts = counter.Counts();
      if (pathfinder->RequestPath(sx, sy, dx, dy, counter) != found ||
          (found != 0 && ReadPath(*pathfinder) != expected.path) || RecordedWindowSystem().boxes.size() != boxes) {
        difference = "another answer when counted";
      } else if (counts.expanded != expected.expanded || counts.inserted != expected.inserted ||
                 counts.improved != expected.improved || counts.propagated != expected.propagated ||
                 counts.openMax != expected.openMax) {
        difference = "other figures";
      }
    }
    if (difference != nullptr) {
      std::fprintf(stderr, "request %lld (seed %lld, %s map): %d,%d -> %d,%d: %s\n", request, seed,
                   kMapShapeNames[shape], sx, sy, dx, dy, difference);
      return 1;
    }
    paths += found != 0 ? 1 : 0;
    exhausted += expected.exhausted ? 1 : 0;
    refused += !expected.found && !expected.exhausted ? 1 : 0;
  }
  std::printf("%lld requests (seed %lld): %lld paths, %lld searches that ran out of candidates, %lld refused; "
              "every one as the reference model\n",
              requests, seed, paths, exhausted, refused);
  return 0;
}
