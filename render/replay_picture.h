#pragma once

#include <QImage>
#include <QString>
#include <cstddef>

#include "pathfinder/search_cell_recorder.h"
#include "pathfinder/search_counter.h"
#include "render/map_picture.h"
#include "searches/replay/replay_steps.h"
#include "searches/replay/search_trace.h"
#include "searches/search_answer.h"

struct StripStep;

// The pictures of one search at the steps of its replay, in the renderer's
// picture of a search: the lists as the steps so far leave them, the node
// being expanded, the last step's ring and the push-down under way, that
// far's figures, and the strip naming the step; a search from both ends
// with each side in its own tints, as the explorer's map shows them. At the trace's end it is
// the request's own picture (refusals, unreachable ends and found paths
// alike). `search`, when given, names the search in the strip. The trace
// must have watched the request that gave the answer, which the pictures
// keep a copy of; the trace must outlive them. Going forward costs only the
// steps in between, so an animation's frames cost what its steps do.
class CReplayPictures {
 public:
  CReplayPictures(TileMapView map, SearchAnswer answer, const CSearchTrace& trace, QString search = {});
  CReplayPictures(const CReplayPictures&) = delete;
  CReplayPictures& operator=(const CReplayPictures&) = delete;

  [[nodiscard]] std::size_t Length() const { return m_trace.Events().size(); }
  // The expansions the replay goes by in an animation: none for a request
  // that found no path, whose animation is its one picture.
  [[nodiscard]] std::size_t Expansions() const;

  // After the first `position` steps; `showsPath`: the path is drawn.
  [[nodiscard]] QImage AtStep(std::size_t position, bool showsPath);
  // After `expansions` expansions and all that the last one led to, the
  // strip counting expansions; the path at the end, or all along with
  // `pathThroughout`.
  [[nodiscard]] QImage AfterExpansions(std::size_t expansions, bool pathThroughout = false);

 private:
  [[nodiscard]] QImage Picture(std::size_t position, const StripStep& step, bool showsPath);
  void MoveTo(std::size_t position);

  QImage m_tiles;  // the map, painted once for every picture
  SearchAnswer m_answer;
  const CSearchTrace& m_trace;
  QString m_search;
  CExpansionSteps m_expansions;
  CSearchCellRecorder m_cells;
  CSearchCounter m_counter;
  std::size_t m_nPosition = 0;
  bool m_bBothEnds = false;  // the search grows from both ends
};

// The picture of a search after the first `position` of the trace's steps
// (CReplayPictures::AtStep), for one picture alone.
[[nodiscard]] QImage RenderReplayStep(TileMapView map, const SearchAnswer& answer, const CSearchTrace& trace,
                                      std::size_t position, bool showsPath, const QString& search = {});
