#pragma once

#include <cassert>
#include <cstdint>
#include <cstring>
#include <memory>

#include <sanitizer/asan_interface.h>

#include "pathfinder/path_node.h"

// Every node of one search, and for each cell of the grid its node and its
// state: not met yet, on OPEN, or on CLOSED. Nodes are zero-filled when made
// and all live until Release; the lists through them are OPEN's and CLOSED's.
// A search makes at most one node per cell, so the nodes are one block of
// that many, made once: a new node is the next of the block, and a release
// only starts the block again. Under AddressSanitizer the released nodes are
// poisoned, so that a use after release is still reported.
class CNodePool {
 public:
  // The cells 0 to cells - 1, none met and none blocked.
  explicit CNodePool(std::int32_t cells);
  ~CNodePool();
  CNodePool(const CNodePool&) = delete;
  CNodePool& operator=(const CNodePool&) = delete;

  // The nodes as a search makes them: the next one's place in a local,
  // where it stays in a register while the search writes nodes, any of
  // which might, for all the compiler knows, overwrite the pool's own copy.
  // Kept back with Keep.
  class CNodes {
   public:
    // A zero-filled node that lives until Release. Always inlined: then the
    // zero-fill merges with the caller's own stores to the node, where a
    // call would clear it whole.
    [[nodiscard, gnu::always_inline]] PathNode* NewNode() {
      assert(m_pNext < m_pEnd && "one node per cell and search");
      PathNode* node = m_pNext++;
      ASAN_UNPOISON_MEMORY_REGION(node, sizeof(PathNode));
      // memset rather than `= PathNode{}`: for a record of this size the
      // compiler turns the latter into a string instruction that is slow to start.
      std::memset(static_cast<void*>(node), 0, sizeof(PathNode));
      return node;
    }

   private:
    friend class CNodePool;
    CNodes(PathNode* next, PathNode* end) : m_pNext(next), m_pEnd(end) {}
    PathNode* m_pNext;
    [[maybe_unused]] PathNode* m_pEnd;  // for the assertion that a search stays within the block
  };
  [[nodiscard]] CNodes Nodes() const { return {m_pBlock.get() + m_nUsed, m_pBlock.get() + m_nCells}; }
  void Keep(const CNodes& nodes) { m_nUsed = static_cast<std::int32_t>(nodes.m_pNext - m_pBlock.get()); }
  // One node, through a CNodes of its own.
  [[nodiscard]] PathNode* NewNode() {
    CNodes nodes = Nodes();
    PathNode* node = nodes.NewNode();
    Keep(nodes);
    return node;
  }
  // Every node goes, and every cell not blocked is unmet again.
  void Release();
  // No route ever enters `cell`: a wall, whose key no route is below, so
  // that a search asks no other question of a neighbour than Improves, and
  // whose g is below every route's, so that pushing a route on to a node's
  // neighbours needs no test for walls either.
  void Block(std::int32_t cell);

  class CSteps;
  // The cells' state, by value: a search holds it in a local, so that its
  // arrays stay in registers however many nodes it writes. Each cell keeps
  // one number: the search's stamp in its high bits, 2 g, plus 1 on CLOSED,
  // in the low ones. A cell met by no search since the stamp was taken holds
  // an older stamp, and stamps count down, so its number is above every
  // number of this search: a neighbour step asks `Improves` with one load
  // and one compare, and a new search clears nothing. A view holds until
  // the next release.
  class CCells {
   public:
    [[nodiscard]] bool IsMet(std::int32_t cell) const { return m_pKeys[cell] - m_nBase < kValueLimit; }
    // For a met cell.
    [[nodiscard]] bool IsClosed(std::int32_t cell) const { return (m_pKeys[cell] & 1) != 0; }
    // The steps of a met cell's node; 0 for a blocked cell.
    [[nodiscard]] std::int32_t G(std::int32_t cell) const {
      return static_cast<std::int32_t>((m_pKeys[cell] & (kValueLimit - 1)) >> 1);
    }
    // Whether a route of `g` steps is shorter than the cell's node's, or the
    // cell not met yet; never for a blocked cell.
    [[nodiscard]] bool Improves(std::int32_t cell, std::int32_t g) const {
      return (m_nBase | static_cast<Key>(2 * g + 1)) < m_pKeys[cell];
    }
    // The cell's node; for a met cell.
    [[nodiscard]] PathNode* NodeOf(std::int32_t cell) const { return m_pNodes[cell]; }
    // The steps alone, for OPEN.
    [[nodiscard]] inline CSteps Steps() const;

    // The same cells counted from `cell`, so that a neighbour lies at its
    // step's fixed offset; for everything here.
    [[nodiscard]] CCells From(std::int32_t cell) const { return {m_pKeys + cell, m_pNodes + cell, m_nBase}; }

    // The changes, const as the view is: they write the cells, not the view.
    // `node` is the node of `cell`, on OPEN with `g` steps.
    void Enter(PathNode* node, std::int32_t cell, std::int32_t g) const {
      m_pKeys[cell] = m_nBase | static_cast<Key>(2 * g);
      m_pNodes[cell] = node;
    }
    void Close(std::int32_t cell) const { m_pKeys[cell] |= 1; }
    // The cell's node now has `g` steps, on the list it was on.
    void Shorten(std::int32_t cell, std::int32_t g) const {
      m_pKeys[cell] = m_nBase | static_cast<Key>(2 * g) | (m_pKeys[cell] & 1);
    }

   private:
    friend class CNodePool;
    friend class CSteps;
    using Key = std::uint32_t;
    // The low bits hold 2 g + 1 for any g up to the number of cells; the
    // rest count searches, a few hundred thousand before the keys are set
    // back once.
    static constexpr int kValueBits = 14;
    static constexpr Key kValueLimit = Key{1} << kValueBits;
    static constexpr Key kUnmet = ~Key{0};  // above every stamp's numbers, by more than the value bits
    static constexpr Key kLastStamp = (kUnmet >> kValueBits) - 1;
    static constexpr Key kBlocked = 0;  // below every route's number

    CCells(Key* keys, PathNode** nodes, Key base) : m_pKeys(keys), m_pNodes(nodes), m_nBase(base) {}

    Key* m_pKeys;
    PathNode** m_pNodes;  // counts only where the cell is met
    Key m_nBase;          // this search's stamp, shifted above the value bits
  };
  [[nodiscard]] CCells Cells() const { return {m_pKeys.get(), m_pNodes.get(), m_nStamp << CCells::kValueBits}; }

  // The steps of every met cell's node, read-only. One pointer, so that it
  // is passed in a register.
  class CSteps {
   public:
    [[nodiscard]] std::int32_t G(std::int32_t cell) const {
      return static_cast<std::int32_t>((m_pKeys[cell] & (CCells::kValueLimit - 1)) >> 1);
    }

   private:
    friend class CCells;
    explicit CSteps(const CCells::Key* keys) : m_pKeys(keys) {}
    const CCells::Key* m_pKeys;
  };

 private:
  std::int32_t m_nCells;
  std::int32_t m_nUsed = 0;  // nodes handed out since the last release
  CCells::Key m_nStamp = CCells::kLastStamp + 1;  // the next release takes one less
  std::unique_ptr<PathNode[]> m_pBlock;
  std::unique_ptr<CCells::Key[]> m_pKeys;
  std::unique_ptr<PathNode*[]> m_pNodes;
};

CNodePool::CSteps CNodePool::CCells::Steps() const { return CSteps(m_pKeys); }
