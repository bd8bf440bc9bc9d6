#include "explorer/panels/pointer_text.h"

#include <QCoreApplication>

#include "explorer/document/map_pixels.h"
#include "explorer/panels/cost_text.h"
#include "searches/replay/search_state.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("PointerText", text); }

}  // namespace

QString DescribeTileAt(QPoint mapPixel, const MapTiles& values, const CSearchState& search) {
  const MapTile tile = TileAtPixel(mapPixel);
  if (!IsOnMap(tile)) return Tr("%1 beside the map").arg(TileName(tile));
  const std::int32_t value = values[MapIndexOf(tile)];
  QString text =
      Tr("%1 %2").arg(TileName(tile), value == kFloorTile ? Tr("floor") : Tr("wall %1").arg(value));
  const NodeRecord& node = search.Node(CellOf(tile));
  if (node.list != NodeList::kNone) {
    text += Tr(", %1: g %2, h %3, f %4")
                .arg(node.list == NodeList::kOpen ? Tr("OPEN") : Tr("CLOSED"))
                .arg(node.g)
                .arg(CostText(node.h), CostText(node.priority));
  }
  return text;
}
