/*
 * Answers a path request with one chosen search and gathers its figures. A request first selects
 * the moves and tables of its rules, then classifies its two ends, then runs the search, and only
 * afterwards reads the path out of the pathfinder or the search arrays. Those are reused from
 * request to request, so the path must be read before another search runs.
 */
#include "searches/search_query.h"

#include <cassert>
#include <optional>

#include "pathfinder/path_points.h"
#include "pathfinder/search_observer_pair.h"

CSearchQuery::CSearchQuery(const CSearchGrid& grid, CDistanceTables& tables)
    : m_grid(grid), m_tables(tables), m_pathfinder(grid.Walkability()), m_pRuleTables(&tables.Under({})) {
  assert(tables.Grid().IsSameGrid(grid));
  m_pMoves = grid.MovesUnder({});
  m_answer.path.reserve(static_cast<std::size_t>(kMapTiles));
}

// The early return looks at the tables' rules alone, so the tables and m_pMoves must change
// together: were only one replaced, a later request under the same rules would walk by stale
// moves.
void CSearchQuery::UseRules(const SearchRules& rules) {
  if (m_pRuleTables->Rules() == rules) return;
  m_pRuleTables = &m_tables.Under(rules);
  m_pMoves = m_grid.MovesUnder(rules);
}

// Reads m_pMoves, so UseRules must have run for the same choice. Only terrain makes further tiles
// passable; without it the refusal from ClassifyRequest stands.
RequestCells CSearchQuery::Classify(const SearchChoice& choice, std::int32_t sx, std::int32_t sy, std::int32_t dx,
                                    std::int32_t dy) const {
  RequestCells cells = ClassifyRequest(m_grid.Walkability(), sx, sy, dx, dy);
  if (TakesRules(choice.kind) && choice.rules.HasTerrain()) {
    // The pathfinder's order of reasons, with the rules' passable tiles.
    const CMoveGrid& moves = *m_pMoves;
    // The first reason that holds wins: a request from a blocked tile to itself is
    // kDestinationBlocked, not kSameCell.
    cells.refusal = !moves.IsPassable(cells.destination) ? RequestRefusal::kDestinationBlocked
                    : !moves.IsPassable(cells.start)     ? RequestRefusal::kStartBlocked
                    : cells.start == cells.destination   ? RequestRefusal::kSameCell
                                                         : RequestRefusal::kNone;
  }
  return cells;
}

const SearchAnswer& CSearchQuery::Ask(const SearchChoice& choice, std::int32_t sx, std::int32_t sy, std::int32_t dx,
                                      std::int32_t dy, CSearchObserver* alsoWatching) {
  // The programs refuse such a choice before they ask; the search would
  // search nothing.
  assert(!TakesRules(choice.kind) || RulesProblem(choice).empty());
  const SearchRules rules = TakesRules(choice.kind) ? choice.rules : SearchRules{};
  UseRules(rules);
  m_answer.rules = rules;
  m_answer.estimateAdmissible = UsesEstimate(choice.kind)
                                    ? std::optional(NeverOverestimates(choice.estimate, rules))
                                    : std::nullopt;
  m_answer.cells = Classify(choice, sx, sy, dx, dy);
  // Done before the clock starts, so that the work is not counted in the search's time.
  if (rules.IsDefault()) {
    m_tables.Prefetch(m_answer.cells.start, m_answer.cells.destination);
  }
  m_counter.Reset();
  // Declared outside the branch below because `observer` may point into it until the search ends.
  std::optional<CSearchObserverPair> both;
  CSearchObserver* observer = &m_counter;
  if (alsoWatching != nullptr) {
    observer = &both.emplace(m_counter, *alsoWatching);
  }
  const auto begin = std::chrono::steady_clock::now();
  if (choice.kind == SearchKind::kZandrel && alsoWatching == nullptr) {
    // Only counted: the pathfinder's own counting search, with no call per step.
    m_answer.found = m_pathfinder.RequestPath(sx, sy, dx, dy, m_counter) == 1;
  } else {
    m_answer.found = Search(choice, m_answer.cells, sx, sy, dx, dy, observer);
  }
  m_answer.elapsed = std::chrono::steady_clock::now() - begin;

  m_answer.counts = m_counter.Counts();
  ReadPath(choice);
  const std::int32_t start = m_answer.cells.start;
  const std::int32_t destination = m_answer.cells.destination;
  // Under the default rules every step costs 1, so the least cost is the step count itself: 7
  // steps cost 7. Without a step count there is no least cost either.
  if (rules.IsDefault()) {
    m_answer.shortestSteps = m_tables.Steps(start, destination);
    m_answer.leastCost = m_answer.shortestSteps ? std::optional(PathCost::Steps(*m_answer.shortestSteps)) : std::nullopt;
  } else {
    m_answer.shortestSteps = m_pRuleTables->Steps(start, destination);
    m_answer.leastCost = m_pRuleTables->LeastCost(start, destination);
  }
  return m_answer;
}

// Rules and classification are settled before the clock starts. The last answer is left as it is,
// but the pathfinder or the search arrays are used again.
std::chrono::nanoseconds CSearchQuery::TimeUnwatched(const SearchChoice& choice, std::int32_t sx, std::int32_t sy,
                                                     std::int32_t dx, std::int32_t dy) {
  UseRules(TakesRules(choice.kind) ? choice.rules : SearchRules{});
  const RequestCells cells = Classify(choice, sx, sy, dx, dy);
  const auto begin = std::chrono::steady_clock::now();
  static_cast<void>(Search(choice, cells, sx, sy, dx, dy, nullptr));
  return std::chrono::steady_clock::now() - begin;
}

// A refused request returns false before the textbook search is called, so m_arrays may still hold
// an earlier search. The destination is passed ahead of the start because these searches grow from
// it.
bool CSearchQuery::Search(const SearchChoice& choice, const RequestCells& cells, std::int32_t sx, std::int32_t sy,
                          std::int32_t dx, std::int32_t dy, CSearchObserver* observer) {
  if (choice.kind == SearchKind::kZandrel) {
    m_pathfinder.SetObserver(observer);
    const bool found = m_pathfinder.RequestPath(sx, sy, dx, dy) == 1;
    // The observer may be a local of Ask, so the pathfinder must not keep a pointer to it after
    // this request.
    m_pathfinder.SetObserver(nullptr);
    return found;
  }
  // The pathfinder refuses before it searches; so does every other search.
  return cells.refusal == RequestRefusal::kNone &&
         RunTextbookSearch(choice, *m_pMoves, cells.destination, cells.start, m_arrays,
                           observer != nullptr ? *observer : NoSearchObserver());
}

void CSearchQuery::ReadPath(const SearchChoice& choice) {
  m_answer.cost = {};
  if (choice.kind == SearchKind::kZandrel) {
    ReadPathPoints(m_pathfinder, m_answer.path);
    m_answer.cost = PathCost::Steps(m_answer.Steps());
    return;
  }
  m_answer.path.clear();
  // Without this return, a refused request could read its route from arrays that an earlier search
  // filled.
  if (!m_answer.found) {
    return;
  }
  m_route = FoundRoute(m_arrays, m_answer.cells.start);
  for (std::size_t i = 0; i < m_route.size(); ++i) {
    m_answer.path.push_back(CentreOfCell(m_route[i]));
    // The first cell has no predecessor and adds nothing, so a route of three cells sums two
    // lines.
    if (i > 0) m_answer.cost += LineCost(*m_pMoves, m_route[i - 1], m_route[i]);
  }
}
