#pragma once

#include <QImage>
#include <QString>
#include <cstddef>
#include <string>
#include <vector>

#include "render/map_picture.h"
#include "render/replay_animation.h"
#include "searches/replay/animation_pace.h"

// The picture that frame `expansions` of an animation of the search at
// every expansion shows: the search after that many expansions, or at its
// end. Needs a CPictureApplication.
[[nodiscard]] QImage StepPicture(TileMapView map, const AnimatedSearch& search, std::size_t expansions);

// Writes the animation of `searches` (one, or several side by side) to
// `path`, whole or not at all. Returns 0, or the exit code with the reason
// on standard error: 73 when the file cannot be made, 74 when writing it
// failed. Makes its own CPictureApplication.
[[nodiscard]] int WriteAnimationFile(const std::string& path, TileMapView map,
                                     const std::vector<AnimatedSearch>& searches, const AnimationPace& pace);
