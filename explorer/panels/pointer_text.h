#pragma once

#include <QPoint>
#include <QString>
#include <optional>

#include "explorer/document/map_tiles.h"
#include "render/heat_map.h"
#include "searches/search_choice.h"

class CSearchState;

// The status bar's words for the tile under the pointer: its place, what it
// holds (and what a step onto it costs where `choice`'s rules make it
// passable) and, when the search has a node there, its list and costs.
[[nodiscard]] QString DescribeTileAt(QPoint mapPixel, const MapTiles& values, const CSearchState& search,
                                     const SearchChoice& choice = {});

// The same with the survey layer on: its place, what it holds and the
// survey's figure there (the steps beyond the fewest, or the cost beyond
// the least where `choice`'s steps do not all cost 1; no route, or the
// survey's `start`).
[[nodiscard]] QString DescribeSurveyTileAt(QPoint mapPixel, const MapTiles& values, const HeatTiles& heat,
                                           std::optional<MapTile> start, const SearchChoice& choice = {});
