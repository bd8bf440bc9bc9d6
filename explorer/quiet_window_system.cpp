// The pathfinder's window-system calls, as the explorer answers them. A
// search that runs out of nodes on OPEN shows an error box and asks the
// window program to quit; here the search's end is shown in the figures
// panel instead, and the explorer stays open. Neither keeps any state, so a
// search on any thread may call them.

#include "framework/command_ids.h"
#include "pathfinder/window_system.h"

int MessageBoxA(void* /*owner*/, const char* /*text*/, const char* /*caption*/, unsigned /*type*/) { return IDOK; }

void PostQuitMessage(int /*exitCode*/) {}
