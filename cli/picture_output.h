#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_output.h"
#include "cli/compare_report.h"
#include "cli/options.h"
#include "pathfinder/search_cell_recorder.h"
#include "searches/replay/search_trace.h"
#include "searches/search_answer.h"
#include "searches/search_grid.h"
#include "searches/survey_tally.h"

// The pictures that the command's runs draw: a request's (--png, with
// --layers or --step) and its animation (--animate), the comparison's, a
// survey's heat map. The runs read, search and answer on the standard
// library alone and draw only through this, which the picture program
// (cli/pictures/) implements on Qt's GUI library: so a run that draws
// nothing never loads it.
class CPictureOutput {
 public:
  virtual ~CPictureOutput() = default;

  // Why no picture could be written at `path`, found without writing one
  // there, so that a long run can be refused before it begins; else empty.
  [[nodiscard]] virtual std::string CheckDestination(const std::string& path) const = 0;
  // The request's picture and its animation, as the options ask. Returns
  // `code`, or the exit code of a file that could not be written, told on
  // standard error.
  [[nodiscard]] virtual int WriteRequest(const CommandOptions& options, const TileMap& map, const SearchAnswer& answer,
                                         const CSearchCellRecorder& cells, const CSearchTrace& trace,
                                         int code) const = 0;
  // The picture of each search compared, its file named after it, and
  // their animation side by side; returns as WriteRequest does.
  [[nodiscard]] virtual int WriteComparison(const CommandOptions& options, const TileMap& map,
                                            const std::vector<CompareEntry>& entries,
                                            const std::vector<CSearchCellRecorder>& cells,
                                            const std::vector<CSearchTrace>& traces, int code) const = 0;
  // The survey's heat map at `path`, from `start` or over every pair,
  // under `caption` after the name of the `search`. Returns the reason it
  // could not be written, else empty.
  [[nodiscard]] virtual std::string WriteSurveyHeat(const std::string& path, const TileMap& map,
                                                    const CSearchGrid& grid, const CSurveyTally& tally,
                                                    std::optional<std::int32_t> start, const std::string& caption,
                                                    const std::string& search) const = 0;

 protected:
  CPictureOutput() = default;
  CPictureOutput(const CPictureOutput&) = default;
  CPictureOutput& operator=(const CPictureOutput&) = default;
};
