/*
 * Runs a path search between the two markers and hands its recorded steps to the replay. Map,
 * marker and choice changes meet in OnChange, which searches at once or, while inactive, notes
 * that a search is owed. Searched goes out last, when outcome and replay agree. The constructor
 * itself does not search.
 */
#include "explorer/model/search_model.h"

#include "explorer/document/map_document.h"
#include "explorer/model/replay_model.h"
#include "explorer/model/search_map.h"

CSearchModel::CSearchModel(const CMapDocument* document, CSearchMap* map, QObject* parent)
    : QObject(parent),
      m_pDocument(document),
      m_pMap(map),
      m_pSearch(std::make_unique<CPathSearch>(*map)),
      m_pReplay(new CReplayModel(this)) {
  // The path search hears of the new map first, since OnChange may run it straight away.
  connect(map, &CSearchMap::Changed, this, [this] {
    m_pSearch->OnMapChanged();
    OnChange();
  });
  connect(document, &CMapDocument::MarkersChanged, this, &CSearchModel::OnChange);
  m_sinceSearch.start();
}

CSearchModel::~CSearchModel() = default;

void CSearchModel::SetChoice(const SearchChoice& choice) {
  if (choice == m_choice) return;
  m_choice = choice;
  // Told before the search: CSurveyModel marks itself stale here and surveys again on Searched.
  emit ChoiceChanged(m_choice);
  OnChange();
}

void CSearchModel::SetActive(bool active) {
  m_bActive = active;
  if (m_bActive && m_bBehind) Search();
}

void CSearchModel::OnChange() {
  if (m_bActive) {
    Search();
  } else {
    m_bBehind = true;
  }
}

void CSearchModel::Search() {
  m_bBehind = false;
  m_sinceSearch.start();
  const QPoint start = m_pDocument->MarkerAt(Marker::kStart);
  m_outcome = m_pSearch->Run(m_choice, start, m_pDocument->MarkerAt(Marker::kDestination));
  // Both belonged to the previous outcome; they are worked out again when next asked for.
  m_shortestPath.reset();
  m_nSearchNanoseconds.reset();
  m_pReplay->SetTrace(m_outcome.trace.Events(), m_outcome.Result() == PathOutcome::kFound, m_choice,
                      m_outcome.answer.cells.start, &m_pMap->Grid());
  emit Searched();
}

const std::vector<PathPoint>& CSearchModel::ShortestPath() const {
  // The reference returned holds until the next Search() clears it.
  if (!m_shortestPath) m_shortestPath = m_pSearch->ShortestRoute(m_outcome.answer);
  return *m_shortestPath;
}

std::int64_t CSearchModel::SearchNanoseconds() const {
  if (!m_nSearchNanoseconds) {
    m_nSearchNanoseconds = m_pSearch->TimeRequest(m_choice, m_pDocument->MarkerAt(Marker::kStart),
                                                  m_pDocument->MarkerAt(Marker::kDestination));
  }
  return *m_nSearchNanoseconds;
}
