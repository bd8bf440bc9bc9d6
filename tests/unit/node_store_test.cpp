#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "node_list.h"
#include "pathfinder/node_store.h"

namespace {

constexpr std::int32_t kCells = 64;
constexpr std::int32_t kFirstTile = 10;

// A node store with fresh, empty lists.
class NodeStore : public testing::Test {
 protected:
  NodeStore() {
    m_store.IndexCells(kCells);
    m_store.BeginLists();
  }

  PathNode* MakeNode(std::int32_t f, std::int32_t tile) {
    PathNode* node = m_store.NewNode();
    node->f = f;
    node->tile = tile;
    return node;
  }

  // Puts nodes on OPEN in this order with these f values, as a search can:
  // each goes in through the ordered insertion with a key above every key
  // before it, and then its f falls to the value given, as a shorter route
  // lowers f in place. So any order, fallen f values included, can be set up.
  std::vector<PathNode*> LayOpen(std::initializer_list<std::int32_t> fs) {
    std::vector<PathNode*> nodes;
    std::int32_t tile = kFirstTile;
    for (const std::int32_t f : fs) {
      const std::int32_t key = nodes.empty() ? f : std::max(f, nodes.back()->f + 1);
      PathNode* node = MakeNode(key, tile++);
      m_store.InsertOpen(node);
      nodes.push_back(node);
    }
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      nodes[i]->f = std::data(fs)[i];
    }
    return nodes;
  }

  std::vector<PathNode*> OpenList() const { return ListNodes(m_store.OpenHead()); }

  CNodeStore m_store;
};

TEST_F(NodeStore, InsertIntoEmptyOpenMakesTheOnlyNode) {
  PathNode* node = MakeNode(42, 7);
  m_store.InsertOpen(node);
  EXPECT_EQ(OpenList(), std::vector<PathNode*>{node});
  EXPECT_EQ(node->next, nullptr);
}

TEST_F(NodeStore, InsertGoesInFrontOfTheFirstNodeNotSmaller) {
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
    m_store.ReleaseNodes();
    m_store.BeginLists();
    std::vector<PathNode*> expected = LayOpen(c.open);
    ASSERT_EQ(OpenList(), expected) << "the fixture did not lay OPEN out as asked";
    PathNode* node = MakeNode(c.f, 1);
    m_store.InsertOpen(node);
    expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(c.position), node);
    EXPECT_EQ(OpenList(), expected);
  }
}

TEST_F(NodeStore, EqualKeysComeOutNewestFirst) {
  PathNode* a = MakeNode(10, 1);
  PathNode* b = MakeNode(10, 2);
  PathNode* c = MakeNode(10, 3);
  for (PathNode* node : {a, b, c}) {
    m_store.InsertOpen(node);
  }
  EXPECT_EQ(m_store.CloseFirstOpen(), c);
  EXPECT_EQ(m_store.CloseFirstOpen(), b);
  EXPECT_EQ(m_store.CloseFirstOpen(), a);
  EXPECT_TRUE(m_store.IsOpenEmpty());
  // CLOSED runs from the most recently taken node to the earliest.
  EXPECT_EQ(ListNodes(m_store.ClosedHead()), (std::vector<PathNode*>{a, b, c}));
}

TEST_F(NodeStore, SeedMakesTheOnlyNodeOnOpen) {
  EXPECT_TRUE(m_store.IsOpenEmpty());
  PathNode* origin = MakeNode(30, 5);
  m_store.SeedOpen(origin);
  EXPECT_EQ(OpenList(), std::vector<PathNode*>{origin});
  EXPECT_EQ(m_store.FindOpen(5), origin);
  PathNode* later = MakeNode(20, 6);
  m_store.InsertOpen(later);
  EXPECT_EQ(OpenList(), (std::vector<PathNode*>{later, origin}));
}

TEST_F(NodeStore, FindLooksOnlyAtItsOwnList) {
  EXPECT_EQ(m_store.FindOpen(kFirstTile), nullptr);
  EXPECT_EQ(m_store.FindClosed(kFirstTile), nullptr);
  const std::vector<PathNode*> nodes = LayOpen({1, 2, 3});
  ASSERT_EQ(m_store.CloseFirstOpen(), nodes[0]);
  EXPECT_EQ(m_store.FindOpen(kFirstTile), nullptr);
  EXPECT_EQ(m_store.FindClosed(kFirstTile), nodes[0]);
  EXPECT_EQ(m_store.FindOpen(kFirstTile + 1), nodes[1]);
  EXPECT_EQ(m_store.FindClosed(kFirstTile + 1), nullptr);
  EXPECT_EQ(m_store.FindOpen(kFirstTile + 2), nodes[2]);
  EXPECT_EQ(m_store.FindOpen(kFirstTile + 3), nullptr);
}

TEST_F(NodeStore, StackIsLastInFirstOutAcrossItsGrowth) {
  EXPECT_TRUE(m_store.IsStackEmpty());
  const std::vector<PathNode*> nodes = LayOpen({1, 2, 3});
  // Enough pushes to outgrow the block three times, so that entries
  // pushed before a growth must come off after it; the first node goes on
  // more than once, as nothing checks for duplicates.
  std::vector<PathNode*> pushed;
  for (int i = 0; i < 70; ++i) {
    pushed.push_back(nodes[static_cast<std::size_t>(i * 7 % 3)]);
  }
  {
    CNodeStore::CStackCursor stack(m_store);
    EXPECT_TRUE(stack.IsEmpty());
    for (PathNode* node : pushed) {
      stack.Push(node);
    }
    for (auto it = pushed.rbegin(); it != pushed.rend(); ++it) {
      ASSERT_FALSE(stack.IsEmpty());
      EXPECT_EQ(stack.Pop(), *it);
    }
    EXPECT_TRUE(stack.IsEmpty());
  }
  EXPECT_TRUE(m_store.IsStackEmpty());
  // The grown block serves the next propagation.
  CNodeStore::CStackCursor again(m_store);
  again.Push(nodes[1]);
  EXPECT_EQ(again.Pop(), nodes[1]);
}

TEST_F(NodeStore, ReleaseEmptiesBothListsAndCanRunTwice) {
  const std::vector<PathNode*> nodes = LayOpen({4, 5, 6});
  ASSERT_EQ(m_store.CloseFirstOpen(), nodes[0]);
  m_store.ReleaseNodes();
  EXPECT_EQ(m_store.OpenHead(), nullptr);
  EXPECT_EQ(m_store.ClosedHead(), nullptr);
  m_store.ReleaseNodes();
  EXPECT_EQ(m_store.OpenHead(), nullptr);
  EXPECT_EQ(m_store.ClosedHead(), nullptr);
  // The released cells are forgotten: the next lists start empty.
  m_store.BeginLists();
  EXPECT_EQ(m_store.FindOpen(kFirstTile + 1), nullptr);
  EXPECT_EQ(m_store.FindClosed(kFirstTile), nullptr);
  EXPECT_TRUE(m_store.IsOpenEmpty());
  // Leaks, if any, are reported by the sanitizer build and memcheck.
}

TEST(NodeStoreLifetime, StartsWithNoListsAndAnEmptyStack) {
  CNodeStore store;
  EXPECT_EQ(store.OpenHead(), nullptr);
  EXPECT_EQ(store.ClosedHead(), nullptr);
  EXPECT_TRUE(store.IsStackEmpty());
  store.ReleaseNodes();
  EXPECT_EQ(store.OpenHead(), nullptr);
  EXPECT_EQ(store.ClosedHead(), nullptr);
}

}  // namespace
