#include "searches/heat_scale.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace {

// ColorBrewer's red-purple at equal distances: pale where the figure is
// small, so that the tiles that matter stand out, and in hues that no tile
// of the map has.
constexpr std::array<std::array<int, 3>, 5> kStops = {{
    {254, 235, 226},
    {251, 180, 185},
    {247, 104, 161},
    {197, 27, 138},
    {122, 1, 119},
}};

}  // namespace

HeatScale HeatScaleFor(double largest) {
  constexpr double kTicks = 5;
  if (!(largest > 0)) {
    largest = 1;
  }
  const double raw = largest / kTicks;
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  double step = 10 * magnitude;
  for (const double factor : {1.0, 2.0, 5.0}) {
    if (factor * magnitude >= raw * (1 - 1e-9)) {
      step = factor * magnitude;
      break;
    }
  }
  return {std::ceil(largest / step - 1e-9) * step, step};
}

HeatRgb HeatRgbOf(double value, const HeatScale& scale) {
  const double at = std::clamp(value / scale.top, 0.0, 1.0) * static_cast<double>(kStops.size() - 1);
  const auto below = std::min(static_cast<std::size_t>(at), kStops.size() - 2);
  const double share = at - static_cast<double>(below);
  std::array<int, 3> rgb{};
  for (std::size_t i = 0; i < rgb.size(); ++i) {
    const double low = kStops[below][i];
    const double high = kStops[below + 1][i];
    rgb[i] = static_cast<int>(std::lround(low + (high - low) * share));
  }
  return {rgb[0], rgb[1], rgb[2]};
}
