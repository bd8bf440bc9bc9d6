#include "cli/compare_command.h"

#include <cassert>
#include <vector>

#include "cli/compare_report.h"
#include "cli/request_output.h"
#include "pathfinder/search_cell_recorder.h"
#include "searches/replay/search_trace.h"

namespace {

// The searches compared: those named, or every one.
std::vector<SearchKind> ComparedKinds(const CommandOptions& options) {
  if (!options.searches.empty()) return options.searches;
  return {AllSearchKinds().begin(), AllSearchKinds().end()};
}

}  // namespace

int RunCompareCommand(const CommandOptions& options, CSearchQuery& query, const TileMap& map,
                      const CPictureOutput* pictures) {
  const std::vector<SearchKind> kinds = ComparedKinds(options);
  std::vector<CompareEntry> entries;
  std::vector<CSearchCellRecorder> cells(kinds.size());
  // A replay's pictures need every step of every search.
  std::vector<CSearchTrace> traces(kinds.size());
  const bool replayed = options.animatePath || options.step;
  const PixelRequest& r = options.request;
  for (const SearchKind kind : kinds) {
    SearchChoice choice = options.search;
    choice.kind = kind;
    const std::size_t i = entries.size();
    CSearchObserver* watching = replayed ? static_cast<CSearchObserver*>(&traces[i])
                                : options.layers ? &cells[i]
                                                 : nullptr;
    entries.push_back({choice, query.Ask(choice, r.sx, r.sy, r.dx, r.dy, watching)});
    ReportSearchMessage("");
    if (replayed) traces[i].ReplayInto(cells[i]);
  }

  std::string out;
  if (options.json) {
    AppendCompareJson(out, entries);
  } else {
    AppendCompareTable(out, entries);
  }
  WriteOut(out);
  // Every search refuses what the window program refuses, and finds a path
  // exactly when a route exists: they all end alike.
  int code = AnswerExitCode(entries.front().answer);
  if (AsksForPicture(options)) {
    assert(pictures != nullptr);
    code = pictures->WriteComparison(options, map, entries, cells, traces, code);
  }
  return FinishOutput(code);
}
