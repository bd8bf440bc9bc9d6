#pragma once

// Which folder of the source tree may include what, checked on the
// #include lines themselves, so that a layer cannot start to lean on one
// above it without a test saying so.

#include <filesystem>
#include <string>
#include <vector>

struct IncludeViolation {
  std::string file;  // relative to the source root, with '/' separators
  int line;
  std::string included;  // as written between the quotes or brackets
  std::string reason;
};

// Reads every C++ source and header below `root` (build trees and hidden
// folders left out) and returns each include that its folder may not make,
// in file and line order. `qtHeaders` is Qt's include folder, which tells a
// header of QtGui from one of QtWidgets; when it is empty every Qt header
// counts as a Widgets header.
[[nodiscard]] std::vector<IncludeViolation> CheckIncludes(const std::filesystem::path& root,
                                                          const std::filesystem::path& qtHeaders);
