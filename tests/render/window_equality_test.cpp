// The window and zandrel-path answer the same presses alike: the same path
// or none, the same refusals, the same unreachable cases with the same
// text, and the picture of the render library and of the command's --png
// equal the window's client area pixel for pixel.

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QWidget>
#include <optional>
#include <random>

#include "command_run.h"
#include "gui_support.h"
#include "pathfinder/random_map.h"
#include "render/map_picture.h"
#include "test_probe.h"
#include "tests/support/maps/bundled_map.h"
#include "tests/support/maps/known_maps.h"

namespace gui_test {
namespace {

constexpr int kExitUnreachable = 3;
constexpr const char* kPicture = "answer.png";

struct Presses {
  Point start;
  Point destination;
};

std::vector<std::string> CommandArguments(const Presses& p) {
  const auto pair = [](Point at) { return std::to_string(at.x) + "," + std::to_string(at.y); };
  return {"--pixels", "--json", "--png", kPicture, pair(p.start), pair(p.destination)};
}

// A press anywhere in a random tile of the map, or now and then beside it
// or beyond the band, where the client area still takes presses.
Point RandomPress(std::mt19937& random, const QSize& client) {
  std::uniform_int_distribution<int> column(0, kColumns - 1), row(0, kRows - 1), inside(0, kTile - 1), kind(0, 7);
  if (kind(random) == 0) {
    std::uniform_int_distribution<int> x(kMapWidth, client.width() - 1), y(0, client.height() - 1);
    return {x(random), y(random)};
  }
  return {column(random) * kTile + inside(random), row(random) * kTile + inside(random)};
}

class WindowEqualityTest : public MapFrameTest {
 protected:
  // Presses on a fresh frame as a user would, runs the command for the
  // same pixels, and compares everything that can be seen.
  // Returns the command's exit code.
  int ExpectTheSameAnswer(const MapValues& values, const Presses& presses) {
    int code = -1;
    Answer(values, presses, code);
    TearDown();
    return code;
  }

 private:
  void Answer(const MapValues& values, const Presses& presses, int& code) {
    SCOPED_TRACE(testing::Message() << "presses " << presses.start.x << "," << presses.start.y << " then "
                                    << presses.destination.x << "," << presses.destination.y);
    Open(values);
    const CommandRun run = RunZandrelPath({CommandArguments(presses), "", m_scratch.Path()});
    ASSERT_FALSE(run.timedOut);
    code = run.exitCode;
    const bool unreachable = run.exitCode == kExitUnreachable;
    ASSERT_TRUE(run.exitCode == 0 || run.exitCode == 2 || unreachable) << run.err;
    std::string boxText;
    std::shared_ptr<bool> boxShown;
    if (unreachable) {
      boxShown = WhenModalOpens([&boxText](QWidget& modal) {
        auto& box = static_cast<QMessageBox&>(modal);
        boxText = box.text().toStdString();
        box.button(QMessageBox::Ok)->click();
      });
    }
    Press(presses.start);
    Settle();
    Press(presses.destination);
    Settle();
    const QImage window = Surface().copy(0, 0, kMapWidth, kMapHeight);

    // The answer.
    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
    ASSERT_FALSE(json.isEmpty()) << run.out;
    EXPECT_EQ(json["found"].toBool(), run.exitCode == 0);
    if (unreachable) {
      EXPECT_TRUE(*boxShown) << "the window showed no error box";
      EXPECT_EQ(run.err, "zandrel-path: " + boxText + "\n") << "the command reports the box's text";
      EXPECT_EQ(test_probe::TakePendingQuit(), 0) << "the window asked to quit";
    } else {
      EXPECT_EQ(run.err, "");
    }

    // The pictures: the command's PNG, and the library's from the path in
    // the command's JSON.
    QImage picture(QString::fromStdString(m_scratch.Path() + "/" + kPicture));
    ASSERT_FALSE(picture.isNull());
    picture = picture.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(picture.size(), window.size());
    EXPECT_EQ(FirstDifference(picture, window, window.rect()), "") << "the command's picture";

    std::vector<PathPoint> path;
    for (const QJsonValue& cell : json["path"].toArray()) {
      const test_map::Pixel centre = test_map::CentreOf({cell[0].toInt(), cell[1].toInt()});
      path.push_back({centre.x, centre.y});
    }
    QImage rendered = RenderMap(values);
    DrawPath(rendered, path);
    EXPECT_EQ(FirstDifference(rendered, window, window.rect()), "") << "the library's picture";
    const QImage plain = RenderMap(values);
    EXPECT_EQ(FirstDifference(plain, window, window.rect()).empty(), path.empty())
        << "a line is drawn exactly when a path is found";
  }
};

TEST_F(WindowEqualityTest, KnownPresses) {
  constexpr int kFound = 0, kRefused = 2;
  const struct {
    const char* name;
    MapValues map;
    Presses presses;
    int exitCode;
  } cases[] = {
      {"the open map's four points", OpenMap(), {{3, 5}, {60, 12}}, kFound},
      {"corner to corner", OpenMap(), {{0, 0}, {639, 479}}, kFound},
      {"shorter routes pushed down", test_map::ColumnFiveWall(), {{8, 8}, {168, 8}}, kFound},
      {"same cell", OpenMap(), {{3, 5}, {14, 1}}, kRefused},
      {"blocked destination", OpenMap({{10, 10}}), {{3, 5}, {165, 170}}, kRefused},
      {"blocked start", OpenMap({{0, 0}}), {{3, 5}, {300, 300}}, kRefused},
      {"band right of the map", OpenMap(), {{3, 5}, {645, 100}}, kRefused},
      {"beyond the band", OpenMap(), {{3, 5}, {700, 490}}, kRefused},
      {"walled-in start", test_map::WalledInCorner(), {{8, 8}, {300, 200}}, kExitUnreachable},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ExpectTheSameAnswer(c.map, c.presses), c.exitCode);
  }
}

TEST_F(WindowEqualityTest, RandomPressesOnMapsNotSeenBefore) {
  std::mt19937 random(1222);
  std::vector<MapValues> maps;
  for (const int percent : {15, 30, 45}) maps.push_back(RandomMap(random, percent, kAnyWallValue));
  const std::optional<MapValues> bundled = test_map::BundledMap();
  ASSERT_TRUE(bundled.has_value()) << "cannot read " << test_map::BundledMapPath();
  maps.push_back(*bundled);
  const QSize client(kMapWidth + 64, kMapHeight + kTile);  // within every frame that Open makes
  int found = 0;
  for (std::size_t m = 0; m < maps.size(); ++m) {
    for (int i = 0; i < 6; ++i) {
      SCOPED_TRACE(testing::Message() << "map " << m << ", pair " << i);
      found += ExpectTheSameAnswer(maps[m], {RandomPress(random, client), RandomPress(random, client)}) == 0 ? 1 : 0;
    }
  }
  EXPECT_GE(found, 6) << "enough of the pairs are paths";
}

}  // namespace
}  // namespace gui_test
