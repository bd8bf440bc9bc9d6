#include "cli/survey_command.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include "cli/answer_report.h"
#include "cli/output_text.h"
#include "cli/png_output.h"
#include "cli/processors.h"
#include "cli/survey_report.h"
#include "framework/exit_codes.h"
#include "pathfinder/map_geometry.h"
#include "render/heat_map.h"
#include "render/survey_heat.h"
#include "searches/distance_tables.h"
#include "searches/search_grid.h"
#include "searches/survey_threads.h"
#include "searches/survey_tally.h"

namespace {

// The rules the survey's search walks by: the window program's for zandrel.
SearchRules RulesOf(const CommandOptions& options) {
  return TakesRules(options.search.kind) ? options.search.rules : SearchRules{};
}

// Rows wait in memory until there are this many bytes of them.
constexpr std::size_t kRowsFlushBytes = 1 << 16;

std::string TileText(std::int32_t cell) {
  const MapTile tile = TileOfCell(cell);
  return std::to_string(tile.column) + "," + std::to_string(tile.row);
}

// The rows file, written as the rows come; the first failure is kept.
class CRowsFile {
 public:
  CRowsFile(const std::string& path, const SearchRules& rules) : m_path(path), m_rules(rules) {
    errno = 0;
    m_pFile.reset(std::fopen(path.c_str(), "wb"));
    if (!m_pFile) {
      m_error = std::strerror(errno);
    }
    AppendSurveyCsvHeader(m_pending, m_rules);
  }

  [[nodiscard]] const std::string& Error() const { return m_error; }
  [[nodiscard]] const std::string& Path() const { return m_path; }

  void Add(const SurveyRow& row) {
    AppendSurveyCsvRow(m_pending, row, m_rules);
    if (m_pending.size() >= kRowsFlushBytes) {
      Flush();
    }
  }

  // Writes what is left and closes the file; the reason when anything was lost.
  std::string Close() {
    Flush();
    if (m_pFile && std::fclose(m_pFile.release()) != 0 && m_error.empty()) {
      m_error = std::strerror(errno);
    }
    return m_error;
  }

 private:
  struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  void Flush() {
    if (m_pFile && m_error.empty() &&
        std::fwrite(m_pending.data(), 1, m_pending.size(), m_pFile.get()) != m_pending.size()) {
      m_error = std::strerror(errno);
    }
    m_pending.clear();
  }

  std::string m_path;
  SearchRules m_rules;
  std::unique_ptr<std::FILE, CloseFile> m_pFile;
  std::string m_pending;
  std::string m_error;
};

std::string WriteHeatMap(const std::string& path, const TileMap& map, const CSearchGrid& grid,
                         const CSurveyTally& tally, const CommandOptions& options, std::optional<std::int32_t> start) {
  const SurveyHeat heat = HeatOfSurvey(tally, grid, start);
  const std::string search = DescribeSearchAndRules(options.search);
  const char* excess = RulesOf(options).UnitSteps() ? "steps beyond the fewest" : "cost beyond the least";
  const std::string caption =
      start ? search + ": " + excess + ", to each destination from " + TileText(*start)
            : search + ": mean " + excess + ", from each start to every destination it reaches";
  const CPictureApplication application;
  return WritePng(path,
                  RenderHeatMap(map, HeatTilesOf(heat), HeatScaleFor(heat.largest), QString::fromStdString(caption)));
}

}  // namespace

int RunSurveyCommand(const CommandOptions& options, const TileMap& map) {
  std::optional<std::int32_t> start;
  if (options.from) {
    start = CellOf({options.from->x, options.from->y});
  }
  // Every output is seen to first: a survey that could not keep its
  // picture or its rows is not begun. The picture comes last, so its place
  // is only looked at; the rows file is opened.
  if (options.pngPath) {
    if (const std::string error = CheckPictureDestination(*options.pngPath); !error.empty()) {
      Diagnose("", "cannot write the picture " + QuotedForMessage(*options.pngPath) + ": " + error);
      return kExitCannotCreate;
    }
  }
  std::optional<CRowsFile> rows;
  if (options.csvPath) {
    rows.emplace(*options.csvPath, RulesOf(options));
    if (!rows->Error().empty()) {
      Diagnose("", "cannot write the rows " + QuotedForMessage(*options.csvPath) + ": " + rows->Error());
      return kExitCannotCreate;
    }
  }

  const CSearchGrid grid(map);
  const SearchRules rules = RulesOf(options);
  int code = kExitFound;
  if (start && !grid.MovesUnder(rules)->IsPassable(*start)) {
    Diagnose("", "the start " + TileText(*start) + " is not " +
                     (rules.HasTerrain() ? "a tile these rules make passable" : "a floor tile") +
                     ": there is nothing to survey");
    code = kExitRefused;
  }
  CDistanceTables tables(grid);
  CSurveyTally tally(grid.Cells());
  const SurveyPlan plan{options.search, start};
  const std::size_t jobs = options.jobs ? *options.jobs : AvailableProcessors();
  const auto begin = std::chrono::steady_clock::now();
  RunSurveyOnThreads(grid, tables, plan, jobs, [&](std::span<const SurveyRow> chunk) {
    for (const SurveyRow& row : chunk) {
      tally.Add(row);
      if (rows) {
        rows->Add(row);
      }
    }
  });
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();

  if (rows) {
    if (const std::string error = rows->Close(); !error.empty()) {
      Diagnose("", "cannot write the rows " + QuotedForMessage(rows->Path()) + ": " + error);
      code = kExitCannotCreate;
    }
  }
  std::string out;
  const std::optional<bool> admissible =
      UsesEstimate(options.search.kind) ? std::optional(NeverOverestimates(options.search.estimate, rules))
                                        : std::nullopt;
  if (options.json) {
    AppendSurveyJson(out, tally.Summary(), seconds, rules, admissible);
  } else {
    AppendSurveyText(out, DescribeSearch(options.search), tally.Summary(), seconds, rules,
                     EstimateNote(rules, admissible, DescribeSearch(options.search)));
  }
  WriteOut(out);
  if (options.pngPath) {
    if (const std::string error = WriteHeatMap(*options.pngPath, map, grid, tally, options, start); !error.empty()) {
      Diagnose("", "cannot write the picture " + QuotedForMessage(*options.pngPath) + ": " + error);
      code = kExitCannotCreate;
    }
  }
  return FinishOutput(code);
}
