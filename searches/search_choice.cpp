#include "searches/search_choice.h"

#include <array>
#include <charconv>
#include <cmath>

#include "pathfinder/library_gaps.h"

namespace {

struct SearchEntry {
  SearchKind kind;
  const char* name;
};
constexpr std::array<SearchEntry, 5> kSearches = {{
    {SearchKind::kZandrel, "zandrel"},
    {SearchKind::kBreadthFirst, "bfs"},
    {SearchKind::kDijkstra, "dijkstra"},
    {SearchKind::kAStar, "astar"},
    {SearchKind::kGreedy, "greedy"},
}};
constexpr std::array<SearchKind, kSearches.size()> kSearchKinds = {
    SearchKind::kZandrel, SearchKind::kBreadthFirst, SearchKind::kDijkstra, SearchKind::kAStar, SearchKind::kGreedy};

struct EstimateEntry {
  EstimateKind kind;
  const char* name;
};
constexpr std::array<EstimateEntry, 5> kEstimates = {{
    {EstimateKind::kChebyshev, "chebyshev"},
    {EstimateKind::kOctile, "octile"},
    {EstimateKind::kEuclidean, "euclidean"},
    {EstimateKind::kManhattan, "manhattan"},
    {EstimateKind::kSquared, "squared"},
}};
constexpr std::array<EstimateKind, kEstimates.size()> kEstimateKinds = {
    EstimateKind::kChebyshev, EstimateKind::kOctile, EstimateKind::kEuclidean, EstimateKind::kManhattan,
    EstimateKind::kSquared};

template <typename Entry, std::size_t kCount>
const char* NameIn(const std::array<Entry, kCount>& table, decltype(Entry::kind) kind) {
  for (const Entry& entry : table) {
    if (entry.kind == kind) {
      return entry.name;
    }
  }
  return "";
}

template <typename Entry, std::size_t kCount>
std::optional<decltype(Entry::kind)> KindIn(const std::array<Entry, kCount>& table, std::string_view name) {
  for (const Entry& entry : table) {
    if (name == entry.name) {
      return entry.kind;
    }
  }
  return std::nullopt;
}

}  // namespace

std::span<const SearchKind> AllSearchKinds() { return kSearchKinds; }
std::span<const EstimateKind> AllEstimateKinds() { return kEstimateKinds; }

const char* SearchName(SearchKind kind) { return NameIn(kSearches, kind); }
const char* EstimateName(EstimateKind kind) { return NameIn(kEstimates, kind); }
std::optional<SearchKind> SearchKindNamed(std::string_view name) { return KindIn(kSearches, name); }
std::optional<EstimateKind> EstimateKindNamed(std::string_view name) { return KindIn(kEstimates, name); }

std::optional<double> ReadWeight(std::string_view text) {
  double weight = 0;
  const char* end = text.data() + text.size();
  // from_chars takes neither a plus sign nor blanks, but it does take "inf"
  // and "nan", which no weight can be.
  const auto [at, error] = ParseDouble(text.data(), end, weight);
  if (text.empty() || error != std::errc() || at != end || !std::isfinite(weight) || weight < 0) {
    return std::nullopt;
  }
  return weight == 0 ? 0.0 : weight;  // "-0" is 0
}

std::string WeightText(double weight) {
  std::array<char, 32> digits{};
  const auto result = FormatShortest(digits.data(), digits.data() + digits.size(), weight);
  return std::string(digits.data(), result.ptr);
}

std::string DescribeSearch(const SearchChoice& choice) {
  std::string text = SearchName(choice.kind);
  if (UsesWeight(choice.kind)) {
    text += std::string(" (") + EstimateName(choice.estimate) + ", weight " + WeightText(choice.weight) + ")";
  } else if (UsesEstimate(choice.kind)) {
    text += std::string(" (") + EstimateName(choice.estimate) + ")";
  }
  return text;
}

std::string PictureCaption(const SearchChoice& choice) {
  return choice.kind == SearchKind::kZandrel ? std::string() : DescribeSearch(choice);
}
