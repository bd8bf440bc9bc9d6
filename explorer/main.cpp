#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

#include "explorer_window.h"
#include "map/map_file.h"

int main(int argc, char** argv) {
  // Tiles stay crisp only at whole-number scale factors.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  QApplication application(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Zandrel"));
  QApplication::setApplicationName(QStringLiteral("zandrel-explorer"));
  QApplication::setApplicationDisplayName(QStringLiteral("Zandrel Explorer"));
  QApplication::setApplicationVersion(QStringLiteral(ZANDREL_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral("zandrel-explorer"));

  QCommandLineParser parser;
  parser.setApplicationDescription(QApplication::translate(
      "main", "Edit tile maps and watch the search of Zandrel step by step. Without FILE, opens map1.txt "
              "from the working directory when there is one."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument(QStringLiteral("FILE"), QApplication::translate("main", "The map file to open."),
                               QStringLiteral("[FILE]"));
  parser.process(application);
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) {
    fputs("zandrel-explorer: one map file at most; see --help\n", stderr);
    return 64;
  }

  CExplorerWindow window;
  window.show();
  if (!files.isEmpty()) {
    window.LoadFile(files.front());
  } else if (QFileInfo::exists(QString::fromLatin1(kMapFileName))) {
    window.LoadFile(QString::fromLatin1(kMapFileName));
  }
  return QApplication::exec();
}
