#pragma once

#include "cli/picture_output.h"

// The command's pictures on Qt's GUI library, in PNG and GIF files: what
// the picture program draws for every run that asks for a picture.
class CQtPictureOutput final : public CPictureOutput {
 public:
  CQtPictureOutput() = default;

  [[nodiscard]] std::string CheckDestination(const std::string& path) const override;
  [[nodiscard]] int WriteRequest(const CommandOptions& options, const TileMap& map, const SearchAnswer& answer,
                                 const CSearchCellRecorder& cells, const CSearchTrace& trace,
                                 int code) const override;
  [[nodiscard]] int WriteComparison(const CommandOptions& options, const TileMap& map,
                                    const std::vector<CompareEntry>& entries,
                                    const std::vector<CSearchCellRecorder>& cells,
                                    const std::vector<CSearchTrace>& traces, int code) const override;
  [[nodiscard]] std::string WriteSurveyHeat(const std::string& path, const TileMap& map, const CSearchGrid& grid,
                                            const CSurveyTally& tally, std::optional<std::int32_t> start,
                                            const std::string& caption, const std::string& search) const override;
};
