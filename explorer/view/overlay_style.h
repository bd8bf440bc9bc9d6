#pragma once

#include <QColor>

// How the view marks what the renderer's layers leave out: the markers, the
// replay's current step and the shortest path. Shared by the view and its
// legend.
namespace overlay_style {

inline const QColor kExpandingFill(255, 230, 0);  // frame of the node being expanded
inline const QColor kExpandingEdge(0, 0, 0);
inline const QColor kOpened(0, 190, 255);       // ring of the node just put on OPEN
inline const QColor kImproved(140, 60, 255);    // ring of a node that just got a shorter route
inline const QColor kPropagated(215, 0, 215);   // ring of a child it was just pushed down to
inline const QColor kPushedDown(215, 0, 215);   // dotted ring: a child the same push-down lowers
inline const QColor kRoute(60, 60, 60);         // dashed: the expanding node's route to the destination
inline const QColor kShortest(120, 200, 0, 210);  // a shortest path, beside the search's
inline const QColor kPath(0, 0, 0);               // the search's path, drawn smooth when zoomed
inline const QColor kStartFill(0, 200, 0);        // a disc, lighter than the green walls
// A diamond of a colour no tile has: tile 4 is red.
inline const QColor kDestinationFill(20, 20, 20);
inline const QColor kMarkerEdge(255, 255, 255);

}  // namespace overlay_style
