/*
 * Translates movement and cost rules to and from the text that users write and read. One table for
 * each named rule serves both directions, so a name that is written also reads back. Tile costs
 * have their own reader and writer, which put the digits in ascending order: "4=2,3=5" is written
 * back as "3=5,4=2".
 */
#include "searches/search_rules.h"

#include <algorithm>
#include <charconv>

namespace {

template <typename Kind>
struct NamedKind {
  Kind kind;
  const char* name;
};

constexpr NamedKind<MoveSet> kMoves[] = {{MoveSet::kEight, "8"}, {MoveSet::kFour, "4"}};
constexpr NamedKind<CornerRule> kCorners[] = {
    {CornerRule::kCut, "cut"}, {CornerRule::kNoSqueeze, "no-squeeze"}, {CornerRule::kNoCut, "no-cut"}};
constexpr NamedKind<DiagonalCost> kDiagonals[] = {{DiagonalCost::kOne, "1"}, {DiagonalCost::kSqrt2, "sqrt2"}};

template <typename Kind, std::size_t kCount>
const char* NameIn(const NamedKind<Kind> (&table)[kCount], Kind kind) {
  for (const NamedKind<Kind>& entry : table) {
    if (entry.kind == kind) return entry.name;
  }
  // Reached only by a value that has no entry in the table.
  return "";
}

template <typename Kind, std::size_t kCount>
std::optional<Kind> KindIn(const NamedKind<Kind> (&table)[kCount], std::string_view name) {
  // The match is exact, case included: "no-cut" is found, "No-Cut" is not.
  for (const NamedKind<Kind>& entry : table) {
    if (name == entry.name) return entry.kind;
  }
  return std::nullopt;
}

// A whole number of plain digits, from 1 to kMostTileCost: no sign, blank
// or exponent, as a cost is written.
std::optional<std::int32_t> ReadTileCost(std::string_view text) {
  std::int32_t cost = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is no digit, so "5x" and "1e3" give a number but
  // leave `at` short of the end, which refuses them below. A number too large for the type sets
  // `error`.
  const auto [at, error] = std::from_chars(text.data(), end, cost);
  if (text.empty() || text.front() == '-' || error != std::errc() || at != end || cost < 1 ||
      cost > kMostTileCost) {
    return std::nullopt;
  }
  return cost;
}

}  // namespace

std::string PlainQuoted(std::string_view text) {
  // Appended rather than added up: GCC 12 at -O3 warns of an overlap in
  // "'" + std::string(text), which cannot happen.
  std::string quoted(1, '\'');
  quoted.append(text).push_back('\'');
  return quoted;
}

// Starts past digit 0, whose cost of 1 would otherwise make every rule set count as having
// terrain.
bool SearchRules::HasTerrain() const {
  return std::any_of(tileCosts.begin() + 1, tileCosts.end(), [](std::uint16_t cost) { return cost != 0; });
}

const char* MovesName(MoveSet moves) { return NameIn(kMoves, moves); }
const char* CornersName(CornerRule corners) { return NameIn(kCorners, corners); }
const char* DiagonalName(DiagonalCost diagonal) { return NameIn(kDiagonals, diagonal); }
std::optional<MoveSet> MovesNamed(std::string_view name) { return KindIn(kMoves, name); }
std::optional<CornerRule> CornersNamed(std::string_view name) { return KindIn(kCorners, name); }
std::optional<DiagonalCost> DiagonalNamed(std::string_view name) { return KindIn(kDiagonals, name); }

// Works on a copy that replaces `rules` only once every entry has been read, so "3=5,4=x" leaves
// digit 3 unchanged too. Digits that the text does not name keep the cost they had.
std::string ReadTileCosts(std::string_view text, SearchRules& rules, QuoteForMessage quote) {
  SearchRules read = rules;
  std::array<bool, kTileDigits> given{};
  while (true) {
    // Without a comma the entry is all that remains, and the loop ends after it. A trailing comma,
    // as in "3=5,", leaves an empty entry, which is refused, as is an empty text.
    const std::size_t comma = text.find(',');
    const std::string_view entry = text.substr(0, comma);
    const std::size_t equals = entry.find('=');
    const std::string_view digit = entry.substr(0, equals);
    if (equals == std::string_view::npos || digit.size() != 1 || digit[0] < '0' || digit[0] > '9') {
      return quote(entry) + " is not D=N (a digit D, a cost N)";
    }
    const auto index = static_cast<std::size_t>(digit[0] - '0');
    if (index == 0) return "digit 0 is floor, whose steps always cost 1";
    if (given[index]) return "digit " + std::string(digit) + " is given twice";
    given[index] = true;
    // Only the first equals sign splits the entry, so "3=5=6" has the value "5=6", which is no
    // whole number.
    const std::string_view value = entry.substr(equals + 1);
    const std::optional<std::int32_t> cost = ReadTileCost(value);
    if (!cost) {
      return "the cost " + quote(value) + " of digit " + std::string(digit) + " is not a whole number from 1 to " +
             std::to_string(kMostTileCost);
    }
    read.tileCosts[index] = static_cast<std::uint16_t>(*cost);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  rules = read;
  return {};
}

std::string TileCostsText(const SearchRules& rules) {
  std::string text;
  for (std::size_t digit = 1; digit < kTileDigits; ++digit) {
    // A cost of 0 means that the digit blocks, so it is left out.
    if (rules.tileCosts[digit] == 0) continue;
    if (!text.empty()) text.push_back(',');
    text.append(std::to_string(digit)).push_back('=');
    text.append(std::to_string(rules.tileCosts[digit]));
  }
  return text;
}

// Compares with a default-made SearchRules, so the text follows the defaults if they change. Four
// moves with digit 3 at cost 5 give "moves 4, cost 3=5".
std::string DescribeRules(const SearchRules& rules) {
  const SearchRules standard;
  std::string text;
  const auto add = [&text](const std::string& part) { text += (text.empty() ? "" : ", ") + part; };
  if (rules.moves != standard.moves) add(std::string("moves ") + MovesName(rules.moves));
  if (rules.corners != standard.corners) add(std::string("corners ") + CornersName(rules.corners));
  if (rules.diagonal != standard.diagonal) add(std::string("diagonal ") + DiagonalName(rules.diagonal));
  if (rules.HasTerrain()) add("cost " + TileCostsText(rules));
  return text;
}
