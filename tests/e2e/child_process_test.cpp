// A program that a test starts ends with the test, however the test ends:
// also when it aborts or is killed, where no destructor runs.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "child_process.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

// Whether process `id` ends within `timeout`: its pidfd becomes readable
// when it does, so the wait ends then.
bool EndsWithin(pid_t id, std::chrono::milliseconds timeout) {
  const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, id, 0));
  if (pidfd < 0) return errno == ESRCH;  // gone already
  pollfd ready{pidfd, POLLIN, 0};
  const int polled = poll(&ready, 1, static_cast<int>(timeout.count()));
  close(pidfd);
  return polled == 1;
}

struct EndCase {
  const char* name;
  int signal;  // what ends the holder
};

void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }

class ChildProcessTest : public testing::TestWithParam<EndCase> {};

TEST_P(ChildProcessTest, EndsWhenTheProcessThatStartedItEnds) {
  CChildProcess holder;
  ASSERT_TRUE(holder.Start(QStringLiteral(ZANDREL_CHILD_PROCESS_HOLDER), {}, QProcessEnvironment::systemEnvironment()))
      << holder.Error().toStdString();
  const std::optional<QByteArray> line = holder.ReadLine(10s);
  ASSERT_TRUE(line.has_value()) << "the holder told no process id; it wrote: " << holder.ReadAllError().toStdString();
  bool isNumber = false;
  const pid_t child = line->toInt(&isNumber);
  ASSERT_TRUE(isNumber && child > 0) << line->toStdString();
  ASSERT_FALSE(EndsWithin(child, 0ms)) << "the holder's child ended before the holder";
  ASSERT_EQ(kill(static_cast<pid_t>(holder.ProcessId()), GetParam().signal), 0);
  const ExitResult exit = holder.WaitForExit(10s);
  ASSERT_TRUE(exit.finished) << "the holder did not end";
  EXPECT_TRUE(exit.crashed);
  EXPECT_EQ(exit.code, GetParam().signal);
  EXPECT_TRUE(EndsWithin(child, 10s)) << "the holder's child, process " << child << ", outlived it";
  if (!EndsWithin(child, 0ms)) kill(child, SIGKILL);
}

INSTANTIATE_TEST_SUITE_P(Ends, ChildProcessTest,
                         testing::Values(EndCase{"Aborted", SIGABRT}, EndCase{"Crashed", SIGSEGV},
                                         EndCase{"Killed", SIGKILL}),
                         [](const testing::TestParamInfo<EndCase>& info) { return info.param.name; });

}  // namespace
}  // namespace e2e
