// Two clicks draw a path as a line through the centres of its cells; the
// next click clears it.

#include <set>

#include "program_test.h"
#include "screen_checks.h"

namespace e2e {
namespace {

struct PathCase {
  const char* name;
  std::optional<MapValues> (*values)();  // nothing: the map file cannot be read
  QPoint start;        // client pixels of the two clicks
  QPoint destination;
  std::vector<Cell> cells;  // the path, start first
};

void PrintTo(const PathCase& path, std::ostream* out) { *out << path.name; }

std::optional<MapValues> Open() { return OpenMap(); }

// The pixels of a line through the centres of neighbouring cells: every
// step is straight or diagonal, so each segment is a row, a column or a
// diagonal of pixels.
std::set<std::pair<int, int>> LinePixels(const std::vector<Cell>& cells) {
  std::set<std::pair<int, int>> pixels;
  for (std::size_t i = 0; i + 1 < cells.size(); ++i) {
    const QPoint from = CentrePoint(cells[i]);
    const QPoint to = CentrePoint(cells[i + 1]);
    const QPoint step((to.x() > from.x()) - (to.x() < from.x()), (to.y() > from.y()) - (to.y() < from.y()));
    for (QPoint at = from; at != to + step; at += step) pixels.insert({at.x(), at.y()});
  }
  return pixels;
}

class PathTest : public ProgramTest, public testing::WithParamInterface<PathCase> {};

TEST_P(PathTest, TwoClicksDrawTheLineThroughTheCellCentresAndTheNextClickClearsIt) {
  const PathCase& path = GetParam();
  const std::optional<MapValues> values = path.values();
  ASSERT_TRUE(values.has_value()) << "cannot read " << BundledMapPath();
  ASSERT_NO_FATAL_FAILURE(Start(*values));
  const QImage clean = Screenshot();

  ASSERT_NO_FATAL_FAILURE(ClickClient(path.start));
  ASSERT_NO_FATAL_FAILURE(ClickClient(path.destination));
  const std::set<std::pair<int, int>> line = LinePixels(path.cells);
  const auto allBlack = [&](const QImage& shot) {
    for (const auto& [x, y] : line)
      if (shot.pixel(ToScreen(QPoint(x, y))) != kBlack) return false;
    return true;
  };
  const QImage drawn = m_pDesktop->WaitForScreen(allBlack, kReactionTimeout);
  Keep(drawn, QStringLiteral("path-") + QString::fromLatin1(path.name));
  ASSERT_TRUE(allBlack(drawn)) << "no black line through the centres of the " << path.cells.size()
                               << " cells";
  // One pixel wide and nothing else drawn: exactly the line's pixels changed.
  std::vector<std::string> stray;
  for (const QPoint& at : ChangedPixels(clean, drawn, ClientOnScreen())) {
    const QPoint client = at - m_clientOrigin;
    if (!line.count({client.x(), client.y()})) stray.push_back(Describe(client));
  }
  EXPECT_EQ(stray, std::vector<std::string>()) << "client pixels changed off the line";

  // The next click is a new start: the map is painted afresh, without the line.
  ASSERT_NO_FATAL_FAILURE(ClickClient(path.destination + QPoint(kTile, 0)));
  const auto clear = [&](const QImage& shot) {
    return ChangedPixels(clean, shot, MapOnScreen()).empty();
  };
  EXPECT_TRUE(clear(m_pDesktop->WaitForScreen(clear, kReactionTimeout))) << "the line is still there";
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PathTest,
    testing::Values(
        // Pixels (3, 5) and (60, 12) lie in cells (0, 0) and (3, 0).
        PathCase{"RowOnAnOpenMap", Open, {3, 5}, {60, 12}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        PathCase{"DiagonalOnAnOpenMap", Open, {1, 14}, {77, 66},
                 {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        // Row 7 of the bundled map is floor from column 0 to 8; the estimate
        // keeps the search on the straight line between the two ends.
        PathCase{"CorridorOnTheBundledMap", BundledMap, {8, 120}, {136, 120},
                 {{0, 7}, {1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}, {8, 7}}}),
    [](const testing::TestParamInfo<PathCase>& info) { return info.param.name; });

}  // namespace
}  // namespace e2e
