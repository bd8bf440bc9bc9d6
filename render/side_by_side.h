#pragma once

#include <QImage>
#include <span>

// White between two pictures set side by side: the maps' edges stay apart.
inline constexpr int kSideBySideGap = 8;

// Pictures of one height side by side, left to right, with kSideBySideGap
// white pixels between each two; one picture stays as it is. RGB32.
[[nodiscard]] QImage SideBySide(std::span<const QImage> pictures);
