/*
 * Turns an expansion count and a pace into frames: how many there are, the expansions each one
 * shows, and its delay, taken as the difference of two rounded end times so that rounding errors
 * don't add up.
 */
#include "searches/replay/animation_pace.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kHundredths = 100;

}  // namespace

CFramePlan::CFramePlan(std::size_t expansions, const AnimationPace& pace)
    : m_nExpansions(expansions), m_pace(pace) {
  // 10 expansions with `every` 3 make five frames, at 0, 3, 6, 9 and 10.
  const std::size_t every = static_cast<std::size_t>(std::max<std::int32_t>(pace.every, 1));
  // Frames at 0, every, 2 every … below the end, then the end itself.
  m_nFrames = (expansions + every - 1) / every + 1;
}

std::size_t CFramePlan::ExpansionsOf(std::size_t frame) const {
  if (frame + 1 >= m_nFrames) return m_nExpansions;
  return frame * static_cast<std::size_t>(std::max<std::int32_t>(m_pace.every, 1));
}

std::int64_t CFramePlan::EndOf(std::size_t frame) const {
  return std::llround(static_cast<double>(frame + 1) * kHundredths / m_pace.framesPerSecond);
}

std::int32_t CFramePlan::DelayOf(std::size_t frame) const {
  // At 30 frames a second the ends round to 3, 7 and 10, so the delays are 3, 4 and 3.
  const std::int64_t paced = EndOf(frame) - (frame == 0 ? 0 : EndOf(frame - 1));
  if (frame + 1 < m_nFrames || m_pace.holdSeconds <= 0) return static_cast<std::int32_t>(paced);
  return static_cast<std::int32_t>(std::llround(m_pace.holdSeconds * kHundredths));
}
