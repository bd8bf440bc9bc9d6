#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "searches/search_rules.h"

// Which search answers a request, by the names the programs take: `zandrel`
// is the window program's own search, under its own rules; the others are
// the textbook searches on the same grid, under the window program's rules
// or the rules a learner chooses (search_rules.h), and the searches built
// for such rules: breadth-first and A* from both ends at once, and jump
// point search.
enum class SearchKind : std::uint8_t {
  kZandrel,
  kBreadthFirst,
  kDijkstra,
  kAStar,
  kGreedy,
  kBidirectionalBfs,
  kBidirectionalAStar,
  kJumpPoint,
};

// The estimate of the cost from a cell to the search's goal, for `astar`,
// `greedy` and `bidirectional-astar`. Which never overestimate depends on
// the rules (NeverOverestimates): only `chebyshev` never does under the
// window program's, where every one of the eight moves costs one step.
enum class EstimateKind : std::uint8_t { kChebyshev, kOctile, kEuclidean, kManhattan, kSquared };

struct SearchChoice {
  // So that a choice may name only what it needs, as {kind}, {kind,
  // estimate} or {kind, estimate, weight}: the rest is the default.
  constexpr SearchChoice() = default;
  constexpr SearchChoice(SearchKind searchKind, EstimateKind searchEstimate = EstimateKind::kChebyshev,
                         double searchWeight = 1.0, const SearchRules& searchRules = {})
      : kind(searchKind), estimate(searchEstimate), weight(searchWeight), rules(searchRules) {}

  SearchKind kind = SearchKind::kZandrel;
  EstimateKind estimate = EstimateKind::kChebyshev;  // the searches that UsesEstimate only
  double weight = 1.0;                               // astar only: f = g + weight * h
  SearchRules rules;                                 // the textbook searches only; zandrel's are its own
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
    case SearchKind::kBidirectionalBfs:
      return FrontierKind::kQueue;
    case SearchKind::kDijkstra:
    case SearchKind::kAStar:
    case SearchKind::kGreedy:
    case SearchKind::kBidirectionalAStar:
    case SearchKind::kJumpPoint:
      break;
  }
  return FrontierKind::kHeap;
}

// The bidirectional searches keep two frontiers of one kind, one grown from
// each end; they take turns, the destination's first.
[[nodiscard]] constexpr bool IsBidirectional(SearchKind kind) {
  return kind == SearchKind::kBidirectionalBfs || kind == SearchKind::kBidirectionalAStar;
}
// Breadth-first searches count steps, whatever a step costs.
[[nodiscard]] constexpr bool CountsSteps(SearchKind kind) {
  return kind == SearchKind::kBreadthFirst || kind == SearchKind::kBidirectionalBfs;
}
[[nodiscard]] constexpr bool UsesEstimate(SearchKind kind) {
  return kind == SearchKind::kAStar || kind == SearchKind::kGreedy || kind == SearchKind::kBidirectionalAStar;
}
[[nodiscard]] constexpr bool UsesWeight(SearchKind kind) { return kind == SearchKind::kAStar; }
// Whether the search walks by the rules a choice carries: every search but
// the window program's, which keeps its own.
[[nodiscard]] constexpr bool TakesRules(SearchKind kind) { return kind != SearchKind::kZandrel; }

// Whether `estimate` never overestimates what a route costs under `rules`,
// so that A* with it at weight 1 always finds the least cost. Corner rules
// and terrain only make routes dearer; what decides is what a diagonal
// costs against the estimate's own idea of it.
[[nodiscard]] bool NeverOverestimates(EstimateKind estimate, const SearchRules& rules);
// Why a search cannot walk by the rules `choice` carries, for people: the
// window program's are fixed, jump point search takes only its own. Empty
// when it can.
[[nodiscard]] std::string RulesProblem(const SearchChoice& choice);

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
// The same with the rules where they are not the window program's: "astar
// (octile, weight 1) under moves 4, cost 3=5".
[[nodiscard]] std::string DescribeSearchAndRules(const SearchChoice& choice);
// What a picture of the search names below the map: the search and its
// rules described, or alone nothing for `zandrel`, whose picture is the
// window program's own; every search where several stand side by side
// (`beside`).
[[nodiscard]] std::string PictureCaption(const SearchChoice& choice, bool beside = false);
