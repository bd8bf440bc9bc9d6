/*
 * Runs the search again on each change of the document's map or markers, hands the recorded steps
 * to the replay model and then emits Searched. The shortest path and the timing are worked out at
 * the first request after a search and kept until the next.
 */
#include "search_model.h"

#include "map_document.h"
#include "replay_model.h"

CSearchModel::CSearchModel(const CMapDocument* document, QObject* parent)
    : QObject(parent),
      m_pDocument(document),
      m_pSearch(std::make_unique<CPathSearch>(document->Values())),
      m_pReplay(new CReplayModel(this)) {
  connect(document, &CMapDocument::ValuesChanged, this, [this] {
    // The search must have the new map before it runs, or the outcome would belong to the old one.
    m_pSearch->SetMap(m_pDocument->Values());
    Search();
  });
  connect(document, &CMapDocument::MarkersChanged, this, &CSearchModel::Search);
  m_sinceSearch.start();
}

CSearchModel::~CSearchModel() = default;

void CSearchModel::Search() {
  m_sinceSearch.start();
  m_outcome = m_pSearch->Run(m_pDocument->MarkerAt(Marker::kStart), m_pDocument->MarkerAt(Marker::kDestination));
  // Both kept results belong to the previous request, so they go before anyone can hear of the new
  // one.
  m_shortestPath.reset();
  m_nSearchNanoseconds.reset();
  // Set before Searched, so that listeners find outcome and replay in agreement.
  m_pReplay->SetTrace(m_outcome.trace.Events(), m_outcome.Result() == SearchResult::kFound);
  emit Searched();
}

const std::vector<PathPoint>& CSearchModel::ShortestPath() const {
  if (!m_shortestPath) m_shortestPath = m_pSearch->ShortestRoute(m_outcome.answer);
  return *m_shortestPath;
}

std::int64_t CSearchModel::SearchNanoseconds() const {
  if (!m_nSearchNanoseconds) {
    m_nSearchNanoseconds =
        m_pSearch->TimeRequest(m_pDocument->MarkerAt(Marker::kStart), m_pDocument->MarkerAt(Marker::kDestination));
  }
  return *m_nSearchNanoseconds;
}
