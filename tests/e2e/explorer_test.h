#pragma once

// The built explorer in a real X window: a display of the test's own, the
// explorer started on the bundled map with settings of the test's own, its
// window found by its title and its map found on the screen.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "child_process.h"
#include "desktop.h"
#include "test_map_qt.h"
#include "virtual_display.h"

namespace e2e {

// The title of the explorer's window on a map file of that name.
[[nodiscard]] QString ExplorerTitle(const QString& mapName);

class ExplorerTest : public testing::Test {
 protected:
  // Starting the explorer and its window may take a while on a loaded
  // machine.
  static constexpr Milliseconds kStartTimeout{15000};

  void SetUp() override;
  [[nodiscard]] virtual QSize ScreenSize() const = 0;

  // What the explorer starts with: the display's, on Qt's X11 platform, its
  // settings read from the work directory's config folder and its runtime
  // files in the work directory, whatever the tests around it use.
  [[nodiscard]] QProcessEnvironment Environment() const;
  // Writes the bundled map as `mapName` in the work directory and `settings`
  // as the explorer's settings file, starts the explorer with `options`
  // and that map file, and returns once its window is there. Use with
  // ASSERT_NO_FATAL_FAILURE.
  void StartOnBundledMap(const QString& mapName, const QByteArray& settings, const QStringList& options = {});

  // Where a map's top-left pixel is on the screen, left of none but `after`:
  // the place where every wall tile shows its corners and its centre as the
  // tile strip has them. Walls hold no search node, and the paths and the
  // markers keep off them.
  [[nodiscard]] std::optional<QPoint> FindMap(const QImage& shot, int after = 0) const;

  std::unique_ptr<CVirtualDisplay> m_pDisplay;
  std::unique_ptr<CDesktop> m_pDesktop;
  QTemporaryDir m_workDir;
  // After the display: the program goes before its display does.
  CChildProcess m_program;
  test_map::MapValues m_values{};
};

}  // namespace e2e
