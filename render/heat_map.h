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
#include "searches/heat_scale.h"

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

// The scale and the colours are the survey's own (searches/heat_scale.h);
// here they are Qt's.
[[nodiscard]] QColor HeatColour(double value, const HeatScale& scale);

inline constexpr int kHeatStripHeight = 58;

// kPictureWidth x (kMapPictureHeight + kHeatStripHeight) RGB32: the map as
// the window paints it, the heat over it, and below a strip with `caption`,
// the scale and the marks. `search`, when given, names the survey's search
// before the caption, shortened where both do not fit. The text needs a
// QGuiApplication.
[[nodiscard]] QImage RenderHeatMap(TileMapView map, const HeatTiles& tiles, const HeatScale& scale,
                                   const QString& caption, const QString& search = {});

// The pieces, for other views of a survey. The strip names the start's
// mark only where `showsStart`: a survey of every pair has no one start.
void PaintHeatTile(QPainter& painter, QPoint topLeft, const HeatTile& tile, const HeatScale& scale);
void DrawHeatStrip(QPainter& painter, const QRect& strip, const HeatScale& scale, const QString& caption,
                   bool showsStart, const QString& search = {});
// Whether one of the tiles is the survey's start.
[[nodiscard]] bool HoldsStart(const HeatTiles& tiles);
