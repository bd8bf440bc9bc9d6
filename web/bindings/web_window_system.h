#pragma once

#include <optional>
#include <string>

// The search core's window-system calls as the page answers them: the
// search's error box becomes text that the page shows in its figures, and
// its quit request is dropped, since the page stays open. The page runs the
// core on one thread (a worker has a module of its own), so one slot holds
// the text.
[[nodiscard]] std::optional<std::string> TakeWebSearchMessage();
