// The only place that reads the window program's version information.

#include "cli/version.h"

#include <string_view>

#include "cli/usage.h"
#include "res/resource_set.h"

// The product name goes in only if the version strings hold the key "ProductName"; without it the
// line is the command name, a space and the fileVersion numbers joined by dots.
std::string VersionLine() {
  const VersionInfo& version = res::Version();
  std::string line = kCommandName;
  for (const auto& [key, value] : version.strings) {
    if (std::string_view(key) == "ProductName") {
      line = line + " (" + value + ")";
    }
  }
  line += ' ';
  for (std::size_t i = 0; i < std::size(version.fileVersion); ++i) {
    if (i > 0) {
      line += '.';
    }
    line += std::to_string(version.fileVersion[i]);
  }
  return line;
}
