#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "searches/search_answer.h"
#include "render/gif_writer.h"
#include "render/map_picture.h"
#include "searches/replay/animation_pace.h"
#include "searches/replay/search_trace.h"

class CReplayPictures;

// One search of an animation: the request's answer, every step of the
// search that gave it, and the search's name in the strip (none for the
// window program's own when it stands alone). Not owned.
struct AnimatedSearch {
  const SearchAnswer* answer = nullptr;
  const CSearchTrace* trace = nullptr;
  QString caption;
};

// The animation of a search's replay, or of several searches side by side
// in step by expansions, as the explorer's compare mode replays them: frame
// i shows each search after the same number of expansions (the pace's
// i × every), and one that needed fewer waits at its end. The last frame is
// every search at its end, with its path: what the path command's --layers
// picture shows. A request that found no path is its one picture. Frames
// are made one at a time, cheapest in order.
class CReplayAnimation {
 public:
  CReplayAnimation(TileMapView map, const std::vector<AnimatedSearch>& searches, const AnimationPace& pace);
  ~CReplayAnimation();
  CReplayAnimation(const CReplayAnimation&) = delete;
  CReplayAnimation& operator=(const CReplayAnimation&) = delete;

  [[nodiscard]] std::size_t Frames() const { return m_plan.Frames(); }
  [[nodiscard]] std::int32_t DelayOf(std::size_t frame) const { return m_plan.DelayOf(frame); }
  [[nodiscard]] QSize Size() const;
  [[nodiscard]] bool Loops() const { return m_pace.loop; }
  [[nodiscard]] QImage Frame(std::size_t frame);
  // The searches side by side after `expansions` expansions each, or at
  // their end where they took fewer: what a frame of an animation at every
  // expansion shows.
  [[nodiscard]] QImage AfterExpansions(std::size_t expansions);

 private:
  std::vector<std::unique_ptr<CReplayPictures>> m_pictures;
  AnimationPace m_pace;
  CFramePlan m_plan;
};

enum class AnimationWritten : std::uint8_t { kWhole, kFailed, kStopped };

// Writes every frame of `animation` through `writer`, from its beginning to
// its end. After each frame `progress` (when given) hears how many are
// written; it returns false to stop there. Stopped or failed, the bytes
// written so far are no GIF: the caller throws them away.
[[nodiscard]] AnimationWritten WriteAnimation(CReplayAnimation& animation, CGifWriter& writer,
                                              const std::function<bool(std::size_t written)>& progress = {});
