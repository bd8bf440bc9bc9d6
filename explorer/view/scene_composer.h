#pragma once

#include <QImage>
#include <array>
#include <vector>

#include "explorer/document/map_tiles.h"
#include "pathfinder/path_points.h"
#include "render/heat_map.h"

class CSearchState;

// What the map view shows beneath its marks, at 1x: the map as RenderMap
// paints it, the lists' tints (a two-ended search's sides each in their
// own, TintSides) and the frames of tiles whose g fell by propagation, as the renderer's search pictures lay them, the tiles a jump
// point search scanned without making them nodes, then the path.
// A search changes the layers many times a second while a marker is
// dragged, so each marked tile comes from a small cache of tiles already
// marked, pixel for pixel what painting them again would give, and only
// the tiles that the last scene marked go back to the map's.
class CSceneComposer {
 public:
  CSceneComposer() = default;
  CSceneComposer(const CSceneComposer&) = delete;
  CSceneComposer& operator=(const CSceneComposer&) = delete;

  void SetMap(const MapTiles& values);
  // The scene with the lists of `search` (none when null) and `path` (none
  // when null); valid until the next call.
  const QImage& Compose(const CSearchState* search, const std::vector<PathPoint>* path);
  // The scene with a survey's heat in place of the lists, and `path`; the
  // heat is painted again only when `serial` names another survey.
  const QImage& ComposeHeat(const HeatTiles& tiles, const HeatScale& scale, int serial,
                            const std::vector<PathPoint>* path);

 private:
  // A tile as a search may mark it: by its value, its list (a two-ended
  // search's: its destination's side's, then its start's) and its frame.
  [[nodiscard]] const QImage& MarkedTile(std::int32_t value, NodeList list, NodeList startSide, bool framed);
  // A tile of this value that a jump point search scanned.
  [[nodiscard]] const QImage& ScannedTile(std::int32_t value);

  MapTiles m_values{};
  QImage m_tiles;  // the map alone
  QImage m_scene;
  QImage m_heat;  // the map under the last survey's heat
  QImage m_heatScene;
  int m_nHeatSerial = -1;
  std::vector<MapTile> m_changed;  // tiles the scene holds other than the map has them
  // By value, list, the start's side's list and frame; null until first needed.
  std::array<std::array<std::array<std::array<QImage, 2>, 3>, 3>, kTileKinds> m_marked;
  std::array<QImage, kTileKinds> m_scannedTiles;  // by value; null until first needed
};
