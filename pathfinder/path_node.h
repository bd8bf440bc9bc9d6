#pragma once

#include <cstdint>

// A search node: plain data, made zero-filled, so a new node's links start
// null. The neighbours met when a node was expanded, the ones a shorter
// route is pushed on to, are not kept in the node: they are exactly the
// nodes of its walkable neighbours, in the order the search tries them,
// which the pool's node of each neighbouring cell gives
// (CPathfinder::PropagateImprovement). So a node is 40 bytes rather than
// 104, and an expansion writes nothing for the neighbours it only meets.
struct PathNode {
  std::int32_t f;     // g + h when the node was last improved: the OPEN order key
  std::int32_t h;     // squared pixel distance from the tile's centre to the start's
  std::int32_t g;     // steps from the destination along `parent`
  std::int32_t x;     // pixel centre of the node's tile
  std::int32_t y;
  std::int32_t tile;  // the tile's grid cell index; one node per cell within a search
  PathNode* parent;   // one step nearer the destination; null for the destination
  PathNode* next;     // following node on OPEN or CLOSED
};
