#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>
#include <cstring>
#include <string>

#include "explorer/end_signals.h"
#include "explorer/explorer_window.h"
#include "explorer/start_tasks.h"
#include "framework/exit_codes.h"
#include "framework/platform_start.h"
#include "map/map_file.h"
#include "explorer/commands/search_commands.h"
#include "explorer/rules_options.h"
#include "explorer/search_options.h"

namespace {

void NameTheProgram() {
  QCoreApplication::setOrganizationName(QStringLiteral("Zandrel"));
  QCoreApplication::setApplicationName(QStringLiteral("zandrel-explorer"));
  QCoreApplication::setApplicationVersion(QStringLiteral(ZANDREL_VERSION));
}

void DescribeOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(QCoreApplication::translate(
      "main", "Edit tile maps and watch the search of Zandrel step by step. Without FILE, opens map1.txt "
              "from the working directory when there is one, else the example map that comes with the program."));
  parser.addHelpOption();
  parser.addVersionOption();
  DescribeSearchOptions(parser);
  DescribeRulesOptions(parser);
  parser.addPositionalArgument(QStringLiteral("FILE"), QCoreApplication::translate("main", "The map file to open."),
                               QStringLiteral("[FILE]"));
}

// --help and --version answer without a display.
bool AsksForHelpOrVersion(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    for (const char* option : {"-h", "--help", "--help-all", "-v", "--version"}) {
      if (std::strcmp(argv[i], option) == 0) return true;
    }
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (AsksForHelpOrVersion(argc, argv)) {
    // Qt lists its window-system options, -platform among them, for a GUI
    // application only; the offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication core(argc, argv);
    NameTheProgram();
    QCommandLineParser parser;
    DescribeOptions(parser);
    parser.process(core);  // writes the answer and ends the program
  }

  // Usage is checked before the window system starts, so that bad usage is
  // told as such with or without a display.
  QStringList arguments;
  for (const std::string& argument : ProgramArguments(argc, argv)) arguments << QString::fromLocal8Bit(argument);
  QCommandLineParser parser;
  DescribeOptions(parser);
  if (!parser.parse(arguments)) {
    std::fprintf(stderr, "zandrel-explorer: %s See --help.\n", qPrintable(parser.errorText()));
    return kExitUsage;
  }
  SearchOptions searches;
  for (const auto read : {ReadSearchOptions, ReadRulesOptions}) {
    if (const QString error = read(parser, searches); !error.isEmpty()) {
      std::fprintf(stderr, "zandrel-explorer: %s See --help.\n", qPrintable(error));
      return kExitUsage;
    }
  }
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) {
    std::fputs("zandrel-explorer: One map file at most. See --help.\n", stderr);
    return kExitUsage;
  }

  CStartTask fonts(&ReadFontConfiguration);
  CPlatformStart start(argc > 0 ? argv[0] : nullptr);
  QApplication application(argc, argv);
  start.Started();
  NameTheProgram();
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Zandrel Explorer"));
  QGuiApplication::setDesktopFileName(QStringLiteral("zandrel-explorer"));

  fonts.Wait();
  CExplorerWindow window;
  // What the command line names wins over what the settings kept.
  if (searches.first) window.SearchCommands()->SetFirstChoice(*searches.first);
  if (searches.second) {
    window.SearchCommands()->SetSecondChoice(*searches.second);
    window.SearchCommands()->SetComparing(true);
  }
  // A desktop that logs out, or a kill, ends the explorer without its
  // question, keeping the unsaved edits for the next start.
  const CEndSignals ends;
  QObject::connect(&ends, &CEndSignals::EndRequested, &window, &CExplorerWindow::EndWithoutAsking);
  window.show();
  if (!files.isEmpty()) {
    window.OpenStartFile(files.front());
  } else {
    window.OpenStartMap();
  }
  // Over the window once it shows, rather than before its first frame.
  window.AfterFirstFrame([&window] { window.OfferRecovery(); });
  return QApplication::exec();
}
