/*
 * Turns the command line into a run and carries it out. ReadCommandLine settles bad usage, help
 * and the version itself and hands options on only when a run is asked for. RunCommand reads the
 * map first, then the survey takes precedence over the batch, the batch over the comparison, and a
 * single request is what remains. For that request the answer's text goes out before its pictures
 * are written, and the exit code is settled last.
 */
#include "cli/command.h"

#include <cassert>
#include <string>
#include <string_view>
#include <vector>

#include "cli/answer_report.h"
#include "cli/batch_command.h"
#include "cli/command_output.h"
#include "cli/compare_command.h"
#include "cli/output_text.h"
#include "cli/request_output.h"
#include "cli/survey_command.h"
#include "cli/usage.h"
#include "cli/version.h"
#include "framework/exit_codes.h"
#include "map/map_file.h"
#include "pathfinder/map_geometry.h"
#include "pathfinder/search_cell_recorder.h"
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
  // A short file is a warning and not a refusal, since the zero-filled rest is a usable map; the
  // run goes on and the warning stays off standard output.
  if (report.digits < kMapTiles) {
    Diagnose("", "warning: the map " + QuotedForMessage(path) + " holds " + std::to_string(report.digits) + " of " +
                     std::to_string(kMapTiles) + " tiles; the others are floor");
  }
  return true;
}

int RunOne(const CommandOptions& options, CSearchQuery& query, const TileMap& map, const CPictureOutput* pictures) {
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
  // In a replay the trace watched the search in the recorder's place, so without this step `cells`
  // would reach the pictures empty.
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

  // The answer sets the code first; the picture writer is handed it and returns the one to go on
  // with, and FinishOutput can still replace that.
  int code = AnswerExitCode(answer);
  if (AsksForPicture(options)) {
    assert(pictures != nullptr);
    code = pictures->WriteRequest(options, map, answer, cells, trace, code);
  }
  return FinishOutput(code);
}

}  // namespace

CommandLine ReadCommandLine(int argc, char** argv) {
  // Skips the program's name. With an `argc` of 0 nothing is skipped, so that the range is empty
  // and does not begin past its end.
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const ArgumentsRead read = ReadArguments(arguments);
  if (!read.error.empty()) {
    Diagnose("", read.error + " (see " + kCommandName + " --help)");
    return {std::nullopt, kExitUsage};
  }
  switch (read.options.action) {
    case CommandOptions::Action::kHelp:
      WriteOut(HelpText());
      break;
    case CommandOptions::Action::kVersion:
      WriteOut(VersionLine() + "\n");
      break;
    case CommandOptions::Action::kRun:
      return {read.options, 0};
  }
  // Help and version end here: they succeed only if their text could be written.
  return {std::nullopt, FinishOutput(kExitFound)};
}

int RunCommand(const CommandOptions& options, const CPictureOutput* pictures) {
  assert(pictures != nullptr || !AsksForPicture(options));
  TileMap map{};
  if (!ReadMap(options.mapPath, map)) {
    return kExitNoInput;
  }
  if (options.survey) {
    return RunSurveyCommand(options, map, pictures);
  }
  if (options.batch) {
    return RunBatchCommand(options, map);
  }
  // The survey and the batch have returned before this, and the batch builds its own grid and
  // tables. The query is declared last, so it is destroyed before the two it is built on.
  const CSearchGrid grid(map);
  CDistanceTables tables(grid);
  CSearchQuery query(grid, tables);
  if (options.compare) {
    return RunCompareCommand(options, query, map, pictures);
  }
  return RunOne(options, query, map, pictures);
}
