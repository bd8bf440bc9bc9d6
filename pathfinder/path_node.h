#pragma once

#include <cstdint>

// A search node. Created zero-filled, so a new node's links start null.
// The heads of the OPEN and CLOSED lists are nodes of which only `next` is used.
struct PathNode {
  std::int32_t f;  // g + h when the node was last improved: the OPEN order key
  std::int32_t h;  // squared pixel distance from the cell centre to the start's
  std::int32_t g;  // steps from the destination along `parent`
  std::int32_t x;  // pixel centre of the node's cell
  std::int32_t y;
  std::int32_t tile;  // grid cell index; one node per cell within a search
  PathNode* parent;   // one step nearer the destination; null for the destination
  PathNode* children[8];  // neighbours met at expansion, packed from slot 0
  PathNode* next;         // following node on OPEN or CLOSED
};
