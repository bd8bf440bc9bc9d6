/*
 * Draws random press positions by kind, with weights that set how often a kind comes up. AnyKind
 * picks the kind and Pick turns it into a client position. Both draw through Between from one
 * generator, so an added or removed draw shifts what follows for the same seed.
 */
#include "press_picker.h"

#include <algorithm>
#include <array>

#include "gui_support.h"

namespace stress_test {
namespace {

using gui_test::kMapHeight;
using gui_test::kMapWidth;
using gui_test::kTile;

struct Share {
  PressKind kind;
  int weight;
};

// Mostly on the map, where presses lead to searches; the rest spread over
// the places where a press must be refused.
constexpr std::array<Share, 7> kShares = {{
    {PressKind::kOnTheMap, 50},
    {PressKind::kSameCell, 6},
    {PressKind::kBandRight, 8},
    {PressKind::kBandBelow, 8},
    {PressKind::kNearTheMap, 8},
    {PressKind::kAnywhere, 18},
    {PressKind::kFarCorner, 2},
}};

}  // namespace

const char* NameOf(PressKind kind) {
  switch (kind) {
    case PressKind::kOnTheMap: return "on the map";
    case PressKind::kSameCell: return "in the same cell";
    case PressKind::kBandRight: return "in the band right of the map";
    case PressKind::kBandBelow: return "in the band below the map";
    case PressKind::kNearTheMap: return "just outside the map";
    case PressKind::kAnywhere: return "anywhere on the window";
    case PressKind::kFarCorner: return "in the window's far corner";
  }
  return "?";
}

CPressPicker::CPressPicker(unsigned seed, int clientWidth, int clientHeight)
    : m_random(seed), m_nWidth(clientWidth), m_nHeight(clientHeight) {}

int CPressPicker::Between(int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(m_random);
}

// The total is summed here, so the weights may change without adding up to 100. The roll is worked
// down share by share: 57 loses 50, then 6, and the 1 left is below 8, which gives kBandRight.
PressKind CPressPicker::AnyKind() {
  int total = 0;
  for (const Share& share : kShares) total += share.weight;
  int roll = Between(0, total - 1);
  for (const Share& share : kShares) {
    if (roll < share.weight) return share.kind;
    roll -= share.weight;
  }
  // Not reached while the weights are positive, since the roll stays below their total.
  return PressKind::kOnTheMap;
}

Point CPressPicker::Pick(PressKind kind, Point near) {
  // The band is one tile wide: the grid's blocked border beside the map.
  const int bandRight = kMapWidth + kTile - 1;
  const int bandBottom = kMapHeight + kTile - 1;
  switch (kind) {
    case PressKind::kOnTheMap:
      return {Between(0, kMapWidth - 1), Between(0, kMapHeight - 1)};
    case PressKind::kSameCell: {
      // Rounds down to the tile's corner; the pick is then cut to the client, whose last tile may
      // be partial. With tiles of 16 and a height of 1500, y 1499 gives top 1488, and 1488 + 15 is
      // cut back to 1499.
      const int left = std::clamp(near.x, 0, m_nWidth - 1) / kTile * kTile;
      const int top = std::clamp(near.y, 0, m_nHeight - 1) / kTile * kTile;
      return {std::min(left + Between(0, kTile - 1), m_nWidth - 1),
              std::min(top + Between(0, kTile - 1), m_nHeight - 1)};
    }
    case PressKind::kBandRight:
      return {Between(kMapWidth, bandRight), Between(0, bandBottom)};
    case PressKind::kBandBelow:
      return {Between(0, bandRight), Between(kMapHeight, bandBottom)};
    case PressKind::kNearTheMap:
      // A coin toss chooses the strip, four tiles deep, right of or below the band. Nothing is
      // clamped, so the client must reach five tiles past the map to hold these presses.
      return Between(0, 1) == 0 ? Point{Between(bandRight + 1, bandRight + 4 * kTile), Between(0, bandBottom)}
                                : Point{Between(0, bandRight), Between(bandBottom + 1, bandBottom + 4 * kTile)};
    case PressKind::kAnywhere:
      return {Between(0, m_nWidth - 1), Between(0, m_nHeight - 1)};
    case PressKind::kFarCorner:
      return {m_nWidth - 1 - Between(0, 1), m_nHeight - 1 - Between(0, 1)};
  }
  return {0, 0};
}

}  // namespace stress_test
