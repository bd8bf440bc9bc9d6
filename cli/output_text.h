#pragma once

#include <algorithm>
#include <cassert>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "searches/step_cost.h"

// Pieces of the command's output, written the same way whatever the
// process's locale: numbers in plain ASCII digits with a point.

// Writes text straight into the end of a string, in room made there at
// once for all of it: for the answers that a batch or a survey writes by
// the million, where appending each piece on its own would check the
// string's room and copy the piece in, number by number. The room is an
// upper bound that the caller works out from what it will write (each
// figure at most kIntegerRoom); what is left of it goes when the writer does.
class CTextWriter {
 public:
  // The most that an integer takes: a sign and 19 digits.
  static constexpr std::size_t kIntegerRoom = 20;

  CTextWriter(std::string& out, std::size_t room) : m_out(out) {
    const std::size_t begin = out.size();
    out.resize(begin + room);
    m_pNext = out.data() + begin;
    m_pEnd = m_pNext + room;
  }
  ~CTextWriter() { m_out.resize(static_cast<std::size_t>(m_pNext - m_out.data())); }
  CTextWriter(const CTextWriter&) = delete;
  CTextWriter& operator=(const CTextWriter&) = delete;

  void Put(char c) {
    assert(m_pNext < m_pEnd);
    *m_pNext++ = c;
  }
  void Put(std::string_view text) {
    assert(text.size() <= static_cast<std::size_t>(m_pEnd - m_pNext));
    // Not memcpy: an empty view may hold no pointer at all.
    m_pNext = std::copy(text.begin(), text.end(), m_pNext);
  }
  void Integer(std::int64_t value) {
    const std::to_chars_result written = std::to_chars(m_pNext, m_pEnd, value);
    assert(written.ec == std::errc());
    m_pNext = written.ptr;
  }

 private:
  std::string& m_out;
  char* m_pNext;
  char* m_pEnd;
};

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
// The same into a writer, in at most kMicrosecondsRoom.
inline constexpr std::size_t kMicrosecondsRoom = CTextWriter::kIntegerRoom + 2;
void WriteMicroseconds(CTextWriter& writer, std::chrono::nanoseconds elapsed);

// A JSON string with its quotes: quotation mark, backslash and control
// bytes escaped, other bytes as they stand.
void AppendJsonString(std::string& out, std::string_view text);

// Text from outside (an argument, a file name) shown in a message: quoted,
// with control bytes written out as \xNN, so the message stays one line,
// and cut after kMostQuotedBytes with its length said, as a batch passes
// over a line that is too long: "'aaa...' (100000 bytes)".
inline constexpr std::size_t kMostQuotedBytes = 160;
[[nodiscard]] std::string QuotedForMessage(std::string_view text);
