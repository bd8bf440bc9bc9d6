#include "cli/line_reader.h"

#include <algorithm>
#include <cstring>

CLineReader::CLineReader(Source source)
    : m_source(std::move(source)), m_buffer(kChunkBytes + kMaxLineBytes) {}

bool CLineReader::Refill() {
  if (m_bEnded || m_bFailed) {
    return false;
  }
  // Keep the start of a line that is still open at the front.
  const std::size_t kept = m_nEnd - m_nBegin;
  std::memmove(m_buffer.data(), m_buffer.data() + m_nBegin, kept);
  m_nBegin = 0;
  m_nEnd = kept;
  const std::ptrdiff_t got = m_source(m_buffer.data() + m_nEnd, m_buffer.size() - m_nEnd);
  if (got < 0) {
    m_bFailed = true;
    return false;
  }
  if (got == 0) {
    m_bEnded = true;
    return false;
  }
  m_nEnd += static_cast<std::size_t>(got);
  return true;
}

CLineReader::Line CLineReader::Next() {
  bool tooLong = false;
  for (;;) {
    const char* begin = m_buffer.data() + m_nBegin;
    const char* end = m_buffer.data() + m_nEnd;
    const char* feed = std::find(begin, end, '\n');
    if (feed != end) {
      const auto length = static_cast<std::size_t>(feed - begin);
      m_nBegin += length + 1;
      ++m_nLine;
      if (tooLong || length > kMaxLineBytes) {
        return {Line::Kind::kTooLong, {}, m_nLine};
      }
      return {Line::Kind::kText, std::string_view(begin, length), m_nLine};
    }
    // No line end yet. A line already past the limit is dropped as it
    // comes, so that the buffer never holds more than the limit of it.
    if (m_nEnd - m_nBegin > kMaxLineBytes) {
      tooLong = true;
      m_nBegin = m_nEnd;
    }
    if (!Refill()) {
      break;
    }
  }
  if (m_bFailed) {
    return {Line::Kind::kError, {}, m_nLine};
  }
  // The last line may lack its line feed.
  if (tooLong || m_nEnd > m_nBegin) {
    ++m_nLine;
    const auto length = m_nEnd - m_nBegin;
    const std::string_view text(m_buffer.data() + m_nBegin, length);
    m_nBegin = m_nEnd;
    if (tooLong) {
      return {Line::Kind::kTooLong, {}, m_nLine};
    }
    return {Line::Kind::kText, text, m_nLine};
  }
  return {Line::Kind::kEnd, {}, m_nLine};
}
