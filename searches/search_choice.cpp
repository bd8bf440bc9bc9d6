/*
 * Ties search and estimate kinds to the names users write, reads and prints weights, words a
 * choice for display, and judges which rules and estimates go together. Names and kinds are looked
 * up in constant tables in both directions. Text for a weight goes through one reader, which both
 * ReadWeight and WeightProblem ask, so the value and the message agree on what is accepted. The
 * functions that look for a problem answer with an empty string when there is none.
 */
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
constexpr std::array<SearchEntry, 8> kSearches = {{
    {SearchKind::kZandrel, "zandrel"},
    {SearchKind::kBreadthFirst, "bfs"},
    {SearchKind::kDijkstra, "dijkstra"},
    {SearchKind::kAStar, "astar"},
    {SearchKind::kGreedy, "greedy"},
    {SearchKind::kBidirectionalBfs, "bidirectional-bfs"},
    {SearchKind::kBidirectionalAStar, "bidirectional-astar"},
    {SearchKind::kJumpPoint, "jps"},
}};
// Sized from the name table, so a kind too many here does not compile; one too few does, and
// leaves a zero-valued kind at the end. A new search goes into both tables.
constexpr std::array<SearchKind, kSearches.size()> kSearchKinds = {
    SearchKind::kZandrel,          SearchKind::kBreadthFirst,       SearchKind::kDijkstra,
    SearchKind::kAStar,            SearchKind::kGreedy,             SearchKind::kBidirectionalBfs,
    SearchKind::kBidirectionalAStar, SearchKind::kJumpPoint};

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

// A kind missing from the table gives an empty string rather than null, so callers can append the
// result to a std::string without a test.
template <typename Entry, std::size_t kCount>
const char* NameIn(const std::array<Entry, kCount>& table, decltype(Entry::kind) kind) {
  for (const Entry& entry : table) {
    if (entry.kind == kind) {
      return entry.name;
    }
  }
  return "";
}

// The match is exact and minds case: "BFS" finds nothing where "bfs" does.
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

// The spans look into constants that last as long as the program, so callers may keep them.
std::span<const SearchKind> AllSearchKinds() { return kSearchKinds; }
std::span<const EstimateKind> AllEstimateKinds() { return kEstimateKinds; }

const char* SearchName(SearchKind kind) { return NameIn(kSearches, kind); }
const char* EstimateName(EstimateKind kind) { return NameIn(kEstimates, kind); }
std::optional<SearchKind> SearchKindNamed(std::string_view name) { return KindIn(kSearches, name); }
std::optional<EstimateKind> EstimateKindNamed(std::string_view name) { return KindIn(kEstimates, name); }

namespace {

enum class WeightReading : std::uint8_t { kRead, kNotANumber, kTooLarge, kUnderflows };

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether a number that no double holds lies below the smallest or above
// the largest: its power of ten, from where its first digit other than 0
// stands and what its exponent adds. The text is a number from_chars took.
bool IsTooSmallToHold(std::string_view text) {
  const std::size_t e = text.find_first_of("eE");
  const std::string_view digits = text.substr(0, e);
  // The power of ten of the first digit other than 0. "12.5e400" has two whole digits, so 1, and
  // 401 with its exponent; "0.00012e-400" has three zeros after the point, so -4, and -404 in the
  // end.
  std::int64_t power = 0;
  const std::size_t point = digits.find('.');
  const std::string_view whole = digits.substr(0, point);
  const std::size_t first = whole.find_first_not_of('0');
  if (first != std::string_view::npos) {
    power = static_cast<std::int64_t>(whole.size() - first) - 1;
  } else if (point != std::string_view::npos) {
    const std::string_view fraction = digits.substr(point + 1);
    power = -static_cast<std::int64_t>(fraction.find_first_not_of('0')) - 1;
  }
  if (e != std::string_view::npos) {
    std::string_view exponent = text.substr(e + 1);
    const bool negative = !exponent.empty() && exponent.front() == '-';
    // from_chars takes no plus sign for an integer, so the sign is cut off first and `value` holds
    // the bare size of the exponent.
    if (!exponent.empty() && (exponent.front() == '-' || exponent.front() == '+')) exponent.remove_prefix(1);
    std::int64_t value = 0;
    const auto [at, error] = std::from_chars(exponent.data(), exponent.data() + exponent.size(), value);
    // An exponent too long for any integer decides alone.
    if (error != std::errc()) return negative;
    power += negative ? -value : value;
  }
  // The sign is enough: what a double cannot hold lies hundreds of powers of ten away from 1, on
  // one side or the other.
  return power < 0;
}

WeightReading Read(std::string_view text, double& weight) {
  const char* end = text.data() + text.size();
  // from_chars takes neither a plus sign nor blanks, but it does take "inf"
  // and "nan", which no weight can be; a sign is never taken.
  const auto [at, error] = ParseDouble(text.data(), end, weight);
  // An out-of-range result passes this test, so that 1e400 is told as too large further down and
  // not as no number. The point is allowed in front for weights such as ".5".
  if (text.empty() || at != end || !(IsDigit(text.front()) || text.front() == '.') ||
      (error != std::errc() && error != std::errc::result_out_of_range)) {
    return text.size() > 1 && text.front() == '-' && !std::isnan(weight) && weight == 0 && error == std::errc()
               ? WeightReading::kRead  // "-0" is 0
               : WeightReading::kNotANumber;
  }
  if (error == std::errc::result_out_of_range) {
    return IsTooSmallToHold(text) ? WeightReading::kUnderflows : WeightReading::kTooLarge;
  }
  // No lower bound is needed: text that gets this far begins with a digit or a point, so the
  // weight is not negative.
  return weight > kMaxWeight ? WeightReading::kTooLarge : WeightReading::kRead;
}

}  // namespace

std::optional<double> ReadWeight(std::string_view text) {
  double weight = 0;
  if (Read(text, weight) != WeightReading::kRead) return std::nullopt;
  // A negative zero compares equal to 0, so this test catches it and the literal drops its sign,
  // which printing could otherwise show.
  return weight == 0 ? 0.0 : weight;  // "-0" is 0
}

// The messages have no subject of their own; the caller puts the weight's text or name in front.
std::string WeightProblem(std::string_view text) {
  double weight = 0;
  const std::string largest = WeightText(kMaxWeight);
  switch (Read(text, weight)) {
    case WeightReading::kRead:
      return {};
    case WeightReading::kNotANumber:
      return "is not a number from 0 to " + largest;
    case WeightReading::kTooLarge:
      return "is above " + largest + ", the largest weight";
    case WeightReading::kUnderflows:
      return "underflows: it is nearer 0 than any number held, so write 0";
  }
  return {};
}

// The shortest text that reads back as the same double takes at most 24 characters, so 32 are
// enough and the result's error is not looked at. No closing zero is counted on: the string ends
// at `result.ptr`.
std::string WeightText(double weight) {
  std::array<char, 32> digits{};
  const auto result = FormatShortest(digits.data(), digits.data() + digits.size(), weight);
  return std::string(digits.data(), result.ptr);
}

std::string DescribeSearch(const SearchChoice& choice) {
  std::string text = SearchName(choice.kind);
  // The weight is asked about first, because a kind that uses both a weight and an estimate would
  // otherwise lose its weight here. The two forms end like "(octile, weight 1.5)" and "(octile)".
  if (UsesWeight(choice.kind)) {
    text += std::string(" (") + EstimateName(choice.estimate) + ", weight " + WeightText(choice.weight) + ")";
  } else if (UsesEstimate(choice.kind)) {
    text += std::string(" (") + EstimateName(choice.estimate) + ")";
  }
  return text;
}

// Rules set on a kind that takes none are left out, and so is "under" when the rules have no
// description.
std::string DescribeSearchAndRules(const SearchChoice& choice) {
  const std::string rules = TakesRules(choice.kind) ? DescribeRules(choice.rules) : std::string();
  return rules.empty() ? DescribeSearch(choice) : DescribeSearch(choice) + " under " + rules;
}

// Only zandrel shown alone goes without a caption; with `beside` set it is named like the others.
std::string PictureCaption(const SearchChoice& choice, bool beside) {
  return choice.kind == SearchKind::kZandrel && !beside ? std::string() : DescribeSearchAndRules(choice);
}

// One diagonal move shows the cases: octile and Euclidean put it at about 1.41, which is too much
// where a diagonal costs 1, but not where it costs √2 or takes two straight steps. Manhattan puts
// it at 2, which only four moves bear out.
bool NeverOverestimates(EstimateKind estimate, const SearchRules& rules) {
  const bool four = rules.moves == MoveSet::kFour;
  switch (estimate) {
    case EstimateKind::kChebyshev:
      return true;  // no route to a tile k columns or rows away takes fewer than k steps
    case EstimateKind::kOctile:
    case EstimateKind::kEuclidean:
      return four || rules.diagonal == DiagonalCost::kSqrt2;  // each counts a diagonal as √2 or less
    case EstimateKind::kManhattan:
      return four;  // it counts a diagonal as two steps
    case EstimateKind::kSquared:
      break;  // pixels squared outgrow any route
  }
  return false;
}

// Only zandrel and jps are bound to fixed rules; any other kind passes here whatever its rules
// are.
std::string RulesProblem(const SearchChoice& choice) {
  if (choice.kind == SearchKind::kZandrel && !choice.rules.IsDefault()) {
    return "zandrel's rules are its own and fixed: eight moves, a diagonal whatever lies beside it, every step 1, "
           "floor alone";
  }
  if (choice.kind == SearchKind::kJumpPoint && choice.rules != JumpPointRules()) {
    return "jps walks only by the rules it was built for: eight moves, no diagonal past a blocked tile (corners "
           "no-cut), diagonals of cost sqrt2, floor alone";
  }
  return {};
}
