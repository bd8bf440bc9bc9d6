#pragma once

// The wait for the screen of either kind of display the tests run on (an X
// display, a Wayland compositor): a screenshot at each look of the
// display's WaitUntil, until `wanted` holds for one or the time is up; the
// last screenshot either way, so that a failing test can say what it saw.

#include <QImage>
#include <functional>

#include "child_process.h"

namespace e2e {

template <typename Display>
[[nodiscard]] QImage WaitForScreenOf(Display& display, const std::function<bool(const QImage&)>& wanted,
                                     Milliseconds timeout) {
  QImage shot;
  (void)display.WaitUntil(
      [&] {
        shot = display.Screenshot();
        return !shot.isNull() && wanted(shot);
      },
      timeout);
  return shot;
}

}  // namespace e2e
