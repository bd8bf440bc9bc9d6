#pragma once

#include <vector>

#include "pathfinder/pathfinder.h"

// Reaches the pathfinder's internals for tests: the grid, the node store and
// the lists of the last search.
struct CPathfinderTestAccess {
  static const std::int32_t* Tiles(const CPathfinder& p) { return p.m_pTiles.get(); }
  static std::int32_t Rows(const CPathfinder& p) { return p.m_nRows; }
  static std::int32_t Cols(const CPathfinder& p) { return p.m_nCols; }
  static std::int32_t Cells(const CPathfinder& p) { return p.m_nCells; }
  static std::int32_t HasPath(const CPathfinder& p) { return p.m_bHasPath; }
  static PathNode* Open(const CPathfinder& p) { return p.m_pOpen; }
  static PathNode* Closed(const CPathfinder& p) { return p.m_pClosed; }
  static PathNode* Cursor(const CPathfinder& p) { return p.m_pPath; }
  static const NodeStack* Stack(const CPathfinder& p) { return p.m_pStack.get(); }

  // Gives the pathfinder fresh, empty lists, as a search does at its start.
  static void BeginLists(CPathfinder& p) {
    p.m_pOpen = p.NewNode();
    p.m_pClosed = p.NewNode();
  }
  static PathNode* NewNode(CPathfinder& p, std::int32_t f, std::int32_t tile) {
    PathNode* node = p.NewNode();
    node->f = f;
    node->tile = tile;
    return node;
  }
  // Fixtures set f on OPEN freely, raising it too, which the search never
  // does; the insertion's run bounds are brought back in step first.
  static void InsertOpen(CPathfinder& p, PathNode* node) {
    p.m_openRuns.Rebuild(p.m_pOpen);
    p.InsertOpen(node);
  }
  static PathNode* FindOpen(const CPathfinder& p, std::int32_t tile) { return p.FindOpen(tile); }
  static PathNode* FindClosed(const CPathfinder& p, std::int32_t tile) { return p.FindClosed(tile); }
  static PathNode* TakeBestOpen(CPathfinder& p) { return p.TakeBestOpen(); }
  static void PushNode(CPathfinder& p, PathNode* node) { p.PushNode(node); }
  static PathNode* PopNode(CPathfinder& p) { return p.PopNode(); }
  static void ReleaseNodes(CPathfinder& p) { p.ReleaseNodes(); }

  // The nodes of a list, front to back.
  static std::vector<PathNode*> List(const PathNode* head) {
    std::vector<PathNode*> nodes;
    for (PathNode* node = head == nullptr ? nullptr : head->next; node != nullptr; node = node->next) {
      nodes.push_back(node);
    }
    return nodes;
  }
};
