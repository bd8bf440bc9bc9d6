#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pathfinder/map_geometry.h"
#include "searches/distance_tables.h"
#include "searches/replay/search_replay.h"
#include "searches/search_query.h"
#include "searches/survey.h"
#include "searches/survey_tally.h"

// A search as the page names it, in the words of `zandrel-path`'s options:
// the search, its estimate and weight, and the rules it walks by ("8" or
// "4"; "cut", "no-squeeze" or "no-cut"; "1" or "sqrt2"; tile costs as
// "D=N[,D=N...]", empty for floor alone).
struct PageChoice {
  std::string search;
  std::string estimate;
  double weight = 1;
  std::string moves;
  std::string corners;
  std::string diagonal;
  std::string cost;
};

// What the page asks of the core, on one map: the map read from a file's
// bytes, edited and written back; a request answered by any search in the
// path command's own JSON; a search recorded for its replay, one per view;
// the comparison of every search; the survey, a few jobs at a time, so that
// a worker can tell its progress. Positions are the map view's pixels, as
// the explorer's markers are, so that every refusal is the window
// program's. Answers are JSON text, so that the page and `zandrel-path`
// can be compared byte for byte.
class CMapSession {
 public:
  static constexpr int kViews = 2;  // the map's own view and compare mode's second

  CMapSession();
  CMapSession(const CMapSession&) = delete;
  CMapSession& operator=(const CMapSession&) = delete;

  // Reads a map file's bytes with the program's reader (tiles that the
  // bytes do not supply are floor) and says what the reading found.
  [[nodiscard]] std::string LoadMap(const std::string& bytes);
  // The map as the explorer saves it: 30 lines of 40 digits.
  [[nodiscard]] std::string MapText() const;
  // The tiles, one digit each, row by row.
  [[nodiscard]] std::string Values() const;
  // Takes kMapTiles digits; anything else is refused and changes nothing.
  bool SetValues(const std::string& digits);
  // The explorer's random map: walls of `wall` (each its own value for
  // kAnyWallValue) at `densityPercent`, the two tiles kept floor.
  [[nodiscard]] static std::string RandomValues(int densityPercent, std::uint32_t seed, int wall, int keepA,
                                                int keepB);

  // Every search and estimate the command takes, with what each search
  // takes of a choice, as JSON (see map_session.cpp for the keys).
  [[nodiscard]] static std::string Searches();
  [[nodiscard]] static std::string Estimates();
  // What the page shows of a choice before any request: why it names no
  // search the command would run, its rules, their tile costs, whether its
  // estimate never overestimates under them and the command's note when
  // it can (see map_session.cpp for the keys).
  [[nodiscard]] static std::string Describe(const PageChoice& choice);

  // The answer of `zandrel-path --json` (its JSON line, without the line
  // feed), or {"error":...} where the command would refuse the choice, in
  // its words.
  [[nodiscard]] std::string Ask(const PageChoice& choice, int sx, int sy, int dx, int dy);
  // The same answer, the search recorded for view `view`'s replay, and the
  // replay at its end; a refused choice leaves the view nothing to replay.
  [[nodiscard]] std::string Run(int view, const PageChoice& choice, int sx, int sy, int dx, int dy);
  // `zandrel-path --compare --json` under the choice's estimate, weight and
  // rules; its search is not read.
  [[nodiscard]] std::string Compare(const PageChoice& choice, int sx, int sy, int dx, int dy);
  // One route of the least cost under the rules of view `view`'s last
  // search (of the fewest steps where every step costs 1), as map tile
  // indices from the start; empty when none joins the ends or the request
  // was refused.
  [[nodiscard]] std::string ShortestRoute(int view);

  [[nodiscard]] int ReplayLength(int view) const;
  [[nodiscard]] int ReplayExpansions(int view) const;
  [[nodiscard]] int PositionAfterExpansions(int view, int expansions) const;
  // The replay of `view` at `position`: OPEN in order, CLOSED, the node
  // being expanded and its route, the last step, the push-down and the
  // figures so far (see map_session.cpp for the keys).
  [[nodiscard]] std::string StateAt(int view, int position);

  // A survey from the start at map tile `startTile`, or of every pair for
  // -1; false for an unknown search. Then SurveyStep answers up to `jobs`
  // jobs and returns the share done (1 at the end), SurveySummary gives
  // `zandrel-path --survey --json`'s line and SurveyHeat each tile's heat
  // and colour.
  bool SurveyBegin(const PageChoice& choice, int startTile);
  [[nodiscard]] double SurveyStep(int jobs);
  [[nodiscard]] std::string SurveySummary();
  [[nodiscard]] std::string SurveyHeat();
  // The heat's colour of `value` on a scale up to `top`, as CSS: for the
  // legend's samples.
  [[nodiscard]] static std::string HeatColour(double value, double top);

 private:
  // The map's one grid and its tables, shared by the query that answers
  // the page's requests and the survey's own.
  struct Searched {
    std::unique_ptr<CSearchGrid> grid;
    std::unique_ptr<CDistanceTables> tables;
    std::unique_ptr<CSearchQuery> query;
  };
  struct SurveyRun {
    SearchChoice choice;
    std::optional<std::int32_t> start;
    std::unique_ptr<CSurveyJobs> jobs;
    std::vector<CSurveyJobs::Job> pending;
    std::size_t next = 0;
    std::unique_ptr<CSearchQuery> query;
    std::unique_ptr<CSurveyTally> tally;
    double seconds = 0;
  };

  // The request a view's search last answered, for its route of the least cost.
  struct ViewRequest {
    SearchRules rules;
    std::int32_t start = kNoCell;
    std::int32_t destination = kNoCell;
    bool searched = false;  // neither refused nor a choice the command refuses
  };

  // The searches on the map as it is now, made again after an edit.
  Searched& Current();
  [[nodiscard]] const SearchAnswer& AskWith(const SearchChoice& choice, int sx, int sy, int dx, int dy,
                                            CSearchObserver* watching);

  MapValues m_values{};
  std::optional<Searched> m_searched;
  std::array<CSearchReplay, kViews> m_replays;
  std::array<ViewRequest, kViews> m_requests;
  SurveyRun m_survey;
};
