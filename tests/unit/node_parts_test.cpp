// The node store's parts on their own: the node pool with each cell's
// state, OPEN's ordered insertion, CLOSED's order and the propagation stack.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "node_list.h"
#include "pathfinder/closed_list.h"
#include "pathfinder/node_pool.h"
#include "pathfinder/open_list.h"
#include "pathfinder/propagation_stack.h"

namespace {

constexpr std::int32_t kCells = 64;
constexpr std::int32_t kFirstCell = 10;

class NodeParts : public testing::Test {
 protected:
  PathNode* MakeNode(std::int32_t f, std::int32_t cell) {
    PathNode* node = m_pool.NewNode();
    node->f = f;
    node->tile = cell;
    return node;
  }

  // Puts nodes on OPEN in this order with these f values, as a search can:
  // each goes in through the ordered insertion with a key above every key
  // before it, and then its f falls to the value given, as a shorter route
  // lowers f in place. So any order, fallen f values included, can be set up.
  std::vector<PathNode*> LayOpen(std::initializer_list<std::int32_t> fs) {
    std::vector<PathNode*> nodes;
    std::int32_t cell = kFirstCell;
    for (const std::int32_t f : fs) {
      const std::int32_t key = nodes.empty() ? f : std::max(f, nodes.back()->f + 1);
      PathNode* node = MakeNode(key, cell++);
      m_open.Insert(node);
      nodes.push_back(node);
    }
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      nodes[i]->f = std::data(fs)[i];
    }
    return nodes;
  }

  std::vector<PathNode*> OpenList() const { return ListNodes(m_open.Head()); }

  CNodePool m_pool{kCells};
  COpenList m_open;
};

TEST_F(NodeParts, InsertIntoEmptyOpenMakesTheOnlyNode) {
  EXPECT_TRUE(m_open.IsEmpty());
  PathNode* node = MakeNode(42, 7);
  m_open.Insert(node);
  EXPECT_EQ(OpenList(), std::vector<PathNode*>{node});
  EXPECT_EQ(node->next, nullptr);
  EXPECT_FALSE(m_open.IsEmpty());
}

TEST_F(NodeParts, InsertGoesInFrontOfTheFirstNodeNotSmaller) {
  struct Case {
    const char* name;
    std::initializer_list<std::int32_t> open;
    std::int32_t f;
    std::size_t position;  // where the new node must stand
  };
  const Case cases[] = {
      {"ties: newest first", {5, 10, 10, 12}, 10, 1},
      {"largest appends", {5, 10, 12}, 20, 3},
      {"smallest goes first", {5, 10, 12}, 3, 0},
      {"stops before a fallen f", {9, 4, 12}, 8, 0},
      {"passes only smaller nodes", {9, 4, 12}, 10, 2},
      {"negative keys compare signed", {-5, 0, 7}, -1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_pool.Release();
    m_open.Clear();
    std::vector<PathNode*> expected = LayOpen(c.open);
    ASSERT_EQ(OpenList(), expected) << "the fixture did not lay OPEN out as asked";
    PathNode* node = MakeNode(c.f, 1);
    m_open.Insert(node);
    expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(c.position), node);
    EXPECT_EQ(OpenList(), expected);
  }
}

TEST_F(NodeParts, EqualKeysComeOutNewestFirstAndClosedRunsFromTheLast) {
  PathNode* a = MakeNode(10, 1);
  PathNode* b = MakeNode(10, 2);
  PathNode* c = MakeNode(10, 3);
  for (PathNode* node : {a, b, c}) {
    m_open.Insert(node);
  }
  CClosedList closed;
  for (PathNode* expected : {c, b, a}) {
    PathNode* first = m_open.TakeFirst();
    EXPECT_EQ(first, expected);
    closed.Push(first);
  }
  EXPECT_TRUE(m_open.IsEmpty());
  EXPECT_EQ(ListNodes(closed.Head()), (std::vector<PathNode*>{a, b, c}));
  closed.Clear();
  EXPECT_EQ(ListNodes(closed.Head()), std::vector<PathNode*>{});
}

TEST_F(NodeParts, EachCellKnowsItsNodeListAndRoute) {
  CNodePool::CCells cells = m_pool.Cells();
  EXPECT_FALSE(cells.IsMet(kFirstCell));
  EXPECT_TRUE(cells.Improves(kFirstCell, kCells)) << "any route improves on none";
  PathNode* node = MakeNode(0, kFirstCell);
  node->g = 5;
  cells.Enter(node, kFirstCell, node->g);
  ASSERT_TRUE(cells.IsMet(kFirstCell));
  EXPECT_FALSE(cells.IsClosed(kFirstCell));
  EXPECT_EQ(cells.NodeOf(kFirstCell), node);
  // Only a strictly shorter route improves, on OPEN as on CLOSED.
  for (const bool closed : {false, true}) {
    SCOPED_TRACE(closed ? "on CLOSED" : "on OPEN");
    EXPECT_TRUE(cells.Improves(kFirstCell, 4));
    EXPECT_FALSE(cells.Improves(kFirstCell, 5));
    EXPECT_FALSE(cells.Improves(kFirstCell, 6));
    cells.Close(kFirstCell);
  }
  cells.Shorten(kFirstCell, 2);
  EXPECT_TRUE(cells.IsClosed(kFirstCell)) << "a shorter route keeps the cell on its list";
  EXPECT_EQ(cells.G(kFirstCell), 2);
  EXPECT_EQ(cells.Steps().G(kFirstCell), 2);
  EXPECT_TRUE(cells.Improves(kFirstCell, 1));
  EXPECT_FALSE(cells.Improves(kFirstCell, 2));
  EXPECT_FALSE(cells.IsMet(kFirstCell + 1)) << "a cell is not its neighbour";
  // The release forgets every cell; a view of the cells serves one search.
  m_pool.Release();
  EXPECT_FALSE(m_pool.Cells().IsMet(kFirstCell));
}

TEST_F(NodeParts, BlockedCellsTakeNoRouteAndHaveTheLeastSteps) {
  m_pool.Block(kFirstCell);
  const CNodePool::CCells cells = m_pool.Cells();
  EXPECT_FALSE(cells.IsMet(kFirstCell));
  EXPECT_FALSE(cells.Improves(kFirstCell, 0)) << "not even a route of no steps enters a wall";
  // Pushing a shorter route on compares with a wall's steps; none is below them.
  EXPECT_EQ(cells.G(kFirstCell), 0);
  EXPECT_TRUE(cells.Improves(kFirstCell + 1, 0));
}

// A search's stamp tells its cells from those met before; the stamps run
// out after a few hundred thousand searches and start again. Each search
// meets one cell, and the next must find it unmet, across the restart too,
// and a wall stays a wall.
TEST_F(NodeParts, EveryReleaseForgetsTheCellsMetAcrossTheStampsRestart) {
  constexpr int kSearches = 300000;  // more than the stamps last
  m_pool.Block(kFirstCell + 1);
  for (int search = 0; search < kSearches; ++search) {
    m_pool.Release();
    const CNodePool::CCells cells = m_pool.Cells();
    if (cells.IsMet(kFirstCell) || !cells.Improves(kFirstCell, kCells)) {
      FAIL() << "search " << search << " finds the last search's cell met";
    }
    if (cells.Improves(kFirstCell + 1, 0)) {
      FAIL() << "search " << search << " finds the wall open";
    }
    PathNode* node = m_pool.NewNode();
    node->tile = kFirstCell;
    node->g = search % kCells;
    cells.Enter(node, kFirstCell, node->g);
    cells.Close(kFirstCell);
    if (!cells.IsMet(kFirstCell) || cells.G(kFirstCell) != node->g) {
      FAIL() << "search " << search << " loses the cell it met";
    }
  }
}

TEST_F(NodeParts, NewNodesAreZeroFilledAfterARelease) {
  PathNode* node = MakeNode(9, 3);
  node->parent = node;
  node->next = node;
  m_pool.Release();
  const PathNode* fresh = m_pool.NewNode();
  EXPECT_EQ(fresh->f, 0);
  EXPECT_EQ(fresh->tile, 0);
  EXPECT_EQ(fresh->parent, nullptr);
  EXPECT_EQ(fresh->next, nullptr);
}

TEST_F(NodeParts, StackIsLastInFirstOutAcrossItsGrowth) {
  const std::vector<PathNode*> nodes = LayOpen({1, 2, 3});
  // Enough pushes to outgrow the stack's memory three times, so that entries
  // pushed before a growth must come off after it; the first node goes on
  // more than once, as nothing checks for duplicates.
  std::vector<PathNode*> pushed;
  for (int i = 0; i < 70; ++i) {
    pushed.push_back(nodes[static_cast<std::size_t>(i * 7 % 3)]);
  }
  NodeStack memory;
  {
    CPropagationStack stack(memory);
    EXPECT_TRUE(stack.IsEmpty());
    for (PathNode* node : pushed) {
      stack.PushNode(node);
    }
    for (auto it = pushed.rbegin(); it != pushed.rend(); ++it) {
      ASSERT_FALSE(stack.IsEmpty());
      EXPECT_EQ(stack.PopNode(), *it);
    }
    EXPECT_TRUE(stack.IsEmpty());
  }
  // The grown memory serves the next propagation, which starts empty.
  CPropagationStack again(memory);
  EXPECT_TRUE(again.IsEmpty());
  again.PushNode(nodes[1]);
  EXPECT_EQ(again.PopNode(), nodes[1]);
}

}  // namespace
