#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "searches/grid_moves.h"
#include "searches/search_grid.h"
#include "searches/search_rules.h"
#include "searches/step_cost.h"

// The fewest steps and the least cost between two cells of the grid under
// one rule set, from one table per destination: the breadth-first search's
// steps to it from every cell, and where the rules' steps do not all cost
// 1, Dijkstra's least costs to it (a route walked toward the destination,
// each step paying for the tile it enters). A table is made the first time
// a request asks for that destination and kept for every later one. These
// are the tables that the answers' figures, the survey and the explorer
// read. Safe to share between threads: a table is made once, whichever
// thread asks first, and never changes after.
class CRuleTables {
 public:
  static constexpr std::int16_t kUnreached = -1;

  explicit CRuleTables(std::shared_ptr<const CMoveGrid> moves);
  CRuleTables(const CRuleTables&) = delete;
  CRuleTables& operator=(const CRuleTables&) = delete;

  [[nodiscard]] const CMoveGrid& Moves() const { return *m_pMoves; }
  [[nodiscard]] const SearchRules& Rules() const { return m_pMoves->Rules(); }

  // Fewest steps from `start` to `destination` (grid cells): 0 for one
  // cell, nothing when either is not passable or no route joins them.
  [[nodiscard]] std::optional<std::int32_t> Steps(std::int32_t start, std::int32_t destination);
  // The steps from every grid cell to `destination`, kUnreached where no
  // route leads; empty when `destination` is not passable.
  [[nodiscard]] std::span<const std::int16_t> StepsTo(std::int32_t destination);
  // Least cost from `start` to `destination`, nothing as for Steps; under
  // rules whose every step costs 1, the fewest steps.
  [[nodiscard]] std::optional<PathCost> LeastCost(std::int32_t start, std::int32_t destination);
  // Makes the table of steps that Steps will read, and asks the processor
  // for the step count in it, so that work done in between hides the wait:
  // with a table per destination, a request's count is seldom in the cache.
  void PrefetchSteps(std::int32_t start, std::int32_t destination);

 private:
  struct Slot {
    std::once_flag steps;
    std::once_flag costs;
    std::unique_ptr<std::int16_t[]> stepTable;
    std::unique_ptr<PathCost[]> costTable;  // kUnreachedCost where no route leads
    // The step table once made, published after it is whole: a request
    // reads it without entering call_once, whose every call costs as much
    // as the read itself.
    std::atomic<const std::int16_t*> stepsReady{nullptr};
  };

  [[nodiscard]] std::span<const PathCost> CostsTo(std::int32_t destination);

  std::shared_ptr<const CMoveGrid> m_pMoves;
  std::unique_ptr<Slot[]> m_pSlots;  // one per grid cell
};

// Every rule set's tables of one map, each made the first time it is asked
// for; those of the window program's rules from the start.
class CDistanceTables {
 public:
  static constexpr std::int16_t kUnreached = CRuleTables::kUnreached;

  // Shares the map's grid.
  explicit CDistanceTables(const CSearchGrid& grid);
  CDistanceTables(const CDistanceTables&) = delete;
  CDistanceTables& operator=(const CDistanceTables&) = delete;

  [[nodiscard]] const CSearchGrid& Grid() const { return m_grid; }

  // Under the window program's rules: the fewest steps from `start` to
  // `destination`, and the table of steps to `destination`, as CRuleTables
  // gives them.
  [[nodiscard]] std::optional<std::int32_t> Steps(std::int32_t start, std::int32_t destination) {
    return m_default.Steps(start, destination);
  }
  [[nodiscard]] std::span<const std::int16_t> TableTo(std::int32_t destination) {
    return m_default.StepsTo(destination);
  }
  // CRuleTables::PrefetchSteps under the window program's rules.
  void Prefetch(std::int32_t start, std::int32_t destination) { m_default.PrefetchSteps(start, destination); }

  // The tables under `rules`; the same object for as long as these tables
  // live, safe to ask for from any thread.
  [[nodiscard]] CRuleTables& Under(const SearchRules& rules);

 private:
  CSearchGrid m_grid;
  CRuleTables m_default;
  std::mutex m_lock;  // over m_others
  std::vector<std::unique_ptr<CRuleTables>> m_others;
};

// One route of the fewest steps from `start` to `destination` (grid
// cells), `start` first: the one that the breadth-first search from the
// destination finds, so that ties fall the same way each time. Empty when
// there is none.
[[nodiscard]] std::vector<std::int32_t> FewestStepsRoute(const CSearchGrid& grid, std::int32_t start,
                                                         std::int32_t destination);
// The route that every answer under `moves`' rules is measured against:
// the fewest steps where every step costs 1, else the least cost, as
// Dijkstra's search from the destination finds it.
[[nodiscard]] std::vector<std::int32_t> ReferenceRoute(const CMoveGrid& moves, std::int32_t start,
                                                       std::int32_t destination);
