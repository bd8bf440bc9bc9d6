/*
 * Translates a survey's tile kinds into the heat map's, carrying the excess over as the value to
 * colour.
 */
#include "render/survey_heat.h"

HeatTiles HeatTilesOf(const SurveyHeat& heat) {
  HeatTiles tiles{};
  // Stops at the shorter array; tiles not reached stay plain, as do those of kind kNone.
  for (std::size_t i = 0; i < tiles.size() && i < heat.tiles.size(); ++i) {
    const SurveyTileHeat& tile = heat.tiles[i];
    switch (tile.kind) {
      case SurveyTileHeat::Kind::kNone:
        break;
      case SurveyTileHeat::Kind::kExcess:
        tiles[i] = {HeatTile::Kind::kValue, tile.excess};
        break;
      case SurveyTileHeat::Kind::kNoRoute:
        tiles[i].kind = HeatTile::Kind::kUnreachable;
        break;
      case SurveyTileHeat::Kind::kStart:
        tiles[i].kind = HeatTile::Kind::kStart;
        break;
    }
  }
  return tiles;
}
