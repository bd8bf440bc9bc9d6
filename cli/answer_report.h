#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "searches/search_answer.h"

// The command's answers, appended to `out`, each ending with a line feed.
// Under rules other than the window program's, an answer whose steps do
// not all cost 1 also tells its path's cost and the least possible, and one
// of a search that takes an estimate tells whether it never overestimates
// under them; under the window program's rules each is as it always was.

// For one request: a short report, a line per figure.
void AppendTextReport(std::string& out, const SearchAnswer& answer);
// For a batch: the answer on one line, "found steps=... path=C,R C,R ...".
void AppendTextLine(std::string& out, const SearchAnswer& answer);
// One JSON object on one line.
void AppendJsonLine(std::string& out, const SearchAnswer& answer);
// The same object without the line feed, with `firstMembers` ("\"key\":value,"
// each) before the answer's own keys; with the cost keys where `costs`
// says, or else where the answer's rules call for them.
void AppendJsonObject(std::string& out, const SearchAnswer& answer, std::string_view firstMembers,
                      std::optional<bool> costs = std::nullopt);

// What a note says of the estimate of `search`, which can overestimate under
// `rules` unless `admissible`; empty for one that cannot, for a search that
// takes none (`admissible` empty), or under the window program's rules.
[[nodiscard]] std::string EstimateNote(const SearchRules& rules, std::optional<bool> admissible,
                                       const std::string& search);

// In place of the answer to a malformed batch line, so that every request
// line still gets one output line.
void AppendTextLineError(std::string& out, std::int64_t line, std::string_view error);
void AppendJsonLineError(std::string& out, std::int64_t line, std::string_view error);

// "start-blocked", "destination-blocked", "same-cell"; null without a refusal.
[[nodiscard]] const char* RefusalName(RequestRefusal refusal);
