#pragma once

#include <cassert>
#include <cstdint>
#include <memory>

#include "pathfinder/path_node.h"
#include "pathfinder/record_arena.h"

// Every node of one search, and for each cell of the grid its node and its
// state: not met yet, on OPEN, or on CLOSED. Nodes are zero-filled when made
// and all live until Release; the lists through them are OPEN's and CLOSED's.
class CNodePool {
 public:
  // The cells 0 to cells - 1, none met.
  explicit CNodePool(std::int32_t cells);
  CNodePool(const CNodePool&) = delete;
  CNodePool& operator=(const CNodePool&) = delete;

  // A zero-filled node that lives until Release.
  [[nodiscard, gnu::always_inline]] PathNode* NewNode() { return m_arena.Allocate(); }
  // Every node goes, and every cell is unmet again.
  void Release();

  // The cells' state, by value: a search holds it in a local, so that its
  // arrays stay in registers however many nodes it writes. Each cell keeps
  // one number: 2 g, plus 1 on CLOSED; the largest number while unmet. So a
  // neighbour step asks `Improves` with one load and one compare.
  class CCells {
   public:
    [[nodiscard]] bool IsMet(std::int32_t cell) const { return m_pKeys[cell] != kUnmet; }
    // For a met cell.
    [[nodiscard]] bool IsClosed(std::int32_t cell) const { return (m_pKeys[cell] & 1) != 0; }
    // The cell's node; for a met cell.
    [[nodiscard]] PathNode* NodeOf(std::int32_t cell) const { return m_pNodes[cell]; }
    // Whether a route of `g` steps is shorter than the cell's node's, or the
    // cell not met yet.
    [[nodiscard]] bool Improves(std::int32_t cell, std::int32_t g) const { return 2 * g + 1 < m_pKeys[cell]; }

    // The same cells counted from `cell`, so that a neighbour lies at its
    // step's fixed offset; for the lookups above.
    [[nodiscard]] CCells From(std::int32_t cell) const { return {m_pKeys + cell, m_pNodes + cell}; }

    // `node` is its cell's node, on OPEN with its g.
    void Enter(PathNode* node) {
      m_pKeys[node->tile] = static_cast<Key>(2 * node->g);
      m_pNodes[node->tile] = node;
    }
    void Close(std::int32_t cell) { m_pKeys[cell] = static_cast<Key>(m_pKeys[cell] | 1); }
    // The cell's node now has `g` steps, on the list it was on.
    void Shorten(std::int32_t cell, std::int32_t g) {
      m_pKeys[cell] = static_cast<Key>(2 * g | (m_pKeys[cell] & 1));
    }

   private:
    friend class CNodePool;
    // Two bytes a cell keep the array small to clear and to hold in the cache.
    using Key = std::int16_t;
    // Above every met cell's key, and one byte twice over, so that the keys
    // are cleared by memset, which the library makes fast at any level of
    // optimisation, where a loop of two-byte stores is slow unless vectorised.
    static constexpr unsigned char kUnmetByte = 0x7F;
    static constexpr Key kUnmet = static_cast<Key>(kUnmetByte << 8 | kUnmetByte);

    CCells(Key* keys, PathNode** nodes) : m_pKeys(keys), m_pNodes(nodes) {}

    Key* m_pKeys;
    PathNode** m_pNodes;  // counts only where the key is not kUnmet
  };
  [[nodiscard]] CCells Cells() const { return {m_pKeys.get(), m_pNodes.get()}; }

 private:
  static constexpr std::size_t kArenaChunk = 256;

  CRecordArena<PathNode, kArenaChunk> m_arena;
  std::int32_t m_nCells;
  // Only the keys are cleared between searches.
  std::unique_ptr<CCells::Key[]> m_pKeys;
  std::unique_ptr<PathNode*[]> m_pNodes;
};
