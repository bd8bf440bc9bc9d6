/*
 * Builds JSON front to back in one string. Two flags do the work of a stack: one tells whether the
 * next item needs a comma, the other that a key awaits its value. Each key, value and opening
 * bracket goes through BeforeValue first.
 */
#include "web/bindings/json_writer.h"

#include <array>
#include <cmath>

#include "cli/output_text.h"
#include "pathfinder/library_gaps.h"

void CJsonWriter::BeforeValue() {
  if (m_bAfterKey) {
    m_bAfterKey = false;
    return;
  }
  if (!m_bFirst) m_text += ',';
  m_bFirst = false;
}

void CJsonWriter::Open(char bracket) {
  BeforeValue();
  m_text += bracket;
  m_bFirst = true;
}

// The closed container is itself an item of its parent, so the next sibling needs a comma, as in
// [[],1].
void CJsonWriter::Close(char bracket) {
  m_text += bracket;
  m_bFirst = false;
}

void CJsonWriter::Key(std::string_view key) {
  BeforeValue();
  AppendJsonString(m_text, key);
  m_text += ':';
  m_bAfterKey = true;
}

void CJsonWriter::Number(std::int64_t value) {
  BeforeValue();
  AppendInteger(m_text, value);
}

void CJsonWriter::Real(double value) {
  BeforeValue();
  if (!std::isfinite(value)) {
    m_text += "null";  // JSON has no infinities
    return;
  }
  std::array<char, 32> digits{};
  const auto result = FormatShortest(digits.data(), digits.data() + digits.size(), value);
  m_text.append(digits.data(), static_cast<std::size_t>(result.ptr - digits.data()));
}

void CJsonWriter::Bool(bool value) {
  BeforeValue();
  m_text += value ? "true" : "false";
}

void CJsonWriter::String(std::string_view text) {
  BeforeValue();
  AppendJsonString(m_text, text);
}

void CJsonWriter::Null() {
  BeforeValue();
  m_text += "null";
}

void CJsonWriter::Raw(std::string_view json) {
  BeforeValue();
  m_text += json;
}
