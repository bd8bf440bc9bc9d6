#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include <sanitizer/asan_interface.h>

#include "pathfinder/library_gaps.h"

// Zero-filled records of one plain type, handed out from chunks that never
// move, and taken back all at once. A search makes hundreds of nodes and
// drops them together at the start of the next, so one allocation per node
// would be the larger part of its cost. The chunks stay for the next round;
// under AddressSanitizer the records taken back are poisoned, so that a use
// after release is still reported as with one allocation each.
template <typename T, std::size_t kChunkRecords>
class CRecordArena {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                "records are reused without running constructors or destructors");

 public:
  CRecordArena() = default;
  ~CRecordArena() {
    for (const auto& chunk : m_chunks) {
      ASAN_UNPOISON_MEMORY_REGION(chunk.get(), kChunkBytes);
    }
  }
  CRecordArena(const CRecordArena&) = delete;
  CRecordArena& operator=(const CRecordArena&) = delete;

  // A record with every number 0 and every link null; it lives until the
  // next ReleaseAll. Always inlined: then the zero-fill merges with the
  // caller's own stores to the record, where a call would clear it whole.
  [[nodiscard, gnu::always_inline]] T* Allocate() {
    if (m_pFree == m_pChunkEnd) [[unlikely]] {
      StartNextChunk();
    }
    T* record = m_pFree++;
    ASAN_UNPOISON_MEMORY_REGION(record, sizeof(T));
    // memset rather than `= T{}`: for a record of this size the compiler
    // turns the latter into a string instruction that is slow to start.
    std::memset(static_cast<void*>(record), 0, sizeof(T));
    return record;
  }

  // Takes back every record handed out; their memory is kept for reuse.
  void ReleaseAll() {
    for (const auto& chunk : m_chunks) {
      ASAN_POISON_MEMORY_REGION(chunk.get(), kChunkBytes);
    }
    m_nNextChunk = 0;
    m_pFree = nullptr;
    m_pChunkEnd = nullptr;
  }

 private:
  static constexpr std::size_t kChunkBytes = sizeof(T) * kChunkRecords;

  // Once a chunk's worth of records: kept out of the caller's loop.
  [[gnu::noinline, gnu::cold]] void StartNextChunk() {
    if (m_nNextChunk == m_chunks.size()) {
      m_chunks.push_back(MakeUniqueForOverwrite<T[]>(kChunkRecords));
      ASAN_POISON_MEMORY_REGION(m_chunks.back().get(), kChunkBytes);
    }
    m_pFree = m_chunks[m_nNextChunk].get();
    m_pChunkEnd = m_pFree + kChunkRecords;
    ++m_nNextChunk;
  }

  std::vector<std::unique_ptr<T[]>> m_chunks;
  std::size_t m_nNextChunk = 0;  // chunks before it are being handed out or full
  T* m_pFree = nullptr;          // next record of the current chunk
  T* m_pChunkEnd = nullptr;
};
