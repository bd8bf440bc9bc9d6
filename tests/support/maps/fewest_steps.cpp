/*
 * Works out the steps from one start tile to every tile by relaxing neighbours until a full round
 * changes nothing. The constructor does all the work, and To only looks up the result.
 */
#include "tests/support/maps/fewest_steps.h"

#include <cstdlib>

namespace test_map {

namespace {

// Marks a tile not reached yet; as a large number it loses to any real step count in Relax.
constexpr std::int32_t kFar = 1 << 20;

bool Floor(const MapValues& map, Cell cell) { return IsOnMap(cell) && IsFloor(ValueAt(map, cell)); }

// Lowers `to` to one step past `from`; true when it fell.
bool Relax(const MapValues& map, std::vector<std::int32_t>& steps, Cell from, Cell to) {
  if (!Floor(map, to)) return false;
  std::int32_t& far = steps[MapIndexOf(to)];
  const std::int32_t through = steps[MapIndexOf(from)] + 1;
  if (through >= far) return false;
  far = through;
  return true;
}

}  // namespace

CFewestSteps::CFewestSteps(const MapValues& map, Cell from) : m_steps(map.size(), kFar) {
  if (Floor(map, from)) {
    m_steps[MapIndexOf(from)] = 0;
    // Sweeps forward and back over every tile and its eight neighbours,
    // until a whole round changes nothing.
    for (bool changed = true; changed;) {
      changed = false;
      for (int pass = 0; pass < 2; ++pass) {
        for (int k = 0; k < kColumns * kRows; ++k) {
          // The second pass runs backwards, so routes that lead up or left also spread far within
          // one round.
          const int index = pass == 0 ? k : kColumns * kRows - 1 - k;
          const Cell a{index % kColumns, index / kColumns};
          if (!Floor(map, a) || m_steps[MapIndexOf(a)] == kFar) continue;
          for (int dc = -1; dc <= 1; ++dc) {
            for (int dr = -1; dr <= 1; ++dr) {
              // Relax must stand before the ||, or it would be skipped once something had changed.
              // The tile itself is among the nine, but one step more never lowers it.
              changed = Relax(map, m_steps, a, {a.column + dc, a.row + dr}) || changed;
            }
          }
        }
      }
    }
  }
  // Until here kFar and -1 must not mix, since -1 would win every comparison.
  for (std::int32_t& s : m_steps) s = s == kFar ? -1 : s;
}

std::optional<std::int32_t> CFewestSteps::To(Cell to) const {
  if (!IsOnMap(to) || m_steps[MapIndexOf(to)] < 0) return std::nullopt;
  return m_steps[MapIndexOf(to)];
}

std::optional<std::int32_t> FewestStepsBetween(const MapValues& map, std::int32_t fromCell, std::int32_t toCell) {
  if (!IsMapCell(fromCell) || !IsMapCell(toCell)) return std::nullopt;
  return CFewestSteps(map, TileOfCell(fromCell)).To(TileOfCell(toCell));
}

}  // namespace test_map
