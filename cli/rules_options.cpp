/*
 * Reads the options for the search rules and then checks them against each other and the chosen
 * search. Read runs once per argument, in whatever order the user gave them, and notes which
 * options were present; Settle needs those notes and the final search choice, so it must come
 * after the last Read. It may also replace the rules with jump point search's own.
 */
#include "cli/rules_options.h"

#include <algorithm>

#include "cli/options.h"
#include "cli/output_text.h"

bool CRulesOptionReader::Read(std::string_view name, std::optional<std::string_view> attached,
                              const NextValue& nextValue, CommandOptions& options, std::string& error) {
  // Serves both to recognise the name and to word the error. A name added here needs its own
  // branch below, or its value is read as tile costs.
  const char* what = name == "--moves"      ? kMovesNames
                     : name == "--corners"  ? kCornersNames
                     : name == "--diagonal" ? kDiagonalNames
                     : name == "--cost"     ? "D=N[,D=N...]"
                                            : nullptr;
  if (what == nullptr) {
    return false;
  }
  m_bGiven = true;
  SearchRules& rules = options.search.rules;
  // The next argument is asked for only when nothing is attached. An attached but empty value, as
  // in "--moves=", does not fall back to it and is an error.
  const std::optional<std::string_view> value = attached ? attached : nextValue();
  if (!value || value->empty()) {
    error = "option " + std::string(name) + " needs " + what;
  } else if (name == "--moves") {
    if (const std::optional<MoveSet> moves = MovesNamed(*value)) {
      rules.moves = *moves;
    } else {
      error = "--moves " + QuotedForMessage(*value) + " is not " + kMovesNames;
    }
  } else if (name == "--corners") {
    m_bCornersGiven = true;
    if (const std::optional<CornerRule> corners = CornersNamed(*value)) {
      rules.corners = *corners;
    } else {
      error = "--corners " + QuotedForMessage(*value) + " is not " + kCornersNames;
    }
  } else if (name == "--diagonal") {
    m_bDiagonalGiven = true;
    if (const std::optional<DiagonalCost> diagonal = DiagonalNamed(*value)) {
      rules.diagonal = *diagonal;
    } else {
      error = "--diagonal " + QuotedForMessage(*value) + " is not " + kDiagonalNames;
    }
  } else if (const std::string problem = ReadTileCosts(*value, rules, QuotedForMessage); !problem.empty()) {
    error = "--cost " + QuotedForMessage(*value) + ": " + problem;
  }
  return true;
}

std::string CRulesOptionReader::Settle(CommandOptions& options) const {
  SearchRules& rules = options.search.rules;
  // Checked here and not in Read, so that "--corners" before "--moves 4" is refused just as after
  // it.
  if (rules.moves == MoveSet::kFour && (m_bCornersGiven || m_bDiagonalGiven)) {
    return std::string("option ") + (m_bCornersGiven ? "--corners" : "--diagonal") +
           " applies to eight moves, not to --moves 4";
  }
  const SearchKind kind = options.search.kind;
  // With --compare the rules can serve the other searches, so only a single search is refused.
  if (m_bGiven && !options.compare && kind == SearchKind::kZandrel) {
    return "the rules options apply to the textbook searches: " + RulesProblem(options.search) +
           "; name another search with --search, or set it beside them with --compare";
  }
  // Jump point search named, to answer or among those compared, walks by
  // its own rules, which every search compared then walks by too: taken
  // where none are given; what is given must be its own.
  const bool jumpPoints = options.compare ? std::find(options.searches.begin(), options.searches.end(),
                                                      SearchKind::kJumpPoint) != options.searches.end()
                                          : kind == SearchKind::kJumpPoint;
  // With --compare and no search named the list is empty, so this is false and the rules stay as
  // read.
  if (jumpPoints) {
    if (!m_bGiven) rules = JumpPointRules();
    // Asked about jump point search itself, as under --compare options.search holds the last
    // search named, which may be another.
    if (std::string problem = RulesProblem({SearchKind::kJumpPoint, {}, 1.0, rules}); !problem.empty()) {
      return problem + " (--corners no-cut --diagonal sqrt2, no --cost)";
    }
  }
  return {};
}
