// The built explorer in a real X window under Xvfb: started with a map file
// on its command line, its destination marker dragged with the X pointer,
// and the new path seen on the screen, as a person sees it.

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <optional>
#include <vector>

#include "pathfinder/path_points.h"
#include "pathfinder/pathfinder.h"
#include "test_map_qt.h"
#include "tests/e2e/child_process.h"
#include "tests/e2e/desktop.h"
#include "tests/e2e/kept_screenshots.h"
#include "tests/e2e/virtual_display.h"
#include "tests/support/maps/bundled_map.h"
#include "tests/support/maps/map_text.h"

namespace e2e {
namespace {

using test_map::Cell;
using test_map::kTile;
using test_map::MapValues;

constexpr QSize kScreen(1400, 1000);
constexpr Milliseconds kStartTimeout(15000);
// A move is shown long before this; a window that stopped answering is not.
constexpr Milliseconds kAnswerTimeout(3000);
// The destination marker's fill, drawn over its tile's centre at 1x.
constexpr QRgb kDestinationFill = 0xFF141414;

const QString kMapName = QStringLiteral("drag.txt");
const QString kTitle = kMapName + QStringLiteral(" \u2014 Zandrel Explorer");

// The path the pathfinder finds between two cells, asked directly.
std::vector<Cell> DirectPath(const MapValues& values, Cell from, Cell to) {
  CPathfinder pathfinder(values.data(), kWalkThreshold);
  const QPoint start = test_map::CentrePoint(from), destination = test_map::CentrePoint(to);
  static_cast<void>(pathfinder.RequestPath(start.x(), start.y(), destination.x(), destination.y()));
  std::vector<PathPoint> points;
  ReadPathPoints(pathfinder, points);
  std::vector<Cell> cells;
  for (const PathPoint& point : points) cells.push_back({point.x / kTile, point.y / kTile});
  return cells;
}

bool Walkable(const MapValues& values, Cell cell) { return test_map::IsFloor(test_map::ValueAt(values, cell)); }

class ExplorerDragTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!CVirtualDisplay::Installed())
      GTEST_SKIP() << "Xvfb is not installed, so there is no X display (scripts/setup installs it)";
    m_pDisplay = std::make_unique<CVirtualDisplay>(kScreen);
    ASSERT_TRUE(m_pDisplay->IsUp()) << m_pDisplay->Problem().toStdString();
    m_pDesktop = std::make_unique<CDesktop>(*m_pDisplay);
    ASSERT_TRUE(m_workDir.isValid());
  }

  // Where the map's top-left pixel is on the screen: the one place where
  // every wall tile shows its corners and its centre as the tile strip has
  // them. Walls hold no search node, and the path and the markers keep off
  // them.
  std::optional<QPoint> FindMap(const QImage& shot) const {
    std::vector<Cell> walls;
    for (int row = 0; row < test_map::kRows; ++row)
      for (int column = 0; column < test_map::kColumns; ++column)
        if (!Walkable(m_values, {column, row})) walls.push_back({column, row});
    for (int y = 0; y + test_map::kMapHeight <= shot.height(); ++y) {
      for (int x = 0; x + test_map::kMapWidth <= shot.width(); ++x) {
        const bool all = std::all_of(walls.begin(), walls.end(), [&](Cell cell) {
          const QPoint corner(x + cell.column * kTile, y + cell.row * kTile);
          const std::int32_t value = test_map::ValueAt(m_values, cell);
          for (const int inside : {0, 1, kTile / 2, kTile - 1}) {
            if (shot.pixel(corner + QPoint(inside, inside)) != test_map::TilePixel(value, inside, inside)) return false;
          }
          return true;
        });
        if (all) return QPoint(x, y);
      }
    }
    return std::nullopt;
  }

  bool Mouse(const QStringList& arguments) {
    const ToolResult result = RunTool(QStringLiteral("xdotool"), arguments, m_pDisplay->Environment());
    if (!result.ok) ADD_FAILURE() << "xdotool " << arguments.join(' ').toStdString() << ": " << result.error.toStdString();
    return result.ok;
  }

  std::unique_ptr<CVirtualDisplay> m_pDisplay;
  std::unique_ptr<CDesktop> m_pDesktop;
  QTemporaryDir m_workDir;
  CChildProcess m_program;
  MapValues m_values{};
};

TEST_F(ExplorerDragTest, AMarkerDraggedAcrossTheBundledMapLeadsToTheNewPath) {
  const std::optional<MapValues> bundled = test_map::BundledMap();
  ASSERT_TRUE(bundled.has_value()) << "cannot read " << test_map::BundledMapPath();
  m_values = *bundled;
  ASSERT_TRUE(test_map::WriteMapFile(m_workDir.filePath(kMapName).toStdString(), m_values));
  // Settings of the test's own: the map at 1x.
  const QString config = m_workDir.filePath(QStringLiteral("config"));
  ASSERT_TRUE(QDir().mkpath(config + QStringLiteral("/Zandrel")));
  QFile settings(config + QStringLiteral("/Zandrel/zandrel-explorer.conf"));
  ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
  settings.write("[General]\nzoom=1\n");
  settings.close();

  QProcessEnvironment environment = m_pDisplay->Environment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_workDir.path());
  ASSERT_TRUE(m_program.Start(QStringLiteral(ZANDREL_EXPLORER), {m_workDir.filePath(kMapName)}, environment,
                              m_workDir.path()))
      << m_program.Error().toStdString();
  ASSERT_TRUE(m_pDesktop->WaitForWindow(kTitle, kStartTimeout).has_value())
      << "no window titled " << kTitle.toStdString() << "; " << m_pDesktop->Problem().toStdString()
      << "; the program wrote: " << m_program.ReadAllError().toStdString();

  // The markers start on the first and the last floor tile of the map.
  const Cell start{10, 0};
  Cell destination{39, 29};
  ASSERT_TRUE(Walkable(m_values, start) && Walkable(m_values, destination));
  std::optional<QPoint> origin;
  QImage shot = m_pDesktop->WaitForScreen([&](const QImage& image) { return (origin = FindMap(image)).has_value(); },
                                          kStartTimeout);
  ASSERT_TRUE(origin.has_value()) << "the map is not on the screen";
  const auto onScreen = [&](Cell cell) { return *origin + test_map::CentrePoint(cell); };
  const auto pathShown = [&](const QImage& image, const std::vector<Cell>& path) {
    // The line runs through the centres of the cells between the markers.
    for (std::size_t i = 1; i + 1 < path.size(); ++i)
      if (image.pixel(onScreen(path[i])) != test_map::kBlack) return false;
    return true;
  };
  const std::vector<Cell> before = DirectPath(m_values, start, destination);
  ASSERT_GE(before.size(), 3u);
  EXPECT_TRUE(pathShown(shot, before)) << "the first path is not drawn";

  // The drag, tile by tile up the map to the last floor tile on the way.
  ASSERT_TRUE(m_pDesktop->MovePointer(onScreen(destination)));
  ASSERT_TRUE(Mouse({QStringLiteral("mousedown"), QStringLiteral("1")}));
  const Cell from = destination, target{24, 4};
  const int steps = std::max(std::abs(target.column - from.column), std::abs(target.row - from.row));
  std::vector<qint64> answers;
  for (int i = 1; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    const Cell on{static_cast<int>(std::lround(from.column + t * (target.column - from.column))),
                  static_cast<int>(std::lround(from.row + t * (target.row - from.row)))};
    ASSERT_TRUE(m_pDesktop->MovePointer(onScreen(on)));
    // Until the marker shows where the pointer is: the window answered.
    QElapsedTimer answer;
    answer.start();
    shot = m_pDesktop->WaitForScreen([&](const QImage& image) { return image.pixel(onScreen(on)) == kDestinationFill; },
                                     kAnswerTimeout);
    answers.push_back(answer.elapsed());
    ASSERT_EQ(shot.pixel(onScreen(on)), kDestinationFill) << "the marker did not follow to " << on.column << ","
                                                          << on.row;
    if (Walkable(m_values, on)) destination = on;
  }
  // Let go over the last floor tile passed.
  ASSERT_TRUE(m_pDesktop->MovePointer(onScreen(destination)));
  ASSERT_TRUE(Mouse({QStringLiteral("mouseup"), QStringLiteral("1")}));

  const std::vector<Cell> after = DirectPath(m_values, start, destination);
  ASSERT_GE(after.size(), 3u);
  shot = m_pDesktop->WaitForScreen([&](const QImage& image) { return pathShown(image, after); }, kAnswerTimeout);
  EXPECT_TRUE(KeepScreenshot(shot, QStringLiteral("explorer-drag")));
  EXPECT_TRUE(pathShown(shot, after)) << "no line through the centres of the new path's cells";
  // The old path is gone where the new one does not run.
  for (const Cell& cell : before) {
    const bool shared = std::any_of(after.begin(), after.end(),
                                    [&](const Cell& c) { return c.column == cell.column && c.row == cell.row; });
    if (!shared) {
      EXPECT_NE(shot.pixel(onScreen(cell)), test_map::kBlack)
          << "the old path still runs through " << cell.column << "," << cell.row;
    }
  }
  std::sort(answers.begin(), answers.end());
  std::cout << "drag under Xvfb: " << answers.size() << " tiles; the marker was on the screen within "
            << answers[answers.size() / 2] << " ms (median) and " << answers.back()
            << " ms (longest), screenshots included\n";
}

TEST_F(ExplorerDragTest, StartedWithoutAFileItOpensTheExampleMap) {
  // As from a desktop entry: no file, and a working directory without map1.txt.
  QProcessEnvironment environment = m_pDisplay->Environment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_workDir.filePath(QStringLiteral("config")));
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_workDir.path());
  ASSERT_FALSE(QFile::exists(m_workDir.filePath(QStringLiteral("map1.txt"))));
  ASSERT_TRUE(m_program.Start(QStringLiteral(ZANDREL_EXPLORER), {}, environment, m_workDir.path()))
      << m_program.Error().toStdString();
  const QString title = QStringLiteral("map1.txt \u2014 Zandrel Explorer");
  EXPECT_TRUE(m_pDesktop->WaitForWindow(title, kStartTimeout).has_value())
      << "no window titled " << title.toStdString() << "; " << m_pDesktop->Problem().toStdString()
      << "; the program wrote: " << m_program.ReadAllError().toStdString();
}

}  // namespace
}  // namespace e2e
