#pragma once

// Operations of CPathfinder that run once per neighbour, per node or per
// path step, defined where every caller can inline them: with a call for
// each, the calls cost as much as the work.

#include "pathfinder.h"

std::int32_t CPathfinder::TileIndex(std::int32_t x, std::int32_t y) const {
  // The shift rounds toward minus infinity, so x = -8 (the left neighbour of
  // column 0) falls on the border column rather than on column 0. The sum is
  // formed in 64 bits so that no int overflows; outside the grid's range the
  // result names no meaningful cell.
  const std::int64_t row = static_cast<std::int64_t>(y >> kTileShift) + 1;
  const std::int64_t column = static_cast<std::int64_t>(x >> kTileShift) + 1;
  return static_cast<std::int32_t>(row * m_nCols + column);
}

std::int32_t CPathfinder::IsWalkable(std::int32_t x, std::int32_t y) const {
  if (x < kMinPixel || x > kMaxPixelX || y < kMinPixel || y > kMaxPixelY) {
    return 0;
  }
  return IsWalkableCell(TileIndex(x, y));
}

std::int32_t CPathfinder::IsWalkableCell(std::int32_t tile) const { return m_pTiles[tile] == 0 ? 1 : 0; }

std::int32_t CPathfinder::AtPathEnd() const {
  if (m_bHasPath == 0) {
    return 1;
  }
  return m_pPath->parent == nullptr ? 1 : 0;
}

void CPathfinder::StepPath() { m_pPath = m_pPath->parent; }

std::int32_t CPathfinder::PathX() const { return m_pPath->x; }

std::int32_t CPathfinder::PathY() const { return m_pPath->y; }

PathNode* CPathfinder::NewNode() { return m_nodeArena.Allocate(); }

PathNode* CPathfinder::FindOpen(std::int32_t tile) const {
  return m_pCellLists[tile] == NodeList::kOpen ? m_pCellNodes[tile] : nullptr;
}

PathNode* CPathfinder::FindClosed(std::int32_t tile) const {
  return m_pCellLists[tile] == NodeList::kClosed ? m_pCellNodes[tile] : nullptr;
}

void CPathfinder::InsertOpen(PathNode* node) {
  // In front of the first node whose f is not smaller: among equal f the
  // newest comes first. Nodes whose f fell after insertion keep their place,
  // so the scan stops at the first one that is not smaller. The runs find
  // that place without walking the whole list from the front.
  m_openRuns.Insert(m_pOpen, node);
  m_pCellLists[node->tile] = NodeList::kOpen;
  m_pCellNodes[node->tile] = node;
}

PathNode* CPathfinder::CloseFirstOpen() {
  PathNode* node = m_pOpen->next;
  m_openRuns.DropFirst();
  m_pOpen->next = node->next;
  node->next = m_pClosed->next;
  m_pClosed->next = node;
  m_pCellLists[node->tile] = NodeList::kClosed;
  return node;
}

void CPathfinder::PushNode(PathNode* node) {
  // Entries come back through the spare list, so a propagation allocates
  // only when it goes deeper than any before it.
  StackEntry* entry = m_pSpareEntries;
  if (entry != nullptr) {
    m_pSpareEntries = entry->next;
  } else {
    entry = m_entryArena.Allocate();
  }
  entry->node = node;
  entry->next = m_pStack->top;
  m_pStack->top = entry;
}

PathNode* CPathfinder::PopNode() {
  StackEntry* entry = m_pStack->top;
  m_pStack->top = entry->next;
  PathNode* node = entry->node;
  *entry = StackEntry{nullptr, m_pSpareEntries};
  m_pSpareEntries = entry;
  return node;
}
