#pragma once

#include "render/heat_map.h"
#include "searches/survey_tally.h"

// A survey's heat in the heat map's terms, tile for tile: what the path
// command's picture and the explorer's survey layer both paint.
[[nodiscard]] HeatTiles HeatTilesOf(const SurveyHeat& heat);
