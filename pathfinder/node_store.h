#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>

#include "open_runs.h"
#include "path_node.h"
#include "record_arena.h"

// One entry of the propagation stack.
struct StackEntry {
  PathNode* node;
};

// Header of the propagation stack: last in, first out; empty outside a
// propagation. The entries lie in one block in the order of their pushes,
// so the entry below any entry is the one before it, and they come off in
// the reverse order of their pushes. The block is kept for the next
// propagation.
struct NodeStack {
  std::unique_ptr<StackEntry[]> entries;
  std::size_t depth;     // entries on the stack; the top is entries[depth - 1]
  std::size_t capacity;  // entries the block holds
};

// The state of one search: its nodes, the OPEN and CLOSED lists through
// them, and the propagation stack. OPEN is kept in ascending order of f at
// insertion time, the newest first among equals, and is never re-sorted;
// CLOSED runs from the node closed last to the first. Nodes and entries are
// zero-filled when made, and every node of a search lives until
// ReleaseNodes. Lookups and the insertion go through an index by cell and
// an index over OPEN; the lists stay the authority for order. The index
// over OPEN relies on what the search does: the f of a node on OPEN may
// fall (a shorter route) but never rise.
class CNodeStore {
 public:
  // No lists and an empty stack; IndexCells must run before the first
  // BeginLists.
  CNodeStore();
  ~CNodeStore();
  CNodeStore(const CNodeStore&) = delete;
  CNodeStore& operator=(const CNodeStore&) = delete;

  // Lets the store hold nodes for the cells 0 to cells - 1.
  void IndexCells(std::int32_t cells);

  // Fresh, empty OPEN and CLOSED heads; there must be no lists.
  void BeginLists();
  // Releases every node and both heads; with no lists it does nothing.
  void ReleaseNodes();

  // A zero-filled node that lives until ReleaseNodes.
  [[nodiscard]] inline PathNode* NewNode();
  // Makes `origin` the only node on the empty OPEN list.
  void SeedOpen(PathNode* origin);
  // Links a new node (on no list, `next` null) into OPEN in front of the
  // first node, counted from the front, whose f is not smaller than its own.
  inline void InsertOpen(PathNode* node);
  // Moves the first node of OPEN to the front of CLOSED and returns it; OPEN
  // must not be empty.
  [[nodiscard]] inline PathNode* CloseFirstOpen();

  // Which list holds a cell's node, if any.
  enum class NodeList : std::uint8_t { kNone, kOpen, kClosed };
  struct FoundNode {
    NodeList list;
    PathNode* node;  // the cell's node; meaningless where `list` is kNone
  };
  // FindOpen and FindClosed in one look: whether the cell is new to the
  // search, or on OPEN, or on CLOSED, and its node. A search asks this once
  // per neighbour, so that telling the three apart takes one branch.
  [[nodiscard]] inline FoundNode FindNode(std::int32_t tile) const;
  // The node on OPEN, or on CLOSED, whose `tile` is `tile`; null if none.
  [[nodiscard]] inline PathNode* FindOpen(std::int32_t tile) const;
  [[nodiscard]] inline PathNode* FindClosed(std::int32_t tile) const;

  // By cell, one number that says whether the search has met the cell and,
  // if so, the g of its node and whether that node is on CLOSED: 2 g, plus
  // 1 on CLOSED; a cell not met holds the largest number. A neighbour
  // reached in g steps has a shorter route exactly when RouteKey(g) is
  // smaller than its cell's key, and so has a cell not met yet: the common
  // case of a neighbour step, a known node and no shorter route, is told
  // from the rest by one look and one branch, without reaching the node.
  // A g never exceeds the number of cells (IndexCells checks that their
  // keys fit), so no key of a met cell reaches the largest number. Two
  // bytes a cell keep the array small to clear and to hold in the cache.
  // The search keeps the key in step wherever it changes a node's g.
  using CellKey = std::int16_t;
  static constexpr CellKey kUnmetCell = std::numeric_limits<CellKey>::max();
  [[nodiscard]] static constexpr CellKey RouteKey(std::int32_t g) { return static_cast<CellKey>(2 * g + 1); }
  [[nodiscard]] static constexpr bool IsClosedKey(CellKey key) { return (key & 1) != 0; }
  // The index by cell as raw arrays, for a loop that looks up cells between
  // stores through node pointers: the compiler cannot tell those stores
  // from a change to the store's own pointers, and would read them again
  // after each one. A node pointer counts only where the key is not
  // kUnmetCell.
  struct CellIndex {
    CellKey* keys;
    PathNode* const* nodes;
  };
  [[nodiscard]] CellIndex Cells() const { return {m_pCellKeys.get(), m_pCellNodes.get()}; }
  // The key of a met cell whose node's g has fallen to `g`.
  [[nodiscard]] static constexpr CellKey ShortenedKey(CellKey key, std::int32_t g) {
    return static_cast<CellKey>(OpenKey(g) | (key & 1));
  }

  [[nodiscard]] bool IsStackEmpty() const { return m_pStack->depth == 0; }

  // The propagation stack, empty, worked through locals for the length of
  // one propagation, which leaves it empty again: kept in the stack's
  // header, the depth would be read and written again around every store
  // through a node pointer. Only the cursor may push or pop while it lives.
  class CStackCursor {
   public:
    explicit CStackCursor(CNodeStore& store) : m_store(store) {
      assert(store.IsStackEmpty());
      Take();
    }
    CStackCursor(const CStackCursor&) = delete;
    CStackCursor& operator=(const CStackCursor&) = delete;

    void Push(PathNode* node) {
      if (m_pTop == m_pEnd) [[unlikely]] {
        Grow();
      }
      m_pTop++->node = node;
    }
    [[nodiscard]] bool IsEmpty() const { return m_pTop == m_pBase; }
    [[nodiscard]] PathNode* Pop() {
      assert(!IsEmpty());
      return (--m_pTop)->node;
    }

   private:
    void Take() {
      m_pBase = m_store.m_pStack->entries.get();
      m_pTop = m_pBase + m_store.m_pStack->depth;
      m_pEnd = m_pBase + m_store.m_pStack->capacity;
    }
    void Grow() {
      m_store.m_pStack->depth = static_cast<std::size_t>(m_pTop - m_pBase);
      m_store.GrowStack();
      Take();
      m_store.m_pStack->depth = 0;
    }

    CNodeStore& m_store;
    StackEntry* m_pBase;
    StackEntry* m_pTop;
    StackEntry* m_pEnd;
  };

  // The list heads, whose `next` leads through the list; null while there
  // are no lists.
  [[nodiscard]] const PathNode* OpenHead() const { return m_pOpen; }
  [[nodiscard]] const PathNode* ClosedHead() const { return m_pClosed; }
  [[nodiscard]] bool IsOpenEmpty() const { return m_pOpen->next == nullptr; }

 private:
  static constexpr std::size_t kArenaChunk = 256;
  static constexpr std::size_t kFirstStackCapacity = 16;  // entries; the block doubles from there

  [[nodiscard]] static constexpr CellKey OpenKey(std::int32_t g) { return static_cast<CellKey>(2 * g); }
  inline void IndexOpen(PathNode* node);
  void GrowStack();

  PathNode* m_pOpen;    // OPEN head, or null
  PathNode* m_pClosed;  // CLOSED head, or null
  std::unique_ptr<NodeStack> m_pStack;

  CRecordArena<PathNode, kArenaChunk> m_nodeArena;  // every node and head of the search
  // By cell: the key (see CellKey) and the node. Only the keys are cleared
  // between searches.
  std::int32_t m_nIndexedCells;
  std::unique_ptr<CellKey[]> m_pCellKeys;
  std::unique_ptr<PathNode*[]> m_pCellNodes;
  COpenRuns m_openRuns;  // where InsertOpen starts walking OPEN
};

// The operations that run once per node or per neighbour of a search are
// defined here, so that the search inlines them.

PathNode* CNodeStore::NewNode() { return m_nodeArena.Allocate(); }

void CNodeStore::IndexOpen(PathNode* node) {
  assert(node->tile >= 0 && node->tile < m_nIndexedCells);
  m_pCellKeys[node->tile] = OpenKey(node->g);
  m_pCellNodes[node->tile] = node;
}

void CNodeStore::InsertOpen(PathNode* node) {
  m_openRuns.Insert(m_pOpen, node);
  IndexOpen(node);
}

PathNode* CNodeStore::CloseFirstOpen() {
  PathNode* node = m_pOpen->next;
  m_openRuns.DropFirst();
  m_pOpen->next = node->next;
  node->next = m_pClosed->next;
  m_pClosed->next = node;
  m_pCellKeys[node->tile] = static_cast<CellKey>(m_pCellKeys[node->tile] | 1);
  return node;
}

CNodeStore::FoundNode CNodeStore::FindNode(std::int32_t tile) const {
  assert(tile >= 0 && tile < m_nIndexedCells);
  const CellKey key = m_pCellKeys[tile];
  if (key == kUnmetCell) {
    return {NodeList::kNone, nullptr};
  }
  return {IsClosedKey(key) ? NodeList::kClosed : NodeList::kOpen, m_pCellNodes[tile]};
}

PathNode* CNodeStore::FindOpen(std::int32_t tile) const {
  const FoundNode found = FindNode(tile);
  return found.list == NodeList::kOpen ? found.node : nullptr;
}

PathNode* CNodeStore::FindClosed(std::int32_t tile) const {
  const FoundNode found = FindNode(tile);
  return found.list == NodeList::kClosed ? found.node : nullptr;
}
