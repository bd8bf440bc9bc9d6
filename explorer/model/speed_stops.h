#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "explorer/model/replay_player.h"

// The replay speed slider's stops, steps a second: round numbers, each
// about twice the one before.
inline constexpr std::array kSpeedStops = {1, 2, 5, 10, 20, 30, 60, 100, 200, 500, 1000, 2000};
static_assert(kSpeedStops.front() == CReplayPlayer::kMinSpeed && kSpeedStops.back() == CReplayPlayer::kMaxSpeed);

[[nodiscard]] inline int SpeedOfStop(int stop) { return kSpeedStops.at(static_cast<std::size_t>(stop)); }

// The stop of the first speed not below `speed`, or the last stop.
[[nodiscard]] inline int StopOfSpeed(int speed) {
  const auto* at = std::lower_bound(kSpeedStops.begin(), kSpeedStops.end(), speed);
  return static_cast<int>(std::min(at, kSpeedStops.end() - 1) - kSpeedStops.begin());
}
