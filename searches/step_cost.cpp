/*
 * Sums StepCost over the cells ForEachLineCell yields, starting from a zero cost.
 */
#include "searches/step_cost.h"

PathCost LineCost(const CMoveGrid& moves, std::int32_t from, std::int32_t to) {
  PathCost cost;
  ForEachLineCell(from, to, [&](std::int32_t cell, bool diagonal) { cost += StepCost(moves, cell, diagonal); });
  return cost;
}
