#pragma once

#include <string>

// "zandrel-path (Zandrel) 1.0.0.1": the window program's product name and
// file version, from its version information.
[[nodiscard]] std::string VersionLine();
