#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "pathfinder/path_answer.h"

// The command's answers, appended to `out`, each ending with a line feed.

// For one request: a short report, a line per figure.
void AppendTextReport(std::string& out, const PathAnswer& answer);
// For a batch: the answer on one line, "found steps=... path=C,R C,R ...".
void AppendTextLine(std::string& out, const PathAnswer& answer);
// One JSON object on one line.
void AppendJsonLine(std::string& out, const PathAnswer& answer);
// The same object without the line feed, with `firstMembers` ("\"key\":value,"
// each) before the answer's own keys.
void AppendJsonObject(std::string& out, const PathAnswer& answer, std::string_view firstMembers);

// In place of the answer to a malformed batch line, so that every request
// line still gets one output line.
void AppendTextLineError(std::string& out, std::int64_t line, std::string_view error);
void AppendJsonLineError(std::string& out, std::int64_t line, std::string_view error);

// "start-blocked", "destination-blocked", "same-cell"; null without a refusal.
[[nodiscard]] const char* RefusalName(RequestRefusal refusal);
