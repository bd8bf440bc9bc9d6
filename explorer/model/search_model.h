#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <memory>
#include <optional>
#include <vector>

#include "explorer/model/path_search.h"
#include "searches/search_choice.h"

class CMapDocument;
class CReplayModel;
class CSearchMap;

// One search between the document's markers, run again whenever the map or
// a marker changes, with its recorded steps in a replay model. Which search
// it is can change; while inactive it leaves the changes alone and catches
// up when it is made active again.
class CSearchModel : public QObject {
  Q_OBJECT

 public:
  CSearchModel(const CMapDocument* document, CSearchMap* map, QObject* parent = nullptr);
  ~CSearchModel() override;

  [[nodiscard]] const SearchChoice& Choice() const { return m_choice; }
  // Searches again with `choice`.
  void SetChoice(const SearchChoice& choice);
  [[nodiscard]] bool IsActive() const { return m_bActive; }
  void SetActive(bool active);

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
  void ChoiceChanged(const SearchChoice& choice);

 private:
  void OnChange();

  const CMapDocument* m_pDocument;
  const CSearchMap* m_pMap;
  std::unique_ptr<CPathSearch> m_pSearch;
  SearchChoice m_choice;
  bool m_bActive = true;
  bool m_bBehind = false;  // a change came while inactive
  SearchOutcome m_outcome;
  mutable std::optional<std::vector<PathPoint>> m_shortestPath;
  mutable std::optional<std::int64_t> m_nSearchNanoseconds;
  CReplayModel* m_pReplay;
  QElapsedTimer m_sinceSearch;
};
