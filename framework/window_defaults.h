#pragma once

// What a window does by default, in a unit of its own: the default handling
// of the create, size and left-press messages that handlers hand on, and a
// frame object's deletion once its window is gone. The program's executable
// links the real definitions (target framework_defaults); tests link a
// recording replacement that does the same and reports each call, which is
// how the handing on to the default and the frame's deletion are checked.

#include <cstdint>

class CFrameWindow;
class CMessage;
class CWindow;

// The default handling of `message`, a create, size or left-press message
// of `window`. The result is the default's: for create, 0 goes on and -1
// aborts the creation.
[[nodiscard]] std::intptr_t DefaultHandling(CWindow& window, const CMessage& message);

// Deletes the frame object; nothing touches it afterwards.
void DeleteFrameObject(CFrameWindow& frame);
