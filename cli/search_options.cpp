/*
 * Reads the options that choose the search and its extent, then decides whether they fit together.
 * Read stores each value as it comes and checks it alone; CheckCombination looks across options
 * and positions, so it is only right once all arguments are read. In between, the list of named
 * searches keeps every --search in order, repeats included, and the reader remembers whether an
 * estimate or a weight was given, which the stored values cannot tell from defaults.
 */
#include "cli/search_options.h"

#include <algorithm>
#include <charconv>

#include "cli/options.h"
#include "cli/output_text.h"
#include "pathfinder/map_geometry.h"

namespace {

// "zandrel, bfs, dijkstra, astar, greedy"
template <typename Kind>
std::string NamesOf(std::span<const Kind> kinds, const char* (*name)(Kind)) {
  std::string names;
  for (const Kind kind : kinds) {
    // The separator goes before every name but the first, so an empty list gives an empty text.
    names += names.empty() ? "" : ", ";
    names += name(kind);
  }
  return names;
}


std::string ReadFrom(std::string_view text, CommandOptions& options) {
  const std::optional<EndPosition> tile = ReadPair(text);
  if (!tile) {
    return "--from " + QuotedForMessage(text) + " is not COL,ROW (two integers)";
  }
  if (!IsOnMap({tile->x, tile->y})) {
    // Two integers were read, so the text is shown unquoted. Both bounds are the last valid index,
    // one less than the count.
    return "--from " + std::string(text) + " is not a tile of the map (columns 0 to " +
           std::to_string(kMapColumns - 1) + ", rows 0 to " + std::to_string(kMapRows - 1) + ")";
  }
  options.from = tile;
  return {};
}

}  // namespace

std::optional<std::size_t> ReadWholeNumber(std::string_view text, std::size_t least, std::size_t most) {
  std::size_t number = 0;
  const auto [at, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Reading must end exactly at the end of the text: "12x" stops at the x and is refused. A sign
  // or a blank in front fails too, and so does a number too large for the type. With limits 1 and
  // 1024, "0" and "1025" are refused and "1024" is taken.
  if (text.empty() || error != std::errc() || at != text.data() + text.size() || number < least || number > most) {
    return std::nullopt;
  }
  return number;
}

bool CSearchOptionReader::Read(std::string_view name, std::optional<std::string_view> attached,
                               const NextValue& nextValue, CommandOptions& options, std::string& error) {
  if (name == "--compare" || name == "--survey") {
    // These two are switches, so "--survey=1" is an error. The result is still true, as the name
    // was recognised.
    if (attached) {
      error = "option " + std::string(name) + " takes no value";
    } else {
      (name == "--compare" ? options.compare : options.survey) = true;
    }
    return true;
  }
  // Any name listed here without a branch of its own below would be read as the --jobs number,
  // which is the last case.
  const char* what = name == "--search" || name == "--estimate" ? "a NAME"
                     : name == "--weight"                       ? "a number W"
                     : name == "--from"                         ? "a tile COL,ROW"
                     : name == "--csv"                          ? "a FILE"
                     : name == "--jobs"                         ? "a number N"
                                                                : nullptr;
  if (what == nullptr) {
    return false;
  }
  // The next argument is taken only when no value is attached, so "--csv=" is an error and leaves
  // the argument after it alone.
  const std::optional<std::string_view> value = attached ? attached : nextValue();
  if (!value || value->empty()) {
    error = "option " + std::string(name) + " needs " + what;
  } else if (name == "--search") {
    if (const std::optional<SearchKind> kind = SearchKindNamed(*value)) {
      options.search.kind = *kind;
      // The kind keeps the last search named, while the list keeps them all for --compare and for
      // finding repeats.
      options.searches.push_back(*kind);
    } else {
      error = "unknown search " + QuotedForMessage(*value) + " (one of " + NamesOf(AllSearchKinds(), SearchName) + ")";
    }
  } else if (name == "--estimate") {
    m_bEstimateGiven = true;
    if (const std::optional<EstimateKind> kind = EstimateKindNamed(*value)) {
      options.search.estimate = *kind;
    } else {
      error = "unknown estimate " + QuotedForMessage(*value) + " (one of " +
              NamesOf(AllEstimateKinds(), EstimateName) + ")";
    }
  } else if (name == "--weight") {
    m_bWeightGiven = true;
    if (const std::optional<double> weight = ReadWeight(*value)) {
      options.search.weight = *weight;
    } else {
      error = "weight " + QuotedForMessage(*value) + " " + WeightProblem(*value);
    }
  } else if (name == "--from") {
    error = ReadFrom(*value, options);
  } else if (name == "--csv") {
    options.csvPath = std::string(*value);
  } else if (const std::optional<std::size_t> jobs = ReadWholeNumber(*value, 1, kMostJobs)) {
    options.jobs = jobs;
  } else {
    error = "--jobs " + QuotedForMessage(*value) + " is not a whole number from 1 to " + std::to_string(kMostJobs);
  }
  return true;
}

// Returns the first conflict found, so the order of the checks decides which message a user with
// several conflicts sees.
std::string CSearchOptionReader::CheckCombination(const CommandOptions& options,
                                                  std::span<const std::string_view> positions) const {
  // The span below may point at this local, so it must live as long as the span does.
  const SearchKind kind = options.search.kind;
  // The estimate and the weight go to the searches that take them: the one
  // search, or any of those compared.
  const std::span<const SearchKind> asked =
      options.compare ? (options.searches.empty() ? AllSearchKinds() : std::span<const SearchKind>(options.searches))
                      : std::span<const SearchKind>(&kind, 1);
  // One taker is enough: --weight with --compare over bfs and astar is accepted, because astar
  // uses it. With --compare and no names, every search is asked.
  const auto any = [&](bool (*takes)(SearchKind)) { return std::any_of(asked.begin(), asked.end(), takes); };
  if (m_bEstimateGiven && !any(UsesEstimate)) {
    return std::string("option --estimate applies to astar, greedy and bidirectional-astar, not to ") +
           NamesOf(asked, SearchName);
  }
  if (m_bWeightGiven && !any(UsesWeight)) {
    return std::string("option --weight applies to astar only, not to ") + NamesOf(asked, SearchName);
  }
  // An empty list passes, as it stands for every search; exactly one name leaves nothing to
  // compare with.
  if (options.compare && options.searches.size() == 1) {
    return "option --compare sets searches beside each other: name two or more with --search, or none for every "
           "search";
  }
  if (!options.compare && options.searches.size() > 1) {
    return "option --search names the one search that answers; to set several beside each other, add --compare";
  }
  // Only a comparison gets here with two or more names. Each is held against those before it: for
  // bfs, astar, bfs the match comes at i = 2, j = 0.
  for (std::size_t i = 0; i < options.searches.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (options.searches[i] == options.searches[j]) {
        return std::string("search ") + SearchName(options.searches[i]) + " is named twice";
      }
    }
  }
  if (options.compare && options.batch) {
    return "option --compare answers one request; it cannot be used with --batch";
  }
  // Every path through this block returns, so the checks after it concern runs without --survey
  // only.
  if (options.survey) {
    if (options.batch || options.compare) {
      return std::string("option --survey cannot be used with ") + (options.batch ? "--batch" : "--compare");
    }
    if (options.layers) {
      return "option --layers draws one request; it cannot be used with --survey";
    }
    if (options.unit == PositionUnit::kPixels) {
      return "option --survey works on tiles; it cannot be used with --pixels";
    }
    if (!positions.empty()) {
      return "--survey takes no START DEST (use --from COL,ROW for one start); unexpected argument " +
             QuotedForMessage(positions[0]);
    }
    // The tile for --from, the file for --csv and the number for --jobs were already checked as
    // they were read.
    return {};
  }
  // When both are given without --survey, --from is the one reported.
  for (const auto& [given, option] : {std::pair{options.from.has_value(), "--from"},
                                      std::pair{options.csvPath.has_value(), "--csv"}}) {
    if (given) {
      return std::string("option ") + option + " needs --survey";
    }
  }
  // A survey has already returned above, so --batch is the only other run left that may take
  // --jobs.
  if (options.jobs && !options.batch) {
    return "option --jobs needs --survey or --batch";
  }
  return {};
}
