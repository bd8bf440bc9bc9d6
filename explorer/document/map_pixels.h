#pragma once

#include <QPoint>
#include <QPointF>
#include <QString>
#include <cstdint>

#include "pathfinder/map_geometry.h"

// The map's geometry in Qt's types: map pixels as QPoint.

[[nodiscard]] inline QPoint ToQPoint(PixelPoint pixel) { return {pixel.x, pixel.y}; }

// The tile the path request snaps a map pixel to (the division truncates
// toward zero), on the map or not.
[[nodiscard]] inline MapTile TileAtPixel(QPoint pixel) { return {pixel.x() / kTileSize, pixel.y() / kTileSize}; }

// The pixel at the centre of a tile, where the path request snaps its pixels.
[[nodiscard]] inline QPoint CentrePixel(MapTile tile) { return ToQPoint(CentreOf(tile)); }

// A tile as the explorer names it to people, "(4, 7)", on the map or beside it.
[[nodiscard]] inline QString TileName(MapTile tile) {
  return QStringLiteral("(%1, %2)").arg(tile.column).arg(tile.row);
}
// The tile of a grid cell, named so.
[[nodiscard]] inline QString CellName(std::int32_t cell) { return TileName(TileOfCell(cell)); }

// A tile's centre at a zoom, in view coordinates.
[[nodiscard]] inline QPointF ZoomedCentre(MapTile tile, double zoom) {
  return {(tile.column + 0.5) * kTileSize * zoom, (tile.row + 0.5) * kTileSize * zoom};
}
