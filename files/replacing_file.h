#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// How a replacing file meets a destination that is there and is neither a
// regular file nor a folder (a device, a FIFO, a socket): its caller's
// choice, as a document and a command's output want different things.
enum class SpecialDestination : std::uint8_t {
  kRefuse,         // refused before anything is written: a document goes into a regular file only
  kWriteDirectly,  // written to as it stands, as output to /dev/stdout, a pipe or /dev/full must be
};

// How a replacing file meets a folder that takes no new file (so no
// temporary) over a file that may itself be written.
enum class ClosedFolder : std::uint8_t {
  kFail,          // the system's refusal is told, and the old file stays
  kWriteInPlace,  // the file is written over in place, as an editor's direct-write fallback does
};

struct ReplaceRules {
  SpecialDestination special = SpecialDestination::kRefuse;
  ClosedFolder closedFolder = ClosedFolder::kFail;
};

// Why a destination was refused before anything was written to it.
enum class Refusal : std::uint8_t {
  kNone,
  kFolder,
  kDevice,
  kPipe,
  kSocket,
  kOtherKind,     // there, and no regular file of any kind named above
  kNoName,        // a regular file reached through a descriptor's link whose name is gone
  kEndlessLinks,  // a chain of symbolic links that never ends
};

// A file written whole or not at all, as it is made: Open, then Write as
// often as the bytes come, then Commit. Into a regular file, or where none
// is yet, it writes a temporary file beside it (beside where a chain of
// symbolic links ends, for a link, which stays a link), which only once
// every byte is in takes the old file's owner, group and permissions, is
// synced to the disk, closed and renamed over the old file. Given up on, by
// a failure or by being destroyed uncommitted, it removes the temporary and
// leaves what was there. Every failure keeps the system's reason (the
// first, where several follow). A regular file that this user may not
// write is not replaced, as it could not be written. A folder is refused;
// what else it does with what is no regular file, and with a folder that
// takes no new file, its rules say. Temporaries that an earlier writer
// left, when it was killed half-way, go first; one that a writer still has
// open stays. Its system calls go through the seam of files/file_calls.h.
class CReplacingFile {
 public:
  CReplacingFile(std::string path, ReplaceRules rules);
  ~CReplacingFile();
  CReplacingFile(const CReplacingFile&) = delete;
  CReplacingFile& operator=(const CReplacingFile&) = delete;

  // False when the file cannot be made or is refused; nothing was written.
  [[nodiscard]] bool Open();
  // False when the bytes could not be written; the temporary is gone.
  [[nodiscard]] bool Write(const void* bytes, std::size_t size);
  // Puts the file in place. False when that failed, and what was there
  // stays (unless it was being written in place or directly).
  [[nodiscard]] bool Commit();
  // Open, Write and Commit, for bytes that are all there at once.
  [[nodiscard]] bool WriteAtOnce(const void* bytes, std::size_t size);

  // The system's error number of the failure, or 0: none, or a refusal
  // the system has no number for.
  [[nodiscard]] int Error() const { return m_nError; }
  [[nodiscard]] Refusal Refused() const { return m_refused; }
  // Something was there before, whatever became of it.
  [[nodiscard]] bool Existed() const { return m_bExisted; }
  // Written over in place, for a folder that takes no new file: a failure
  // may have cut the file short.
  [[nodiscard]] bool InPlace() const { return m_bInPlace; }
  // The system's words for Error(), or for a refusal without one, that the
  // destination is no regular file.
  [[nodiscard]] std::string Reason() const;

 private:
  [[nodiscard]] bool Refuse(Refusal refusal, int error = 0);
  [[nodiscard]] bool OpenSpecial(Refusal refusal);
  [[nodiscard]] bool OpenTemporary();
  [[nodiscard]] bool OpenInPlace();
  [[nodiscard]] bool Flush();
  [[nodiscard]] bool GiveOldAttributes();
  [[nodiscard]] bool Fail(int error);
  void Discard();

  std::string m_path;       // as given
  ReplaceRules m_rules;
  std::string m_target;     // the file replaced: where the path's links end, absolute
  std::string m_temporary;  // empty when written directly or in place
  int m_nDescriptor = -1;
  bool m_bExisted = false;
  bool m_bInPlace = false;
  bool m_bDirect = false;   // a special destination, written as it stands
  // The old file's owner, group and mode, for the new one.
  uid_t m_nOldOwner = 0;
  gid_t m_nOldGroup = 0;
  mode_t m_nOldMode = 0;
  std::vector<std::uint8_t> m_buffer;
  int m_nError = 0;
  Refusal m_refused = Refusal::kNone;
};

// The name pattern, a shell glob, of the temporaries that a replacing file
// writes for a target named `fileName`, and that only it writes: dot, the
// name, ".zandrel-saving-" and six letters or digits.
[[nodiscard]] std::string ReplacingTemporaryPattern(std::string_view fileName);
