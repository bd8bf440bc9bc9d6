/*
 * Builds the pointer's status text by adding clauses to one string. Both entry points turn the map
 * pixel into a tile, answer a tile beside the map at once, and open with the place and value that
 * PlaceAndValue words under the choice's rules. DescribeTileAt then adds what each frontier of the
 * search holds there, DescribeSurveyTileAt the survey's figure. Nothing is kept between calls, so
 * the text is as current as the arguments.
 */
#include "explorer/panels/pointer_text.h"

#include <QCoreApplication>

#include "explorer/document/map_pixels.h"
#include "explorer/panels/cost_text.h"
#include "searches/replay/search_state.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("PointerText", text); }

// The rules the choice's search walks by.
SearchRules RulesOf(const SearchChoice& choice) { return TakesRules(choice.kind) ? choice.rules : SearchRules{}; }

// The tile's place and what it holds: "(3, 4) floor", "(3, 4) wall 2", or
// where the rules make its digit passable "(3, 4) tile 2, cost 5".
QString PlaceAndValue(MapTile tile, const MapTiles& values, const SearchRules& rules) {
  // The tile must be on the map, which both callers check first: the index is taken from it
  // without a further test.
  const std::int32_t value = values[MapIndexOf(tile)];
  if (value == kFloorTile) return Tr("%1 floor").arg(TileName(tile));
  // This range test must come before the lookup, as the value indexes the rules' costs. A value
  // below 0 or past the digits falls through to the wall words.
  const bool digit = value > 0 && value < static_cast<std::int32_t>(kTileDigits);
  if (digit && rules.tileCosts[static_cast<std::size_t>(value)] != 0) {
    return Tr("%1 tile %2, cost %3").arg(TileName(tile)).arg(value).arg(rules.tileCosts[static_cast<std::size_t>(value)]);
  }
  return Tr("%1 wall %2").arg(TileName(tile)).arg(value);
}

QString BesideTheMap(MapTile tile) { return Tr("%1 beside the map").arg(TileName(tile)); }

}  // namespace

QString DescribeTileAt(QPoint mapPixel, const MapTiles& values, const CSearchState& search,
                       const SearchChoice& choice) {
  const MapTile tile = TileAtPixel(mapPixel);
  if (!IsOnMap(tile)) return BesideTheMap(tile);
  QString text = PlaceAndValue(tile, values, RulesOf(choice));
  // A node of each frontier there, the destination's first.
  for (int side = 0; side < search.Sides(); ++side) {
    const NodeRecord& node = search.NodeOn(side, CellOf(tile));
    // A side without a node here adds nothing. Where both frontiers have one, the text gets two
    // clauses, side 0's first.
    if (node.list == NodeList::kNone) continue;
    const QString list = node.list == NodeList::kOpen ? Tr("OPEN") : Tr("CLOSED");
    text += Tr(", %1: g %2, h %3, f %4")
                .arg(search.Sides() == 1 ? list
                     : side == 0         ? Tr("%1 from the destination").arg(list)
                                         : Tr("%1 from the start").arg(list))
                .arg(CostText(node.cost.Value()), CostText(node.h), CostText(node.priority));
  }
  // Reached by tiles that a scan passed over without leaving a node. One that has a node is
  // already described by its list and costs.
  if (search.Scanned(CellOf(tile)) && search.Node(CellOf(tile)).list == NodeList::kNone) {
    text += Tr(", scanned for jump points");
  }
  return text;
}

QString DescribeSurveyTileAt(QPoint mapPixel, const MapTiles& values, const HeatTiles& heat,
                             std::optional<MapTile> start, const SearchChoice& choice) {
  const MapTile tile = TileAtPixel(mapPixel);
  if (!IsOnMap(tile)) return BesideTheMap(tile);
  const SearchRules rules = RulesOf(choice);
  QString text = PlaceAndValue(tile, values, rules);
  // An empty `start` equals no tile, so without one the figure below decides. With one, the start
  // is answered before its heat figure is read.
  if (tile == start) return text + Tr(", the survey's start");
  const HeatTile& figure = heat[MapIndexOf(tile)];
  switch (figure.kind) {
    case HeatTile::Kind::kValue:
      // A survey from one start: each destination's own excess, whole
      // where every step costs 1.
      if (!rules.UnitSteps()) {
        text += Tr(", cost %1 beyond the least").arg(CostText(figure.value));
      } else {
        // Only exactly 1 takes the singular; a figure of 0 would read "0 steps beyond the fewest".
        text += figure.value == 1 ? Tr(", 1 step beyond the fewest")
                                  : Tr(", %1 steps beyond the fewest").arg(figure.value);
      }
      break;
    case HeatTile::Kind::kUnreachable:
      text += Tr(", no route from the start");
      break;
    case HeatTile::Kind::kStart:
      text += Tr(", the survey's start");
      break;
    case HeatTile::Kind::kPlain:
      break;
  }
  return text;
}
