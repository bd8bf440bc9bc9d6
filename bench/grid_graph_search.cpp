#include "grid_graph_search.h"

#include <algorithm>
#include <boost/graph/astar_search.hpp>
#include <boost/graph/compressed_sparse_row_graph.hpp>
#include <boost/property_map/property_map.hpp>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

using Graph = boost::compressed_sparse_row_graph<boost::directedS>;
using Vertex = boost::graph_traits<Graph>::vertex_descriptor;

constexpr std::int32_t kColumns = CPathfinder::kMapColumns;
constexpr std::int32_t kRows = CPathfinder::kMapRows;
constexpr std::int32_t kStepCost = 1;

Vertex VertexOf(std::int32_t column, std::int32_t row) { return static_cast<Vertex>(row * kColumns + column); }

bool IsFloor(const BenchMap& map, std::int32_t column, std::int32_t row) {
  return column >= 0 && column < kColumns && row >= 0 && row < kRows && map[VertexOf(column, row)] == 0;
}

// Every floor cell to each floor neighbour, both ways; blocked cells stay
// isolated vertices so that a vertex is simply a map index.
Graph BuildGraph(const BenchMap& map) {
  std::vector<std::pair<Vertex, Vertex>> edges;
  for (std::int32_t row = 0; row < kRows; ++row) {
    for (std::int32_t column = 0; column < kColumns; ++column) {
      if (!IsFloor(map, column, row)) {
        continue;
      }
      for (std::int32_t dy = -1; dy <= 1; ++dy) {
        for (std::int32_t dx = -1; dx <= 1; ++dx) {
          if ((dx != 0 || dy != 0) && IsFloor(map, column + dx, row + dy)) {
            edges.emplace_back(VertexOf(column, row), VertexOf(column + dx, row + dy));
          }
        }
      }
    }
  }
  return Graph(boost::edges_are_sorted, edges.begin(), edges.end(), static_cast<Vertex>(kColumns * kRows));
}

class CChebyshevEstimate : public boost::astar_heuristic<Graph, std::int32_t> {
 public:
  explicit CChebyshevEstimate(Vertex goal) : m_nGoal(goal) {}
  std::int32_t operator()(Vertex v) const {
    const auto dx = std::abs(static_cast<std::int32_t>(v % kColumns) - static_cast<std::int32_t>(m_nGoal % kColumns));
    const auto dy = std::abs(static_cast<std::int32_t>(v / kColumns) - static_cast<std::int32_t>(m_nGoal / kColumns));
    return std::max(dx, dy) * kStepCost;
  }

 private:
  Vertex m_nGoal;
};

struct GoalReached {};

// astar_search has no way to stop early but an exception from its visitor.
class CStopAtGoal : public boost::default_astar_visitor {
 public:
  explicit CStopAtGoal(Vertex goal) : m_nGoal(goal) {}
  void examine_vertex(Vertex v, const Graph&) const {
    if (v == m_nGoal) {
      throw GoalReached{};
    }
  }

 private:
  Vertex m_nGoal;
};

}  // namespace

struct CGridGraphSearch::CState {
  explicit CState(const BenchMap& map)
      : graph(BuildGraph(map)),
        predecessors(boost::num_vertices(graph)),
        distances(boost::num_vertices(graph)),
        costs(boost::num_vertices(graph)),
        colours(boost::num_vertices(graph)) {}

  Graph graph;
  std::vector<Vertex> predecessors;
  std::vector<std::int32_t> distances;
  std::vector<std::int32_t> costs;
  std::vector<boost::default_color_type> colours;
};

CGridGraphSearch::CGridGraphSearch(const BenchMap& map) : m_pState(std::make_unique<CState>(map)) {}

CGridGraphSearch::~CGridGraphSearch() = default;

GridSearchOutcome CGridGraphSearch::Search(BenchCell from, BenchCell to) {
  CState& s = *m_pState;
  const Vertex source = VertexOf(from.column, from.row);
  const Vertex goal = VertexOf(to.column, to.row);
  const auto index = boost::get(boost::vertex_index, s.graph);
  bool found = false;
  try {
    boost::astar_search(s.graph, source, CChebyshevEstimate(goal),
                        boost::predecessor_map(boost::make_iterator_property_map(s.predecessors.begin(), index))
                            .distance_map(boost::make_iterator_property_map(s.distances.begin(), index))
                            .rank_map(boost::make_iterator_property_map(s.costs.begin(), index))
                            .color_map(boost::make_iterator_property_map(s.colours.begin(), index))
                            .weight_map(boost::static_property_map<std::int32_t>(kStepCost))
                            .visitor(CStopAtGoal(goal)));
  } catch (const GoalReached&) {
    found = true;
  }
  if (!found) {
    return {false, 0, 0};
  }
  GridSearchOutcome outcome{true, 1, 0};
  for (Vertex v = goal;; v = s.predecessors[v]) {
    outcome.checksum += static_cast<std::int64_t>(v % kColumns) + static_cast<std::int64_t>(v / kColumns);
    if (v == source) {
      break;
    }
    ++outcome.cells;
  }
  return outcome;
}
