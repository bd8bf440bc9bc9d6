// The window's keys, its About box, and the picture File > Export Image
// writes through its dialog.

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QScrollArea>
#include <QTableView>
#include <QTextBrowser>
#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <QFile>
#include <QFileDialog>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include "explorer/model/search_map.h"
#include "explorer/panels/figures_panel.h"
#include "explorer/panels/replay_panel.h"
#include "explorer/panels/tile_palette.h"
#include "explorer/search_pane.h"
#include "explorer_fixture.h"
#include "tests/render/mark_tables.h"
#include "render/tile_strip.h"

namespace explorer_test {
namespace {

class WindowTest : public ExplorerTest {
 protected:
  [[nodiscard]] QAction* Action(const char* name) const {
    return m_pWindow->findChild<QAction*>(QString::fromLatin1(name));
  }
  // Answers the next file dialog with `path`.
  static void ChooseFile(const QString& path) {
    QTimer::singleShot(0, [path] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr) << "no file dialog";
      dialog->selectFile(path);
      QMetaObject::invokeMethod(dialog, "accept");
    });
  }
};

TEST_F(WindowTest, TheUsualKeysReachTheirCommands) {
  struct Case {
    const char* action;
    QKeySequence key;
  };
  const Case cases[] = {
      {"new", QKeySequence(Qt::CTRL | Qt::Key_N)},
      {"open", QKeySequence(Qt::CTRL | Qt::Key_O)},
      {"save", QKeySequence(Qt::CTRL | Qt::Key_S)},
      {"saveAs", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
      {"undo", QKeySequence(Qt::CTRL | Qt::Key_Z)},
      {"redo", QKeySequence(Qt::CTRL | Qt::Key_Y)},
      {"quit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
      {"play", QKeySequence(Qt::Key_Space)},
      {"stepForward", QKeySequence(Qt::Key_Right)},
      {"stepBack", QKeySequence(Qt::Key_Left)},
      {"toStart", QKeySequence(Qt::Key_Home)},
      {"toEnd", QKeySequence(Qt::Key_End)},
      {"about", QKeySequence(Qt::Key_F1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    const QAction* action = Action(c.action);
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(action->shortcuts().contains(c.key)) << action->shortcut().toString().toStdString();
    // Each key belongs to one command only.
    for (const QAction* other : m_pWindow->findChildren<QAction*>()) {
      if (other != action) {
        EXPECT_FALSE(other->shortcuts().contains(c.key)) << other->objectName().toStdString();
      }
    }
  }
}

TEST_F(WindowTest, F1ShowsWhatTheProgramIsAndItsVersion) {
  QCoreApplication::setApplicationVersion(QStringLiteral("9.8.7"));
  CBoxAnswerer box(QMessageBox::Ok);
  QTest::keyClick(m_pWindow->View(), Qt::Key_F1);
  EXPECT_TRUE(box.Answered());
  EXPECT_TRUE(box.Text().contains(QStringLiteral("Zandrel Explorer 9.8.7"))) << box.Text().toStdString();
}

TEST_F(WindowTest, ExportWritesTheSearchPictureWhereTheDialogSays) {
  UseMap(BundledMap());
  PlaceMarkers({10, 0}, {39, 29});
  const QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("search.png"));
  ChooseFile(path);
  Action("export")->trigger();
  const QImage written(path);
  ASSERT_FALSE(written.isNull()) << "no picture at " << path.toStdString();
  EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), m_pWindow->ExportImage());

  // Where it cannot be written, a box says so and nothing is left behind.
  QFile plain(folder.filePath(QStringLiteral("plain")));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  ChooseFile(folder.filePath(QStringLiteral("plain/search.png")));
  CBoxAnswerer box(QMessageBox::Ok);
  Action("export")->trigger();
  EXPECT_TRUE(box.Answered());
  EXPECT_TRUE(box.Text().contains(QStringLiteral("cannot be written"))) << box.Text().toStdString();
}

TEST_F(WindowTest, TheLegendsSamplesHaveTheMarksColoursAndShapes) {
  // At twice the map's size, on a floor tile: a white edge one map pixel
  // wide (0 and 1), grey 0xCCCCCC inside. The tints are laid over both.
  struct Pixel {
    const char* sample;
    QPoint at;
    QRgb colour;
  };
  const Pixel pixels[] = {
      {"tile0", {16, 16}, 0xCCCCCC},     {"tile0", {0, 16}, 0xFFFFFF},
      {"open", {16, 16}, 0xECAA4C},      {"open", {0, 16}, 0xFFBD5F},          // OPEN's orange over grey, over white
      {"closed", {16, 16}, 0x7A9BDB},    {"closed", {0, 16}, 0x95B6F6},        // CLOSED's blue
      {"closedFromStart", {16, 16}, 0x64B6AB}, {"closedFromStart", {0, 16}, 0x7DCFC4},  // the start's side: teal
      {"openFromStart", {16, 16}, 0xDB77AC},   {"openFromStart", {0, 16}, 0xF08CC1},    // and rose
      {"bothSides", {4, 16}, 0x7A9BDB},  {"bothSides", {28, 16}, 0xDB77AC},    // halved: blue left, rose right
      {"propagated", {4, 16}, 0xD700D7}, {"propagated", {7, 16}, 0xD700D7},    // a magenta frame two pixels in, two wide
      {"propagated", {16, 4}, 0xD700D7}, {"propagated", {8, 16}, 0xCCCCCC},
      {"propagated", {3, 16}, 0xCCCCCC}, {"propagated", {16, 16}, 0xCCCCCC},
      {"expanding", {1, 16}, 0xFFE600}, {"expanding", {2, 16}, 0xFFE600},     // a yellow square with black edges
      {"expanding", {4, 16}, 0x000000},  {"expanding", {16, 16}, 0xCCCCCC},
      {"opened", {6, 16}, 0x00BEFF},     {"opened", {16, 16}, 0xCCCCCC},      // a cyan ring
      {"improved", {6, 16}, 0x8C3CFF},   {"pushed", {6, 16}, 0xD700D7},       // violet and magenta rings
      {"pushDown", {16, 2}, 0xD700D7},   {"pushDown", {16, 16}, 0xCCCCCC},    // a dotted magenta ring, wider
      {"tile5", {5, 5}, 0x006600},       {"tile5", {22, 20}, 0xFFFFFF},       // the digit's white box, bottom right
  };
  for (const Pixel& p : pixels) {
    SCOPED_TRACE(testing::Message() << p.sample << " at " << p.at.x() << "," << p.at.y());
    const auto* label = m_pWindow->findChild<QLabel*>(QStringLiteral("sample:") + QString::fromLatin1(p.sample));
    ASSERT_NE(label, nullptr);
    const QImage image = label->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(image.size(), QSize(2 * kTile, 2 * kTile));
    EXPECT_EQ(image.pixel(p.at) & 0xFFFFFF, p.colour) << std::hex << (image.pixel(p.at) & 0xFFFFFF);
  }
  // The markers as every picture draws them, at the legend's 2x on floor.
  const auto sample = [&](const char* name) {
    return m_pWindow->findChild<QLabel*>(QStringLiteral("sample:") + QString::fromLatin1(name))
        ->pixmap()
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  };
  const QRgb floor = qRgb(204, 204, 204);
  EXPECT_EQ(mark_tables::CheckMark(sample("start"), QPoint(0, 0), mark_tables::StartMarkAt2x(floor)), "");
  EXPECT_EQ(mark_tables::CheckMark(sample("destination"), QPoint(0, 0), mark_tables::DestinationMarkAt2x(floor)), "");
}

TEST_F(WindowTest, TheLegendShowsBesideTheMapAndNamesTheTiles) {
  auto* legend = m_pWindow->findChild<QDockWidget*>(QStringLiteral("legendDock"));
  ASSERT_NE(legend, nullptr);
  EXPECT_TRUE(legend->isVisible());
  EXPECT_TRUE(m_pWindow->tabifiedDockWidgets(legend).isEmpty()) << "the legend shares a tab";
  EXPECT_EQ(m_pWindow->dockWidgetArea(legend), Qt::LeftDockWidgetArea);
  EXPECT_FALSE(legend->visibleRegion().isEmpty());
  for (const int tile : {0, 1, 2, 3, 4, 5, 8}) {
    EXPECT_NE(legend->findChild<QLabel*>(QStringLiteral("sample:tile%1").arg(tile)), nullptr) << tile;
  }
}

TEST_F(WindowTest, ThePalettesSwatchesCarryTheirDigits) {
  const auto swatch = [&](int tile) {
    return m_pWindow->Palette()->TileAction(tile)->icon().pixmap(QSize(2 * kTile, 2 * kTile)).toImage().convertToFormat(
        QImage::Format_RGB32);
  };
  // Tiles 5, 6 and 7, and 8 and 9, are one picture in the strip.
  const QImage strip = TileStrip();
  ASSERT_EQ(strip.copy(5 * kTile, 0, kTile, kTile), strip.copy(6 * kTile, 0, kTile, kTile));
  for (const auto& [a, b] : {std::pair{5, 6}, {6, 7}, {5, 7}, {8, 9}}) EXPECT_NE(swatch(a), swatch(b)) << a << " and " << b;
  for (int tile = 0; tile < kTileKinds; ++tile) {
    const QImage image = swatch(tile);
    // The tile, pixel for pixel at twice its size, but for the digit's box.
    EXPECT_EQ(image.pixel(4, 6), strip.pixel(tile * kTile + 2, 3)) << tile;
    EXPECT_EQ(image.pixel(image.width() - 11, image.height() - 13) & 0xFFFFFF, 0xFFFFFFu) << tile;
    int dark = 0;
    for (int y = image.height() - 13; y < image.height(); ++y) {
      for (int x = image.width() - 11; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
    }
    EXPECT_GT(dark, 5) << "no digit on tile " << tile;
  }
}

TEST_F(WindowTest, MoreHeightGoesToTheMapAndToOpen) {
  m_pWindow->resize(1320, 700);
  Settle();
  auto* figures = m_pWindow->findChild<QDockWidget*>(QStringLiteral("figuresDock"));
  const QWidget* table = m_pWindow->ReplayPanel()->OpenTable();
  const QWidget* viewport = m_pWindow->ScrollArea()->viewport();
  const int figuresBefore = figures->height(), tableBefore = table->height(), mapBefore = viewport->height();
  m_pWindow->resize(1320, 1000);
  Settle();
  EXPECT_LE(figures->height(), figuresBefore + 2);
  EXPECT_GE(table->height(), tableBefore + 250);
  EXPECT_GE(viewport->height(), mapBefore + 250);
  // The figures show whole, with no room to spare below their rows.
  EXPECT_LE(figures->widget()->height(), figures->widget()->sizeHint().height() + 2);
}

// A pane's widgets belong to the widget that hosts them from the start, so
// that they go with it whether or not it ever placed them.
TEST_F(WindowTest, APanesWidgetsBelongToItsHost) {
  std::vector<QPointer<QWidget>> widgets;
  {
    QWidget host;
    CMapDocument document;
    CSearchMap map(&document);
    const CSearchPane pane(&document, &map, &host);
    widgets = {pane.MapArea(), pane.ScrollArea(), pane.View(), pane.ReplayPanel(), pane.Figures()};
    for (const QWidget* widget : widgets) {
      ASSERT_NE(widget, nullptr);
      EXPECT_EQ(widget->window(), &host) << widget->metaObject()->className();
    }
  }
  for (const QPointer<QWidget>& widget : widgets) EXPECT_TRUE(widget.isNull()) << "a widget outlived its host";
}

TEST_F(WindowTest, HelpTellsHowThisSearchWorks) {
  QString text;
  QTimer::singleShot(0, [&] {
    auto* page = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(page, nullptr) << "no page";
    if (auto* browser = page->findChild<QTextBrowser*>()) text = browser->toPlainText();
    page->reject();
  });
  Action("howItWorks")->trigger();
  for (const char* rule : {"It runs backward", "Every step costs 1", "The estimate is the squared distance",
                           "newest first among equals", "is pushed down"}) {
    EXPECT_TRUE(text.contains(QString::fromLatin1(rule))) << rule;
  }
  EXPECT_EQ(text.count(QStringLiteral("Look for:")), 5);
}

TEST_F(WindowTest, AFirstStartFitsTheWindowToTheScreen) {
  // The fixture's window is larger than the offscreen screen, as a test's
  // own; a first start's is not.
  m_pWindow.reset();
  QSettings().clear();
  m_pWindow = std::make_unique<CExplorerWindow>();
  m_pWindow->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
  const QRect screen = m_pWindow->screen()->availableGeometry();
  ASSERT_LT(screen.width(), 1360) << "this screen has room for any first size";
  EXPECT_LE(m_pWindow->frameGeometry().width(), screen.width());
  EXPECT_LE(m_pWindow->frameGeometry().height(), screen.height());
}

}  // namespace
}  // namespace explorer_test
