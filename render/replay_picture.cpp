/*
 * Draws a search as it stood at any position in its trace. MoveTo brings the recorded cells and
 * the counters to that position, and Picture then draws from them, so the two share one state that
 * moves from call to call. AtStep takes positions in events, AfterExpansions takes counts of
 * expansions and turns them into positions.
 */
#include "render/replay_picture.h"

#include <algorithm>
#include <utility>

#include "pathfinder/search_observer_pair.h"
#include "render/figures_strip.h"
#include "render/search_picture.h"

CReplayPictures::CReplayPictures(TileMapView map, SearchAnswer answer, const CSearchTrace& trace,
                                 QString search)
    : m_tiles(RenderMap(map)),
      m_answer(std::move(answer)),
      m_trace(trace),
      m_search(std::move(search)),
      m_expansions(trace.Events()) {
  // Whether the search grows from both ends is known from its start, so
  // that every picture's legend names what the last one shows.
  CSearchCellRecorder whole;
  trace.ReplayStepsInto(whole, 0, Length());
  m_bBothEnds = whole.Sides() == 2;
}

// Zero without a path, so that such a search adds no frames to an animation.
std::size_t CReplayPictures::Expansions() const { return m_answer.found ? m_expansions.Expansions() : 0; }

void CReplayPictures::MoveTo(std::size_t position) {
  const std::vector<TraceEvent>& events = m_trace.Events();
  position = std::min(position, events.size());
  // The replay only runs forwards. From 10 to 14 it adds four events; from 14 back to 10 it clears
  // both observers and replays ten from the start.
  if (position < m_nPosition) {
    m_cells.Reset();
    m_counter.Reset();
    m_nPosition = 0;
  }
  CSearchObserverPair both(m_cells, m_counter);
  m_trace.ReplayStepsInto(both, m_nPosition, position);
  m_nPosition = position;
}

QImage CReplayPictures::Picture(std::size_t position, const StripStep& step, bool showsPath) {
  MoveTo(position);
  SearchAnswer shown = m_answer;
  if (!showsPath) shown.path.clear();
  // At the end the answer keeps its own counts and no step or marks are drawn.
  if (m_nPosition == Length()) return RenderSearchPicture(m_tiles, shown, m_cells, m_search);
  shown.counts = m_counter.Counts();
  const std::vector<TraceEvent>& events = m_trace.Events();
  StepMarks marks;
  marks.expanding = ExpandingAt(events, m_nPosition);
  marks.pushedDown = PushDownAt(events, m_nPosition).children;
  // The event at m_nPosition is still to come; the one before it is the last that was replayed.
  if (m_nPosition > 0) marks.last = events[m_nPosition - 1];
  return RenderSearchPicture(m_tiles, shown, m_cells, m_search, &step, &marks);
}

QImage CReplayPictures::AtStep(std::size_t position, bool showsPath) {
  position = std::min(position, Length());
  StripStep step{static_cast<std::int32_t>(position), static_cast<std::int32_t>(Length())};
  step.bothEnds = m_bBothEnds;
  return Picture(position, step, showsPath);
}

QImage CReplayPictures::AfterExpansions(std::size_t expansions, bool pathThroughout) {
  // A request that found no path is drawn as it ended.
  const std::size_t position = m_answer.found ? m_expansions.PositionAfter(expansions) : Length();
  // The count may exceed this search's own when others run longer; Picture ignores the step once
  // the position is the end.
  const StripStep step{static_cast<std::int32_t>(expansions), static_cast<std::int32_t>(m_expansions.Expansions()),
                       StripStep::Unit::kExpansions, m_bBothEnds};
  return Picture(position, step, pathThroughout || position == Length());
}

QImage RenderReplayStep(TileMapView map, const SearchAnswer& answer, const CSearchTrace& trace, std::size_t position,
                        bool showsPath, const QString& search) {
  // Builds everything for a single picture, replaying the whole trace once for the legend; for
  // several steps, keep one CReplayPictures.
  CReplayPictures pictures(map, answer, trace, search);
  return pictures.AtStep(position, showsPath);
}
