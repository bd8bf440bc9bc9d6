#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/positions.h"
#include "searches/replay/animation_pace.h"
#include "searches/search_choice.h"

// What the command line asks for.
struct CommandOptions {
  enum class Action : std::uint8_t { kRun, kHelp, kVersion };
  Action action = Action::kRun;
  std::string mapPath;               // the map file; the window program's own name when not given
  PositionUnit unit = PositionUnit::kTiles;
  bool json = false;
  bool batch = false;                // requests from standard input
  std::optional<std::string> pngPath;
  bool layers = false;               // the search drawn into the picture
  PixelRequest request{};            // the one request, unless batch or survey
  SearchChoice search;               // --search, --estimate, --weight, and the rules: --moves, --corners, --diagonal, --cost
  bool compare = false;              // every search on the one request, or those named
  std::vector<SearchKind> searches;  // every --search given, in order: with --compare, the searches compared
  std::optional<std::string> animatePath;  // the replay of the request's search as an animated GIF
  AnimationPace pace;                // --fps, --hold, --every, --loop and --no-loop
  std::optional<std::size_t> step;   // --png draws the search after this many expansions
  bool survey = false;               // every request of the map, or of one start
  std::optional<EndPosition> from;   // the survey's one start: a tile, column and row
  std::optional<std::string> csvPath;  // the survey's rows
  std::optional<std::size_t> jobs;   // the survey's or the batch's threads; the processors available when not given
};

// Whether the run draws a picture or an animation, which only the picture
// program does.
[[nodiscard]] inline bool AsksForPicture(const CommandOptions& options) {
  return options.pngPath.has_value() || options.animatePath.has_value();
}

struct ArgumentsRead {
  CommandOptions options;
  std::string error;  // one line, empty when the arguments are good
};

// Reads the arguments after the program's name. Options may come anywhere;
// "--" ends them; an argument that starts with a minus and a digit is a
// position, so negative pixels need no "--". --help and --version stop the
// reading where they stand.
[[nodiscard]] ArgumentsRead ReadArguments(std::span<const std::string_view> arguments);
