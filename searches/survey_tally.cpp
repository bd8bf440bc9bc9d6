/*
 * Folds survey rows into a running summary and two tables by cell, one for starts and one for
 * destinations, and turns a table into a heat map. A row goes into the summary once and into one
 * entry of each table; adding another tally merges the same totals. Cost sums stay in whole units
 * and roots until a mean is asked for, so the order of adding does not change them.
 */
#include "searches/survey_tally.h"

#include <algorithm>
#include <cmath>

#include "pathfinder/map_geometry.h"

namespace {

std::optional<double> Mean(const CostSum& sum, std::int64_t count) {
  if (count == 0) {
    return std::nullopt;
  }
  return sum.Value() / static_cast<double>(count);
}

std::optional<double> Mean(std::int64_t sum, std::int64_t count) { return Mean(CostSum{sum, 0}, count); }

void AddTo(SurveyTileFigures& figures, const SurveyTileFigures& other) {
  figures.found += other.found;
  figures.unreachable += other.unreachable;
  figures.excess.Add(other.excess);
}

// Starts go in the order of their cells, and so do each start's destinations.
bool ComesFirst(const SurveyRow& a, const SurveyRow& b) {
  return a.start != b.start ? a.start < b.start : a.destination < b.destination;
}

void AddTo(SurveyTileFigures& figures, const SurveyRow& row) {
  // Excess is empty exactly when the row lacks a path or a least cost, and such a row counts as
  // unreachable.
  if (const std::optional<PathCost> excess = row.Excess()) {
    ++figures.found;
    figures.excess.Add(*excess);
  } else {
    ++figures.unreachable;
  }
}

}  // namespace

std::int32_t HistogramBucket(PathCost excess) {
  // An excess of -1 + √2, about 0.41, goes into bucket 1, apart from the exact zeros.
  return excess.roots == 0 ? excess.units : static_cast<std::int32_t>(std::ceil(excess.Value()));
}

// The two means divide by different counts: with 4 requests and 3 found, the excess is shared by 3
// and the expanded cells by 4.
std::optional<double> SurveySummary::MeanExcess() const { return Mean(excess, found); }
std::optional<double> SurveySummary::MeanExpanded() const { return Mean(expanded, requests); }
std::optional<double> SurveyTileFigures::MeanExcess() const { return Mean(excess, found); }

CSurveyTally::CSurveyTally(std::int32_t gridCells)
    : m_byStart(static_cast<std::size_t>(gridCells)), m_byDestination(static_cast<std::size_t>(gridCells)) {}

void CSurveyTally::Add(const SurveyRow& row) {
  SurveySummary& s = m_summary;
  ++s.requests;
  s.expanded += row.counts.expanded;
  // Every survey request runs its search to the end, so a request without a
  // path is one whose ends no route joins.
  if (const std::optional<PathCost> excess = row.Excess()) {
    ++s.found;
    ++(*excess == PathCost{} ? s.shortest : s.longer);
    s.excess.Add(*excess);
    ++s.histogram[HistogramBucket(*excess)];
    // The worst is a request whose path is dearer; a survey of cheapest
    // paths has none.
    if (*excess > s.maxExcess ||
        (*excess > PathCost{} && *excess == s.maxExcess && ComesFirst(row, *s.worst))) {
      // Both are set together, so a maxExcess above 0 means there is a worst; the tie test relies
      // on that when it reads it.
      s.maxExcess = *excess;
      s.worst = row;
    }
  } else {
    ++s.unreachable;
  }
  AddTo(m_byStart.at(static_cast<std::size_t>(row.start)), row);
  AddTo(m_byDestination.at(static_cast<std::size_t>(row.destination)), row);
}

void CSurveyTally::Add(const CSurveyTally& other) {
  SurveySummary& s = m_summary;
  const SurveySummary& o = other.m_summary;
  s.requests += o.requests;
  s.found += o.found;
  s.unreachable += o.unreachable;
  s.shortest += o.shortest;
  s.longer += o.longer;
  s.excess.Add(o.excess);
  s.expanded += o.expanded;
  for (const auto& [bucket, requests] : o.histogram) {
    s.histogram[bucket] += requests;
  }
  // Equal excesses go to the earlier request, so of two worsts from starts 5 and 9 the one from 5
  // stays, whichever tally is added to the other.
  if (o.worst && (!s.worst || o.maxExcess > s.maxExcess ||
                  (o.maxExcess == s.maxExcess && ComesFirst(*o.worst, *s.worst)))) {
    s.maxExcess = o.maxExcess;
    s.worst = o.worst;
  }
  // Cells are matched by index, so both tallies must be made for the same number of cells.
  for (std::size_t cell = 0; cell < m_byStart.size(); ++cell) {
    AddTo(m_byStart[cell], other.m_byStart.at(cell));
    AddTo(m_byDestination[cell], other.m_byDestination.at(cell));
  }
}

const SurveyTileFigures& CSurveyTally::FromStart(std::int32_t cell) const {
  return m_byStart.at(static_cast<std::size_t>(cell));
}

const SurveyTileFigures& CSurveyTally::ToDestination(std::int32_t cell) const {
  return m_byDestination.at(static_cast<std::size_t>(cell));
}

SurveyHeat HeatOfSurvey(const CSurveyTally& tally, const CSearchGrid& grid, std::optional<std::int32_t> start) {
  SurveyHeat heat;
  heat.tiles.resize(static_cast<std::size_t>(kMapTiles));
  // Every map tile a request starts or ends on: floor, and under rules
  // that make other tiles passable, those too.
  for (std::int32_t cell = 0; cell < grid.Cells(); ++cell) {
    if (!IsMapCell(cell)) continue;
    // In a survey from one start a destination has a single request, so its mean is that request's
    // own excess.
    const SurveyTileFigures& figures = start ? tally.ToDestination(cell) : tally.FromStart(cell);
    SurveyTileHeat& tile = heat.tiles[MapIndexOf(TileOfCell(cell))];
    if (const std::optional<double> excess = figures.MeanExcess()) {
      tile = {SurveyTileHeat::Kind::kExcess, *excess};
      heat.largest = std::max(heat.largest, *excess);
    } else if (figures.Surveyed()) {
      tile.kind = SurveyTileHeat::Kind::kNoRoute;
    }
  }
  // Marked after the loop, since the start is no destination of its own and was left at kNone
  // there. A walkable start is marked even when it had no requests.
  if (start && IsMapCell(*start) && (grid.IsWalkable(*start) || tally.FromStart(*start).Surveyed())) {
    heat.tiles[MapIndexOf(TileOfCell(*start))].kind = SurveyTileHeat::Kind::kStart;
  }
  return heat;
}
