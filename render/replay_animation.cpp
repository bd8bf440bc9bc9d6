/*
 * Turns the replays of one or more searches into the frames of an animation and feeds them to a
 * GIF writer. The frame plan turns a frame's number into a count of expansions, each search draws
 * itself after that many, and the pictures are joined side by side. WriteAnimation asks for the
 * frames in rising order, so each search's replay can go on from where it stood.
 */
#include "render/replay_animation.h"

#include <algorithm>

#include "render/figures_strip.h"
#include "render/replay_picture.h"
#include "render/search_picture.h"
#include "render/side_by_side.h"

namespace {

std::size_t MostExpansions(const std::vector<std::unique_ptr<CReplayPictures>>& pictures) {
  std::size_t most = 0;
  for (const auto& search : pictures) most = std::max(most, search->Expansions());
  return most;
}

std::vector<std::unique_ptr<CReplayPictures>> PicturesOf(TileMapView map, const std::vector<AnimatedSearch>& searches) {
  std::vector<std::unique_ptr<CReplayPictures>> pictures;
  for (const AnimatedSearch& search : searches) {
    // Both pointers are followed here, so neither may be null.
    pictures.push_back(std::make_unique<CReplayPictures>(map, *search.answer, *search.trace, search.caption));
  }
  return pictures;
}

}  // namespace

// The plan reads m_pictures, so m_pictures must stay declared before m_plan: members are
// initialised in the order of their declaration.
CReplayAnimation::CReplayAnimation(TileMapView map, const std::vector<AnimatedSearch>& searches,
                                   const AnimationPace& pace)
    : m_pictures(PicturesOf(map, searches)), m_pace(pace), m_plan(MostExpansions(m_pictures), pace) {}

// Defined here because the header only declares CReplayPictures, and deleting the pictures needs
// the whole type.
CReplayAnimation::~CReplayAnimation() = default;

QSize CReplayAnimation::Size() const {
  const int count = static_cast<int>(m_pictures.size());
  return {count * kPictureWidth + (count - 1) * kSideBySideGap, kMapPictureHeight + kFiguresStripHeight};
}

QImage CReplayAnimation::AfterExpansions(std::size_t expansions) {
  std::vector<QImage> pictures;
  for (const auto& search : m_pictures) pictures.push_back(search->AfterExpansions(expansions));
  return SideBySide(pictures);
}

QImage CReplayAnimation::Frame(std::size_t frame) { return AfterExpansions(m_plan.ExpansionsOf(frame)); }

AnimationWritten WriteAnimation(CReplayAnimation& animation, CGifWriter& writer,
                                const std::function<bool(std::size_t written)>& progress) {
  const QSize size = animation.Size();
  if (!writer.Begin(size.width(), size.height(), animation.Loops())) return AnimationWritten::kFailed;
  for (std::size_t frame = 0; frame < animation.Frames(); ++frame) {
    if (!writer.AddFrame(animation.Frame(frame), animation.DelayOf(frame))) return AnimationWritten::kFailed;
    // Asked after the last frame too: a false there skips End and counts as stopped.
    if (progress && !progress(frame + 1)) return AnimationWritten::kStopped;
  }
  return writer.End() ? AnimationWritten::kWhole : AnimationWritten::kFailed;
}
