/*
 * Turns a finished search, a comparison or a survey into picture files. For a request or a
 * comparison the still pictures come first and the animation last, with the exit code handed from
 * one write to the next: a success keeps it, a failure replaces it. A survey's heat map hands its
 * error text back to the caller instead. Still pictures are drawn while a local
 * CPictureApplication exists; the animation makes its own.
 */
#include "cli/pictures/qt_picture_output.h"

#include <QImage>
#include <QString>

#include "cli/output_text.h"
#include "cli/pictures/picture_export.h"
#include "cli/pictures/png_output.h"
#include "cli/pictures/replay_output.h"
#include "framework/exit_codes.h"
#include "render/heat_map.h"
#include "render/search_caption.h"
#include "render/survey_heat.h"

namespace {

// A picture written, or its failure told; `code`, or 73 when it failed.
int WritePictureFile(const std::string& path, const QImage& picture, int code) {
  if (const std::string error = WritePng(path, picture); !error.empty()) {
    Diagnose("", "cannot write the picture " + QuotedForMessage(path) + ": " + error);
    return kExitCannotCreate;
  }
  return code;
}

// The animation written, or its failure told; `code`, or the failure's.
int WriteAnimation(const CommandOptions& options, const TileMap& map, const std::vector<AnimatedSearch>& searches,
                   int code) {
  if (!options.animatePath) return code;
  const int written = WriteAnimationFile(*options.animatePath, map, searches, options.pace);
  // A failed animation replaces the code, even an earlier picture's 73; a written one keeps it.
  return written != 0 ? written : code;
}

}  // namespace

std::string CQtPictureOutput::CheckDestination(const std::string& path) const { return CheckPictureDestination(path); }

int CQtPictureOutput::WriteRequest(const CommandOptions& options, const TileMap& map, const SearchAnswer& answer,
                                   const CSearchCellRecorder& cells, const CSearchTrace& trace, int code) const {
  // Holds pointers to the answer and the trace, so both must outlive it.
  const AnimatedSearch search{&answer, &trace, SearchCaption(options.search)};
  if (options.pngPath) {
    // StepPicture needs this object alive. The block ends it before WriteAnimation runs, which
    // makes another.
    const CPictureApplication application;
    // A step wins over the layers: the recorded cells reach RequestPicture only, and as null when
    // no layers are asked for.
    const QImage picture = options.step ? StepPicture(map, search, *options.step)
                                        : RequestPicture(map, answer, options.layers ? &cells : nullptr,
                                                         search.caption);
    code = WritePictureFile(*options.pngPath, picture, code);
  }
  return WriteAnimation(options, map, {search}, code);
}

int CQtPictureOutput::WriteComparison(const CommandOptions& options, const TileMap& map,
                                      const std::vector<CompareEntry>& entries,
                                      const std::vector<CSearchCellRecorder>& cells,
                                      const std::vector<CSearchTrace>& traces, int code) const {
  std::vector<AnimatedSearch> searches;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Entry i and trace i belong to the same search, so the vectors must run in the same order.
    // The pointers lead into the caller's vectors, which must not change until the animation is
    // written.
    searches.push_back({&entries[i].answer, &traces[i], SearchCaption(entries[i].choice, true)});
  }
  if (options.pngPath) {
    const CPictureApplication application;
    // Stops at the first picture that cannot be written. The animation is still tried after that.
    for (std::size_t i = 0; i < entries.size() && code != kExitCannotCreate; ++i) {
      // Each search's picture is the one its single request draws, or its
      // animation's at that step.
      const QImage picture = options.step ? StepPicture(map, searches[i], *options.step)
                                          : RequestPicture(map, entries[i].answer,
                                                           options.layers ? &cells[i] : nullptr, searches[i].caption);
      // The path varies with the search's kind alone, so two entries of one kind would go to the
      // same file.
      code = WritePictureFile(PathWithName(*options.pngPath, SearchName(entries[i].choice.kind)), picture, code);
    }
  }
  return WriteAnimation(options, map, searches, code);
}

std::string CQtPictureOutput::WriteSurveyHeat(const std::string& path, const TileMap& map, const CSearchGrid& grid,
                                              const CSurveyTally& tally, std::optional<std::int32_t> start,
                                              const std::string& caption, const std::string& search) const {
  // The colour scale is built from this survey's own largest value, so the same colour in two
  // surveys' pictures need not mean the same value.
  const SurveyHeat heat = HeatOfSurvey(tally, grid, start);
  const CPictureApplication application;
  return WritePng(path, RenderHeatMap(map, HeatTilesOf(heat), HeatScaleFor(heat.largest),
                                      QString::fromStdString(caption), QString::fromStdString(search)));
}
