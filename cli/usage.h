#pragma once

inline constexpr const char* kCommandName = "zandrel-path";

// What --help prints.
[[nodiscard]] const char* HelpText();
