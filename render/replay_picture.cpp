#include "render/replay_picture.h"

#include <algorithm>

#include "pathfinder/search_cell_recorder.h"
#include "pathfinder/search_counter.h"
#include "pathfinder/search_observer_pair.h"
#include "render/figures_strip.h"
#include "render/search_picture.h"

QImage RenderReplayStep(TileMapView map, const PathAnswer& answer, const CSearchTrace& trace, std::size_t position,
                        bool showsPath, const QString& search) {
  const std::size_t length = trace.Events().size();
  position = std::min(position, length);
  CSearchCellRecorder cells;
  CSearchCounter counter;
  CSearchObserverPair both(cells, counter);
  trace.ReplayInto(both, position);
  PathAnswer shown = answer;
  if (!showsPath) shown.path.clear();
  if (position == length) return RenderSearchPicture(map, shown, cells, search);
  shown.counts = counter.Counts();
  const StripStep step{static_cast<std::int32_t>(position), static_cast<std::int32_t>(length)};
  return RenderSearchPicture(map, shown, cells, search, &step);
}
