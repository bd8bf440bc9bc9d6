#include "cli/search_options.h"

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
    names += names.empty() ? "" : ", ";
    names += name(kind);
  }
  return names;
}

std::optional<std::size_t> ReadJobs(std::string_view text) {
  std::size_t jobs = 0;
  const auto [at, error] = std::from_chars(text.data(), text.data() + text.size(), jobs);
  if (text.empty() || error != std::errc() || at != text.data() + text.size() || jobs < 1 || jobs > kMostJobs) {
    return std::nullopt;
  }
  return jobs;
}

std::string ReadFrom(std::string_view text, CommandOptions& options) {
  const std::optional<EndPosition> tile = ReadPair(text);
  if (!tile) {
    return "--from " + QuotedForMessage(text) + " is not COL,ROW (two integers)";
  }
  if (!IsOnMap({tile->x, tile->y})) {
    return "--from " + std::string(text) + " is not a tile of the map (columns 0 to " +
           std::to_string(kMapColumns - 1) + ", rows 0 to " + std::to_string(kMapRows - 1) + ")";
  }
  options.from = tile;
  return {};
}

}  // namespace

bool CSearchOptionReader::Read(std::string_view name, std::optional<std::string_view> attached,
                               const NextValue& nextValue, CommandOptions& options, std::string& error) {
  if (name == "--compare" || name == "--survey") {
    if (attached) {
      error = "option " + std::string(name) + " takes no value";
    } else {
      (name == "--compare" ? options.compare : options.survey) = true;
    }
    return true;
  }
  const char* what = name == "--search" || name == "--estimate" ? "a NAME"
                     : name == "--weight"                       ? "a number W"
                     : name == "--from"                         ? "a tile COL,ROW"
                     : name == "--csv"                          ? "a FILE"
                     : name == "--jobs"                         ? "a number N"
                                                                : nullptr;
  if (what == nullptr) {
    return false;
  }
  const std::optional<std::string_view> value = attached ? attached : nextValue();
  if (!value || value->empty()) {
    error = "option " + std::string(name) + " needs " + what;
  } else if (name == "--search") {
    m_bSearchGiven = true;
    if (const std::optional<SearchKind> kind = SearchKindNamed(*value)) {
      options.search.kind = *kind;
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
  } else if (const std::optional<std::size_t> jobs = ReadJobs(*value)) {
    options.jobs = jobs;
  } else {
    error = "--jobs " + QuotedForMessage(*value) + " is not a whole number from 1 to " + std::to_string(kMostJobs);
  }
  return true;
}

std::string CSearchOptionReader::CheckCombination(const CommandOptions& options,
                                                  std::span<const std::string_view> positions) const {
  const SearchKind kind = options.search.kind;
  const bool several = options.compare;  // every search, the estimate and weight for those that take them
  if (m_bEstimateGiven && !several && !UsesEstimate(kind)) {
    return std::string("option --estimate applies to astar and greedy, not to ") + SearchName(kind);
  }
  if (m_bWeightGiven && !several && !UsesWeight(kind)) {
    return std::string("option --weight applies to astar only, not to ") + SearchName(kind);
  }
  if (options.compare && m_bSearchGiven) {
    return "option --compare runs every search; it cannot be used with --search";
  }
  if (options.compare && options.batch) {
    return "option --compare answers one request; it cannot be used with --batch";
  }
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
    return {};
  }
  for (const auto& [given, option] : {std::pair{options.from.has_value(), "--from"},
                                      std::pair{options.csvPath.has_value(), "--csv"}}) {
    if (given) {
      return std::string("option ") + option + " needs --survey";
    }
  }
  if (options.jobs && !options.batch) {
    return "option --jobs needs --survey or --batch";
  }
  return {};
}
