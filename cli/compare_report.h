#pragma once

#include <span>
#include <string>

#include "pathfinder/path_answer.h"
#include "searches/search_choice.h"

// One search's answer to the request that every search was asked.
struct CompareEntry {
  SearchChoice choice;
  PathAnswer answer;
};

// The comparison as a table, a row per search, after a line that tells
// the request's outcome (the fewest steps possible, or why there is no path).
void AppendCompareTable(std::string& out, std::span<const CompareEntry> entries);
// {"searches":[…]} on one line: each entry the answer's JSON object with
// "search" first, then "estimate" and "weight" where the search takes them.
void AppendCompareJson(std::string& out, std::span<const CompareEntry> entries);
