// A digest of everything the path request shows over many random requests:
// every observer event with its values, the answer, the path, and OPEN and
// CLOSED as their views give them (each node's cell, costs, position and
// parent), at the end of every search and, for every sixteenth request, at
// every event. Two builds of the search that print the same digest for the
// same count and seed behave alike to any program that watches them, which
// is what a change made for speed must keep. Usage: search_digest
// [REQUESTS [SEED]].
//
// Each request is asked three ways: unwatched, counted and watched. They
// must leave the same answer, path and lists; the first request where they
// do not ends the run with its details and exit status 1.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>

#include "path_reading.h"
#include "pathfinder/search_counter.h"
#include "pathfinder/search_observer.h"
#include "random_requests.h"
#include "recording_window_system.h"
#include "run_arguments.h"

namespace {

constexpr long long kDefaultRequests = 100000;
constexpr unsigned long kDefaultSeed = 20270104;
constexpr int kRequestsPerMap = 12;
constexpr long long kListsAtEveryEvent = 16;  // one request in this many
// A list longer than the grid has cells is a loop in its links.
constexpr int kMostListNodes = kGridCells;

// FNV-1a, a byte at a time, over 64-bit values.
class CDigest {
 public:
  void Add(std::int64_t value) {
    for (int byte = 0; byte < 8; ++byte) {
      m_nValue ^= static_cast<std::uint64_t>(value >> (8 * byte)) & 0xffu;
      m_nValue *= kPrime;
    }
  }
  [[nodiscard]] std::uint64_t Value() const { return m_nValue; }

 private:
  static constexpr std::uint64_t kPrime = 1099511628211u;
  std::uint64_t m_nValue = 14695981039346656037u;
};

void AddList(CDigest& digest, const PathNode* head) {
  int count = 0;
  for (const PathNode* node = head->next; node != nullptr && count < kMostListNodes; node = node->next, ++count) {
    digest.Add(node->tile);
    digest.Add(node->f);
    digest.Add(node->g);
    digest.Add(node->h);
    digest.Add(node->x);
    digest.Add(node->y);
    digest.Add(node->parent == nullptr ? -1 : node->parent->tile);
  }
  digest.Add(count);
}

// What a request left: its answer, the path the cursor reads, the lists and
// the error box.
std::uint64_t AnswerDigest(CPathfinder& pathfinder, std::int32_t found) {
  CDigest digest;
  digest.Add(found);
  digest.Add(pathfinder.HasPath());
  digest.Add(static_cast<std::int64_t>(RecordedWindowSystem().boxes.size()));
  for (const Position& position : ReadPath(pathfinder)) {
    digest.Add(position.first);
    digest.Add(position.second);
  }
  AddList(digest, pathfinder.OpenHead());
  AddList(digest, pathfinder.ClosedHead());
  return digest.Value();
}

// Every event into the digest, and the lists too where asked.
class CDigestObserver final : public CSearchObserver {
 public:
  CDigestObserver(CDigest& digest, const CPathfinder& pathfinder) : m_digest(digest), m_pathfinder(pathfinder) {}
  void SetListsAtEveryEvent(bool lists) { m_bLists = lists; }

  void OnOpened(std::int32_t cell, std::int32_t parent, std::int32_t g, std::int32_t f) override {
    Event(1, cell, parent, g, f);
  }
  void OnExpanded(std::int32_t cell) override { Event(2, cell, 0, 0, 0); }
  void OnImprovedOpen(std::int32_t cell, std::int32_t parent, std::int32_t g, std::int32_t f) override {
    Event(3, cell, parent, g, f);
  }
  void OnImprovedClosed(std::int32_t cell, std::int32_t parent, std::int32_t g, std::int32_t f) override {
    Event(4, cell, parent, g, f);
  }
  void OnPropagated(std::int32_t cell, std::int32_t parent, std::int32_t g, std::int32_t f) override {
    Event(5, cell, parent, g, f);
  }
  void OnSearchEnded(bool found) override { Event(6, found ? 1 : 0, 0, 0, 0); }

 private:
  void Event(std::int32_t kind, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
    m_digest.Add(kind);
    m_digest.Add(a);
    m_digest.Add(b);
    m_digest.Add(c);
    m_digest.Add(d);
    if (m_bLists) {
      AddList(m_digest, m_pathfinder.OpenHead());
      AddList(m_digest, m_pathfinder.ClosedHead());
    }
  }

  CDigest& m_digest;
  const CPathfinder& m_pathfinder;
  bool m_bLists = false;
};

}  // namespace

int main(int argc, char** argv) {
  RunArguments run{kDefaultRequests, static_cast<long long>(kDefaultSeed)};
  if (!ReadRunArguments(argc, argv, "search_digest", run)) return 64;
  const long long requests = run.requests;
  const long long seed = run.seed;
  std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
  MapValues map{};
  std::unique_ptr<CPathfinder> pathfinder;
  CDigest digest;
  CSearchCounter counter;
  int shape = 0;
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
    const std::uint64_t unwatched = AnswerDigest(*pathfinder, pathfinder->RequestPath(sx, sy, dx, dy));

    ResetRecordedWindowSystem();
    counter.Reset();
    const std::uint64_t counted = AnswerDigest(*pathfinder, pathfinder->RequestPath(sx, sy, dx, dy, counter));
    const SearchCounts& counts = counter.Counts();
    for (const std::int32_t figure :
         {counts.expanded, counts.inserted, counts.improved, counts.propagated, counts.openMax}) {
      digest.Add(figure);
    }

    ResetRecordedWindowSystem();
    CDigestObserver observer(digest, *pathfinder);
    observer.SetListsAtEveryEvent(request % kListsAtEveryEvent == 0);
    pathfinder->SetObserver(&observer);
    const std::int32_t found = pathfinder->RequestPath(sx, sy, dx, dy);
    pathfinder->SetObserver(nullptr);
    const std::uint64_t watched = AnswerDigest(*pathfinder, found);
    digest.Add(static_cast<std::int64_t>(watched));

    const char* difference = unwatched != counted ? "counted" : unwatched != watched ? "watched" : nullptr;
    if (difference != nullptr) {
      std::fprintf(stderr, "request %lld (seed %lld, %s map): %d,%d -> %d,%d: the %s search left another answer\n",
                   request, seed, kMapShapeNames[shape], sx, sy, dx, dy, difference);
      return 1;
    }
  }
  std::printf("%lld requests (seed %lld): digest %016llx\n", requests, seed,
              static_cast<unsigned long long>(digest.Value()));
  return 0;
}
