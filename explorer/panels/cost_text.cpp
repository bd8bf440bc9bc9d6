#include "explorer/panels/cost_text.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kCostDecimals = 2;
// Past this, two different doubles may still read alike in fixed places;
// the exact text tells them apart.
constexpr int kMostDecimals = 17;

[[nodiscard]] bool IsWhole(double cost) { return std::isfinite(cost) && cost == std::floor(cost); }

}  // namespace

QString CostText(double cost, int decimals) {
  if (IsWhole(cost)) return QString::number(cost, 'f', 0);
  return QString::number(cost, 'f', decimals);
}

QString ExactCostText(double cost) { return QString::number(cost, 'f', QLocale::FloatingPointShortest); }

std::vector<QString> DistinctCostTexts(const std::vector<double>& costs) {
  // The places each pair of neighbours needs; a row takes the more of its two.
  const auto placesApart = [](double a, double b) {
    if (a == b) return kCostDecimals;
    for (int places = kCostDecimals; places <= kMostDecimals; ++places) {
      if (CostText(a, places) != CostText(b, places)) return places;
    }
    return kMostDecimals + 1;
  };
  std::vector<int> places(costs.size(), kCostDecimals);
  for (std::size_t row = 0; row + 1 < costs.size(); ++row) {
    const int apart = placesApart(costs[row], costs[row + 1]);
    places[row] = std::max(places[row], apart);
    places[row + 1] = std::max(places[row + 1], apart);
  }
  // Equal costs side by side read alike: a run of them takes the most
  // places any of them needs.
  for (std::size_t first = 0; first < costs.size();) {
    std::size_t end = first + 1;
    while (end < costs.size() && costs[end] == costs[first]) ++end;
    const int most = *std::max_element(places.begin() + static_cast<std::ptrdiff_t>(first),
                                       places.begin() + static_cast<std::ptrdiff_t>(end));
    std::fill(places.begin() + static_cast<std::ptrdiff_t>(first), places.begin() + static_cast<std::ptrdiff_t>(end),
              most);
    first = end;
  }
  std::vector<QString> texts;
  texts.reserve(costs.size());
  for (std::size_t row = 0; row < costs.size(); ++row) {
    texts.push_back(places[row] > kMostDecimals ? ExactCostText(costs[row]) : CostText(costs[row], places[row]));
  }
  return texts;
}
