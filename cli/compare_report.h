#pragma once

#include <span>
#include <string>

#include "searches/search_answer.h"
#include "searches/search_choice.h"

// One search's answer to the request that every search was asked.
struct CompareEntry {
  SearchChoice choice;
  SearchAnswer answer;
};

// The comparison as a table, a row per search, after a line that tells
// the request's outcome (the fewest steps or least cost possible, or why
// there is no path). Under `rules` other than the window program's, the
// rules come first, the table tells each path's cost where steps do not all
// cost 1, and notes below it say that zandrel walks by its own rules and
// which searches were `skipped`, not walking by these.
void AppendCompareTable(std::string& out, std::span<const CompareEntry> entries, const SearchRules& rules = {},
                        std::span<const SearchKind> skipped = {});
// {"searches":[…]} on one line: each entry the answer's JSON object with
// "search" first, then "estimate" and "weight" where the search takes them;
// "rules" before it under other rules than the window program's, and
// "skipped" after it, each search not run with why.
void AppendCompareJson(std::string& out, std::span<const CompareEntry> entries, const SearchRules& rules = {},
                       std::span<const SearchKind> skipped = {});

// The searches that a comparison under `rules` leaves out, since they do
// not walk by them.
[[nodiscard]] std::vector<SearchKind> SkippedUnder(const SearchRules& rules);
