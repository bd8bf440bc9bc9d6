#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <memory>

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
  CReplayModel* m_pReplay;
  QElapsedTimer m_sinceSearch;
};
