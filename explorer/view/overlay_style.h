#pragma once

#include <QColor>

// How the view marks what the renderer's pictures leave out: the markers,
// the expanding node's route and the shortest path. Shared by the view and
// its legend; the marks of the replay's step are the renderer's.
namespace overlay_style {

inline const QColor kRoute(60, 60, 60);         // dashed: the expanding node's route to the destination
inline const QColor kShortest(120, 200, 0, 210);  // a shortest path, beside the search's
inline const QColor kPath(0, 0, 0);               // the search's path, drawn smooth when zoomed
inline const QColor kStartFill(0, 200, 0);        // a disc, lighter than the green walls
// A diamond of a colour no tile has: tile 4 is red.
inline const QColor kDestinationFill(20, 20, 20);
inline const QColor kMarkerEdge(255, 255, 255);

}  // namespace overlay_style
