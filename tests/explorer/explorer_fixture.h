#pragma once

// What the explorer's tests share: a main window of their own, the mouse on
// its map view, answers to its message boxes, and the pathfinder asked
// directly for comparison.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QMessageBox>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "explorer/explorer_window.h"
#include "explorer/document/map_document.h"
#include "explorer/document/map_pixels.h"
#include "explorer/document/map_tiles.h"
#include "explorer/view/map_view.h"
#include "explorer/model/search_model.h"
#include "explorer/commands/view_commands.h"
#include "pathfinder/path_points.h"
#include "tests/support/maps/test_map.h"

namespace explorer_test {

// The explorer edits the maps the tests are written with.
static_assert(std::is_same_v<MapTiles, test_map::MapValues>);

using test_map::kTile;
using test_map::OpenMap;

// About `percent` walls in a hundred cells, the same for the same seed.
[[nodiscard]] MapTiles RandomWalls(int percent, unsigned seed);
// The map that comes with the program, read by the test maps rather than by
// the reader the explorer opens files with; a failure when it is not whole.
[[nodiscard]] MapTiles BundledMap();

// A file's bytes, or "<unreadable>".
[[nodiscard]] QByteArray ReadBytes(const QString& path);
// Use with ASSERT_NO_FATAL_FAILURE.
void WriteBytes(const QString& path, const QByteArray& bytes);

// What the pathfinder answers when asked directly, as the window program
// asks it: the path's tile centres, or nothing when it found none.
struct DirectAnswer {
  std::int32_t result;
  bool searched;  // the request ran a search: it was not refused
  std::vector<PathPoint> path;
};
[[nodiscard]] DirectAnswer AskPathfinder(const MapTiles& values, QPoint start, QPoint destination);

// Answers the next modal message box with `button` while the object lives,
// and keeps its text.
class CBoxAnswerer {
 public:
  explicit CBoxAnswerer(QMessageBox::StandardButton button);
  CBoxAnswerer(const CBoxAnswerer&) = delete;
  CBoxAnswerer& operator=(const CBoxAnswerer&) = delete;

  [[nodiscard]] bool Answered() const { return m_bAnswered; }
  [[nodiscard]] const QString& Text() const { return m_text; }

 private:
  QTimer m_timer;
  bool m_bAnswered = false;
  QString m_text;
};

class ExplorerTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Replaces the map as if a file held it, unmodified.
  void UseMap(const MapTiles& values);
  void PlaceMarkers(MapTile start, MapTile destination);

  // Centre of a cell, and of a map pixel, in the view's coordinates.
  [[nodiscard]] QPoint ViewPoint(MapTile cell) const;
  [[nodiscard]] QPoint ViewPointOfPixel(QPoint mapPixel) const;
  void Click(MapTile cell, Qt::MouseButton button = Qt::LeftButton);
  // Presses at `from`, moves through every cell on the way and releases at
  // `to`, as a hand does.
  // In `view`, the first pane's when null.
  void Drag(MapTile from, MapTile to, Qt::MouseButton button = Qt::LeftButton, CMapView* view = nullptr);
  // Drags a marker from where it stands to `to`, which may lie beside the map.
  void DragMarker(Marker marker, MapTile to, CMapView* view = nullptr);

  [[nodiscard]] QString StatusText() const;
  // Lets queued events and the repaint they ask for happen.
  static void Settle();

  std::unique_ptr<CExplorerWindow> m_pWindow;
};

}  // namespace explorer_test
