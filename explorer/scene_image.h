#pragma once

#include <QImage>
#include <vector>

#include "map_tiles.h"
#include "pathfinder/path_points.h"

class CSearchState;

// What the map view shows beneath its markers: the map, the search's lists
// at some step and the path.
struct SceneContent {
  const QImage* tiles = nullptr;                 // the map as RenderMap paints it
  const std::vector<PathPoint>* path = nullptr;  // may be null or empty
  const CSearchState* search = nullptr;          // null: no search layers
};

// The scene at 1x, kPictureWidth x kMapPictureHeight, painted by the
// renderer in the order of its search pictures: the tiles, the lists'
// tints and the frames of cells whose g fell by propagation, then the path.
// The tiles come painted, as they change less often than the rest.
[[nodiscard]] QImage SceneImage(const SceneContent& content);
