/*
 * Builds the map's picture at 1x, either with a search's lists or with a survey's heat, and with
 * the path on request. SetMap renders the plain tiles that everything else copies from, so it has
 * to come before the rest and again after each change of the map. Compose keeps one scene and
 * repairs only the tiles it touched last time, taking marked tiles from a cache filled on first
 * use. ComposeHeat keeps its heat picture until the serial changes.
 */
#include "explorer/view/scene_composer.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

#include "render/layer_style.h"
#include "render/map_picture.h"
#include "render/search_picture.h"
#include "searches/replay/search_state.h"

namespace {

constexpr std::size_t kTileRowBytes = kTileSize * sizeof(QRgb);

// Copies raw pixels row by row, so both images must hold 32-bit pixels and the tile must lie
// wholly inside each; neither is checked here.
void CopyTile(const QImage& from, QPoint fromTopLeft, QImage& to, QPoint toTopLeft) {
  for (int y = 0; y < kTileSize; ++y) {
    std::memcpy(reinterpret_cast<QRgb*>(to.scanLine(toTopLeft.y() + y)) + toTopLeft.x(),
                reinterpret_cast<const QRgb*>(from.constScanLine(fromTopLeft.y() + y)) + fromTopLeft.x(),
                kTileRowBytes);
  }
}

QPoint TopLeftOf(MapTile tile) { return {tile.column * kTileSize, tile.row * kTileSize}; }

}  // namespace

void CSceneComposer::SetMap(const MapTiles& values) {
  m_values = values;
  m_tiles = RenderMap(m_values).convertToFormat(QImage::Format_RGB32);
  m_scene = m_tiles.copy();
  // The new scene is the plain map, so no tile is left to restore.
  m_changed.clear();
  // The heat lies over the old map's tiles; any serial but -1 now draws it afresh.
  m_nHeatSerial = -1;
  // Cached tiles were cut from the old map's picture. A null image stands for one not made yet.
  for (auto& lists : m_marked) {
    for (auto& startSides : lists) {
      for (auto& frames : startSides) frames.fill(QImage());
    }
  }
  m_scannedTiles.fill(QImage());
}

// The value must occur on the map, since the pixels come from the first tile that has it.
const QImage& CSceneComposer::MarkedTile(std::int32_t value, NodeList list, NodeList startSide, bool framed) {
  QImage& tile = m_marked[static_cast<std::size_t>(value)][static_cast<std::size_t>(list)]
                         [static_cast<std::size_t>(startSide)][framed ? 1 : 0];
  if (!tile.isNull()) return tile;
  // A tile of this value as the map has it, marked as the renderer marks it.
  const std::size_t index = static_cast<std::size_t>(std::find(m_values.begin(), m_values.end(), value) - m_values.begin());
  tile = QImage(kTileSize, kTileSize, QImage::Format_RGB32);
  CopyTile(m_tiles, TopLeftOf(TileAtMapIndex(index)), tile, QPoint(0, 0));
  QPainter painter(&tile);
  MarkTile(painter, QPoint(0, 0), list, startSide, framed);
  return tile;
}

const QImage& CSceneComposer::ScannedTile(std::int32_t value) {
  QImage& tile = m_scannedTiles[static_cast<std::size_t>(value)];
  if (!tile.isNull()) return tile;
  const std::size_t index = static_cast<std::size_t>(std::find(m_values.begin(), m_values.end(), value) - m_values.begin());
  tile = QImage(kTileSize, kTileSize, QImage::Format_RGB32);
  CopyTile(m_tiles, TopLeftOf(TileAtMapIndex(index)), tile, QPoint(0, 0));
  QPainter painter(&tile);
  TintTile(painter, QPoint(0, 0), layer_style::kScannedTint);
  return tile;
}

const QImage& CSceneComposer::Compose(const CSearchState* search, const std::vector<PathPoint>* path) {
  // Wipes the last call's marks and path before new ones are drawn; without this they would stay
  // in the scene.
  for (const MapTile tile : m_changed) CopyTile(m_tiles, TopLeftOf(tile), m_scene, TopLeftOf(tile));
  m_changed.clear();
  if (search != nullptr) {
    const bool twoSides = search->Sides() == 2;
    for (std::int32_t cell = 0; cell < kGridCells; ++cell) {
      if (!IsMapCell(cell)) continue;
      // A two-ended search's tile by both its sides' lists, the others' by
      // their one list.
      const NodeRecord& node = twoSides ? search->NodeOn(0, cell) : search->Node(cell);
      const NodeList startSide = twoSides ? search->NodeOn(1, cell).list : NodeList::kNone;
      const bool reached = node.list != NodeList::kNone || startSide != NodeList::kNone;
      // A scan shows only on a cell that is in no list, and then without the frame, even if the
      // node was propagated.
      const bool scanned = !reached && search->Scanned(cell);
      if (!reached && !node.propagated && !scanned) continue;
      const MapTile tile = TileOfCell(cell);
      const std::int32_t value = m_values[MapIndexOf(tile)];
      CopyTile(scanned ? ScannedTile(value) : MarkedTile(value, node.list, startSide, node.propagated), QPoint(0, 0),
               m_scene, TopLeftOf(tile));
      m_changed.push_back(tile);
    }
  }
  if (path != nullptr) {
    // The line between two tile centres stays inside the two tiles.
    DrawPath(m_scene, *path);
    // The path's tiles are noted for the next call to restore. A tile that was also marked is
    // listed twice, which only copies it twice.
    for (const PathPoint& point : *path) m_changed.push_back({point.x / kTileSize, point.y / kTileSize});
  }
  return m_scene;
}

const QImage& CSceneComposer::ComposeHeat(const HeatTiles& tiles, const HeatScale& scale, int serial,
                                          const std::vector<PathPoint>* path) {
  // The serial alone tells whether the heat is out of date, so it must differ whenever the tiles
  // or the scale do.
  if (serial != m_nHeatSerial) {
    m_heat = m_tiles.copy();
    QPainter painter(&m_heat);
    for (std::size_t i = 0; i < tiles.size(); ++i) PaintHeatTile(painter, TopLeftOf(TileAtMapIndex(i)), tiles[i], scale);
    m_nHeatSerial = serial;
  }
  // The path is drawn on a copy, so the kept heat stays free of it and can serve the next path.
  m_heatScene = m_heat;
  if (path != nullptr) DrawPath(m_heatScene, *path);
  return m_heatScene;
}
