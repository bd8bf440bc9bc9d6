// What the map reader does with what the operating system puts in its way:
// paths that are no regular file, and files it may not read.

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "fifo_deadline.h"
#include "map/map_file.h"
#include "map_buffer.h"
#include "scratch_directory.h"

namespace {

using map_test::FreshMap;
using map_test::Map;

TEST(MapFile, RefusesWhatIsNotARegularFileWithItsReason) {
  CScratchDirectory folder;
  std::filesystem::create_directory("a folder");
  CFifoDeadline fifo("a fifo");
  ASSERT_TRUE(fifo.Made());
  std::filesystem::create_symlink("loop", "loop");
  struct Case {
    const char* path;
    const char* error;
  };
  const Case cases[] = {
      {"a folder", "not a regular file"},
      {"a fifo", "not a regular file"},  // opening it would wait for a writer
      {"/dev/null", "not a regular file"},
      {"missing.txt", "No such file or directory"},
      {"loop", "Too many levels of symbolic links"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Map map = FreshMap();
    const MapReadReport report = ReadMapFile(c.path, map.data());
    EXPECT_FALSE(report.opened);
    EXPECT_EQ(report.error, c.error);
    EXPECT_EQ(map, FreshMap());
  }
  EXPECT_FALSE(fifo.ReaderWaited()) << "the reader opened the FIFO and waited for a writer";
}

// Root reads any file through its capabilities, whatever the file's mode:
// the read runs in a child process that has given them up.
void GiveUpFileOverride() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> data{};
  if (syscall(SYS_capget, &header, data.data()) != 0) return;
  for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
    data[CAP_TO_INDEX(capability)].effective &= ~CAP_TO_MASK(capability);
    data[CAP_TO_INDEX(capability)].permitted &= ~CAP_TO_MASK(capability);
  }
  (void)syscall(SYS_capset, &header, data.data());
}

TEST(MapFile, UnreadableFileGivesTheSystemsReason) {
  CScratchDirectory folder;
  folder.WriteFile("locked.txt", "123");
  std::filesystem::permissions("locked.txt", std::filesystem::perms::none);
  const auto readLocked = [] {
    GiveUpFileOverride();
    Map map = FreshMap();
    const MapReadReport report = ReadMapFile("locked.txt", map.data());
    std::fprintf(stderr, "[%s]", report.error.c_str());
    std::_Exit(!report.opened && map == FreshMap() ? 0 : 1);
  };
  testing::FLAGS_gtest_death_test_style = "threadsafe";
  EXPECT_EXIT(readLocked(), testing::ExitedWithCode(0), "^\\[Permission denied\\]$");
}

}  // namespace
