#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Which search answers a request, by the names the programs take: `zandrel`
// is the window program's own search; the others are the textbook searches
// on the same grid, moves and unit steps.
enum class SearchKind : std::uint8_t { kZandrel, kBreadthFirst, kDijkstra, kAStar, kGreedy };

// The estimate of the steps from a cell to the search's goal, for `astar`
// and `greedy`. Only `chebyshev` never overestimates when every one of the
// eight moves costs one step.
enum class EstimateKind : std::uint8_t { kChebyshev, kOctile, kEuclidean, kManhattan, kSquared };

struct SearchChoice {
  SearchKind kind = SearchKind::kZandrel;
  EstimateKind estimate = EstimateKind::kChebyshev;  // astar and greedy only
  double weight = 1.0;                               // astar only: f = g + weight * h
  friend bool operator==(const SearchChoice&, const SearchChoice&) = default;
};

// Every search, in the order in which a comparison lists them.
[[nodiscard]] std::span<const SearchKind> AllSearchKinds();
[[nodiscard]] std::span<const EstimateKind> AllEstimateKinds();

[[nodiscard]] const char* SearchName(SearchKind kind);
[[nodiscard]] const char* EstimateName(EstimateKind kind);
[[nodiscard]] std::optional<SearchKind> SearchKindNamed(std::string_view name);
[[nodiscard]] std::optional<EstimateKind> EstimateKindNamed(std::string_view name);

// How a search keeps its frontier, which decides the order a replay lists
// it in. This program's OPEN is a list kept in order of f as each node went
// on, the newest first among equals, where a node whose f falls later keeps
// its place. A breadth-first queue takes the node queued first. A heap
// takes the least priority, the one pushed first among equals, and a
// shorter route puts the node back at its new priority.
enum class FrontierKind : std::uint8_t { kOrderedList, kQueue, kHeap };

[[nodiscard]] constexpr FrontierKind FrontierOf(SearchKind kind) {
  switch (kind) {
    case SearchKind::kZandrel:
      return FrontierKind::kOrderedList;
    case SearchKind::kBreadthFirst:
      return FrontierKind::kQueue;
    case SearchKind::kDijkstra:
    case SearchKind::kAStar:
    case SearchKind::kGreedy:
      break;
  }
  return FrontierKind::kHeap;
}

[[nodiscard]] constexpr bool UsesEstimate(SearchKind kind) {
  return kind == SearchKind::kAStar || kind == SearchKind::kGreedy;
}
[[nodiscard]] constexpr bool UsesWeight(SearchKind kind) { return kind == SearchKind::kAStar; }

// The largest weight a user may give. The farthest two tiles of the map are
// 604 672 apart by the squared estimate, so at this weight g + W x h stays
// below 605 million, well within the whole numbers a search reports as f
// (2 147 483 647): every f shown is the f the search ordered by, and none
// is clamped or overflows, whatever the estimate.
inline constexpr double kMaxWeight = 1000;

// A weight as a user writes it: a decimal number from 0 to kMaxWeight
// ("1", "0.5", "2e1", "1e-300"); nothing for anything else.
[[nodiscard]] std::optional<double> ReadWeight(std::string_view text);
// Why ReadWeight refuses `text`, to follow the quoted text in a message:
// "is not a number from 0 to 1000", "is above 1000, the largest weight",
// "underflows: ..."; empty when it reads.
[[nodiscard]] std::string WeightProblem(std::string_view text);
// The shortest decimal that reads back as `weight`: "1", "1.5", "0.1".
[[nodiscard]] std::string WeightText(double weight);

// The search with what it was given, for people: "astar (octile, weight 2)",
// "greedy (manhattan)", "bfs".
[[nodiscard]] std::string DescribeSearch(const SearchChoice& choice);
// What a picture of the search names below the map: the search described,
// or alone nothing for `zandrel`, whose picture is the window program's
// own; every search where several stand side by side (`beside`).
[[nodiscard]] std::string PictureCaption(const SearchChoice& choice, bool beside = false);
