#include "cli/compare_command.h"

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
  for (const SearchKind kind : AllSearchKinds()) {
    SearchChoice choice = options.search;
    choice.kind = kind;
    CSearchCellRecorder& recorder = cells[entries.size()];
    entries.push_back({choice, query.Ask(choice, r.sx, r.sy, r.dx, r.dy, options.layers ? &recorder : nullptr)});
    ReportSearchMessage("");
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
  if (options.pngPath) {
    code = WritePictures(options, map, entries, cells, code);
  }
  return FinishOutput(code);
}
