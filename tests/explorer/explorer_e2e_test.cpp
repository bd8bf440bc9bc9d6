// The built explorer in a real X window under Xvfb: started with a map file
// on its command line, its destination marker dragged with the X pointer,
// and the new path seen on the screen, as a person sees it; ended by a
// signal with an edit unsaved.

#include <gtest/gtest.h>

#include <signal.h>

#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <optional>
#include <vector>

#include "pathfinder/path_points.h"
#include "pathfinder/pathfinder.h"
#include "test_map_qt.h"
#include "tests/e2e/explorer_test.h"
#include "tests/e2e/kept_screenshots.h"
#include "tests/support/maps/bundled_map.h"
#include "tests/support/maps/map_text.h"

namespace e2e {
namespace {

using test_map::Cell;
using test_map::kTile;
using test_map::MapValues;

constexpr QSize kScreen(1400, 1000);
// A move is shown long before this; a window that stopped answering is not.
constexpr Milliseconds kAnswerTimeout(3000);
// The destination marker's fill, drawn over its tile's centre at 1x.
constexpr QRgb kDestinationFill = 0xFF141414;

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

class ExplorerDragTest : public ExplorerTest {
 protected:
  [[nodiscard]] QSize ScreenSize() const override { return kScreen; }

  bool Mouse(const QStringList& arguments) {
    const ToolResult result = RunTool(QStringLiteral("xdotool"), arguments, m_pDisplay->Environment());
    if (!result.ok) ADD_FAILURE() << "xdotool " << arguments.join(' ').toStdString() << ": " << result.error.toStdString();
    return result.ok;
  }
};

TEST_F(ExplorerDragTest, AMarkerDraggedAcrossTheBundledMapLeadsToTheNewPath) {
  // Settings of the test's own: the map at 1x.
  ASSERT_NO_FATAL_FAILURE(StartOnBundledMap(QStringLiteral("drag.txt"), "[General]\nzoom=1\n"));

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

TEST_F(ExplorerDragTest, ASignalEndsItWithZeroKeepingTheUnsavedEdits) {
  constexpr std::int32_t kPainted = 3;  // the palette's tile, from the settings
  const Cell tile{8, 15};
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGINT");
    for (const bool edited : {true, false}) {
      SCOPED_TRACE(edited ? "with an edit" : "without edits");
      ASSERT_NO_FATAL_FAILURE(
          StartOnBundledMap(QStringLiteral("ended.txt"), "[General]\nzoom=1\ntile=" + QByteArray::number(kPainted) + "\n"));
      ASSERT_TRUE(Walkable(m_values, tile));
      std::optional<QPoint> origin;
      const QImage shown = m_pDesktop->WaitForScreen(
          [&](const QImage& image) { return (origin = FindMap(image)).has_value(); }, kStartTimeout);
      ASSERT_TRUE(origin.has_value()) << "the map is not on the screen";
      MapValues expected = m_values;
      if (edited) {
        const QPoint at = *origin + test_map::CentrePoint(tile);
        ASSERT_TRUE(m_pDesktop->MovePointer(at));
        ASSERT_TRUE(Mouse({QStringLiteral("click"), QStringLiteral("1")}));
        // Painted once its tile shows the wall's corner.
        const QPoint corner = *origin + QPoint(tile.column * kTile, tile.row * kTile);
        const QImage painted = m_pDesktop->WaitForScreen(
            [&](const QImage& image) { return image.pixel(corner) == test_map::TilePixel(kPainted, 0, 0); },
            kAnswerTimeout);
        ASSERT_EQ(painted.pixel(corner), test_map::TilePixel(kPainted, 0, 0)) << "the click painted nothing";
        expected[static_cast<std::size_t>(tile.row * test_map::kColumns + tile.column)] = kPainted;
      }
      ASSERT_EQ(::kill(static_cast<pid_t>(m_program.ProcessId()), signal), 0);
      const ExitResult end = m_program.WaitForExit(kStartTimeout);
      ASSERT_TRUE(end.finished) << "still running after the signal";
      EXPECT_FALSE(end.crashed) << "ended by the signal itself";
      EXPECT_EQ(end.code, 0) << m_program.ReadAllError().toStdString();

      QSettings settings(m_workDir.filePath(QStringLiteral("config/Zandrel/zandrel-explorer.conf")),
                         QSettings::IniFormat);
      EXPECT_FALSE(settings.value(QStringLiteral("geometry")).toByteArray().isEmpty()) << "the settings were not written";
      EXPECT_EQ(settings.contains(QStringLiteral("recovery/map")), edited);
      if (edited) {
        EXPECT_EQ(settings.value(QStringLiteral("recovery/map")).toString().toStdString(), test_map::MapText(expected));
        EXPECT_EQ(settings.value(QStringLiteral("recovery/file")).toString(), m_workDir.filePath(QStringLiteral("ended.txt")));
      }
    }
  }
}

TEST_F(ExplorerDragTest, TheNextStartOffersTheKeptEditsOverItsWindow) {
  // The settings as an end from outside leaves them, with an edit kept.
  const QString kept = m_workDir.filePath(QStringLiteral("kept.conf"));
  {
    std::optional<test_map::MapValues> edited = test_map::BundledMap();
    ASSERT_TRUE(edited.has_value());
    (*edited)[0] = 3;
    QSettings settings(kept, QSettings::IniFormat);
    settings.setValue(QStringLiteral("zoom"), 1);
    settings.setValue(QStringLiteral("recovery/map"), QString::fromStdString(test_map::MapText(*edited)));
    settings.setValue(QStringLiteral("recovery/file"), m_workDir.filePath(QStringLiteral("kept.txt")));
  }
  QFile file(kept);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  ASSERT_NO_FATAL_FAILURE(StartOnBundledMap(QStringLiteral("kept.txt"), file.readAll()));
  // Asked once the window is there, without anything asking for it.
  const QString title = ExplorerTitle(QStringLiteral("Restore Unsaved Edits"));
  EXPECT_TRUE(m_pDesktop->WaitForWindow(title, kStartTimeout).has_value())
      << "no window titled " << title.toStdString() << "; " << m_pDesktop->Problem().toStdString();
}

TEST_F(ExplorerDragTest, StartedWithoutAFileItOpensTheExampleMap) {
  // As from a desktop entry: no file, and a working directory without map1.txt.
  ASSERT_FALSE(QFile::exists(m_workDir.filePath(QStringLiteral("map1.txt"))));
  ASSERT_TRUE(m_program.Start(QStringLiteral(ZANDREL_EXPLORER), {}, Environment(), m_workDir.path()))
      << m_program.Error().toStdString();
  const QString title = ExplorerTitle(QStringLiteral("map1.txt"));
  EXPECT_TRUE(m_pDesktop->WaitForWindow(title, kStartTimeout).has_value())
      << "no window titled " << title.toStdString() << "; " << m_pDesktop->Problem().toStdString()
      << "; the program wrote: " << m_program.ReadAllError().toStdString();
}

}  // namespace
}  // namespace e2e
