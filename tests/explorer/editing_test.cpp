// Painting, clearing and random maps through the window, and taking every
// edit back with undo and redo.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QSpinBox>
#include <QTest>
#include <QUndoStack>
#include <algorithm>
#include <array>
#include <optional>

#include "explorer/commands/edit_commands.h"
#include "pathfinder/random_map.h"
#include "explorer/panels/tile_palette.h"
#include "explorer_fixture.h"

namespace explorer_test {
namespace {

// The tests count undo entries from zero, so replacing the map and placing the markers here must
// leave nothing on the undo stack.
class EditingTest : public ExplorerTest {
 protected:
  void SetUp() override {
    // The base class makes the window, so this comes before anything that reaches the document.
    ExplorerTest::SetUp();
    UseMap({});
    // Out of the way of the cells the tests paint.
    PlaceMarkers({0, 29}, {39, 29});
  }
  [[nodiscard]] const MapTiles& Values() const { return m_pWindow->Document()->Values(); }
  // Takes the action's object name, which must exist: findChild gives null for an unknown one.
  void Trigger(const char* action) { m_pWindow->findChild<QAction*>(QString::fromLatin1(action))->trigger(); }
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(m_pWindow->View(), static_cast<Qt::Key>(key), modifiers);
  }
};

TEST_F(EditingTest, ButtonsPaintTheChosenTileOrFloor) {
  Key(Qt::Key_3);  // the palette's key for tile 3
  ASSERT_EQ(m_pWindow->Palette()->Tile(), 3);
  Click({5, 5});
  EXPECT_EQ(Values()[MapIndexOf({5, 5})], 3);
  Click({5, 5}, Qt::RightButton);
  EXPECT_EQ(Values()[MapIndexOf({5, 5})], kFloorTile);
  // One entry for the paint and one for the return to floor; choosing the tile by key adds none.
  EXPECT_EQ(m_pWindow->Document()->UndoStack()->count(), 2);
}

TEST_F(EditingTest, ADragPaintsEveryCellOnItsWayAndUndoesAsOneEdit) {
  m_pWindow->Palette()->SetTile(9);
  // The drag takes max(10, 5) = 10 moves after the press. Rows are rounded: column 3 lies at row
  // 3.5 and gets 4, column 4 gets 4, column 5 lies at 4.5 and gets 5.
  Drag({2, 3}, {12, 8});
  // A line from (2, 3) to (12, 8) touches one cell per column.
  for (int column = 2; column <= 12; ++column) {
    bool painted = false;
    // Any row of the stroke's span will do, so the check looks for gaps and does not depend on how
    // halves are rounded.
    for (int row = 3; row <= 8; ++row) painted = painted || Values()[MapIndexOf({column, row})] == 9;
    EXPECT_TRUE(painted) << "column " << column << " has a gap";
  }
  EXPECT_EQ(Values()[MapIndexOf({2, 3})], 9);
  EXPECT_EQ(Values()[MapIndexOf({12, 8})], 9);
  // Press, moves and release together make one entry, though eleven or more cells changed.
  EXPECT_EQ(m_pWindow->Document()->UndoStack()->count(), 1);
  EXPECT_TRUE(m_pWindow->Document()->IsModified());
  EXPECT_TRUE(m_pWindow->isWindowModified());

  Key(Qt::Key_Z, Qt::ControlModifier);
  // One undo has to restore the whole map and also bring the document back to its unmodified
  // state.
  EXPECT_EQ(Values(), MapTiles{});
  EXPECT_FALSE(m_pWindow->Document()->IsModified());
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Values()[MapIndexOf({12, 8})], 9);
  Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);  // redo has this key too; nothing left to redo
  EXPECT_EQ(Values()[MapIndexOf({12, 8})], 9);
}

TEST_F(EditingTest, EachPressIsAnEditOfItsOwnThatGivesBackWhatItCovered) {
  const MapTiles before = OpenMap({{4, 4}, {4, 9}}, 7);
  UseMap(before);
  // Placed again after the map was replaced: a press on a marker would drag it instead of
  // painting.
  PlaceMarkers({0, 29}, {39, 29});
  m_pWindow->Palette()->SetTile(2);
  Drag({3, 4}, {6, 4});
  Drag({3, 9}, {6, 9});
  QUndoStack* stack = m_pWindow->Document()->UndoStack();
  ASSERT_EQ(stack->count(), 2);
  // This takes back the later stroke alone: row 9 has its wall of 7 again, while (4, 4) still
  // holds the 2 painted over its own 7.
  stack->undo();
  EXPECT_EQ(Values()[MapIndexOf({4, 4})], 2);
  EXPECT_EQ(Values()[MapIndexOf({4, 9})], 7);
  stack->undo();
  EXPECT_EQ(Values(), before);
}

TEST_F(EditingTest, PaintingTheValueACellHoldsIsNoEdit) {
  // The cell is floor already, so the right button writes what is there. An entry for it would
  // give the user an undo step that changes nothing and mark the map modified.
  Click({5, 5}, Qt::RightButton);
  EXPECT_EQ(m_pWindow->Document()->UndoStack()->count(), 0);
  EXPECT_FALSE(m_pWindow->Document()->IsModified());
}

TEST_F(EditingTest, ClearAndRandomMapsAreEditsThatUndo) {
  const MapTiles walls = OpenMap({{1, 1}, {2, 2}, {3, 3}}, 5);
  UseMap(walls);
  Trigger("clear");
  EXPECT_EQ(Values(), MapTiles{});
  // A single undo must bring back all three walls, so clearing counts as one edit and not as one
  // per cell.
  m_pWindow->Document()->UndoStack()->undo();
  EXPECT_EQ(Values(), walls);
  m_pWindow->Document()->UndoStack()->redo();
  EXPECT_EQ(Values(), MapTiles{});
}

TEST_F(EditingTest, RandomMapsFollowDensityAndSeedAndKeepTheMarkersOnFloor) {
  const std::array<MapTile, 2> markers = {MapTile{0, 29}, MapTile{39, 29}};
  struct Case {
    const char* name;
    int density;
    int minWalls, maxWalls;
  };
  // At density 100 the two marker cells are still held back, hence kMapTiles - 2. The middling
  // density has a range instead of a count, wide enough not to depend on the exact draw.
  const Case cases[] = {
      {"no walls", 0, 0, 0},
      {"every cell but the markers'", 100, kMapTiles - 2, kMapTiles - 2},
      {"about a third", 33, 300, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MapTiles values = RandomMap(c.density, 12345, 4, markers);
    const auto walls = std::count(values.begin(), values.end(), 4);
    EXPECT_GE(walls, c.minWalls);
    EXPECT_LE(walls, c.maxWalls);
    // Walls and floor together fill the map, so no third value can have slipped in.
    EXPECT_EQ(walls + std::count(values.begin(), values.end(), kFloorTile), kMapTiles);
    for (const MapTile cell : markers) EXPECT_EQ(values[MapIndexOf(cell)], kFloorTile);
  }
  EXPECT_EQ(RandomMap(40, 7, 1, markers), RandomMap(40, 7, 1, markers));
  // Only the seed differs here, 7 against 8, so the seed alone must change the map.
  EXPECT_NE(RandomMap(40, 7, 1, markers), RandomMap(40, 8, 1, markers));
}

TEST_F(EditingTest, TheRandomMapDialogMakesTheMapItDescribes) {
  m_pWindow->Palette()->SetTile(6);
  // Queued before the action is triggered, because the dialog is modal: Trigger returns only after
  // it closes, and the timer fires inside the dialog's own event loop.
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QSpinBox*>(QStringLiteral("density"))->setValue(25);
    dialog->findChild<QSpinBox*>(QStringLiteral("seed"))->setValue(99);
    dialog->accept();
  });
  Trigger("random");
  const std::array<MapTile, 2> markers = {MapTile{0, 29}, MapTile{39, 29}};
  // The dialog sets density and seed; the wall value 6 comes from the palette and the floor cells
  // from the markers placed in SetUp. Equality needs all four to reach the generator.
  EXPECT_EQ(Values(), RandomMap(25, 99, 6, markers));
  m_pWindow->Document()->UndoStack()->undo();
  EXPECT_EQ(Values(), MapTiles{});
}

TEST_F(EditingTest, TheRandomMapDialogProposesTheSeedAfterTheOneUsedAndKeepsIt) {
  // What the dialog proposes as it opens, then what it is given.
  const auto run = [&](std::optional<int> seed, bool accept) {
    // Remains -1 if no dialog was found, which matches none of the seeds expected below.
    int proposed = -1;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      auto* box = dialog->findChild<QSpinBox*>(QStringLiteral("seed"));
      // Read before a new seed is typed in, or the proposal would be lost.
      proposed = box->value();
      if (seed) box->setValue(*seed);
      if (accept) {
        dialog->accept();
      } else {
        dialog->reject();
      }
    });
    Trigger("random");
    return proposed;
  };
  EXPECT_EQ(run(41, true), 1);       // a first start proposes seed 1
  EXPECT_EQ(run(std::nullopt, true), 42);  // then the one after the seed used
  // The run before accepted 42, so 43 is proposed. The 500 typed here is dropped with the dialog,
  // and the next run proposes 43 again instead of 501.
  EXPECT_EQ(run(500, false), 43);    // a cancelled dialog changes nothing
  EXPECT_EQ(run(std::nullopt, false), 43);
  // A new window finds the next seed in the settings.
  m_pWindow->Document()->Reset({}, {});
  // The accepted maps were unsaved edits; the reset just above lets the window close without
  // asking about them.
  ASSERT_TRUE(m_pWindow->close());
  // The new window is built before the assignment destroys the old one, so the seed must be in the
  // settings by the time close() has returned.
  m_pWindow = std::make_unique<CExplorerWindow>();
  m_pWindow->show();
  EXPECT_EQ(m_pWindow->EditCommands()->NextSeed(), 43u);
  EXPECT_EQ(run(std::nullopt, false), 43);
}

}  // namespace
}  // namespace explorer_test
