/*
 * Draws a search at one step, or writes the animation of several to a file. For an animation,
 * CReplayAnimation supplies the frames, CGifWriter encodes them and hands its bytes to the file,
 * and Commit comes last, once the whole animation is through.
 */
#include "cli/pictures/replay_output.h"

#include "cli/command_output.h"
#include "cli/output_text.h"
#include "cli/pictures/png_output.h"
#include "framework/exit_codes.h"
#include "render/gif_writer.h"
#include "render/replay_picture.h"

QImage StepPicture(TileMapView map, const AnimatedSearch& search, std::size_t expansions) {
  CReplayPictures pictures(map, *search.answer, *search.trace, search.caption);
  return pictures.AfterExpansions(expansions);
}

int WriteAnimationFile(const std::string& path, TileMapView map, const std::vector<AnimatedSearch>& searches,
                       const AnimationPace& pace) {
  const auto fail = [&](int code, const std::string& reason) {
    Diagnose("", "cannot write the animation " + QuotedForMessage(path) + ": " + reason);
    return code;
  };
  CReplacingFile file(path, kOutputFileRules);
  // Opened before anything is drawn, so a path that cannot be made ends the run with 73 and no
  // frame encoded.
  if (!file.Open()) return fail(kExitCannotCreate, file.Reason());
  const CPictureApplication application;
  CReplayAnimation animation(map, searches, pace);
  CGifWriter writer([&file](const std::uint8_t* bytes, std::size_t size) { return file.Write(bytes, size); });
  if (WriteAnimation(animation, writer) != AnimationWritten::kWhole) {
    // The file's own reason (a full disk, a device's error) says more than
    // the encoder's.
    return fail(kExitIoError, file.Error() == 0 ? writer.Error() : file.Reason());
  }
  // Encoding without an error is not enough: a failure here still gives 74.
  if (!file.Commit()) return fail(kExitIoError, file.Reason());
  return 0;
}
