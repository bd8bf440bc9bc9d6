#include "search_cases.h"

namespace search_test {

std::vector<SearchChoice> EveryTextbookChoice() {
  std::vector<SearchChoice> choices = {{SearchKind::kBreadthFirst}, {SearchKind::kDijkstra}};
  for (const EstimateKind estimate : AllEstimateKinds()) {
    for (const double weight : {0.0, 0.5, 1.0, 2.0, 1e6}) {
      choices.push_back({SearchKind::kAStar, estimate, weight});
    }
    choices.push_back({SearchKind::kGreedy, estimate});
  }
  return choices;
}

std::vector<SearchChoice> AdmissibleChoices() {
  return {{SearchKind::kBreadthFirst},
          {SearchKind::kDijkstra},
          {SearchKind::kAStar, EstimateKind::kChebyshev, 1.0},
          {SearchKind::kAStar, EstimateKind::kChebyshev, 0.5},
          {SearchKind::kAStar, EstimateKind::kSquared, 0.0}};
}

std::vector<Cell> RunChoice(const SearchMap& map, const SearchChoice& choice, Cell from, Cell to,
                            SearchArrays& arrays, CSearchObserver& observer) {
  const std::int32_t start = CellOf({from.column, from.row});
  const std::int32_t destination = CellOf({to.column, to.row});
  std::vector<Cell> route;
  if (!RunTextbookSearch(choice, map.grid, destination, start, arrays, observer)) {
    return route;
  }
  for (const std::int32_t cell : RouteFrom(arrays, start)) {
    route.push_back({TileOfCell(cell).column, TileOfCell(cell).row});
  }
  return route;
}

WindowAnswer AskThePathfinder(CPathfinder& pathfinder, std::int32_t sx, std::int32_t sy, std::int32_t dx,
                              std::int32_t dy) {
  WindowAnswer answer;
  answer.refusal = pathfinder.RefusalOf({SnapToCentre(sx), SnapToCentre(sy)}, {SnapToCentre(dx), SnapToCentre(dy)});
  CSearchCounter counter;
  pathfinder.SetObserver(&counter);
  answer.found = pathfinder.RequestPath(sx, sy, dx, dy) == 1;
  pathfinder.SetObserver(nullptr);
  answer.counts = counter.Counts();
  ReadPathPoints(pathfinder, answer.path);
  return answer;
}

}  // namespace search_test
