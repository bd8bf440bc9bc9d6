#include "cli/command.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "cli/answer_report.h"
#include "cli/batch_line.h"
#include "cli/compare_command.h"
#include "cli/line_reader.h"
#include "cli/output_text.h"
#include "cli/picture_export.h"
#include "cli/request_output.h"
#include "cli/survey_command.h"
#include "cli/usage.h"
#include "framework/exit_codes.h"
#include "map/map_file.h"
#include "pathfinder/map_geometry.h"
#include "pathfinder/search_cell_recorder.h"
#include "searches/distance_tables.h"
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
  const PixelRequest& r = options.request;
  const PathAnswer& answer = query.Ask(options.search, r.sx, r.sy, r.dx, r.dy, options.layers ? &cells : nullptr);
  ReportSearchMessage("");

  std::string out;
  if (options.json) {
    AppendJsonLine(out, answer);
  } else {
    AppendTextReport(out, answer);
  }
  WriteOut(out);

  int code = AnswerExitCode(answer);
  if (options.pngPath) {
    if (const std::string error = WritePicture(*options.pngPath, map, answer, options.layers ? &cells : nullptr,
                                               SearchCaption(options.search));
        !error.empty()) {
      Diagnose("", "cannot write the picture " + QuotedForMessage(*options.pngPath) + ": " + error);
      code = kExitCannotCreate;
    }
  }
  return FinishOutput(code);
}

// Standard input in chunks. Before it waits for more, whatever answers are
// pending go out, so that a program that writes one request and waits for
// its answer is served at once, while a file is answered in large writes.
std::ptrdiff_t ReadStandardInput(char* buffer, std::size_t capacity) {
  std::fflush(stdout);
  for (;;) {
    const ssize_t got = read(STDIN_FILENO, buffer, capacity);
    if (got >= 0 || errno != EINTR) {
      return got;
    }
  }
}

int RunBatch(const CommandOptions& options, CSearchQuery& query) {
  CLineReader reader(ReadStandardInput);
  std::string out;
  std::string where;
  bool malformed = false;
  for (;;) {
    const CLineReader::Line line = reader.Next();
    if (line.kind == CLineReader::Line::Kind::kEnd) {
      break;
    }
    if (line.kind == CLineReader::Line::Kind::kError) {
      Diagnose("", std::string("cannot read standard input: ") + std::strerror(errno));
      return FinishOutput(kExitIoError);
    }
    where = "line " + std::to_string(line.number) + ": ";
    BatchLine request;
    if (line.kind == CLineReader::Line::Kind::kTooLong) {
      request = {BatchLine::Kind::kMalformed, {},
                 "longer than " + std::to_string(CLineReader::kMaxLineBytes) + " bytes"};
    } else {
      request = ReadBatchLine(line.text, options.unit);
    }
    out.clear();
    if (request.kind == BatchLine::Kind::kBlank) {
      continue;
    }
    if (request.kind == BatchLine::Kind::kMalformed) {
      malformed = true;
      Diagnose(where, request.error);
      if (options.json) {
        AppendJsonLineError(out, line.number, request.error);
      } else {
        AppendTextLineError(out, line.number, request.error);
      }
    } else {
      const PixelRequest& r = request.request;
      const PathAnswer& answer = query.Ask(options.search, r.sx, r.sy, r.dx, r.dy);
      ReportSearchMessage(where);
      if (options.json) {
        AppendJsonLine(out, answer);
      } else {
        AppendTextLine(out, answer);
      }
    }
    WriteOut(out);
  }
  return FinishOutput(malformed ? kExitDataError : kExitFound);
}

}  // namespace

void Diagnose(std::string_view where, std::string_view text) {
  std::fprintf(stderr, "%s: %.*s%.*s\n", kCommandName, static_cast<int>(where.size()), where.data(),
               static_cast<int>(text.size()), text.data());
}

void WriteOut(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

int FinishOutput(int code) {
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
    Diagnose("", std::string("cannot write the output: ") + std::strerror(errno));
    return kExitIoError;
  }
  return code;
}

int RunCommand(const CommandOptions& options) {
  TileMap map{};
  if (!ReadMap(options.mapPath, map)) {
    return kExitNoInput;
  }
  if (options.survey) {
    return RunSurveyCommand(options, map);
  }
  CPathfinder pathfinder(map.data(), kWalkThreshold);
  CDistanceTables tables{CSearchGrid(pathfinder)};
  CSearchQuery query(pathfinder, tables);
  if (options.compare) {
    return RunCompareCommand(options, query, map);
  }
  return options.batch ? RunBatch(options, query) : RunOne(options, query, map);
}
