#include "framework/window_defaults.h"

#include "framework/frame_window.h"

// Creation goes on; a size change and a left press leave the window system
// nothing to do.
std::intptr_t DefaultHandling(CWindow&, const CMessage&) { return 0; }

void DeleteFrameObject(CFrameWindow& frame) { delete &frame; }
