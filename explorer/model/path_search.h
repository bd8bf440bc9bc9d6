#pragma once

#include <QPoint>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "explorer/model/search_map.h"
#include "pathfinder/path_answer.h"
#include "searches/replay/search_trace.h"
#include "searches/search_answer.h"
#include "searches/search_choice.h"
#include "searches/search_query.h"

struct SearchOutcome {
  SearchAnswer answer;  // the request's own: its cells and refusal, path, counts, fewest steps and costs
  CSearchTrace trace;  // every step of the search; empty when refused

  [[nodiscard]] PathOutcome Result() const { return answer.Outcome(); }
  [[nodiscard]] const std::vector<PathPoint>& Path() const { return answer.path; }
  // Why the request was refused, in words for the status bar; empty when it
  // was not.
  [[nodiscard]] QString Refusal() const { return QString::fromStdString(RefusalWords(answer.cells)); }
};

// Answers path requests on the document's map with any of the searches, as
// the window program answers two presses: the same refusals; for `zandrel`
// the same search and path, for the others the textbook search on the same
// grid from the destination toward the start.
class CPathSearch {
 public:
  // `map` is not owned and must outlive the search.
  explicit CPathSearch(CSearchMap& map);
  CPathSearch(const CPathSearch&) = delete;
  CPathSearch& operator=(const CPathSearch&) = delete;

  // The map was made anew: the query on the old one goes.
  void OnMapChanged();

  // `start` and `destination` are map pixels, as the window program passes
  // presses.
  [[nodiscard]] SearchOutcome Run(const SearchChoice& choice, QPoint start, QPoint destination);
  // One path of the fewest steps for an answer of this map, start first,
  // under the answer's rules (of the least cost where steps do not all
  // cost 1); empty without one.
  [[nodiscard]] std::vector<PathPoint> ShortestRoute(const SearchAnswer& answer);
  // The request once more with nothing watching, so that the time leaves
  // out the counting and recording of the steps; for `zandrel` as the
  // window program runs it.
  [[nodiscard]] std::int64_t TimeRequest(const SearchChoice& choice, QPoint start, QPoint destination);

 private:
  CSearchMap& m_map;
  std::unique_ptr<CSearchQuery> m_pQuery;
};
