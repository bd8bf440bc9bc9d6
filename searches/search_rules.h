#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The rules of movement and cost that a textbook search may be asked to
// walk by, as the grid visualisers and tutorials that learners know offer
// them: four or eight moves, what a diagonal may pass, what it costs, and
// tiles that cost more to cross than floor. The window program's own rules
// are the defaults: eight moves, a diagonal whatever lies beside it, every
// step 1, floor the only tile a path may cross.

enum class MoveSet : std::uint8_t { kEight, kFour };

// What a diagonal may pass on the way between two tiles. A tile beside a
// diagonal is one of the two that share a side with both of its ends.
enum class CornerRule : std::uint8_t {
  kCut,        // a diagonal whatever lies beside it
  kNoSqueeze,  // no diagonal between two blocked tiles
  kNoCut,      // no diagonal past any blocked tile
};

enum class DiagonalCost : std::uint8_t { kOne, kSqrt2 };

// Map values are the digits 0 to 9; 0 is floor.
inline constexpr std::size_t kTileDigits = 10;
// A step onto a tile of a passable digit costs from 1 to this.
inline constexpr std::int32_t kMostTileCost = 1000;

struct SearchRules {
  MoveSet moves = MoveSet::kEight;
  CornerRule corners = CornerRule::kCut;
  DiagonalCost diagonal = DiagonalCost::kOne;
  // What a step onto a tile of each digit costs, before a diagonal's √2; 0
  // where the digit blocks. Floor's is 1 and stays 1.
  std::array<std::uint16_t, kTileDigits> tileCosts{1};

  friend bool operator==(const SearchRules&, const SearchRules&) = default;

  // The window program's rules.
  [[nodiscard]] bool IsDefault() const { return *this == SearchRules{}; }
  // Some digit other than floor is passable.
  [[nodiscard]] bool HasTerrain() const;
  // Every step costs 1, so that a route's cost is its number of steps.
  [[nodiscard]] bool UnitSteps() const { return diagonal == DiagonalCost::kOne && !HasTerrain(); }
};

// The rules jump point search was built for: eight moves, no diagonal past
// a blocked tile, √2 diagonals, floor alone.
[[nodiscard]] constexpr SearchRules JumpPointRules() {
  return {MoveSet::kEight, CornerRule::kNoCut, DiagonalCost::kSqrt2, {1}};
}

// The names the programs take and write: "8" and "4"; "cut", "no-squeeze"
// and "no-cut"; "1" and "sqrt2".
[[nodiscard]] const char* MovesName(MoveSet moves);
[[nodiscard]] const char* CornersName(CornerRule corners);
[[nodiscard]] const char* DiagonalName(DiagonalCost diagonal);
[[nodiscard]] std::optional<MoveSet> MovesNamed(std::string_view name);
[[nodiscard]] std::optional<CornerRule> CornersNamed(std::string_view name);
[[nodiscard]] std::optional<DiagonalCost> DiagonalNamed(std::string_view name);
// The names each rule takes, as the programs' messages list them.
inline constexpr const char* kMovesNames = "4 or 8";
inline constexpr const char* kCornersNames = "cut, no-squeeze or no-cut";
inline constexpr const char* kDiagonalNames = "1 or sqrt2";

// Reads tile costs as a user writes them, "D=N[,D=N...]" (D a digit from 1
// to 9, N a whole number from 1 to kMostTileCost), into `rules`. Returns
// why it cannot, in words that follow the option's name ("digit 0 is
// floor, whose steps cost 1"), or empty. A part of `text` in those words
// is shown as `quote` shows it: between plain quotes unless the caller has
// its own way, such as the command's, which keeps a message on one line.
using QuoteForMessage = std::string (*)(std::string_view text);
[[nodiscard]] std::string PlainQuoted(std::string_view text);
[[nodiscard]] std::string ReadTileCosts(std::string_view text, SearchRules& rules,
                                        QuoteForMessage quote = PlainQuoted);
// "3=5,4=2", the passable digits other than floor in order; empty without.
[[nodiscard]] std::string TileCostsText(const SearchRules& rules);

// The rules that differ from the window program's, as the options that
// choose them: "moves 4", "corners no-cut, diagonal sqrt2, cost 3=5";
// empty for the default rules.
[[nodiscard]] std::string DescribeRules(const SearchRules& rules);
