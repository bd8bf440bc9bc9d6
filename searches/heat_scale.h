#pragma once

// A survey's heat as colours: the scale its figures run over and the colour
// of each figure, in plain RGB, so that the path command's pictures, the
// explorer's survey layer and the browser edition colour a survey alike.

// The range the colours run over: 0 to `top`, numbered every `step`.
struct HeatScale {
  double top = 1;
  double step = 1;
};
// The scale for figures up to `largest`: steps of 1, 2 or 5 times a power of
// ten, about five of them, and the top the first step at or above `largest`.
[[nodiscard]] HeatScale HeatScaleFor(double largest);

struct HeatRgb {
  int red;
  int green;
  int blue;
  friend bool operator==(const HeatRgb&, const HeatRgb&) = default;
};

// The colour of `value`: a pale pink at 0, deepening through rose and
// magenta to a dark purple at the top of the scale and above: ColorBrewer's
// red-purple, pale where the figure is small, so that the tiles that matter
// stand out, in hues that no tile of the map has.
[[nodiscard]] HeatRgb HeatRgbOf(double value, const HeatScale& scale);

inline constexpr HeatRgb kHeatUnreachableRgb{60, 60, 60};
inline constexpr int kHeatInset = 1;  // pixels of the tile's frame left showing around its colour
