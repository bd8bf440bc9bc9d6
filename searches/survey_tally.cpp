#include "searches/survey_tally.h"

#include <algorithm>

#include "pathfinder/map_geometry.h"

namespace {

std::optional<double> Mean(std::int64_t sum, std::int64_t count) {
  if (count == 0) {
    return std::nullopt;
  }
  return static_cast<double>(sum) / static_cast<double>(count);
}

void AddTo(SurveyTileFigures& figures, const SurveyTileFigures& other) {
  figures.found += other.found;
  figures.unreachable += other.unreachable;
  figures.excessSteps += other.excessSteps;
}

// Starts go in the order of their cells, and so do each start's destinations.
bool ComesFirst(const SurveyRow& a, const SurveyRow& b) {
  return a.start != b.start ? a.start < b.start : a.destination < b.destination;
}

void AddTo(SurveyTileFigures& figures, const SurveyRow& row) {
  if (const std::optional<std::int32_t> excess = row.Excess()) {
    ++figures.found;
    figures.excessSteps += *excess;
  } else {
    ++figures.unreachable;
  }
}

}  // namespace

std::optional<double> SurveySummary::MeanExcess() const { return Mean(excessSteps, found); }
std::optional<double> SurveySummary::MeanExpanded() const { return Mean(expanded, requests); }
std::optional<double> SurveyTileFigures::MeanExcess() const { return Mean(excessSteps, found); }

CSurveyTally::CSurveyTally(std::int32_t gridCells)
    : m_byStart(static_cast<std::size_t>(gridCells)), m_byDestination(static_cast<std::size_t>(gridCells)) {}

void CSurveyTally::Add(const SurveyRow& row) {
  SurveySummary& s = m_summary;
  ++s.requests;
  s.expanded += row.counts.expanded;
  // Every survey request runs its search to the end, so a request without a
  // path is one whose ends no route joins.
  if (const std::optional<std::int32_t> excess = row.Excess()) {
    ++s.found;
    ++(*excess == 0 ? s.shortest : s.longer);
    s.excessSteps += *excess;
    ++s.histogram[*excess];
    // The worst is a request whose path is longer; a survey of shortest
    // paths has none.
    if (*excess > s.maxExcess || (*excess > 0 && *excess == s.maxExcess && ComesFirst(row, *s.worst))) {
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
  s.excessSteps += o.excessSteps;
  s.expanded += o.expanded;
  for (const auto& [excess, requests] : o.histogram) {
    s.histogram[excess] += requests;
  }
  if (o.worst && (!s.worst || o.maxExcess > s.maxExcess ||
                  (o.maxExcess == s.maxExcess && ComesFirst(*o.worst, *s.worst)))) {
    s.maxExcess = o.maxExcess;
    s.worst = o.worst;
  }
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
  for (const std::int32_t cell : grid.FloorCells()) {
    const SurveyTileFigures& figures = start ? tally.ToDestination(cell) : tally.FromStart(cell);
    SurveyTileHeat& tile = heat.tiles[MapIndexOf(TileOfCell(cell))];
    if (const std::optional<double> excess = figures.MeanExcess()) {
      tile = {SurveyTileHeat::Kind::kExcess, *excess};
      heat.largest = std::max(heat.largest, *excess);
    } else if (figures.Surveyed()) {
      tile.kind = SurveyTileHeat::Kind::kNoRoute;
    }
  }
  if (start && grid.IsWalkable(*start)) {
    heat.tiles[MapIndexOf(TileOfCell(*start))].kind = SurveyTileHeat::Kind::kStart;
  }
  return heat;
}
