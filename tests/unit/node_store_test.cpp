#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "pathfinder_test_access.h"

namespace {

using Access = CPathfinderTestAccess;

// A pathfinder on an open map with fresh, empty lists.
class NodeStore : public testing::Test {
 protected:
  NodeStore() : m_pathfinder(m_map.data(), 1) { Access::BeginLists(m_pathfinder); }

  // Puts nodes on OPEN in this order with these f values. They go in through
  // the ordered insertion with rising keys, and then take their f, as a
  // search lowers f in place, so any order (fallen f values included) can be
  // set up.
  std::vector<PathNode*> LayOpen(std::initializer_list<std::int32_t> fs) {
    std::vector<PathNode*> nodes;
    std::int32_t tile = 100;
    std::int32_t key = -1000000;
    for (std::size_t i = 0; i < fs.size(); ++i) {
      PathNode* node = Access::NewNode(m_pathfinder, key, tile++);
      Access::InsertOpen(m_pathfinder, node);
      nodes.push_back(node);
      key += 1000;
    }
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      nodes[i]->f = std::data(fs)[i];
    }
    return nodes;
  }

  std::vector<PathNode*> OpenList() const { return Access::List(Access::Open(m_pathfinder)); }

  std::array<std::int32_t, CPathfinder::kMapCells> m_map{};
  CPathfinder m_pathfinder;
};

TEST_F(NodeStore, InsertIntoEmptyOpenMakesTheOnlyNode) {
  PathNode* node = Access::NewNode(m_pathfinder, 42, 7);
  Access::InsertOpen(m_pathfinder, node);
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
    Access::ReleaseNodes(m_pathfinder);
    Access::BeginLists(m_pathfinder);
    std::vector<PathNode*> expected = LayOpen(c.open);
    PathNode* node = Access::NewNode(m_pathfinder, c.f, 1);
    Access::InsertOpen(m_pathfinder, node);
    expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(c.position), node);
    EXPECT_EQ(OpenList(), expected);
  }
}

TEST_F(NodeStore, EqualKeysComeOutNewestFirst) {
  PathNode* a = Access::NewNode(m_pathfinder, 10, 1);
  PathNode* b = Access::NewNode(m_pathfinder, 10, 2);
  PathNode* c = Access::NewNode(m_pathfinder, 10, 3);
  for (PathNode* node : {a, b, c}) {
    Access::InsertOpen(m_pathfinder, node);
  }
  EXPECT_EQ(Access::TakeBestOpen(m_pathfinder), c);
  EXPECT_EQ(Access::TakeBestOpen(m_pathfinder), b);
  EXPECT_EQ(Access::TakeBestOpen(m_pathfinder), a);
  // CLOSED runs from the most recently taken node to the earliest.
  EXPECT_EQ(Access::List(Access::Closed(m_pathfinder)), (std::vector<PathNode*>{a, b, c}));
}

TEST_F(NodeStore, FindLooksOnlyAtItsOwnList) {
  EXPECT_EQ(Access::FindOpen(m_pathfinder, 100), nullptr);
  EXPECT_EQ(Access::FindClosed(m_pathfinder, 100), nullptr);
  const std::vector<PathNode*> nodes = LayOpen({1, 2, 3});
  ASSERT_EQ(Access::TakeBestOpen(m_pathfinder), nodes[0]);
  EXPECT_EQ(Access::FindOpen(m_pathfinder, 100), nullptr);
  EXPECT_EQ(Access::FindClosed(m_pathfinder, 100), nodes[0]);
  EXPECT_EQ(Access::FindOpen(m_pathfinder, 101), nodes[1]);
  EXPECT_EQ(Access::FindClosed(m_pathfinder, 101), nullptr);
  EXPECT_EQ(Access::FindOpen(m_pathfinder, 102), nodes[2]);
  EXPECT_EQ(Access::FindOpen(m_pathfinder, 103), nullptr);
}

TEST_F(NodeStore, StackIsLastInFirstOut) {
  const std::vector<PathNode*> nodes = LayOpen({1, 2, 3});
  for (PathNode* node : nodes) {
    Access::PushNode(m_pathfinder, node);
  }
  Access::PushNode(m_pathfinder, nodes[0]);  // no duplicate check: it comes off twice
  EXPECT_EQ(Access::PopNode(m_pathfinder), nodes[0]);
  EXPECT_EQ(Access::PopNode(m_pathfinder), nodes[2]);
  EXPECT_EQ(Access::PopNode(m_pathfinder), nodes[1]);
  EXPECT_EQ(Access::PopNode(m_pathfinder), nodes[0]);
  EXPECT_EQ(Access::Stack(m_pathfinder)->top, nullptr);
}

TEST_F(NodeStore, ReleaseEmptiesBothListsAndCanRunTwice) {
  LayOpen({4, 5, 6});
  ASSERT_NE(Access::TakeBestOpen(m_pathfinder), nullptr);
  Access::ReleaseNodes(m_pathfinder);
  EXPECT_EQ(Access::Open(m_pathfinder), nullptr);
  EXPECT_EQ(Access::Closed(m_pathfinder), nullptr);
  Access::ReleaseNodes(m_pathfinder);
  EXPECT_EQ(Access::Open(m_pathfinder), nullptr);
  EXPECT_EQ(Access::Closed(m_pathfinder), nullptr);
  // Leaks, if any, are reported by the sanitizer build.
}

TEST(NodeStoreLifetime, ReleaseBeforeAnySearchDoesNothing) {
  const std::array<std::int32_t, CPathfinder::kMapCells> map{};
  CPathfinder pathfinder(map.data(), 1);
  Access::ReleaseNodes(pathfinder);
  EXPECT_EQ(Access::Open(pathfinder), nullptr);
  EXPECT_EQ(Access::Closed(pathfinder), nullptr);
  EXPECT_EQ(pathfinder.AtPathEnd(), 1);
}

}  // namespace
