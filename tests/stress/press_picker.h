#pragma once

// Seeded random press positions over a client area larger than the map:
// on the map, in the blocked band right of and below it, just outside it,
// and anywhere on the large window.

#include <random>

#include "framework/point.h"

namespace stress_test {

enum class PressKind {
  kOnTheMap,
  kSameCell,  // in the cell of a given press
  kBandRight,
  kBandBelow,
  kNearTheMap,
  kAnywhere,
  kFarCorner,
};

[[nodiscard]] const char* NameOf(PressKind kind);

class CPressPicker {
 public:
  CPressPicker(unsigned seed, int clientWidth, int clientHeight);

  // A kind by its share of the storm.
  [[nodiscard]] PressKind AnyKind();
  // A position of that kind; `near` is the press whose cell kSameCell
  // picks from.
  [[nodiscard]] Point Pick(PressKind kind, Point near);

 private:
  [[nodiscard]] int Between(int low, int high);  // low..high, both included

  std::mt19937 m_random;
  int m_nWidth;
  int m_nHeight;
};

}  // namespace stress_test
