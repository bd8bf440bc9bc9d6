#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "searches/step_cost.h"

// Pieces of the command's output, written the same way whatever the
// process's locale: numbers in plain ASCII digits with a point.

void AppendInteger(std::string& out, std::int64_t value);

// "label: value" and a line feed, as the text reports write a figure.
void AppendTextFigure(std::string& out, const char* label, std::int64_t value);
// ,"key": as a JSON object's members after the first begin.
void AppendJsonKey(std::string& out, const char* key);
// ,"key":value
void AppendJsonFigure(std::string& out, const char* key, std::int64_t value);

// A number with `decimals` digits after the point, rounded: "1.2346".
void AppendDecimal(std::string& out, double value, int decimals);

// A cost: a whole one as it is, "12"; any other as the shortest decimal
// that reads back as its value, "12.242640687119286", so that two costs
// that differ never print alike.
void AppendCost(std::string& out, PathCost cost);

// Microseconds with one decimal, "12.3".
void AppendMicroseconds(std::string& out, std::chrono::nanoseconds elapsed);

// A JSON string with its quotes: quotation mark, backslash and control
// bytes escaped, other bytes as they stand.
void AppendJsonString(std::string& out, std::string_view text);

// Text from outside (an argument, a file name) shown in a message: quoted,
// with control bytes written out as \xNN, so the message stays one line,
// and cut after kMostQuotedBytes with its length said, as a batch passes
// over a line that is too long: "'aaa...' (100000 bytes)".
inline constexpr std::size_t kMostQuotedBytes = 160;
[[nodiscard]] std::string QuotedForMessage(std::string_view text);
