#include "grid_sorted_search.h"

#include <array>
#include <span>

#include "grid_route.h"

namespace {

constexpr std::int16_t kNone = -1;
constexpr int kCellBits = 11;
static_assert((1 << kCellBits) >= kGridCells);
constexpr std::uint64_t kCellMask = (std::uint64_t{1} << kCellBits) - 1;
constexpr int kFShift = 32;

// The search's own order of neighbours, as cell offsets and as steps.
constexpr auto kNeighbourOffsets = [] {
  std::array<std::int32_t, kNeighbourCount> offsets{};
  for (std::size_t i = 0; i < kNeighbourCount; ++i) offsets[i] = kNeighbourOrder[i].CellOffset();
  return offsets;
}();

}  // namespace

CGridSortedSearch::CGridSortedSearch(const test_map::MapValues& map)
    : m_words(kGridCells, 0), m_parents(kGridCells, kNone), m_open(kGridCells) {
  for (std::int32_t row = 0; row < kMapRows; ++row) {
    for (std::int32_t column = 0; column < kMapColumns; ++column) {
      if (test_map::IsFloor(test_map::ValueAt(map, {column, row}))) {
        m_words[static_cast<std::size_t>(CellOf({column, row}))] = ~Word{0};
      }
    }
  }
}

void CGridSortedSearch::Restamp() {
  // Once in two million searches: every floor cell unreached again.
  for (Word& word : m_words) {
    if (word != 0) word = ~Word{0};
  }
  m_nStamp = kFirstStamp;
}

GridSearchOutcome CGridSortedSearch::Search(test_map::Cell from, test_map::Cell to) {
  m_nFrom = CellOf(from);
  m_nTo = CellOf(to);
  m_bFound = false;
  if (--m_nStamp == 0) Restamp();
  const Word stamp = m_nStamp << kGBits;
  const test_map::Cell goal = to;
  Word* const words = m_words.data();
  std::int16_t* const parents = m_parents.data();

  // The estimate from a cell's column and row: the squared pixel distance
  // between its centre and the goal's.
  const auto estimate = [goal](std::int32_t column, std::int32_t row) {
    const std::int32_t dx = (column - goal.column) * kTileSize;
    const std::int32_t dy = (row - goal.row) * kTileSize;
    return dx * dx + dy * dy;
  };

  words[m_nFrom] = stamp;
  parents[m_nFrom] = kNone;
  Entry* open = m_open.data();
  std::size_t size = 0;
  open[size++] = (Entry{static_cast<std::uint32_t>(estimate(from.column, from.row))} << kFShift) |
                 (static_cast<Entry>(m_nFrom) << kGBits);
  while (size != 0) {
    const Entry best = open[--size];
    const auto cell = static_cast<std::int32_t>((best >> kGBits) & kCellMask);
    const auto g = static_cast<Word>(best & kGMask);
    if ((stamp | g) != words[cell]) {
      continue;  // the cell was queued again by a shorter route since
    }
    if (cell == m_nTo) {
      m_bFound = true;
      break;
    }
    const Word next = stamp | (g + 1);
    const std::int32_t column = cell % kGridColumns - 1;
    const std::int32_t row = cell / kGridColumns - 1;
#pragma GCC unroll 8
    for (std::size_t direction = 0; direction < kNeighbourCount; ++direction) {
      const std::int32_t neighbour = cell + kNeighbourOffsets[direction];
      // Reached this search by no longer route, or a wall: most steps end here.
      if (next >= words[neighbour]) continue;
      words[neighbour] = next;
      parents[neighbour] = static_cast<std::int16_t>(cell);
      const NeighbourStep step = kNeighbourOrder[direction];
      const auto f = static_cast<std::uint32_t>(static_cast<std::int32_t>(g + 1) +
                                                estimate(column + step.columns, row + step.rows));
      // In front of every entry with a smaller f, and behind the equal ones,
      // which are older: an insertion sort's one step, from the back.
      const Entry below = Entry{f} << kFShift;
      if (size == m_open.size()) [[unlikely]] {
        m_open.resize(2 * size);
        open = m_open.data();
      }
      std::size_t at = size++;
      while (at != 0 && open[at - 1] < below) {
        open[at] = open[at - 1];
        --at;
      }
      open[at] = below | (static_cast<Entry>(neighbour) << kGBits) | (g + 1);
    }
  }
  if (!m_bFound) {
    return {false, 0, 0};
  }
  return RouteOutcome(std::span<const std::int16_t>(m_parents), m_nTo);
}

std::vector<test_map::Cell> CGridSortedSearch::LastPath() const {
  if (!m_bFound) return {};
  return RouteCells(std::span<const std::int16_t>(m_parents), m_nTo);
}
