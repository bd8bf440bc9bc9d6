#include "cli/compare_command.h"

#include <algorithm>
#include <vector>

#include "cli/compare_report.h"
#include "framework/exit_codes.h"
#include "cli/output_text.h"
#include "cli/picture_export.h"
#include "cli/png_output.h"
#include "cli/replay_output.h"
#include "cli/request_output.h"
#include "pathfinder/search_cell_recorder.h"
#include "render/search_caption.h"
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

// The picture of each search, its file named after it, each naming its
// search. Returns the exit code.
int WritePictures(const CommandOptions& options, const TileMap& map, const std::vector<CompareEntry>& entries,
                  const std::vector<CSearchCellRecorder>& cells, const std::vector<AnimatedSearch>& searches,
                  int code) {
  const CPictureApplication application;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string path = PathWithName(*options.pngPath, SearchName(entries[i].choice.kind));
    // Each search's picture is the one its single request draws, or its
    // animation's at that step.
    const QImage picture = options.step ? StepPicture(map, searches[i], *options.step)
                                        : RequestPicture(map, entries[i].answer, options.layers ? &cells[i] : nullptr,
                                                         searches[i].caption);
    if (const std::string error = WritePng(path, picture); !error.empty()) {
      Diagnose("", "cannot write the picture " + QuotedForMessage(path) + ": " + error);
      return kExitCannotCreate;
    }
  }
  return code;
}

}  // namespace

int RunCompareCommand(const CommandOptions& options, CSearchQuery& query, const TileMap& map) {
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
  std::vector<AnimatedSearch> searches;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    searches.push_back({&entries[i].answer, &traces[i], SearchCaption(entries[i].choice, true)});
  }
  if (options.pngPath) {
    code = WritePictures(options, map, entries, cells, searches, code);
  }
  if (options.animatePath) {
    if (const int written = WriteAnimationFile(*options.animatePath, map, searches, options.pace); written != 0) {
      code = written;
    }
  }
  return FinishOutput(code);
}
