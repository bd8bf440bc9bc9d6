#pragma once

#include <compare>
#include <cstdint>
#include <cstdlib>
#include <numbers>

#include "searches/grid_moves.h"

// What a step costs the textbook searches, in one place, so that terrain
// and the cost of a diagonal are a change here alone. A step costs what the
// tile it enters costs (1 for floor), times √2 for a diagonal when the
// rules say so; under the window program's rules every step costs 1 and a
// route's cost is its number of steps.

// A route's cost, held exactly: `units` plus `roots` times √2, both whole
// numbers. Under √2 diagonals the costs of the straight steps add up in
// `units` and those of the diagonal steps in `roots`; otherwise `roots`
// stays 0. Two costs are equal only when both parts are (√2 is
// irrational), so equal costs are equal exactly and the searches' tie rules
// hold, and the order between two costs is worked out in whole numbers.
struct PathCost {
  constexpr PathCost() = default;
  // A whole cost, as every cost is under rules without √2 diagonals; a
  // whole number stands for one wherever a cost is asked for.
  constexpr PathCost(std::int32_t whole) : units(whole) {}
  constexpr PathCost(std::int32_t wholeUnits, std::int32_t rootUnits) : units(wholeUnits), roots(rootUnits) {}

  std::int32_t units = 0;
  std::int32_t roots = 0;

  constexpr PathCost& operator+=(PathCost other) {
    units += other.units;
    roots += other.roots;
    return *this;
  }
  friend constexpr PathCost operator+(PathCost a, PathCost b) { return a += b; }
  friend constexpr PathCost operator-(PathCost a, PathCost b) { return {a.units - b.units, a.roots - b.roots}; }
  friend constexpr bool operator==(PathCost, PathCost) = default;
  friend constexpr std::strong_ordering operator<=>(PathCost a, PathCost b) {
    if (a.roots == b.roots) return a.units <=> b.units;
    // a < b exactly when x < y√2, with x and y as below; squares settle it
    // where both sides have one sign, in unsigned 64 bits, which hold 2y².
    const std::int64_t x = std::int64_t{a.units} - b.units;
    const std::int64_t y = std::int64_t{b.roots} - a.roots;
    if (x <= 0 && y >= 0) return std::strong_ordering::less;  // y > 0 here, so not both 0
    if (x >= 0 && y <= 0) return std::strong_ordering::greater;
    const auto xx = static_cast<std::uint64_t>(x < 0 ? -x : x) * static_cast<std::uint64_t>(x < 0 ? -x : x);
    const auto yy = 2 * static_cast<std::uint64_t>(y < 0 ? -y : y) * static_cast<std::uint64_t>(y < 0 ? -y : y);
    // x and y both positive: x < y√2 when x² < 2y²; both negative: when x² > 2y².
    return (x > 0 ? xx < yy : xx > yy) ? std::strong_ordering::less : std::strong_ordering::greater;
  }

  // The cost as a number: exact when `roots` is 0. Otherwise two different
  // costs whose parts stay below 2^23 lie at least 1 / (4.9 * 2^23) apart
  // (|x^2 - 2y^2| is a whole number, at least 1), far more than the
  // rounding of both values, so their values keep their order; and equal
  // costs, being equal part for part, give one value. A route on this map
  // costs at most 1200 steps of 1000, below 2^21.
  [[nodiscard]] constexpr double Value() const { return units + roots * std::numbers::sqrt2; }
  // Steps counted as units, for the searches whose cost is their steps.
  [[nodiscard]] static constexpr PathCost Steps(std::int32_t steps) { return {steps, 0}; }
};

// The cost of one move onto the passable cell `onto`, diagonal or not.
[[nodiscard]] constexpr PathCost StepCost(const CMoveGrid& moves, std::int32_t onto, bool diagonal) {
  const std::int32_t cost = moves.CostOnto(onto);
  return diagonal && moves.DiagonalsCostRoot2() ? PathCost{0, cost} : PathCost{cost, 0};
}

// The cost of walking the straight or diagonal line of moves from `from` to
// `to`, each move paying for the cell it enters: one move between
// neighbours, or the run of moves between two jump points.
[[nodiscard]] PathCost LineCost(const CMoveGrid& moves, std::int32_t from, std::int32_t to);
