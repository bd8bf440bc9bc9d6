#include "cli/command.h"

#include <string>

#include "cli/answer_report.h"
#include "cli/batch_command.h"
#include "cli/command_output.h"
#include "cli/compare_command.h"
#include "cli/output_text.h"
#include "cli/picture_export.h"
#include "cli/png_output.h"
#include "cli/replay_output.h"
#include "cli/request_output.h"
#include "cli/survey_command.h"
#include "cli/usage.h"
#include "framework/exit_codes.h"
#include "map/map_file.h"
#include "pathfinder/map_geometry.h"
#include "pathfinder/search_cell_recorder.h"
#include "render/search_caption.h"
#include "searches/replay/search_trace.h"
#include "searches/distance_tables.h"
#include "searches/search_grid.h"
#include "searches/search_query.h"

namespace {

// The map is zero-filled first, so that tiles the file does not supply are
// floor, as in the window program.
bool ReadMap(const std::string& path, TileMap& map) {
  const MapReadReport report = ReadMapFile(path, map.data());
  if (!report.opened) {
    Diagnose("", "cannot read the map " + QuotedForMessage(path) + ": " + report.error);
    return false;
  }
  if (report.digits < kMapTiles) {
    Diagnose("", "warning: the map " + QuotedForMessage(path) + " holds " + std::to_string(report.digits) + " of " +
                     std::to_string(kMapTiles) + " tiles; the others are floor");
  }
  return true;
}

int RunOne(const CommandOptions& options, CSearchQuery& query, const TileMap& map) {
  CSearchCellRecorder cells;
  // A replay's pictures need every step; the cells come from them.
  CSearchTrace trace;
  const bool replayed = options.animatePath || options.step;
  const PixelRequest& r = options.request;
  const SearchAnswer& answer = query.Ask(options.search, r.sx, r.sy, r.dx, r.dy,
                                         replayed ? static_cast<CSearchObserver*>(&trace)
                                         : options.layers ? &cells
                                                          : nullptr);
  ReportSearchMessage("");
  if (replayed) trace.ReplayInto(cells);

  std::string out;
  if (options.json) {
    AppendJsonLine(out, answer);
  } else {
    AppendTextReport(out, answer);
    if (const std::string note = EstimateNote(answer.rules, answer.estimateAdmissible, DescribeSearch(options.search)); !note.empty()) {
      out += note + '\n';
    }
  }
  WriteOut(out);

  int code = AnswerExitCode(answer);
  const AnimatedSearch search{&answer, &trace, SearchCaption(options.search)};
  if (options.pngPath) {
    std::string error;
    if (options.step) {
      const CPictureApplication application;
      error = WritePng(*options.pngPath, StepPicture(map, search, *options.step));
    } else {
      error = WritePicture(*options.pngPath, map, answer, options.layers ? &cells : nullptr, search.caption);
    }
    if (!error.empty()) {
      Diagnose("", "cannot write the picture " + QuotedForMessage(*options.pngPath) + ": " + error);
      code = kExitCannotCreate;
    }
  }
  if (options.animatePath) {
    if (const int written = WriteAnimationFile(*options.animatePath, map, {search}, options.pace); written != 0) {
      code = written;
    }
  }
  return FinishOutput(code);
}

}  // namespace

int RunCommand(const CommandOptions& options) {
  TileMap map{};
  if (!ReadMap(options.mapPath, map)) {
    return kExitNoInput;
  }
  if (options.survey) {
    return RunSurveyCommand(options, map);
  }
  if (options.batch) {
    return RunBatchCommand(options, map);
  }
  const CSearchGrid grid(map);
  CDistanceTables tables(grid);
  CSearchQuery query(grid, tables);
  if (options.compare) {
    return RunCompareCommand(options, query, map);
  }
  return RunOne(options, query, map);
}
