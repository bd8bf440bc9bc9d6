// The explorer's command line without a display: the usual short form of
// help, and Qt's own options, -platform first among them, in the full help.

#include <gtest/gtest.h>

#include <QProcessEnvironment>

#include "tests/e2e/child_process.h"

namespace e2e {
namespace {

constexpr Milliseconds kAnswerTimeout(10000);

struct Answer {
  ExitResult exit;
  QString output;
  QString error;
};

// The explorer run with `arguments` and no display of any kind.
Answer RunExplorer(const QStringList& arguments) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(QString::fromLatin1(name));
  CChildProcess program;
  if (!program.Start(QStringLiteral(ZANDREL_EXPLORER), arguments, environment)) {
    ADD_FAILURE() << program.Error().toStdString();
    return {};
  }
  const ExitResult exit = program.WaitForExit(kAnswerTimeout);
  return {exit, QString::fromUtf8(program.ReadAllOutput()), QString::fromUtf8(program.ReadAllError())};
}

TEST(ExplorerOptions, HelpAnswersInEveryFormAndTheFullHelpListsQtsOptions) {
  struct Case {
    const char* option;
    bool qtOptions;  // Qt's own options are listed
  };
  const Case cases[] = {{"-h", false}, {"--help", false}, {"--help-all", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    const Answer answer = RunExplorer({QString::fromLatin1(c.option)});
    ASSERT_TRUE(answer.exit.finished) << "no answer within " << kAnswerTimeout.count() << " ms";
    EXPECT_FALSE(answer.exit.crashed);
    EXPECT_EQ(answer.exit.code, 0);
    EXPECT_TRUE(answer.output.contains(QStringLiteral("zandrel-explorer [options] [FILE]"))) << answer.output.toStdString();
    EXPECT_TRUE(answer.output.contains(QStringLiteral("--help-all"))) << answer.output.toStdString();
    for (const char* qt : {"-platform <platformName[:options]>", "-qwindowgeometry", "-reverse"}) {
      EXPECT_EQ(answer.output.contains(QString::fromLatin1(qt)), c.qtOptions) << qt << "\n" << answer.output.toStdString();
    }
  }
}

TEST(ExplorerOptions, AWeightIsRefusedAsThePathCommandRefusesIt) {
  struct Case {
    const char* weight;
    const char* says;
  };
  const Case cases[] = {
      {"1e308", "--weight: '1e308' is above 1000, the largest weight."},
      {"1e-400", "--weight: '1e-400' underflows: it is nearer 0 than any number held, so write 0."},
      {"-2", "--weight: '-2' is not a number from 0 to 1000."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weight);
    const Answer answer =
        RunExplorer({QStringLiteral("--search"), QStringLiteral("astar"), QStringLiteral("--weight"), QString::fromLatin1(c.weight)});
    ASSERT_TRUE(answer.exit.finished);
    EXPECT_EQ(answer.exit.code, 64);
    EXPECT_EQ(answer.error, QStringLiteral("zandrel-explorer: %1 See --help.\n").arg(QString::fromLatin1(c.says)));
  }
}

}  // namespace
}  // namespace e2e
