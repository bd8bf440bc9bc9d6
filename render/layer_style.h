#pragma once

#include <QColor>
#include <array>

#include "searches/heat_scale.h"

// How every mark of a search looks, wherever it is shown: the pictures of
// `zandrel-path` and Export Image, the explorer's view, its legend and its
// panels. One look per mark, so that a picture looks like the view a
// learner just saw; change a colour here and it changes everywhere.
namespace layer_style {

// The lists, tinted over the tiles so that walls and floor show beneath.
inline const QColor kClosedTint(30, 100, 235, 120);
inline const QColor kOpenTint(255, 150, 0, 160);
// A two-ended search's lists on the side grown from the start, in tints of
// their own beside the destination's side's (the tints above), so that
// each tile tells which frontier reached it.
inline const QColor kStartSideClosedTint(0, 160, 140, 130);
inline const QColor kStartSideOpenTint(230, 60, 150, 150);
// A tile whose g fell while a shorter route was pushed down.
inline const QColor kPropagatedFrame(215, 0, 215);
inline constexpr int kPropagatedInset = 2;  // pixels inside the tile's edge
inline constexpr int kPropagatedWidth = 2;

// The path as the window draws it, with the default pen.
inline const QColor kPath(0, 0, 0);

// The markers, each with an edge that parts it from any tile: the start a
// disc lighter than the green walls, the destination a diamond of a colour
// no tile has (tile 4 is red), so that the two differ by more than colour.
inline const QColor kStartFill(0, 200, 0);
inline const QColor kDestinationFill(20, 20, 20);
inline const QColor kMarkerEdge(255, 255, 255);

// The replay's marks, in the explorer's view and in the pictures of a step.
inline const QColor kExpandingFill(255, 230, 0);  // frame of the node being expanded
inline const QColor kExpandingEdge(0, 0, 0);
inline const QColor kOpened(0, 190, 255);           // ring of the node just put on OPEN
inline const QColor kImproved(140, 60, 255);        // ring of a node that just got a shorter route
inline const QColor kPropagated = kPropagatedFrame;  // ring of a child it was just pushed down to
inline const QColor kPushedDown = kPropagatedFrame;  // dotted ring: a child the same push-down lowers
inline const QColor kRoute(60, 60, 60);             // dashed: the expanding node's route to the destination
inline const QColor kShortest(120, 200, 0, 210);    // a shortest path, beside the search's
inline const QColor kPlaceNumber(0, 0, 0);          // OPEN's places written on their tiles

// A survey's heat: its scale of colours and the colour where no route
// joins are the survey's own (searches/heat_scale.h), which the browser
// edition paints too.
inline const QColor kHeatUnreachable(kHeatUnreachableRgb.red, kHeatUnreachableRgb.green, kHeatUnreachableRgb.blue);

// The strip below a picture.
inline const QColor kStripBackground(255, 255, 255);
inline const QColor kStripRule(150, 150, 150);
inline const QColor kStripText(0, 0, 0);
inline constexpr int kStripTextPixels = 12;

// The panels' highlights: OPEN's row that the last step touched, its rows
// of equal f, and a figure that differs from the other search's.
inline const QColor kLastStepRow(255, 235, 150);
inline const QColor kTieRows(225, 235, 255);
inline const QColor kDifferentFigure(255, 224, 138);

// A palette swatch's digit, in a box of its own over the tile, and where
// a search's rules make the tile passable, its cost in a box of its own.
inline const QColor kDigitBox(255, 255, 255);
inline const QColor kDigitText(0, 0, 0);
inline const QColor kCostBox(255, 236, 120);

// The tiles a jump point search stepped on while it scanned for jump
// points, never nodes themselves.
inline const QColor kScannedTint(120, 120, 120, 70);

}  // namespace layer_style
