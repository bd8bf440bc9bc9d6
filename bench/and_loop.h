#pragma once

#include <cstddef>
#include <cstdint>

// Each word of `to` becomes itself AND the word of `from` at its place,
// with the top byte set: the AND of two RGB32 images as a plain loop of
// words, compiled at -O3 (see bench/CMakeLists.txt), where the compiler
// vectorises it. The yardstick the repaint's floor must not be slower than.
void AndWords(std::uint32_t* to, const std::uint32_t* from, std::size_t count);
