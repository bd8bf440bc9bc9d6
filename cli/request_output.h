#pragma once

#include <string>
#include <string_view>

#include "pathfinder/path_answer.h"
#include "searches/search_choice.h"

// What the runs that answer requests share.

// Passes the search's error text on to standard error, if it left one.
void ReportSearchMessage(std::string_view where);
// 0 found, 2 refused, 3 unreachable.
[[nodiscard]] int AnswerExitCode(const PathAnswer& answer);
