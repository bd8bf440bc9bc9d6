#pragma once

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPointF>

#include "explorer/document/map_document.h"

// What the view draws over the renderer's picture, at a zoom, each piece
// centred on its tile, besides the replay's step (render/step_marks.h).
// The legend draws its samples with the same pieces.

// The marker as every picture draws it (PaintEndMark): the start a green
// disc, the destination a dark diamond.
void PaintMarkerAt(QPainter& painter, Marker marker, QPointF centre, double zoom);
// The expanding node's route back to the destination.
[[nodiscard]] QPen RoutePen(double zoom);
// A shortest path, beside the search's.
[[nodiscard]] QPen ShortestPen(double zoom);
// The search's path when zoomed: one map pixel wide, smooth.
[[nodiscard]] QPen PathPen(double zoom);
