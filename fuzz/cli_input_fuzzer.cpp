// Fuzzes what zandrel-path reads: its argument list and the lines of a
// batch on standard input. Input layout:
//   bytes up to the first 0xFF   the arguments, separated by 0x00 bytes
//                                (none when the input holds no 0xFF)
//   the bytes after it           standard input, read as a batch in the unit
//                                the arguments ask for (tiles when they are bad)
// The batch is handed to the line reader in chunks of changing sizes, as a
// pipe hands it out.
//
// Every answer must be a request or a clear error, and nothing misread:
// errors are one line; a request from the arguments in tiles lies on tile
// centres of the map; a search's estimate and weight are its own or the
// defaults, a weight a number from 0 up; rules only for a search that
// takes them and only rules it walks by, each tile's cost from 1 to the
// most, floor's 1; a survey is asked for alone, on
// tiles, from a tile of the map, on 1 to 1024 threads, and its options
// come with it; the reader gives exactly the lines of the input, in
// order and numbered, each line longer than the limit reported as such; and
// each line reads as a plain model of the format reads it: blank, or four
// integers in range (on the map, for tiles), or malformed.
//
// Seeds (corpus/cli_input/, written by make_corpus): arguments of each form
// with a small batch; a batch with every kind of malformed line, CR LF line
// ends and no final line feed; a line longer than the limit between good
// lines; searches with their estimates and weights, a comparison, surveys;
// the rules: four moves with tile costs, jump point search's own, bad ones.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch_line.h"
#include "cli/line_reader.h"
#include "cli/options.h"
#include "cli/search_options.h"
#include "fuzz/fuzz_check.h"
#include "pathfinder/pathfinder.h"
#include "tests/support/maps/test_map.h"

namespace {

constexpr std::uint8_t kArgumentsEnd = 0xFF;
using test_map::kTile;

// The format as a user reads it: blanks and tabs separate fields, a last
// carriage return is a line end, a field is an optional minus and digits
// whose value fits 32 bits, leading zeros allowed.
std::optional<std::int64_t> ModelInteger(std::string_view field) {
  constexpr std::size_t kMostDigits = 10;
  const bool negative = !field.empty() && field[0] == '-';
  std::string_view digits = field.substr(negative ? 1 : 0);
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
  if (digits.size() > kMostDigits) {
    return std::nullopt;
  }
  std::int64_t value = 0;
  for (const char c : digits) value = value * 10 + (c - '0');
  value = negative ? -value : value;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return value;
}

void CheckBatchLine(std::string_view line, PositionUnit unit) {
  const BatchLine read = ReadBatchLine(line, unit);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  std::vector<std::string_view> fields;
  for (std::size_t at = 0; at < line.size();) {
    const std::size_t begin = line.find_first_not_of(" \t", at);
    if (begin == std::string_view::npos) break;
    const std::size_t end = std::min(line.find_first_of(" \t", begin), line.size());
    fields.push_back(line.substr(begin, end - begin));
    at = end;
  }
  if (fields.empty()) {
    Require(read.kind == BatchLine::Kind::kBlank, "a blank line was not read as blank");
    return;
  }
  std::vector<std::int64_t> values;
  for (const std::string_view field : fields) {
    if (const std::optional<std::int64_t> value = ModelInteger(field)) values.push_back(*value);
  }
  bool good = fields.size() == 4 && values.size() == 4;
  if (good && unit == PositionUnit::kTiles) {
    good = values[0] >= 0 && values[0] < kMapColumns && values[2] >= 0 &&
           values[2] < kMapColumns && values[1] >= 0 && values[1] < kMapRows &&
           values[3] >= 0 && values[3] < kMapRows;
  }
  if (!good) {
    Require(read.kind == BatchLine::Kind::kMalformed, "a malformed line was read as a request");
    Require(!read.error.empty() && read.error.find('\n') == std::string::npos, "an error is not one line");
    return;
  }
  Require(read.kind == BatchLine::Kind::kRequest, "a good line was refused");
  const std::int64_t scale = unit == PositionUnit::kTiles ? kTile : 1;
  const std::int64_t offset = unit == PositionUnit::kTiles ? kTile / 2 : 0;
  const PixelRequest expected{static_cast<std::int32_t>(values[0] * scale + offset),
                              static_cast<std::int32_t>(values[1] * scale + offset),
                              static_cast<std::int32_t>(values[2] * scale + offset),
                              static_cast<std::int32_t>(values[3] * scale + offset)};
  Require(read.request == expected, "a line was misread");
}

void CheckSearchOptions(const CommandOptions& options) {
  const SearchChoice& search = options.search;
  const SearchChoice defaults;
  Require(std::isfinite(search.weight) && search.weight >= 0, "a weight below 0 or no number was taken");
  if (options.compare) {
    // The rules go to the textbook searches set beside each other, zandrel
    // keeping its own: each one named must take them (a comparison of every
    // search leaves out those that do not).
    for (const SearchKind kind : options.searches) {
      if (!TakesRules(kind)) continue;
      SearchChoice named = search;
      named.kind = kind;
      Require(RulesProblem(named).empty(), "rules that a search compared refuses were taken");
    }
  } else {
    Require(TakesRules(search.kind) || search.rules.IsDefault(), "rules for a search that takes none");
    Require(RulesProblem(search).empty(), "rules that the search refuses were taken");
  }
  Require(search.rules.tileCosts[0] == 1, "floor's cost changed");
  Require(std::all_of(search.rules.tileCosts.begin(), search.rules.tileCosts.end(),
                      [](std::uint16_t cost) { return cost <= kMostTileCost; }),
          "a tile cost above the most");
  if (!options.compare) {
    Require(UsesEstimate(search.kind) || search.estimate == defaults.estimate, "an estimate for a search without");
    Require(UsesWeight(search.kind) || search.weight == defaults.weight, "a weight for a search without");
  } else {
    Require(!options.batch && !options.survey && search.kind == defaults.kind, "a comparison with more");
  }
  if (options.survey) {
    Require(!options.batch && !options.layers && options.unit == PositionUnit::kTiles, "a survey with more");
    Require(!options.from || test_map::IsOnMap({options.from->x, options.from->y}), "a survey from off the map");
  } else {
    Require(!options.from && !options.csvPath, "survey options without a survey");
    Require(!options.jobs || options.batch, "jobs for a run of one request");
  }
  Require(!options.jobs || (*options.jobs >= 1 && *options.jobs <= kMostJobs), "jobs out of range");
  Require(!options.csvPath || !options.csvPath->empty(), "an empty rows file name");
}

void CheckArguments(const ArgumentsRead& read) {
  Require(read.error.find('\n') == std::string::npos, "an argument error is not one line");
  const CommandOptions& options = read.options;
  if (!read.error.empty() || options.action != CommandOptions::Action::kRun) return;
  CheckSearchOptions(options);
  if (options.batch || options.survey) return;
  Require(!options.layers || options.pngPath.has_value(), "layers without a picture");
  if (options.unit == PositionUnit::kTiles) {
    const PixelRequest& r = options.request;
    Require(test_map::CellOfCentre(r.sx, r.sy).has_value() && test_map::CellOfCentre(r.dx, r.dy).has_value(),
            "tiles off the map were taken");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t split = bytes.find(static_cast<char>(kArgumentsEnd));
  const std::string_view argumentBytes = split == std::string_view::npos ? std::string_view() : bytes.substr(0, split);
  const std::string_view input = split == std::string_view::npos ? bytes : bytes.substr(split + 1);

  std::vector<std::string_view> arguments;
  for (std::size_t at = 0; at < argumentBytes.size();) {
    const std::size_t end = std::min(argumentBytes.find('\0', at), argumentBytes.size());
    arguments.push_back(argumentBytes.substr(at, end - at));
    at = end + 1;
  }
  const ArgumentsRead read = ReadArguments(arguments);
  CheckArguments(read);
  const PositionUnit unit = read.error.empty() ? read.options.unit : PositionUnit::kTiles;

  // The lines as the model splits them.
  std::vector<std::string_view> lines;
  for (std::size_t at = 0; at < input.size();) {
    const std::size_t end = std::min(input.find('\n', at), input.size());
    lines.push_back(input.substr(at, end - at));
    at = end + 1;
  }

  std::size_t handed = 0;
  std::size_t calls = 0;
  CLineReader reader([&](char* buffer, std::size_t capacity) -> std::ptrdiff_t {
    const std::size_t chunk = 1 + (calls++ * 7919 + size) % 613;
    const std::size_t n = std::min({chunk, capacity, input.size() - handed});
    std::memcpy(buffer, input.data() + handed, n);
    handed += n;
    return static_cast<std::ptrdiff_t>(n);
  });
  for (std::size_t i = 0;; ++i) {
    const CLineReader::Line line = reader.Next();
    if (line.kind == CLineReader::Line::Kind::kEnd) {
      Require(i == lines.size(), "lines were lost");
      break;
    }
    Require(line.kind != CLineReader::Line::Kind::kError, "the reader failed on a good source");
    Require(i < lines.size(), "the reader made up a line");
    Require(line.number == static_cast<std::int64_t>(i + 1), "a line has the wrong number");
    const bool tooLong = lines[i].size() > CLineReader::kMaxLineBytes;
    Require((line.kind == CLineReader::Line::Kind::kTooLong) == tooLong, "a line's length was misjudged");
    if (!tooLong) {
      Require(line.text == lines[i], "a line was read other than it stands");
      CheckBatchLine(line.text, unit);
    }
  }
  return 0;
}
