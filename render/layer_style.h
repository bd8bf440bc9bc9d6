#pragma once

#include <QColor>

// How the search layers look, shared by the map and its legend. The tints
// are laid over the tiles, so that walls and floor still show beneath.
namespace layer_style {

inline const QColor kClosedTint(30, 100, 235, 120);
inline const QColor kOpenTint(255, 150, 0, 160);
inline const QColor kPropagatedFrame(215, 0, 215);
inline constexpr int kPropagatedInset = 2;  // pixels inside the tile's edge
inline constexpr int kPropagatedWidth = 2;
inline const QColor kStartFill(0, 200, 0);
inline const QColor kDestinationFill(235, 30, 30);
inline const QColor kMarkerOutline(0, 0, 0);
inline constexpr int kMarkerRadius = 5;

// The marks of a replay's step.
inline const QColor kExpandingFill(255, 230, 0);  // frame of the node being expanded
inline const QColor kExpandingEdge(0, 0, 0);
inline const QColor kOpenedRing(0, 190, 255);       // the node just put on OPEN
inline const QColor kImprovedRing(140, 60, 255);    // a node that just got a shorter route
inline const QColor kPropagatedRing(215, 0, 215);   // a child a shorter route was just pushed down to
inline const QColor kPushedDownRing(215, 0, 215);   // dotted: a child the same push-down lowers

inline const QColor kStripBackground(255, 255, 255);
inline const QColor kStripRule(150, 150, 150);
inline const QColor kStripText(0, 0, 0);
inline constexpr int kStripTextPixels = 12;

}  // namespace layer_style
