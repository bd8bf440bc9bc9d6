#pragma once

#include <QPoint>
#include <QString>

#include "explorer/document/map_tiles.h"

class CSearchState;

// The status bar's words for the tile under the pointer: its place, what it
// holds and, when the search has a node there, its list and costs.
[[nodiscard]] QString DescribeTileAt(QPoint mapPixel, const MapTiles& values, const CSearchState& search);
