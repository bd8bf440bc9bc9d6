#pragma once

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <optional>

#include "map_document.h"

// What the view draws over the renderer's picture, at a zoom, each piece
// centred on its tile. The legend draws its samples with the same pieces.

// The start a disc, the destination a diamond, in the renderer's colours,
// lettered S and D from 2x on; inside the tile, outline included.
void PaintMarkerAt(QPainter& painter, Marker marker, QPointF centre, int zoom);
// The node being expanded.
void PaintExpandingFrame(QPainter& painter, QPointF centre, int zoom);
// The node the last step touched, with a line to the parent it got.
void PaintStepRing(QPainter& painter, QPointF centre, std::optional<QPointF> parent, const QColor& colour, int zoom);
// The expanding node's route back to the destination.
[[nodiscard]] QPen RoutePen(int zoom);
// A shortest path, beside the search's.
[[nodiscard]] QPen ShortestPen(int zoom);
