/*
 * Runs Boost's A* over a tile map and reduces the path to a cell count and a checksum. The
 * constructor turns the map into a fixed graph whose vertex numbers are map indices, so column and
 * row come back by remainder and division. Search fills the shared arrays in CState, learns of
 * success through an exception thrown by the visitor, then follows the predecessors from goal to
 * source.
 */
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

using test_map::Cell;
using test_map::kColumns;
using test_map::kRows;
using test_map::MapValues;

constexpr std::int32_t kStepCost = 1;

Vertex VertexOf(Cell cell) { return static_cast<Vertex>(test_map::MapIndexOf(cell)); }

// The bounds test comes first, since callers pass neighbours such as row -1 that have no value to
// look up.
bool IsFloor(const MapValues& map, Cell cell) {
  return test_map::IsOnMap(cell) && test_map::IsFloor(test_map::ValueAt(map, cell));
}

// Every floor cell to each floor neighbour, both ways; blocked cells stay
// isolated vertices so that a vertex is simply a map index.
Graph BuildGraph(const MapValues& map) {
  std::vector<std::pair<Vertex, Vertex>> edges;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const Cell cell{column, row};
      if (!IsFloor(map, cell)) {
        continue;
      }
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const Cell next{column + dx, row + dy};
          if ((dx != 0 || dy != 0) && IsFloor(map, next)) {
            edges.emplace_back(VertexOf(cell), VertexOf(next));
          }
        }
      }
    }
  }
  // The flag promises edges grouped by ascending source vertex. The row-by-row scan in BuildGraph
  // delivers that, so changing its loop order would break the graph.
  return Graph(boost::edges_are_sorted, edges.begin(), edges.end(), static_cast<Vertex>(kColumns * kRows));
}

// The larger of the column and row distances, as a diagonal step covers one of each: 3 columns and
// 5 rows apart gives 5. One step changes it by at most 1, so it never overestimates.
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
  // Called when a vertex comes off the queue; with this estimate its distance is final by then,
  // and so is its predecessor chain.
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
  explicit CState(const MapValues& map)
      : graph(BuildGraph(map)),
        predecessors(boost::num_vertices(graph)),
        distances(boost::num_vertices(graph)),
        costs(boost::num_vertices(graph)),
        colours(boost::num_vertices(graph)) {}

  // Declared first because the arrays below take their size from it.
  Graph graph;
  std::vector<Vertex> predecessors;
  std::vector<std::int32_t> distances;
  std::vector<std::int32_t> costs;
  std::vector<boost::default_color_type> colours;
};

CGridGraphSearch::CGridGraphSearch(const MapValues& map) : m_pState(std::make_unique<CState>(map)) {}

CGridGraphSearch::~CGridGraphSearch() = default;

GridSearchOutcome CGridGraphSearch::Search(Cell from, Cell to) {
  CState& s = *m_pState;
  const Vertex source = VertexOf(from);
  const Vertex goal = VertexOf(to);
  const auto index = boost::get(boost::vertex_index, s.graph);
  bool found = false;
  try {
    // This overload resets every vertex's colour, distance and predecessor before it starts, so
    // the arrays can be reused without clearing. It returns normally only when the queue runs dry
    // without meeting the goal.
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
  // The count starts at 1 for the source, where the loop leaves before counting. From (0,0) to
  // (1,1) gives 2 cells and checksum 2; equal ends give 1 cell.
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
