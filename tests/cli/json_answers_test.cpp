// The JSON answers of a batch, read back and checked against the
// pathfinder's own answers to the same presses on seeded random maps.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <optional>
#include <random>
#include <sstream>

#include "cli/positions.h"
#include "pathfinder/random_map.h"
#include "command_run.h"
#include "pathfinder/pathfinder.h"
#include "pathfinder/request_cells.h"
#include "searches/search_query.h"
#include "tests/support/maps/fewest_steps.h"
#include "recording_window_system.h"
#include "scratch_directory.h"
#include "tests/support/maps/map_text.h"
#include "tests/support/maps/test_map.h"
#include "tests/unit/node_list.h"

namespace {

using test_map::kTile;
using test_map::MapValues;

// Presses anywhere a client area can have them: mostly on the map and the
// band beside it, some far outside, some on the very edges of int32.
PixelRequest RandomPresses(std::mt19937& random) {
  // With 40 columns and 30 rows of 16-pixel tiles the map covers 640 by 480 pixels, so these
  // ranges reach 20 pixels past its left and top edges, about 60 past the right one and 40 past
  // the bottom.
  std::uniform_int_distribution<std::int32_t> x(-20, 700), y(-20, 520), kind(0, 9);
  std::uniform_int_distribution<std::int32_t> any(INT32_MIN, INT32_MAX);
  const auto pick = [&](std::uniform_int_distribution<std::int32_t>& near) {
    // The choice is made afresh for each coordinate, with one chance in ten of the full int32
    // range, so a press can pair an ordinary x with an extreme y.
    return kind(random) == 0 ? any(random) : near(random);
  };
  // A braced list is evaluated left to right, which fixes the order of the draws. As arguments of
  // a plain function call they could be drawn in another order, and the same seed would then give
  // other presses.
  return {pick(x), pick(y), pick(x), pick(y)};
}

// The refusal worked out from the cells the presses snap to, by the tests'
// own model of the snap.
QJsonValue ExpectedRefusal(const MapValues& map, const PixelRequest& r) {
  const std::optional<test_map::Cell> start = test_map::CellOfPress(r.sx, r.sy);
  const std::optional<test_map::Cell> destination = test_map::CellOfPress(r.dx, r.dy);
  const auto blocked = [&](std::optional<test_map::Cell> cell) {
    // A press that snaps to no cell counts as blocked, and testing that first keeps the empty
    // optional from being dereferenced.
    return !cell || !test_map::IsFloor(test_map::ValueAt(map, *cell));
  };
  // The order of these tests is part of the answer. With both ends blocked the destination is the
  // one named, and same-cell is reached only when both ends are floor, so two empty optionals
  // never compare as the same cell.
  if (blocked(destination)) return QStringLiteral("destination-blocked");
  if (blocked(start)) return QStringLiteral("start-blocked");
  if (start == destination) return QStringLiteral("same-cell");
  return QJsonValue::Null;
}

// Replays one request on a new pathfinder and compares the JSON with what that leaves behind: its
// result, its path and its node lists. Missing keys read as zero or empty here, so the caller
// checks the set of keys first.
void ExpectAnswerMatchesThePathfinder(const QJsonObject& json, const MapValues& map, const PixelRequest& r) {
  CPathfinder pathfinder(map.data(), 1);
  // Without the reset, boxes recorded for an earlier request would be counted in the line that
  // works out whether a search ran.
  ResetRecordedWindowSystem();
  const bool found = pathfinder.RequestPath(r.sx, r.sy, r.dx, r.dy) == 1;
  // A request that found nothing still counts as searched if it left exactly one box; with no box
  // it counts as refused.
  const bool searched = RecordedWindowSystem().boxes.size() == 1 || found;

  EXPECT_EQ(json["found"].toBool(), found);
  EXPECT_EQ(json["refused"], ExpectedRefusal(map, r));
  EXPECT_EQ(json["refused"].isNull(), searched) << "refused exactly when no search ran";
  // Taken before the walk below moves along the path, because the step count is read from the
  // first node. It is dereferenced only when a path was found.
  const PathNode* startNode = pathfinder.PathCursor();
  QJsonArray path;
  if (found) {
    path.append(QJsonArray{pathfinder.PathX() / kTile, pathfinder.PathY() / kTile});
    // The first cell is already in the array, and each turn steps before it appends, so the last
    // cell is included. The size limit ends the walk at kMapTiles + 1 cells, so a path that never
    // ends fails the comparison and does not hang the test.
    while (pathfinder.AtPathEnd() == 0 && path.size() <= kMapTiles) {
      pathfinder.StepPath();
      path.append(QJsonArray{pathfinder.PathX() / kTile, pathfinder.PathY() / kTile});
    }
  }
  EXPECT_EQ(json["path"].toArray(), path);
  EXPECT_EQ(json["steps"].toInt(), found ? startNode->g : 0) << "a found path's steps are the start node's g";
  if (searched) {
    const auto closed = static_cast<int>(ListNodes(pathfinder.ClosedHead()).size());
    const auto open = static_cast<int>(ListNodes(pathfinder.OpenHead()).size());
    EXPECT_EQ(json["expanded"].toInt(), closed) << "expanded = nodes on CLOSED at the end";
    EXPECT_EQ(json["inserted"].toInt(), closed + open) << "inserted = nodes created";
    // The peak of OPEN is only bounded here: with 3 nodes closed and 5 still open, inserted is 8
    // and open_max must lie from 5 to 8.
    EXPECT_LE(json["open_max"].toInt(), json["inserted"].toInt());
    EXPECT_GE(json["open_max"].toInt(), open);
  } else {
    for (const char* key : {"expanded", "inserted", "improved", "propagated", "open_max"}) {
      EXPECT_EQ(json[key].toInt(), 0) << key;
    }
  }
  // The fewest steps, and whether the ends are joined at all, by the tests'
  // own count.
  const RequestCells cells = ClassifyRequest(pathfinder.Grid(), r.sx, r.sy, r.dx, r.dy);
  const std::optional<std::int32_t> fewest = test_map::FewestStepsBetween(map, cells.start, cells.destination);
  EXPECT_EQ(json["shortest_steps"], fewest ? QJsonValue(*fewest) : QJsonValue(QJsonValue::Null));
  if (searched) {
    EXPECT_EQ(found, fewest.has_value()) << "found exactly when a route exists";
  }
  if (found) {
    // The path found may be longer than the fewest steps, but never shorter.
    EXPECT_GE(json["steps"].toInt(), *fewest);
  }
  // Times differ between runs, so only the type is checked.
  EXPECT_TRUE(json["microseconds"].isDouble());
}

TEST(JsonAnswers, EveryLineIsThePathfindersAnswerOnRandomMaps) {
  std::mt19937 random(20261222);
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE(testing::Message() << "map " << round);
    // One generator feeds both maps and presses, so an extra draw anywhere changes everything
    // after it. The second argument runs 15, 20 and so on up to 40.
    const MapValues map = RandomMap(random, 15 + 5 * round, kAnyWallValue);
    CScratchDirectory scratch;
    scratch.WriteFile("map1.txt", test_map::MapText(map));
    std::vector<PixelRequest> requests;
    std::ostringstream input;
    for (int i = 0; i < 150; ++i) {
      requests.push_back(RandomPresses(random));
      const PixelRequest& r = requests.back();
      input << r.sx << ' ' << r.sy << ' ' << r.dx << ' ' << r.dy << '\n';
    }
    const CommandRun run = RunZandrelPath({{"--batch", "--json", "--pixels"}, input.str(), scratch.Path()});
    // Zero is expected whatever the presses are: a refused or unreachable request must not change
    // the exit code of a batch.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    // This has to stop the test on a mismatch, since the loop uses the line number to index the
    // requests.
    ASSERT_EQ(lines.size(), requests.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "line " << i + 1 << ": " << lines[i]);
      QJsonParseError error{};
      const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(lines[i]), &error);
      ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
      ASSERT_TRUE(document.isObject());
      QStringList keys = document.object().keys();
      QStringList expected = {"found",    "refused",  "path",       "steps",    "shortest_steps", "expanded",
                              "inserted", "improved", "propagated", "open_max", "microseconds"};
      // Both lists are sorted, so this checks which keys are present and not their order in the
      // line.
      keys.sort();
      expected.sort();
      EXPECT_EQ(keys, expected);
      ExpectAnswerMatchesThePathfinder(document.object(), map, requests[i]);
    }
  }
}

// The counts that the independent checks above cannot pin down come from
// the library's query, each under its own key, and nothing of one request
// leaks into the next.
TEST(JsonAnswers, EachCountIsUnderItsOwnKey) {
  std::mt19937 random(7);
  const MapValues map = RandomMap(random, 25, kAnyWallValue);
  CScratchDirectory scratch;
  scratch.WriteFile("map1.txt", test_map::MapText(map));
  const CSearchGrid grid(map);
  CDistanceTables tables(grid);
  CSearchQuery query(grid, tables);
  std::ostringstream input;
  std::vector<SearchCounts> expected;
  std::uniform_int_distribution<int> column(0, 39), row(0, 29);
  for (int i = 0; i < 200; ++i) {
    // The cells are always on the map but may be walls or the same cell twice, so refusals occur
    // among the searches.
    const int sc = column(random), sr = row(random), dc = column(random), dr = row(random);
    input << sc << ' ' << sr << ' ' << dc << ' ' << dr << '\n';
    // Without --pixels the command reads cells, while the query takes pixels, so each cell is
    // passed as its centre: column 1 becomes x = 24.
    const test_map::Pixel start = test_map::CentreOf({sc, sr});
    const test_map::Pixel destination = test_map::CentreOf({dc, dr});
    expected.push_back(query.Ask(SearchChoice{}, start.x, start.y, destination.x, destination.y).counts);
  }
  const CommandRun run = RunZandrelPath({{"--batch", "--json"}, input.str(), scratch.Path()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(lines[i])).object();
    SCOPED_TRACE(lines[i]);
    EXPECT_EQ(json["improved"].toInt(), expected[i].improved);
    EXPECT_EQ(json["propagated"].toInt(), expected[i].propagated);
    // The random-map test can only bound open_max; here it must match exactly.
    EXPECT_EQ(json["open_max"].toInt(), expected[i].openMax);
    EXPECT_EQ(json["expanded"].toInt(), expected[i].expanded);
  }
}

}  // namespace
