#pragma once

#include <cstdint>
#include <map>
#include <numbers>
#include <optional>
#include <vector>

#include "searches/search_grid.h"
#include "searches/survey.h"

// Costs added up exactly, in the parts a PathCost has.
struct CostSum {
  std::int64_t units = 0;
  std::int64_t roots = 0;
  void Add(PathCost cost) {
    units += cost.units;
    roots += cost.roots;
  }
  void Add(const CostSum& other) {
    units += other.units;
    roots += other.roots;
  }
  [[nodiscard]] double Value() const {
    return static_cast<double>(units) + static_cast<double>(roots) * std::numbers::sqrt2;
  }
  friend bool operator==(const CostSum&, const CostSum&) = default;
};

// Where an excess goes in a survey's histogram: a whole number of steps or
// of cost as it is, any other cost rounded up, so that 0 holds exactly the
// requests answered at the least cost.
[[nodiscard]] std::int32_t HistogramBucket(PathCost excess);

// What a survey's requests add up to. An excess is what a path found cost
// beyond the least possible: where every step costs 1, its steps beyond
// the fewest.
struct SurveySummary {
  std::int64_t requests = 0;
  std::int64_t found = 0;
  std::int64_t unreachable = 0;
  std::int64_t shortest = 0;  // found at the least cost (the fewest steps)
  std::int64_t longer = 0;    // found at more
  CostSum excess;             // over the found requests
  PathCost maxExcess;         // 0 when no path is dearer, or none was found
  std::optional<SurveyRow> worst;  // the first request with the largest excess; none when no path is dearer
  std::map<std::int32_t, std::int64_t> histogram;  // found requests by HistogramBucket of their excess
  std::int64_t expanded = 0;  // over every request

  [[nodiscard]] std::optional<double> MeanExcess() const;    // nothing when none was found
  [[nodiscard]] std::optional<double> MeanExpanded() const;  // nothing without requests
};

// A survey's figures for one tile: of the requests that start there, or
// of those that end there.
struct SurveyTileFigures {
  std::int64_t found = 0;
  std::int64_t unreachable = 0;
  CostSum excess;

  [[nodiscard]] bool Surveyed() const { return found + unreachable > 0; }
  [[nodiscard]] std::optional<double> MeanExcess() const;  // nothing when none was found
};

// Adds up a survey's rows as they come, in any order: the worst is the
// first request with the largest excess in the survey's order (by start,
// then destination), whichever came first to the tally. So a survey's rows
// can be tallied in parts, on threads, and the parts added up.
class CSurveyTally {
 public:
  explicit CSurveyTally(std::int32_t gridCells);

  void Add(const SurveyRow& row);
  // Adds the tally of other rows of the same survey.
  void Add(const CSurveyTally& other);

  [[nodiscard]] const SurveySummary& Summary() const { return m_summary; }
  // By grid cell.
  [[nodiscard]] const SurveyTileFigures& FromStart(std::int32_t cell) const;
  [[nodiscard]] const SurveyTileFigures& ToDestination(std::int32_t cell) const;

 private:
  SurveySummary m_summary;
  std::vector<SurveyTileFigures> m_byStart;
  std::vector<SurveyTileFigures> m_byDestination;
};

// What a heat map of a survey shows on each tile of the map.
struct SurveyTileHeat {
  enum class Kind : std::uint8_t {
    kNone,     // no request starts or ends there: a wall, or the plain map
    kExcess,   // `excess` beyond the least cost (the fewest steps)
    kNoRoute,  // every request there was unreachable
    kStart,    // the survey's one start
  };
  Kind kind = Kind::kNone;
  double excess = 0;
};

struct SurveyHeat {
  std::vector<SurveyTileHeat> tiles;  // one per map tile, row by row
  double largest = 0;                 // the largest excess shown
};

// The heat of a survey from `start`: each destination by the excess steps
// of its request; or, of a survey of every pair (no start), each start by
// its mean excess over the destinations it reaches.
[[nodiscard]] SurveyHeat HeatOfSurvey(const CSurveyTally& tally, const CSearchGrid& grid,
                                      std::optional<std::int32_t> start);
