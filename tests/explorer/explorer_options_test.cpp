// The explorer's command line without a display: the usual short form of
// help, and Qt's own options, -platform first among them, in the full help.

#include <gtest/gtest.h>

#include <QProcessEnvironment>
#include <vector>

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
  // Removed and not just emptied. The platform variable goes as well, or one set for the other
  // tests could let Qt start without a display.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(QString::fromLatin1(name));
  CChildProcess program;
  if (!program.Start(QStringLiteral(ZANDREL_EXPLORER), arguments, environment)) {
    // A function that returns a value cannot use ASSERT, so a failed start is recorded here and
    // the caller gets an empty answer.
    ADD_FAILURE() << program.Error().toStdString();
    return {};
  }
  const ExitResult exit = program.WaitForExit(kAnswerTimeout);
  // Read after the wait, so a program that has finished has written all it had to say.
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
    // Both short forms must name the full help too, as it is the way from them to Qt's options.
    EXPECT_TRUE(answer.output.contains(QStringLiteral("--help-all"))) << answer.output.toStdString();
    for (const char* qt : {"-platform <platformName[:options]>", "-qwindowgeometry", "-reverse"}) {
      // Compared with the flag, so each option must be present for --help-all and absent for the
      // short forms; a leak into -h fails just as a gap in the full help does.
      EXPECT_EQ(answer.output.contains(QString::fromLatin1(qt)), c.qtOptions) << qt << "\n" << answer.output.toStdString();
    }
  }
}

TEST(ExplorerOptions, AWeightIsRefusedAsThePathCommandRefusesIt) {
  struct Case {
    const char* weight;
    const char* says;
  };
  // Each weight fails in its own way. 1e308 is a valid double but far over the limit; 1e-400 is
  // below the smallest positive double, about 4.9e-324, and would quietly become 0; -2 begins like
  // an option and must still be read as the weight's value.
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
    // 64 is the program's own answer to a refused option, so it also tells a refusal from a crash
    // or a normal end.
    EXPECT_EQ(answer.exit.code, 64);
    // The whole error output is compared, so one extra line, such as a complaint about the absent
    // display, would fail the test.
    EXPECT_EQ(answer.error, QStringLiteral("zandrel-explorer: %1 See --help.\n").arg(QString::fromLatin1(c.says)));
  }
}

// Rules for no textbook search, other rules for jump point search, and
// rules that do not read: bad usage, told before any display is sought.
TEST(ExplorerOptions, RulesAreRefusedWhereNoSearchCanTakeThem) {
  struct Case {
    std::vector<const char*> arguments;
    const char* says;
  };
  // Shared by two cases: naming no search and naming zandrel must be refused in the same words.
  const char* const forNone =
      "the rules apply to the textbook searches; name one with --search or --compare (zandrel's rules are its own "
      "and fixed).";
  // The first two cases lack a search that takes rules, and the third names one with fixed rules.
  // The others name astar, which does take them, so the value itself is at fault: a cost for
  // floor, a cost of 1001, a move count that is neither 4 nor 8, or a diagonal where four moves
  // have none. A cost is written digit=cost, so 3=2 asks for steps costing 2 on digit 3.
  const Case cases[] = {
      {{"--moves", "4"}, forNone},
      {{"--search", "zandrel", "--cost", "3=2"}, forNone},
      {{"--search", "jps", "--corners", "cut"}, "--search jps: jps walks only by the rules it was built for"},
      {{"--search", "astar", "--cost", "0=3"}, "--cost: '0=3': digit 0 is floor, whose steps always cost 1."},
      {{"--search", "astar", "--cost", "3=1001"}, "--cost: '3=1001': the cost '1001' of digit 3 is not a whole"},
      {{"--search", "astar", "--moves", "6"}, "--moves: '6' is not 4 or 8."},
      {{"--search", "astar", "--moves", "4", "--diagonal", "sqrt2"}, "--diagonal applies to eight moves, not to --moves 4."},
  };
  for (const Case& c : cases) {
    QStringList arguments;
    for (const char* argument : c.arguments) arguments << QString::fromLatin1(argument);
    // The cases have no names, so the joined arguments tell which one failed.
    SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
    const Answer answer = RunExplorer(arguments);
    ASSERT_TRUE(answer.exit.finished);
    EXPECT_EQ(answer.exit.code, 64);
    // Only the beginning is compared, because some of the texts stop early: the one for 3=1001
    // ends in the middle of its sentence. Changes to the rest of a message go unnoticed here.
    EXPECT_TRUE(answer.error.startsWith(QStringLiteral("zandrel-explorer: ") + QString::fromLatin1(c.says)))
        << answer.error.toStdString();
  }
}

}  // namespace
}  // namespace e2e
