// The built program where it cannot do its work as usual: no display it
// can use, or a map file that is no regular file or gives too little. Each
// case: the exit code, exactly one line on standard error (besides the
// start-up trace), no core file, and no hang.

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <string>

#include "child_process.h"
#include "fifo_deadline.h"
#include "program_test.h"

namespace e2e {
namespace {

const std::string kTrace = "CTheApp::InitInstance\n";
const std::string kAdvice =
    "; set DISPLAY or WAYLAND_DISPLAY to a running display server, or start with -platform offscreen";

struct BadCase {
  const char* name;
  // Variables to set (value) or to remove (empty value); then arguments.
  std::vector<std::pair<QString, QString>> environment;
  QStringList arguments;
  // Puts the map file in place in the working folder, unless a FIFO.
  std::function<void(const QDir&)> map;
  // The line the program writes, with {dir} for the working folder; empty
  // when a map case has nothing to say.
  std::string line;
  bool exits;          // with exit code 1; else the window opens and the program runs on
  bool fifo = false;   // the map file is a FIFO
};

void PrintTo(const BadCase& c, std::ostream* out) { *out << c.name; }

std::string Replaced(std::string text, const std::string& what, const std::string& with) {
  if (const auto at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
  return text;
}

void BundledMapFile(const QDir& dir) {
  ASSERT_TRUE(QFile::copy(QString::fromUtf8(BundledMapPath()), dir.filePath(QStringLiteral("map1.txt"))));
}

void Write(const QDir& dir, const QByteArray& bytes) {
  QFile file(dir.filePath(QStringLiteral("map1.txt")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

void Link(const QDir& dir, const QString& target, const QString& name = QStringLiteral("map1.txt")) {
  ASSERT_TRUE(QFile::link(target, dir.filePath(name)));
}

// Where the program cannot reach any display: none of the variables that
// would name one, and no desktop session to guess from.
const std::vector<std::pair<QString, QString>> kNoDisplay = {
    {QStringLiteral("DISPLAY"), {}},         {QStringLiteral("WAYLAND_DISPLAY"), {}},
    {QStringLiteral("QT_QPA_PLATFORM"), {}}, {QStringLiteral("XDG_SESSION_TYPE"), {}},
    {QStringLiteral("XDG_CURRENT_DESKTOP"), {}}, {QStringLiteral("XDG_SESSION_DESKTOP"), {}}};

std::vector<std::pair<QString, QString>> NoDisplayAnd(std::vector<std::pair<QString, QString>> more) {
  std::vector<std::pair<QString, QString>> all = kNoDisplay;
  all.insert(all.end(), more.begin(), more.end());
  return all;
}

class BadEnvironmentTest : public testing::TestWithParam<BadCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_workDir.isValid());
    ASSERT_TRUE(m_runtimeDir.isValid());
  }

  [[nodiscard]] QStringList CoreFiles() const {
    return QDir(m_workDir.path()).entryList({QStringLiteral("core*")}, QDir::Files | QDir::System);
  }

  QTemporaryDir m_workDir;
  QTemporaryDir m_runtimeDir;
  CChildProcess m_program;
};

TEST_P(BadEnvironmentTest, OneLineTheRightEndAndNoCoreFile) {
  const BadCase& c = GetParam();
  const QDir dir(m_workDir.path());
  std::optional<CFifoDeadline> fifo;
  if (c.fifo) {
    ASSERT_TRUE(fifo.emplace(dir.filePath(QStringLiteral("map1.txt")).toStdString()).Made());
  } else {
    ASSERT_NO_FATAL_FAILURE(c.map(dir));
  }
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtimeDir.path());
  for (const auto& [name, value] : c.environment) {
    if (value.isEmpty())
      environment.remove(name);
    else
      environment.insert(name, value);
  }
  // A crash would leave a core file in the working folder, where the
  // check below looks (as long as the system writes cores as files there).
  m_program.AllowCoreFiles();
  ASSERT_TRUE(m_program.Start(QStringLiteral(ZANDREL_PROGRAM), c.arguments, environment, m_workDir.path()))
      << m_program.Error().toStdString();

  const std::string line =
      c.line.empty() ? "" : Replaced(c.line, "{dir}", QDir(m_workDir.path()).canonicalPath().toStdString()) + "\n";
  if (c.exits) {
    const ExitResult exit = m_program.WaitForExit(kStartTimeout);
    ASSERT_TRUE(exit.finished) << "the program hangs";
    EXPECT_FALSE(exit.crashed) << "ended by signal " << exit.code;
    EXPECT_EQ(exit.code, 1);
    EXPECT_EQ(m_program.ReadAllError().toStdString(), line);
  } else {
    // The line comes while the window is created: once it is there (or the
    // trace, when nothing is to be said) the start-up is over.
    // Each read takes in what comes until the program has been quiet for a
    // moment, so that a line more than expected shows too.
    const std::string expected = kTrace + line;
    std::string text = m_program.ReadErrorSoFar().toStdString();
    for (const QDeadlineTimer deadline(kStartTimeout); text.size() < expected.size() && !deadline.hasExpired();)
      text += m_program.ReadErrorSoFar().toStdString();
    EXPECT_EQ(text, expected) << "the start-up hangs or says something else";
    EXPECT_TRUE(m_program.IsRunning()) << "the program ended instead of opening its window";
    m_program.Stop();
  }
  if (fifo) {
    EXPECT_FALSE(fifo->ReaderWaited()) << "the program opened the FIFO and waited for a writer";
  }
  EXPECT_EQ(CoreFiles(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadEnvironmentTest,
    testing::Values(
        BadCase{"NoDisplay", kNoDisplay, {}, BundledMapFile,
                "zandrel: no usable display: the xcb platform found no X display (DISPLAY is not set)" + kAdvice,
                true},
        BadCase{"DisplayWithoutServer", NoDisplayAnd({{QStringLiteral("DISPLAY"), QStringLiteral(":65000")}}), {},
                BundledMapFile,
                "zandrel: no usable display: the xcb platform found no X server at display :65000" + kAdvice, true},
        // In a Wayland session Qt tries Wayland first, then X.
        BadCase{"WaylandSessionWithoutCompositor",
                NoDisplayAnd({{QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland")},
                              {QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("zandrel-test-nowhere")}}),
                {},
                BundledMapFile,
                "zandrel: no usable display: the wayland platform found no compositor at "
                "WAYLAND_DISPLAY=zandrel-test-nowhere, then the xcb platform found no X display (DISPLAY is "
                "not set)" +
                    kAdvice,
                true},
        BadCase{"WaylandPlatformWithoutCompositor",
                NoDisplayAnd({{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland")}}), {}, BundledMapFile,
                "zandrel: no usable display: the wayland platform found no compositor (WAYLAND_DISPLAY is not set)" +
                    kAdvice,
                true},
        BadCase{"PlatformNotInstalled", kNoDisplay, {QStringLiteral("-platform"), QStringLiteral("nosuch")},
                BundledMapFile, "zandrel: no usable display: the nosuch platform is not installed" + kAdvice, true},
        // The map cases run on the offscreen platform: no display needed.
        BadCase{"MapIsAFifo", kNoDisplay, {QStringLiteral("-platform"), QStringLiteral("offscreen")}, nullptr,
                "zandrel: cannot open map1.txt in {dir}: not a regular file; the map is all floor", false, true},
        BadCase{"MapIsADirectory", kNoDisplay, {QStringLiteral("-platform"), QStringLiteral("offscreen")},
                [](const QDir& dir) { ASSERT_TRUE(dir.mkdir(QStringLiteral("map1.txt"))); },
                "zandrel: cannot open map1.txt in {dir}: not a regular file; the map is all floor", false},
        BadCase{"MapIsADevice", kNoDisplay, {QStringLiteral("-platform"), QStringLiteral("offscreen")},
                [](const QDir& dir) { Link(dir, QStringLiteral("/dev/zero")); },
                "zandrel: cannot open map1.txt in {dir}: not a regular file; the map is all floor", false},
        BadCase{"MapIsALoopOfLinks", kNoDisplay, {QStringLiteral("-platform"), QStringLiteral("offscreen")},
                [](const QDir& dir) {
                  Link(dir, QStringLiteral("other.txt"));
                  Link(dir, QStringLiteral("map1.txt"), QStringLiteral("other.txt"));
                },
                "zandrel: cannot open map1.txt in {dir}: Too many levels of symbolic links; the map is all floor",
                false},
        BadCase{"MapIsMissing", kNoDisplay, {QStringLiteral("-platform"), QStringLiteral("offscreen")},
                [](const QDir&) {},
                "zandrel: cannot open map1.txt in {dir}: No such file or directory; the map is all floor", false},
        BadCase{"MapIsShort", kNoDisplay, {QStringLiteral("-platform"), QStringLiteral("offscreen")},
                [](const QDir& dir) { Write(dir, "0123\r\n4567\r\n"); },
                "zandrel: read 8 of 1200 digits from map1.txt in {dir} (the file ends there); the other tiles are "
                "floor",
                false},
        // A byte-order mark is passed over: the whole map reads, nothing to say.
        BadCase{"MapStartsWithAByteOrderMark", kNoDisplay, {QStringLiteral("-platform"), QStringLiteral("offscreen")},
                [](const QDir& dir) {
                  const std::string bundled = test_map::BundledMapText();
                  ASSERT_FALSE(bundled.empty()) << "cannot read " << BundledMapPath();
                  Write(dir, "\xef\xbb\xbf" + QByteArray::fromStdString(bundled));
                },
                "", false}),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
