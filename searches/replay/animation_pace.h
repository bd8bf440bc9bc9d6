#pragma once

#include <cstddef>
#include <cstdint>

// How an animation of a replay is paced: its frames a second, one
// expansion in `every` kept, how long its last frame stays, and whether it
// plays again from the start.
struct AnimationPace {
  // About the pace of the explorer's replay at its default speed, 60 steps
  // a second: an expansion takes some three steps, its own and the nodes it
  // opens.
  static constexpr double kDefaultFramesPerSecond = 20;
  static constexpr double kDefaultHoldSeconds = 3;
  // A frame lasts a whole number of hundredths of a second, and browsers
  // show anything under two hundredths for ten, so 50 is the fastest pace.
  static constexpr double kMostFramesPerSecond = 50;
  // One frame in ten seconds: slower is no animation any more.
  static constexpr double kFewestFramesPerSecond = 0.1;
  // The longest a frame can last: 65 535 hundredths of a second.
  static constexpr double kLongestHoldSeconds = 655.35;
  static constexpr std::int32_t kMostEvery = 1000000;

  double framesPerSecond = kDefaultFramesPerSecond;
  std::int32_t every = 1;
  double holdSeconds = kDefaultHoldSeconds;  // 0: as long as any other frame
  bool loop = true;
  friend bool operator==(const AnimationPace&, const AnimationPace&) = default;
};

// The frames of an animation of a search that took `expansions`
// expansions: frame i shows the search after i × every of them, and the
// last frame the search at its end, held. Each frame lasts until
// i + 1 frames' time has passed, rounded to the hundredth, so that the
// whole keeps the pace even where a frame's time is no whole hundredth.
class CFramePlan {
 public:
  CFramePlan(std::size_t expansions, const AnimationPace& pace);

  [[nodiscard]] std::size_t Frames() const { return m_nFrames; }
  // The expansions that frame `frame` shows; the last shows them all.
  [[nodiscard]] std::size_t ExpansionsOf(std::size_t frame) const;
  // How long frame `frame` shows, in hundredths of a second.
  [[nodiscard]] std::int32_t DelayOf(std::size_t frame) const;

 private:
  [[nodiscard]] std::int64_t EndOf(std::size_t frame) const;

  std::size_t m_nExpansions;
  AnimationPace m_pace;
  std::size_t m_nFrames;
};
