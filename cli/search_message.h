#pragma once

#include <optional>
#include <string>

// The text of the box that the search shows when OPEN runs empty. The
// command has no window: its window-system calls keep the text for the
// command to report on standard error, and the search's quit request is
// dropped, as the command ends on its own.
[[nodiscard]] std::optional<std::string> TakeSearchMessage();
