// The arguments a window program reads itself once Qt's window-system
// options are set aside, as the explorer checks its usage before any
// display is reached.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/platform_start.h"

namespace {

struct ArgumentsCase {
  const char* name;
  std::vector<std::string> arguments;  // after the program's name
  std::vector<std::string> own;        // likewise
};

TEST(ProgramArguments, LeaveOutTheWindowSystemsOptionsOnly) {
  const ArgumentsCase cases[] = {
      {"none", {}, {}},
      {"the program's own", {"--help", "-x", "map.txt"}, {"--help", "-x", "map.txt"}},
      {"an option and its value", {"-platform", "offscreen", "map.txt"}, {"map.txt"}},
      {"two dashes", {"--platform", "offscreen", "--style", "Fusion", "a"}, {"a"}},
      {"a value after '='", {"-style=Fusion", "-qmljsdebugger=port:1234", "a"}, {"a"}},
      {"flags", {"-reverse", "--widgetcount", "-nograb", "a"}, {"a"}},
      {"a value that looks like an option", {"-title", "--help", "a"}, {"a"}},
      {"a value missing at the end", {"a", "-geometry"}, {"a"}},
      {"names that only begin alike", {"-platforms", "-styled", "-reversed"}, {"-platforms", "-styled", "-reversed"}},
      {"a lone dash", {"-", "--"}, {"-", "--"}},
  };
  for (const ArgumentsCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<const char*> argv = {"/usr/bin/zandrel-explorer"};
    for (const std::string& argument : c.arguments) argv.push_back(argument.c_str());
    std::vector<std::string> expected = {"/usr/bin/zandrel-explorer"};
    expected.insert(expected.end(), c.own.begin(), c.own.end());
    EXPECT_EQ(ProgramArguments(static_cast<int>(argv.size()), argv.data()), expected);
  }
}

}  // namespace
