#pragma once

#include <cstdint>

#include "pathfinder/map_geometry.h"

// A search node: plain data, made zero-filled, so a new node's links start null.
struct PathNode {
  std::int32_t f;     // g + h when the node was last improved: the OPEN order key
  std::int32_t h;     // squared pixel distance from the tile's centre to the start's
  std::int32_t g;     // steps from the destination along `parent`
  std::int32_t x;     // pixel centre of the node's tile
  std::int32_t y;
  std::int32_t tile;  // the tile's grid cell index; one node per cell within a search
  PathNode* parent;   // one step nearer the destination; null for the destination
  PathNode* children[kNeighbourCount];  // neighbours met at expansion, packed from slot 0
  PathNode* next;                       // following node on OPEN or CLOSED
};
