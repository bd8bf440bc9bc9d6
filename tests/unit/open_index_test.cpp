#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "pathfinder/node_pool.h"
#include "pathfinder/open_list.h"

namespace {

// The node that a plain scan of OPEN from the front puts a new node behind:
// the last of the nodes before the first one whose f is not smaller than
// the key, or the head.
const PathNode* PlainScanPrev(const PathNode* head, std::int32_t key) {
  const PathNode* prev = head;
  for (const PathNode* cur = head->next; cur != nullptr && cur->f < key; cur = cur->next) {
    prev = cur;
  }
  return prev;
}

// Whether the list from `head` holds the model's nodes in its order, walked
// in place: this runs after every step of every sequence. A loop in the
// links shows as a list longer than the model.
testing::AssertionResult SameOrder(const PathNode* head, const std::vector<PathNode*>& model) {
  std::size_t at = 0;
  for (const PathNode* node = head->next; node != nullptr; node = node->next, ++at) {
    if (at == model.size()) return testing::AssertionFailure() << "the list is longer than the model's " << at;
    if (node != model[at]) return testing::AssertionFailure() << "node " << at << " of " << model.size() << " differs";
  }
  if (at != model.size()) return testing::AssertionFailure() << "the list ends after " << at << " of " << model.size();
  return testing::AssertionSuccess();
}

// What a search does to OPEN, in random sequences: insertions of new nodes
// with keys that often tie, takings from the front, f values that fall on
// nodes already on OPEN (a shorter route found), and now and then a new
// search. Each sequence draws its own mix and key spread, so that some grow
// OPEN to hundreds of nodes and others keep it short.
class OpenIndexSequence {
 public:
  explicit OpenIndexSequence(std::mt19937& random) : m_random(random) {
    const std::int32_t spreads[] = {3, 40, 2000, 1 << 20};
    m_nSpread = spreads[Draw(0, 3)];
    m_nInsertPercent = Draw(45, 95);
  }

  void Run(int steps) {
    ASSERT_LE(steps, kCells) << "every insertion takes a cell of its own";
    for (int step = 0; step < steps; ++step) {
      const int what = Draw(0, 999);
      if (what < 2) {
        Restart();
      } else if (what < 10 * m_nInsertPercent || m_model.empty()) {
        Insert();
      } else if (what % 2 == 0) {
        TakeFirst();
      } else {
        LowerOne();
      }
      ASSERT_TRUE(SameOrder(m_open.Head(), m_model)) << "OPEN differs from the plain model after step " << step;
      if (testing::Test::HasFatalFailure()) return;
    }
  }

 private:
  static constexpr std::int32_t kCells = 4096;

  std::int32_t Draw(std::int32_t low, std::int32_t high) {
    return std::uniform_int_distribution<std::int32_t>(low, high)(m_random);
  }

  void Insert() {
    const std::int32_t key = Draw(-m_nSpread, m_nSpread);
    const PathNode* expectedPrev = PlainScanPrev(m_open.Head(), key);
    PathNode* node = m_pool.NewNode();
    node->f = key;
    node->tile = m_nNextCell++;
    m_open.Insert(node);
    // The links are written when the list is asked for.
    static_cast<void>(m_open.Head());
    ASSERT_EQ(expectedPrev->next, node) << "key " << key << " inserted elsewhere than the plain scan puts it, into "
                                        << m_model.size() << " nodes";
    std::size_t at = 0;
    while (at < m_model.size() && m_model[at]->f < key) ++at;
    m_model.insert(m_model.begin() + static_cast<std::ptrdiff_t>(at), node);
  }

  void TakeFirst() {
    ASSERT_EQ(m_open.TakeFirst(), m_model.front());
    m_model.erase(m_model.begin());
  }

  void LowerOne() {
    PathNode* node = m_model[static_cast<std::size_t>(Draw(0, static_cast<std::int32_t>(m_model.size()) - 1))];
    node->f -= Draw(1, m_nSpread);
  }

  void Restart() {
    m_pool.Release();
    m_open.Clear();
    m_model.clear();
    m_nNextCell = 0;
  }

  std::mt19937& m_random;
  CNodePool m_pool{kCells};
  COpenList m_open;
  std::vector<PathNode*> m_model;  // OPEN as the plain rule orders it
  std::int32_t m_nSpread = 0;       // keys from -spread to spread
  std::int32_t m_nInsertPercent = 0;
  std::int32_t m_nNextCell = 0;
};

TEST(OpenIndex, InsertsWhereAPlainScanFromTheFrontWould) {
  std::mt19937 random(20261222);
  for (int sequence = 0; sequence < 300; ++sequence) {
    SCOPED_TRACE(testing::Message() << "sequence " << sequence);
    OpenIndexSequence(random).Run(600);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
