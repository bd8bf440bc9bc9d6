#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <memory>
#include <optional>
#include <vector>

#include "path_search.h"

class CMapDocument;
class CReplayModel;

// The search between the document's markers, run again whenever the map or
// a marker changes, with its recorded steps in a replay model.
class CSearchModel : public QObject {
  Q_OBJECT

 public:
  CSearchModel(const CMapDocument* document, QObject* parent = nullptr);
  ~CSearchModel() override;

  [[nodiscard]] const SearchOutcome& Outcome() const { return m_outcome; }
  // Asked for only by what shows them, so that a drag's searches do no more
  // than they must: one path of the fewest steps, and the time the request
  // takes with nothing watching.
  [[nodiscard]] const std::vector<PathPoint>& ShortestPath() const;
  [[nodiscard]] std::int64_t SearchNanoseconds() const;
  [[nodiscard]] CReplayModel* Replay() const { return m_pReplay; }
  // Time since the last search began: a view that paints its result tells
  // how long search and paint took together.
  [[nodiscard]] std::int64_t NanosecondsSinceSearch() const { return m_sinceSearch.nsecsElapsed(); }

  // Searches now, between the markers as they are.
  void Search();

 signals:
  void Searched();

 private:
  const CMapDocument* m_pDocument;
  std::unique_ptr<CPathSearch> m_pSearch;
  SearchOutcome m_outcome;
  mutable std::optional<std::vector<PathPoint>> m_shortestPath;
  mutable std::optional<std::int64_t> m_nSearchNanoseconds;
  CReplayModel* m_pReplay;
  QElapsedTimer m_sinceSearch;
};
