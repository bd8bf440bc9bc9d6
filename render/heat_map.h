#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>

#include "render/map_picture.h"

// A heat map of a survey: the map with tiles coloured by a figure along one
// colour scale, and below it the scale with its numbers.

// What a heat map shows on one tile of the map.
struct HeatTile {
  enum class Kind : std::uint8_t {
    kPlain,        // the map's own tile
    kValue,        // coloured by `value`
    kUnreachable,  // marked: no route joins it
    kStart,        // marked: the survey's one start
  };
  Kind kind = Kind::kPlain;
  double value = 0;
};
using HeatTiles = std::array<HeatTile, kMapTiles>;  // row by row

// The range a heat map's colours run over: 0 to `top`, numbered every `step`.
struct HeatScale {
  double top = 1;
  double step = 1;
};
// The scale for figures up to `largest`: steps of 1, 2 or 5 times a power of
// ten, about five of them, and the top the first step at or above `largest`.
[[nodiscard]] HeatScale HeatScaleFor(double largest);

// The colour of `value`: a pale pink at 0, deepening through rose and
// magenta to a dark purple at the top of the scale and above.
[[nodiscard]] QColor HeatColour(double value, const HeatScale& scale);

inline constexpr int kHeatInset = 1;  // pixels of the tile's frame left showing around its colour
inline constexpr int kHeatStripHeight = 58;

// kPictureWidth x (kMapPictureHeight + kHeatStripHeight) RGB32: the map as
// the window paints it, the heat over it, and below a strip with `caption`,
// the scale and the marks. The text needs a QGuiApplication.
[[nodiscard]] QImage RenderHeatMap(TileMapView map, const HeatTiles& tiles, const HeatScale& scale,
                                   const QString& caption);

// The pieces, for other views of a survey.
void PaintHeatTile(QPainter& painter, QPoint topLeft, const HeatTile& tile, const HeatScale& scale);
void DrawHeatStrip(QPainter& painter, const QRect& strip, const HeatScale& scale, const QString& caption);
