#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

// Splits a byte stream into lines without holding more than one chunk and
// one line, however long the stream: a batch of any length runs in the same
// memory. A line longer than the limit is passed over to its end and
// reported, so that the lines after it are read as they stand.
class CLineReader {
 public:
  // Fills `buffer` with up to `capacity` bytes; returns how many, 0 at the
  // end of the stream, a negative value when reading failed. It is called
  // only when every byte read so far has been handed out, so a source may
  // flush pending output before it waits for more.
  using Source = std::function<std::ptrdiff_t(char* buffer, std::size_t capacity)>;

  static constexpr std::size_t kChunkBytes = 64 * 1024;
  static constexpr std::size_t kMaxLineBytes = 1024;

  explicit CLineReader(Source source);
  CLineReader(const CLineReader&) = delete;
  CLineReader& operator=(const CLineReader&) = delete;

  struct Line {
    enum class Kind : std::uint8_t {
      kText,     // `text` holds the line without its line feed
      kTooLong,  // the line exceeded kMaxLineBytes and was passed over
      kEnd,      // no more lines
      kError,    // the source failed; nothing more is read
    };
    Kind kind;
    std::string_view text;  // valid until the next call
    std::int64_t number;    // counted from 1; of the last line for kEnd and kError
  };

  [[nodiscard]] Line Next();

 private:
  // Reads more after the bytes not yet handed out; false at the end or on an error.
  bool Refill();

  Source m_source;
  std::vector<char> m_buffer;  // kChunkBytes + kMaxLineBytes: the unread rest of a line fits before a chunk
  std::size_t m_nBegin = 0;    // the first byte not yet handed out
  std::size_t m_nEnd = 0;      // one past the last byte read
  std::int64_t m_nLine = 0;
  bool m_bEnded = false;
  bool m_bFailed = false;
};
