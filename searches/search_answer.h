#pragma once

#include <optional>
#include <utility>

#include "pathfinder/path_answer.h"
#include "searches/search_choice.h"
#include "searches/step_cost.h"

// An answer of any search under the rules it walked by: the request's
// answer as every program tells it, with what its path cost and the least
// it could have cost. Under rules whose every step costs 1 the costs are
// the steps, and the programs tell steps alone, as they always have.
struct SearchAnswer : PathAnswer {
  SearchAnswer() = default;
  // An answer told in steps alone, as under the window program's rules.
  SearchAnswer(PathAnswer answer) : PathAnswer(std::move(answer)) {}  // a path answer is one

  SearchRules rules;                   // what the search walked by; zandrel's are the window program's
  PathCost cost;                       // of the path found, walked from the start; 0 without a path
  std::optional<PathCost> leastCost;   // between the two cells under the rules; none when no route joins them
  // For a search that takes an estimate: whether it never overestimates
  // under the rules (NeverOverestimates).
  std::optional<bool> estimateAdmissible;

  // Whether the figures must tell costs as well as steps.
  [[nodiscard]] bool TellsCosts() const { return !rules.UnitSteps(); }
  // The path found costs the least possible.
  [[nodiscard]] bool Cheapest() const { return found && leastCost && cost == *leastCost; }
};
