#pragma once

#include <QColor>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <cstdint>

#include "pathfinder/map_geometry.h"

// The marks of a search's layers on a tile, for the pictures of a search,
// the explorer's view and the samples of their legends alike.
void TintTile(QPainter& painter, QPoint topLeft, const QColor& tint);
void FrameTile(QPainter& painter, QPoint topLeft);
// A tile by the lists of a two-ended search's sides that hold it: each
// side in its own tints, a tile both sides reached halved between them,
// the destination's side on the left. One side alone (`startSide` kNone)
// is a one-sided search's tint.
void TintSides(QPainter& painter, QPoint topLeft, NodeList destinationSide, NodeList startSide);
// A tile as a search's layers leave it: its lists' tints (TintSides), then,
// where its g fell by a push-down, the frame. What the pictures of a search
// and the explorer's map both draw, so that they look alike.
void MarkTile(QPainter& painter, QPoint topLeft, NodeList destinationSide, NodeList startSide, bool propagated);

// The two ends of a request.
enum class EndMark : std::uint8_t { kStart, kDestination };
// The start a green disc, the destination a dark diamond, each with a white
// edge, centred on `centre` at `zoom` (1 in a picture) and inside its tile,
// edge included; lettered S and D from 2x on.
void PaintEndMark(QPainter& painter, EndMark mark, QPointF centre, double zoom = 1);
// The centre of the tile whose top-left corner is `topLeft`, at 1x.
[[nodiscard]] QPointF TileCentreAt(QPoint topLeft);
