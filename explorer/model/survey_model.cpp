#include "explorer/model/survey_model.h"

#include <algorithm>
#include <chrono>

#include "explorer/document/map_document.h"
#include "explorer/document/map_pixels.h"
#include "render/survey_heat.h"
#include "explorer/model/search_map.h"
#include "explorer/model/search_model.h"
#include "searches/survey.h"
#include "searches/survey_tally.h"

CSurveyModel::CSurveyModel(const CMapDocument* document, CSearchMap* map, const CSearchModel* search,
                           QObject* parent)
    : QObject(parent), m_pDocument(document), m_pMap(map), m_pSearch(search) {
  // The search hears of a new map first and has searched it by now.
  connect(map, &CSearchMap::Changed, this, [this] {
    m_bStale = true;
    OnSearched();
  });
  // A new choice is told before its search runs.
  connect(search, &CSearchModel::ChoiceChanged, this, [this] { m_bStale = true; });
  connect(search, &CSearchModel::Searched, this, &CSurveyModel::OnSearched);
}

void CSurveyModel::SetActive(bool active) {
  m_bActive = active;
  OnSearched();
}

bool CSurveyModel::SetScale() {
  const HeatScale scale = HeatScaleFor(std::max(m_dLargest, m_dScaleAtLeast));
  const bool changed = scale.top != m_scale.top || scale.step != m_scale.step;
  m_scale = scale;
  return changed;
}

void CSurveyModel::SetScaleAtLeast(double largest) {
  m_dScaleAtLeast = largest;
  if (!SetScale()) return;
  // The same survey in other colours: a view paints its heat again.
  ++m_nSerial;
  emit Changed();
}

void CSurveyModel::OnSearched() {
  if (!m_bActive || !m_pSearch->IsActive()) return;
  const QPoint start = m_pDocument->MarkerAt(Marker::kStart);
  const MapTile tile = TileAtPixel(start);
  const std::int32_t cell = IsOnMap(tile) && start.x() >= 0 && start.y() >= 0 ? CellOf(tile) : kNoCell;
  if (!m_bStale && cell == m_nStart) return;
  m_nStart = cell;
  m_bStale = false;
  Survey();
}

namespace {

// An excess as the figure line gives it: whole as it is, else to two places.
QString ExcessText(PathCost excess) {
  return excess.roots == 0 ? QString::number(excess.units) : QString::number(excess.Value(), 'f', 2);
}

}  // namespace

void CSurveyModel::Survey() {
  const auto began = std::chrono::steady_clock::now();
  const CSearchGrid& grid = m_pMap->Grid();
  const SearchChoice& choice = m_pSearch->Choice();
  const SearchRules rules = TakesRules(choice.kind) ? choice.rules : SearchRules{};
  // Floor, or under rules that make other tiles passable, those too.
  const bool passable = grid.MovesUnder(rules)->IsPassable(m_nStart);
  CSurveyTally tally(grid.Cells());
  m_excess.assign(static_cast<std::size_t>(kMapTiles), std::nullopt);
  if (passable) {
    // On this thread: the search's error box and quit request, which the
    // explorer answers quietly, are never called from two threads.
    const SurveyPlan plan{choice, m_nStart};
    RunSurvey(grid, m_pMap->Tables(), plan, [&](std::span<const SurveyRow> rows) {
      for (const SurveyRow& row : rows) {
        tally.Add(row);
        m_excess[MapIndexOf(TileOfCell(row.destination))] = row.Excess();
      }
    });
  }
  const SurveyHeat heat = HeatOfSurvey(tally, grid, m_nStart);
  m_start = passable ? std::optional(TileOfCell(m_nStart)) : std::nullopt;
  m_tiles = HeatTilesOf(heat);
  // The view draws the start marker itself, at its zoom; the heat's own,
  // painted at 1x and scaled, would show round its edge.
  for (HeatTile& tile : m_tiles) {
    if (tile.kind == HeatTile::Kind::kStart) tile.kind = HeatTile::Kind::kPlain;
  }
  m_dLargest = heat.largest;
  static_cast<void>(SetScale());
  const SurveySummary& summary = tally.Summary();
  // Where steps do not all cost 1, what the figures compare is cost.
  const bool costs = !rules.UnitSteps();
  if (!passable) {
    m_figureLine = rules.HasTerrain() ? tr("No survey: the start is not on a tile these rules make passable.")
                                      : tr("No survey: the start is not on a floor tile.");
  } else if (summary.found == 0) {
    m_figureLine = (costs ? tr("%1 of %2 destinations reached at the least cost; none reached at all")
                          : tr("%1 of %2 destinations reached by a shortest path; none reached at all"))
                       .arg(summary.shortest)
                       .arg(summary.requests);
  } else if (!summary.worst) {
    m_figureLine = (costs ? tr("%1 of %2 destinations reached at the least cost; no path dearer")
                          : tr("%1 of %2 destinations reached by a shortest path; no path longer"))
                       .arg(summary.shortest)
                       .arg(summary.requests);
  } else {
    m_figureLine = (costs ? tr("%1 of %2 destinations reached at the least cost; worst +%3 at %4")
                          : tr("%1 of %2 destinations reached by a shortest path; worst +%3 at %4"))
                       .arg(summary.shortest)
                       .arg(summary.requests)
                       .arg(ExcessText(summary.maxExcess))
                       .arg(CellName(summary.worst->destination));
  }
  ++m_nSerial;
  m_nNanoseconds =
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - began).count();
  emit Changed();
}
