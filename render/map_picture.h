#pragma once

#include <QImage>
#include <QPainter>
#include <cstdint>
#include <span>

#include "pathfinder/path_points.h"
#include "pathfinder/pathfinder.h"

inline constexpr int kPictureWidth = kMapColumns * kTileSize;
inline constexpr int kMapPictureHeight = kMapRows * kTileSize;

using TileMapView = std::span<const std::int32_t, kMapTiles>;

// The map as the window shows it: kPictureWidth x kMapPictureHeight RGB32,
// every tile from the tile strip ANDed onto a white background, so that the
// white frames of the floor tiles let the background through.
[[nodiscard]] QImage RenderMap(TileMapView map);

// Paints the tiles onto what `painter` draws on, from its top-left corner,
// as the window does: tile v from x = 16 v of the strip's top row.
void PaintTiles(QPainter& painter, TileMapView map);
// Paints one tile of value `value` so, with its top-left corner at `at`.
void PaintTile(QPainter& painter, QPoint at, std::int32_t value);

// The path as the window draws it: one polyline through the points with the
// default pen, solid black and one pixel wide. Fewer than two points draw
// nothing.
void DrawPath(QImage& picture, std::span<const PathPoint> path);
