#include "cli/compare_command.h"

#include <algorithm>
#include <vector>

#include "cli/compare_report.h"
#include "framework/exit_codes.h"
#include "cli/output_text.h"
#include "cli/picture_export.h"
#include "cli/png_output.h"
#include "cli/request_output.h"
#include "pathfinder/search_cell_recorder.h"

namespace {

// The picture of each search, its file named after it. Returns the exit code.
int WritePictures(const CommandOptions& options, const TileMap& map, const std::vector<CompareEntry>& entries,
                  const std::vector<CSearchCellRecorder>& cells, int code) {
  const CPictureApplication application;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string path = PathWithName(*options.pngPath, SearchName(entries[i].choice.kind));
    // Each search's picture is the one its single request draws.
    const QImage picture = RequestPicture(map, entries[i].answer, options.layers ? &cells[i] : nullptr,
                                          SearchCaption(entries[i].choice));
    if (const std::string error = WritePng(path, picture); !error.empty()) {
      Diagnose("", "cannot write the picture " + QuotedForMessage(path) + ": " + error);
      return kExitCannotCreate;
    }
  }
  return code;
}

}  // namespace

int RunCompareCommand(const CommandOptions& options, CSearchQuery& query, const TileMap& map) {
  std::vector<CompareEntry> entries;
  std::vector<CSearchCellRecorder> cells(AllSearchKinds().size());
  const PixelRequest& r = options.request;
  const SearchRules& rules = options.search.rules;
  const std::vector<SearchKind> skipped = SkippedUnder(rules);
  for (const SearchKind kind : AllSearchKinds()) {
    if (std::find(skipped.begin(), skipped.end(), kind) != skipped.end()) continue;
    SearchChoice choice = options.search;
    choice.kind = kind;
    CSearchCellRecorder& recorder = cells[entries.size()];
    entries.push_back({choice, query.Ask(choice, r.sx, r.sy, r.dx, r.dy, options.layers ? &recorder : nullptr)});
    ReportSearchMessage("");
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
  int code = AnswerExitCode(entries.back().answer);
  if (options.pngPath) {
    code = WritePictures(options, map, entries, cells, code);
  }
  return FinishOutput(code);
}
