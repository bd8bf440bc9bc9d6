#include "explorer/panels/pointer_text.h"

#include <QCoreApplication>

#include "explorer/document/map_pixels.h"
#include "explorer/panels/cost_text.h"
#include "searches/replay/search_state.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("PointerText", text); }

// The tile's place and what it holds: "(3, 4) floor", "(3, 4) wall 2".
QString PlaceAndValue(MapTile tile, const MapTiles& values) {
  const std::int32_t value = values[MapIndexOf(tile)];
  return Tr("%1 %2").arg(TileName(tile), value == kFloorTile ? Tr("floor") : Tr("wall %1").arg(value));
}

QString BesideTheMap(MapTile tile) { return Tr("%1 beside the map").arg(TileName(tile)); }

}  // namespace

QString DescribeTileAt(QPoint mapPixel, const MapTiles& values, const CSearchState& search) {
  const MapTile tile = TileAtPixel(mapPixel);
  if (!IsOnMap(tile)) return BesideTheMap(tile);
  QString text = PlaceAndValue(tile, values);
  const NodeRecord& node = search.Node(CellOf(tile));
  if (node.list != NodeList::kNone) {
    text += Tr(", %1: g %2, h %3, f %4")
                .arg(node.list == NodeList::kOpen ? Tr("OPEN") : Tr("CLOSED"))
                .arg(node.g)
                .arg(CostText(node.h), CostText(node.priority));
  }
  return text;
}

QString DescribeSurveyTileAt(QPoint mapPixel, const MapTiles& values, const HeatTiles& heat,
                             std::optional<MapTile> start) {
  const MapTile tile = TileAtPixel(mapPixel);
  if (!IsOnMap(tile)) return BesideTheMap(tile);
  QString text = PlaceAndValue(tile, values);
  if (tile == start) return text + Tr(", the survey's start");
  const HeatTile& figure = heat[MapIndexOf(tile)];
  switch (figure.kind) {
    case HeatTile::Kind::kValue:
      // A survey from one start: each destination's own excess, whole.
      text += figure.value == 1 ? Tr(", 1 step beyond the fewest")
                                : Tr(", %1 steps beyond the fewest").arg(figure.value);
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
