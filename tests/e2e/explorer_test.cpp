/*
 * Brings up an X display, starts the explorer on a written copy of the bundled map and finds that
 * map in a screenshot. SetUp has to come first, since Environment and StartOnBundledMap use the
 * display and desktop it creates. StartOnBundledMap then fills m_values, the tile values FindMap
 * compares the screen with.
 */
#include "explorer_test.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <vector>

#include "tests/support/maps/bundled_map.h"
#include "tests/support/maps/map_text.h"

namespace e2e {

using test_map::Cell;
using test_map::kTile;

QString ExplorerTitle(const QString& mapName) { return mapName + QStringLiteral(" \u2014 Zandrel Explorer"); }

void ExplorerTest::SetUp() {
  if (!CVirtualDisplay::Installed())
    GTEST_SKIP() << "Xvfb is not installed, so there is no X display (scripts/setup installs it)";
  m_pDisplay = std::make_unique<CVirtualDisplay>(ScreenSize());
  ASSERT_TRUE(m_pDisplay->IsUp()) << m_pDisplay->Problem().toStdString();
  m_pDesktop = std::make_unique<CDesktop>(*m_pDisplay);
  ASSERT_TRUE(m_workDir.isValid());
}

QProcessEnvironment ExplorerTest::Environment() const {
  QProcessEnvironment environment = m_pDisplay->Environment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  // The same config folder that StartOnBundledMap writes the settings to; the two must stay in
  // step, or the explorer starts without the test's settings.
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_workDir.filePath(QStringLiteral("config")));
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_workDir.path());
  return environment;
}

void ExplorerTest::StartOnBundledMap(const QString& mapName, const QByteArray& settings,
                                     const QStringList& options) {
  const std::optional<test_map::MapValues> bundled = test_map::BundledMap();
  ASSERT_TRUE(bundled.has_value()) << "cannot read " << test_map::BundledMapPath();
  m_values = *bundled;
  const QString map = m_workDir.filePath(mapName);
  ASSERT_TRUE(test_map::WriteMapFile(map.toStdString(), m_values)) << "cannot write " << map.toStdString();
  // Where QSettings looks under XDG_CONFIG_HOME for the explorer's file.
  const QString folder = m_workDir.filePath(QStringLiteral("config/Zandrel"));
  ASSERT_TRUE(QDir().mkpath(folder));
  QFile file(folder + QStringLiteral("/zandrel-explorer.conf"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << "cannot write " << file.fileName().toStdString();
  ASSERT_EQ(file.write(settings), settings.size());
  // Closing flushes the buffered settings to disk before the explorer starts and reads them.
  file.close();

  ASSERT_TRUE(m_program.Start(QStringLiteral(ZANDREL_EXPLORER), QStringList(options) << map, Environment(),
                              m_workDir.path()))
      << m_program.Error().toStdString();
  const QString title = ExplorerTitle(mapName);
  ASSERT_TRUE(m_pDesktop->WaitForWindow(title, kStartTimeout).has_value())
      << "no window titled " << title.toStdString() << "; " << m_pDesktop->Problem().toStdString()
      << "; the program wrote: " << m_program.ReadAllError().toStdString();
}

// Scans row by row, so of several matches the topmost wins, then the leftmost one at or right of
// `after`. A shot smaller than the map gives nothing. With no walls in m_values, all_of holds for
// the empty list and the first place tried is returned.
std::optional<QPoint> ExplorerTest::FindMap(const QImage& shot, int after) const {
  std::vector<Cell> walls;
  for (int row = 0; row < test_map::kRows; ++row)
    for (int column = 0; column < test_map::kColumns; ++column)
      if (!test_map::IsFloor(test_map::ValueAt(m_values, {column, row}))) walls.push_back({column, row});
  for (int y = 0; y + test_map::kMapHeight <= shot.height(); ++y) {
    for (int x = after; x + test_map::kMapWidth <= shot.width(); ++x) {
      const bool all = std::all_of(walls.begin(), walls.end(), [&](Cell cell) {
        const QPoint corner(x + cell.column * kTile, y + cell.row * kTile);
        const std::int32_t value = test_map::ValueAt(m_values, cell);
        // Four points on the tile's diagonal stand for the whole tile. The loop bounds keep them
        // inside the shot as long as `after` is not negative.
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

}  // namespace e2e
