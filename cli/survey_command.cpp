#include "cli/survey_command.h"

#include <cassert>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/answer_report.h"
#include "cli/output_text.h"
#include "cli/processors.h"
#include "cli/survey_report.h"
#include "framework/exit_codes.h"
#include "pathfinder/map_geometry.h"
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
  // Its header is that of rows under `rules`.
  CRowsFile(const std::string& path, const SearchRules& rules) : m_path(path) {
    errno = 0;
    m_pFile.reset(std::fopen(path.c_str(), "wb"));
    if (!m_pFile) {
      m_error = std::strerror(errno);
    }
    AppendSurveyCsvHeader(m_pending, rules);
  }

  [[nodiscard]] const std::string& Error() const { return m_error; }
  [[nodiscard]] const std::string& Path() const { return m_path; }

  // Rows written as AppendSurveyCsvRow writes them under the same rules.
  void Add(std::string_view rows) {
    m_pending += rows;
    if (m_pending.size() >= kRowsFlushBytes) {
      Flush();
    }
  }

  // Writes what is left and closes the file; the reason when anything was lost.
  std::string Close() {
    Flush();
    // release() gives up ownership before the close, so the deleter cannot close the file a second
    // time. An earlier write error is kept over a failed close.
    if (m_pFile && std::fclose(m_pFile.release()) != 0 && m_error.empty()) {
      m_error = std::strerror(errno);
    }
    return m_error;
  }

 private:
  struct CloseFile {
    // Serves only when the object goes away without Close, as when an exception passes through; a
    // failure is then not told.
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  void Flush() {
    // After a first failure nothing more is written, so the file has no gap with later rows behind
    // it.
    if (m_pFile && m_error.empty() &&
        std::fwrite(m_pending.data(), 1, m_pending.size(), m_pFile.get()) != m_pending.size()) {
      m_error = std::strerror(errno);
    }
    // Cleared even when the write failed or was skipped, which keeps memory bounded through a long
    // survey.
    m_pending.clear();
  }

  std::string m_path;
  std::unique_ptr<std::FILE, CloseFile> m_pFile;
  std::string m_pending;
  std::string m_error;
};

// What the heat map shows, under it, after the search's name: its unit
// and over what.
std::string HeatCaption(const CommandOptions& options, std::optional<std::int32_t> start) {
  const char* excess = RulesOf(options).UnitSteps() ? "steps beyond the fewest" : "cost beyond the least";
  return start ? std::string(excess) + ", to each destination from " + TileText(*start)
               : std::string("mean ") + excess + ", from each start to all it reaches";
}

}  // namespace

int RunSurveyCommand(const CommandOptions& options, const TileMap& map, const CPictureOutput* pictures) {
  assert(pictures != nullptr || !AsksForPicture(options));
  std::optional<std::int32_t> start;
  if (options.from) {
    start = CellOf({options.from->x, options.from->y});
  }
  // Every output is seen to first: a survey that could not keep its
  // picture or its rows is not begun. The picture comes last, so its place
  // is only looked at; the rows file is opened.
  if (options.pngPath) {
    if (const std::string error = pictures->CheckDestination(*options.pngPath); !error.empty()) {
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
  if (rows) {
    // The rows are written in the survey's order, so they come in order,
    // written as text by the threads that answered them.
    const auto write = [rules](std::span<const SurveyRow> chunk, std::string& text) {
      for (const SurveyRow& row : chunk) {
        AppendSurveyCsvRow(text, row, rules);
      }
    };
    tally = TallySurveyOnThreads(grid, tables, plan, jobs, write, [&](std::string_view text) { rows->Add(text); });
  } else {
    tally = TallySurveyOnThreads(grid, tables, plan, jobs);
  }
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
    if (const std::string error =
            pictures->WriteSurveyHeat(*options.pngPath, map, grid, tally, start, HeatCaption(options, start),
                                      DescribeSearchAndRules(options.search));
        !error.empty()) {
      Diagnose("", "cannot write the picture " + QuotedForMessage(*options.pngPath) + ": " + error);
      code = kExitCannotCreate;
    }
  }
  return FinishOutput(code);
}
