// How long the explorer takes to put its first frame on the screen, against
// a bare Qt main window of the same size, each in a process of its own, as
// a user starts them: from the start of the process to the end of the
// window's first paint, on the display there is (scripts/bench gives it an
// X server of its own) or else on Qt's offscreen platform. The goal is
// within 1.3 times the bare window.
//
// explorer_start_bench [ROUNDS]: starts itself ROUNDS times (default 15)
// for each window, the two taking turns, so that a busy spell on the
// machine falls on both alike, and compares the medians. A start is timed
// from the moment it is asked for to the line the child writes once its
// first frame is painted. Each start has a settings folder of its own,
// empty, as a first start has; the bare window takes the size the
// explorer's first start had.
//
// explorer_start_bench --window explorer | --window bare WIDTHxHEIGHT: one
// start; writes the window's size once its first frame is painted.

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "explorer/explorer_window.h"
#include "explorer/start_tasks.h"
#include "tests/support/maps/bundled_map.h"

namespace {

constexpr double kFirstFrameGoal = 1.3;
constexpr int kDefaultRounds = 15;
constexpr int kStartDeadlineMs = 30000;
constexpr const char* kWindowOption = "--window";
constexpr const char* kBare = "bare";
constexpr const char* kExplorer = "explorer";

// Notes the window's first exposure. The window paints every widget and
// hands the pixels to the screen while it handles that event, so once the
// event loop's pass that delivered it returns, the first frame is on the
// screen; what the program leaves for after its first frame comes later.
class CFirstFrameWatch : public QObject {
 public:
  [[nodiscard]] bool Exposed() const { return m_bExposed; }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) m_bExposed = true;
    return QObject::eventFilter(watched, event);
  }

 private:
  bool m_bExposed = false;
};

// One start: the window built, shown and painted once, as the program's
// main does it with a map file named, then its size told.
int StartOnce(int argc, char** argv, const char* which, QSize size) {
  const bool display = qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
  if (!display && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const bool explorer = std::strcmp(which, kExplorer) == 0;
  // The explorer reads the font configuration while the window system
  // starts, as its main does; a bare window shows no text and reads no
  // fonts.
  std::optional<CStartTask> fonts;
  if (explorer) fonts.emplace(&ReadFontConfiguration);
  QApplication application(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("Zandrel"));
  QCoreApplication::setApplicationName(QStringLiteral("zandrel-explorer"));
  std::unique_ptr<QMainWindow> window;
  if (explorer) {
    fonts->Wait();
    auto built = std::make_unique<CExplorerWindow>();
    built->show();
    built->OpenStartFile(QString::fromLocal8Bit(test_map::BundledMapPath()));
    window = std::move(built);
  } else {
    window = std::make_unique<QMainWindow>();
    window->resize(size);
    window->show();
  }
  CFirstFrameWatch watch;
  window->windowHandle()->installEventFilter(&watch);
  QElapsedTimer deadline;
  deadline.start();
  while (!watch.Exposed() && deadline.elapsed() < kStartDeadlineMs) QApplication::processEvents();
  if (!watch.Exposed()) {
    std::fprintf(stderr, "explorer_start_bench: no first frame within %d ms\n", kStartDeadlineMs);
    return 1;
  }
  std::printf("%dx%d %s\n", window->width(), window->height(), qPrintable(QGuiApplication::platformName()));
  std::fflush(stdout);
  return 0;
}

struct Start {
  double milliseconds = 0;
  QSize size;
  QString platform;
};

// Starts this program for one window and times it to the line it writes.
std::optional<Start> TimeStart(const QString& program, const char* which, QSize size) {
  const QTemporaryDir settings;
  if (!settings.isValid()) return std::nullopt;
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
  child.setProcessEnvironment(environment);
  // Qt's notes on the platform would fill the screen; they are shown only
  // when a start fails.
  child.setProcessChannelMode(QProcess::SeparateChannels);
  QStringList arguments{QString::fromLatin1(kWindowOption), QString::fromLatin1(which)};
  if (size.isValid()) arguments << QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
  QElapsedTimer timer;
  timer.start();
  child.start(program, arguments);
  while (!child.canReadLine() && child.waitForReadyRead(kStartDeadlineMs)) {
  }
  const double milliseconds = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  const QStringList told = QString::fromLatin1(child.readLine()).trimmed().split(QLatin1Char(' '));
  const QStringList extent = told.value(0).split(QLatin1Char('x'));
  if (!child.waitForFinished(kStartDeadlineMs) || child.exitStatus() != QProcess::NormalExit ||
      child.exitCode() != 0 || told.size() != 2 || extent.size() != 2) {
    std::fprintf(stderr, "%s", child.readAllStandardError().constData());
    return std::nullopt;
  }
  return Start{milliseconds, QSize(extent[0].toInt(), extent[1].toInt()), told[1]};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], kWindowOption) == 0) {
    int width = 0;
    int height = 0;
    if (argc == 4 && std::sscanf(argv[3], "%dx%d", &width, &height) != 2) return 64;
    return StartOnce(argc, argv, argv[2], QSize(width, height));
  }

  const QCoreApplication application(argc, argv);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultRounds;
  const QString program = QCoreApplication::applicationFilePath();
  // One start first, to learn the explorer's size and to have the program
  // and its libraries read from the disk before anything is timed.
  const std::optional<Start> sizing = TimeStart(program, kExplorer, QSize());
  if (!sizing) {
    std::fprintf(stderr, "explorer_start_bench: the explorer did not start\n");
    return 1;
  }
  std::vector<double> bare;
  std::vector<double> explorer;
  for (int round = 0; round < rounds; ++round) {
    const std::optional<Start> first = TimeStart(program, kBare, sizing->size);
    const std::optional<Start> second = TimeStart(program, kExplorer, QSize());
    if (!first || !second || first->size != sizing->size || second->size != sizing->size) {
      std::fprintf(stderr, "explorer_start_bench: a start failed or took another size\n");
      return 1;
    }
    bare.push_back(first->milliseconds);
    explorer.push_back(second->milliseconds);
  }
  const double ratio = Median(explorer) / Median(bare);
  std::printf("first frame, medians of %d starts each, %d x %d pixels, platform %s:\n", rounds,
              sizing->size.width(), sizing->size.height(), qPrintable(sizing->platform));
  std::printf("  bare main window %8.1f ms\n", Median(bare));
  std::printf("  explorer         %8.1f ms\n", Median(explorer));
  std::printf("the explorer's first frame within %.1f times the bare window's: %.2f, %s\n", kFirstFrameGoal, ratio,
              ratio <= kFirstFrameGoal ? "met" : "missed");
  return 0;
}
