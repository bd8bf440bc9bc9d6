#include "cli/compare_command.h"

#include <algorithm>
#include <cassert>
#include <vector>

#include "cli/compare_report.h"
#include "cli/request_output.h"
#include "pathfinder/search_cell_recorder.h"
#include "searches/replay/search_trace.h"

namespace {

// The searches compared: those named, or every one that walks by the rules.
std::vector<SearchKind> ComparedKinds(const CommandOptions& options, const std::vector<SearchKind>& skipped) {
  if (!options.searches.empty()) return options.searches;
  std::vector<SearchKind> kinds;
  for (const SearchKind kind : AllSearchKinds()) {
    if (std::find(skipped.begin(), skipped.end(), kind) == skipped.end()) kinds.push_back(kind);
  }
  return kinds;
}

}  // namespace

int RunCompareCommand(const CommandOptions& options, CSearchQuery& query, const TileMap& map,
                      const CPictureOutput* pictures) {
  const SearchRules& rules = options.search.rules;
  // Named searches walk by the rules, as the options' reading made sure.
  const std::vector<SearchKind> skipped = options.searches.empty() ? SkippedUnder(rules) : std::vector<SearchKind>{};
  const std::vector<SearchKind> kinds = ComparedKinds(options, skipped);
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
    AppendCompareJson(out, entries, rules, skipped);
  } else {
    AppendCompareTable(out, entries, rules, skipped);
  }
  WriteOut(out);
  // The textbook searches refuse what the window program refuses, but for
  // tiles their rules make passable, and find a path exactly when a route
  // exists under their rules: they all end alike, and the command with them.
  const auto textbook = std::find_if(entries.rbegin(), entries.rend(),
                                     [](const CompareEntry& entry) { return TakesRules(entry.choice.kind); });
  int code = AnswerExitCode(textbook != entries.rend() ? textbook->answer : entries.front().answer);
  if (AsksForPicture(options)) {
    assert(pictures != nullptr);
    code = pictures->WriteComparison(options, map, entries, cells, traces, code);
  }
  return FinishOutput(code);
}
