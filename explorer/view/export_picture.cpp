/*
 * Replays a search's trace into a cell recorder up to the replay's position and has the renderer
 * draw the recorded cells with the answer, adding the step only before the end.
 */
#include "explorer/view/export_picture.h"

#include "explorer/model/path_search.h"
#include "pathfinder/search_cell_recorder.h"
#include "render/figures_strip.h"
#include "render/search_picture.h"
#include "explorer/model/replay_model.h"

QImage ExportPicture(const MapTiles& values, const SearchOutcome& outcome, const CReplayModel& replay,
                     bool showsPath) {
  CSearchCellRecorder cells;
  outcome.trace.ReplayInto(cells, static_cast<std::size_t>(replay.Position()));
  if (replay.AtEnd()) {
    // Refusals, unreachable ends and found paths alike: the request's own picture.
    PathAnswer answer = outcome.answer;
    // The answer is a copy, so clearing its path leaves the outcome whole.
    if (!showsPath) answer.path.clear();
    return RenderSearchPicture(values, answer, cells);
  }
  PathAnswer answer = outcome.answer;
  // Part-way, the counts reached so far replace those the answer came with.
  answer.counts = replay.State().Counts();
  if (!showsPath) answer.path.clear();
  const StripStep step{replay.Position(), replay.Length()};
  return RenderSearchPicture(values, answer, cells, {}, &step);
}
