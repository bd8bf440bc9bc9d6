#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <cstdio>
#include <cstring>
#include <optional>

#include "display_start.h"
#include "explorer_window.h"
#include "map/map_file.h"

namespace {

// Bad usage, as the command-line tools of the system answer it.
constexpr int kExitUsage = 64;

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

  // Tiles stay crisp only at whole-number scale factors.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  std::optional<CDisplayStart> start(std::in_place);
  QApplication application(argc, argv);
  start.reset();
  NameTheProgram();
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Zandrel Explorer"));
  QGuiApplication::setDesktopFileName(QStringLiteral("zandrel-explorer"));

  QCommandLineParser parser;
  DescribeOptions(parser);
  if (!parser.parse(QCoreApplication::arguments())) {
    std::fprintf(stderr, "zandrel-explorer: %s See --help.\n", qPrintable(parser.errorText()));
    return kExitUsage;
  }
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) {
    std::fputs("zandrel-explorer: One map file at most. See --help.\n", stderr);
    return kExitUsage;
  }

  CExplorerWindow window;
  window.show();
  if (!files.isEmpty()) {
    window.LoadFile(files.front());
  } else {
    window.OpenStartMap();
  }
  return QApplication::exec();
}
