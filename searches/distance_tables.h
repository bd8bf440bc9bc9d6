#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "searches/search_grid.h"

// The fewest steps between two cells of the grid, from one table per
// destination: the breadth-first search's steps to it from every cell,
// made the first time a request asks for that destination and kept for
// every later one. This is the one table of fewest steps that the answers'
// figures, the survey and the explorer read. Safe to share between
// threads: a table is made once, whichever thread asks first, and never
// changes after.
class CDistanceTables {
 public:
  static constexpr std::int16_t kUnreached = -1;

  // Shares the map's grid.
  explicit CDistanceTables(const CSearchGrid& grid);
  CDistanceTables(const CDistanceTables&) = delete;
  CDistanceTables& operator=(const CDistanceTables&) = delete;

  [[nodiscard]] const CSearchGrid& Grid() const { return m_grid; }

  // Fewest steps from `start` to `destination` (grid cells): 0 for one
  // cell, nothing when either is not walkable or no route joins them.
  [[nodiscard]] std::optional<std::int32_t> Steps(std::int32_t start, std::int32_t destination);
  // Makes the table that Steps will read, and asks the processor for the
  // step count in it, so that work done in between hides the wait: with a
  // table per destination, a request's count is seldom in the cache.
  void Prefetch(std::int32_t start, std::int32_t destination);
  // The steps from every grid cell to `destination`, kUnreached where no
  // route leads; empty when `destination` is not walkable.
  [[nodiscard]] std::span<const std::int16_t> TableTo(std::int32_t destination);

 private:
  struct Slot {
    std::once_flag made;
    std::unique_ptr<std::int16_t[]> steps;
    // The table once made, published after it is whole: a request reads it
    // without entering call_once, whose every call costs as much as the
    // read itself.
    std::atomic<const std::int16_t*> ready{nullptr};
  };

  CSearchGrid m_grid;
  std::unique_ptr<Slot[]> m_pSlots;  // one per grid cell
};

// One route of the fewest steps from `start` to `destination` (grid
// cells), `start` first: the one that the breadth-first search from the
// destination finds, so that ties fall the same way each time. Empty when
// there is none.
[[nodiscard]] std::vector<std::int32_t> FewestStepsRoute(const CSearchGrid& grid, std::int32_t start,
                                                         std::int32_t destination);
