#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <optional>

#include "searches/replay/search_trace.h"

// The marks of a replay's step: the node being expanded, the node the last
// step touched and the successors a push-down under way lowers. Drawn over
// the picture of a search at a step, over the explorer's view at its zoom
// and in its legend alike, each centred on its tile.

// The node being expanded.
void PaintExpandingFrame(QPainter& painter, QPointF centre, double zoom);
// The node the last step touched, with a line to the parent it got.
void PaintStepRing(QPainter& painter, QPointF centre, std::optional<QPointF> parent, const QColor& colour,
                   double zoom);
// A successor that the push-down under way lowers.
void PaintPushedDownRing(QPainter& painter, QPointF centre, double zoom);
// The ring's colour for the last step: put on OPEN, a shorter route, a
// shorter route pushed down.
[[nodiscard]] QColor StepRingColour(SearchStep step);
