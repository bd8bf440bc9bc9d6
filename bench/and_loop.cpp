/*
 * ANDs one run of pixel words into another, in place.
 */
#include "and_loop.h"

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;

}  // namespace

// The two ranges must not overlap: `__restrict` promises it.
void AndWords(std::uint32_t* __restrict to, const std::uint32_t* __restrict from, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) to[i] = (to[i] & from[i]) | kOpaque;
}
