// The built explorer opened in compare mode from its command line, under
// openbox on Xvfb: two views of the bundled map side by side, each with its
// own search's path and lists, as a person sees them.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "explorer_test.h"
#include "kept_screenshots.h"
#include "pathfinder/path_points.h"
#include "pathfinder/pathfinder.h"
#include "pathfinder/request_cells.h"
#include "searches/search_grid.h"
#include "searches/textbook_search.h"
#include "test_map_qt.h"
#include "window_manager.h"

namespace e2e {
namespace {

using test_map::Cell;
using test_map::kTile;
using test_map::MapValues;

constexpr QSize kScreen(2400, 1100);
// Where the explorer puts its markers on the bundled map: the first and the
// last floor tile.
constexpr Cell kStart{10, 0};
constexpr Cell kDestination{39, 29};

// The cells a search put on its lists, and the cells of its path, asked of
// the pathfinder or the searches library directly.
struct LibrarySearch {
  std::vector<Cell> path;
  std::set<std::pair<int, int>> touched;  // column, row
};

class CTouched : public CSearchObserver {
 public:
  explicit CTouched(LibrarySearch& search) : m_search(search) {}
  void OnOpened(std::int32_t cell, std::int32_t, std::int32_t, std::int32_t) override { Add(cell); }
  void OnExpanded(std::int32_t cell) override { Add(cell); }

 private:
  void Add(std::int32_t cell) { m_search.touched.insert({TileOfCell(cell).column, TileOfCell(cell).row}); }
  LibrarySearch& m_search;
};

LibrarySearch AskLibrary(const MapValues& values, const SearchChoice& choice) {
  CPathfinder pathfinder(values.data(), kWalkThreshold);
  const QPoint start = test_map::CentrePoint(kStart), destination = test_map::CentrePoint(kDestination);
  LibrarySearch search;
  CTouched touched(search);
  if (choice.kind == SearchKind::kZandrel) {
    pathfinder.SetObserver(&touched);
    static_cast<void>(pathfinder.RequestPath(start.x(), start.y(), destination.x(), destination.y()));
    std::vector<PathPoint> points;
    ReadPathPoints(pathfinder, points);
    for (const PathPoint& point : points) search.path.push_back({point.x / kTile, point.y / kTile});
    return search;
  }
  const RequestCells request =
      ClassifyRequest(pathfinder.Grid(), start.x(), start.y(), destination.x(), destination.y());
  const CSearchGrid grid(values);
  SearchArrays arrays;
  if (RunTextbookSearch(choice, grid, request.destination, request.start, arrays, touched)) {
    for (const std::int32_t cell : RouteFrom(arrays, request.start)) {
      search.path.push_back({TileOfCell(cell).column, TileOfCell(cell).row});
    }
  }
  return search;
}

class ExplorerCompareTest : public ExplorerTest {
 protected:
  void SetUp() override {
    ExplorerTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    if (!CWindowManager::Installed()) GTEST_SKIP() << "openbox is not installed (scripts/setup installs it)";
    m_pWindowManager = std::make_unique<CWindowManager>(*m_pDisplay, *m_pDesktop);
    ASSERT_TRUE(m_pWindowManager->IsUp()) << m_pWindowManager->Problem().toStdString();
  }
  [[nodiscard]] QSize ScreenSize() const override { return kScreen; }

  // The screen once it shows two maps at 1x side by side, or when the
  // start's time is up; where each map is, if it is there.
  QImage WaitForBothMaps(std::optional<QPoint>& first, std::optional<QPoint>& beside) {
    return m_pDesktop->WaitForScreen(
        [&](const QImage& image) {
          first = FindMap(image, 0);
          beside = first ? FindMap(image, first->x() + test_map::kMapWidth) : std::nullopt;
          return beside.has_value();
        },
        kStartTimeout);
  }

  std::unique_ptr<CWindowManager> m_pWindowManager;
};

TEST_F(ExplorerCompareTest, OpenedFromTheCommandLineItShowsBothSearchesSideBySide) {
  const SearchChoice second{SearchKind::kAStar, EstimateKind::kOctile, 2.0};
  // Settings of the test's own: the maps at 1x.
  ASSERT_NO_FATAL_FAILURE(StartOnBundledMap(
      QStringLiteral("compare.txt"), "[General]\nzoom=1\ngeometry=\n",
      {QStringLiteral("--compare"), QStringLiteral("astar"), QStringLiteral("--estimate"), QStringLiteral("octile"),
       QStringLiteral("--weight"), QStringLiteral("2"), QStringLiteral("-geometry"), QStringLiteral("2300x1000+0+0")}));

  std::optional<QPoint> first, beside;
  const QImage shot = WaitForBothMaps(first, beside);
  EXPECT_TRUE(KeepScreenshot(shot, QStringLiteral("explorer-compare")));
  ASSERT_TRUE(first.has_value()) << "no map on the screen";
  ASSERT_TRUE(beside.has_value()) << "no second map beside the first";
  EXPECT_EQ(first->y(), beside->y());

  // Each view draws its own search's path through the centres of its tiles.
  const LibrarySearch zandrel = AskLibrary(m_values, {});
  const LibrarySearch astar = AskLibrary(m_values, second);
  ASSERT_GE(zandrel.path.size(), 3u);
  ASSERT_GE(astar.path.size(), 3u);
  const auto drawn = [&](QPoint origin, const std::vector<Cell>& path) {
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
      if (shot.pixel(origin + test_map::CentrePoint(path[i])) != test_map::kBlack) return false;
    }
    return true;
  };
  EXPECT_TRUE(drawn(*first, zandrel.path)) << "the first view does not show zandrel's path";
  EXPECT_TRUE(drawn(*beside, astar.path)) << "the second view does not show astar's path";
  // Each view tints the tiles of its own search's lists: a floor tile that
  // only one search reached is plain floor in the other's view.
  const QPoint inside(3, 3);
  const QRgb floor = test_map::TilePixel(0, inside.x(), inside.y());
  int onlyOne = 0;
  for (int row = 0; row < test_map::kRows; ++row) {
    for (int column = 0; column < test_map::kColumns; ++column) {
      if (!test_map::IsFloor(test_map::ValueAt(m_values, {column, row}))) continue;
      const bool byZandrel = zandrel.touched.contains({column, row});
      const bool byAStar = astar.touched.contains({column, row});
      if (byZandrel == byAStar) continue;
      ++onlyOne;
      const QPoint corner(column * kTile, row * kTile);
      EXPECT_EQ(shot.pixel(*first + corner + inside) != floor, byZandrel) << "zandrel's view at " << column << "," << row;
      EXPECT_EQ(shot.pixel(*beside + corner + inside) != floor, byAStar) << "astar's view at " << column << "," << row;
    }
  }
  EXPECT_GT(onlyOne, 10) << "the two searches should reach different tiles here";
  // Both views show the markers where the one document has them: the
  // destination's dark diamond on its tile's centre.
  for (const QPoint origin : {*first, *beside}) {
    EXPECT_EQ(shot.pixel(origin + test_map::CentrePoint(kDestination)), 0xFF141414u);
  }
}

TEST_F(ExplorerCompareTest, WithNoSizeOfItsOwnTheWindowWidensUntilBothMapsFitWhole) {
  // First start: no window size kept, the maps fitted to the window. The
  // window's first size holds both maps only at half size, with scroll bars.
  ASSERT_NO_FATAL_FAILURE(StartOnBundledMap(QStringLiteral("widen.txt"), "[General]\n",
                                            {QStringLiteral("--compare"), QStringLiteral("astar")}));

  std::optional<QPoint> first, beside;
  const QImage shot = WaitForBothMaps(first, beside);
  EXPECT_TRUE(KeepScreenshot(shot, QStringLiteral("explorer-compare-widened")));
  ASSERT_TRUE(beside.has_value()) << "the two maps are not both whole at 1x on a screen wide enough for them";
  EXPECT_EQ(first->y(), beside->y());
}

// Compare mode with the survey on, as a learner starts it on the screens
// of the trial: the window's first size and everything it grows to stays
// on the screen, frame and all. Where the screen has room (1920 x 1080)
// both maps show whole at 1x; where it has not (1280 x 1024) the window
// grows to fill the screen exactly, and no further.
struct ScreenCase {
  const char* name;
  QSize screen;
  bool mapsWhole;  // both maps at 1x; else the window fills the screen
};

void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.screen.width() << " x " << c.screen.height(); }

class ExplorerCompareLayoutTest : public ExplorerCompareTest, public testing::WithParamInterface<ScreenCase> {
 protected:
  [[nodiscard]] QSize ScreenSize() const override { return GetParam().screen; }
};

TEST_P(ExplorerCompareLayoutTest, TheWindowStaysOnTheScreenAndShowsBothSurveys) {
  const ScreenCase& c = GetParam();
  const QString name = QStringLiteral("layout.txt");
  ASSERT_NO_FATAL_FAILURE(StartOnBundledMap(name, "[General]\nlayers\\survey=true\nsearch\\comparing=true\n"));
  const QString title = ExplorerTitle(name);
  // The window with its frame, once the window manager has framed it: the
  // extents are left, right, top and bottom.
  const auto framed = [&]() -> std::optional<QRect> {
    const std::optional<QString> id = m_pDesktop->WindowIdTitled(title);
    const std::optional<std::vector<QRect>> windows = m_pDesktop->WindowsTitled(title);
    if (!id || !windows || windows->empty()) return std::nullopt;
    const std::optional<QString> extents = m_pDesktop->Property(*id, QStringLiteral("_NET_FRAME_EXTENTS"));
    const QStringList parts = extents ? extents->split(QStringLiteral(", ")) : QStringList();
    if (parts.size() != 4 || parts[2].toInt() <= 0) return std::nullopt;
    return windows->front().adjusted(-parts[0].toInt(), -parts[2].toInt(), parts[1].toInt(), parts[3].toInt());
  };
  const QRect screen(QPoint(0, 0), c.screen);
  std::optional<QPoint> first, beside;
  const QImage shot = m_pDesktop->WaitForScreen(
      [&](const QImage& image) {
        const std::optional<QRect> frame = framed();
        if (!frame || !screen.contains(*frame)) return false;
        // Grown as far as it goes, and painted.
        if (!c.mapsWhole) return *frame == screen && image.pixel(frame->center()) != qRgb(0, 0, 0);
        first = FindMap(image, 0);
        beside = first ? FindMap(image, first->x() + test_map::kMapWidth) : std::nullopt;
        return beside.has_value();
      },
      kStartTimeout);
  EXPECT_TRUE(KeepScreenshot(shot, QStringLiteral("explorer-compare-survey-%1x%2").arg(c.screen.width()).arg(c.screen.height())));
  const std::optional<QRect> frame = framed();
  ASSERT_TRUE(frame.has_value()) << "no framed window titled " << title.toStdString();
  EXPECT_TRUE(screen.contains(*frame)) << "the window runs off the screen: " << frame->x() << "," << frame->y() << " "
                                       << frame->width() << " x " << frame->height();
  if (c.mapsWhole) {
    ASSERT_TRUE(beside.has_value()) << "the two maps are not both whole at 1x";
    EXPECT_EQ(first->y(), beside->y());
  } else {
    EXPECT_EQ(*frame, screen) << "the window does not fill the screen it lacks room on";
  }
}

INSTANTIATE_TEST_SUITE_P(TrialScreens, ExplorerCompareLayoutTest,
                         testing::Values(ScreenCase{"FullHd", QSize(1920, 1080), true},
                                         ScreenCase{"Sxga", QSize(1280, 1024), false}),
                         [](const testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
