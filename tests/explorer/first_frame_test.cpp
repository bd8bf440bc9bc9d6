// The window's first frame: it stands as the window stays once what it
// leaves out has come, so that nothing moves, and what it leaves out comes
// once it is on the screen without anything asking for it.

#include <gtest/gtest.h>

#include <QAction>
#include <QDockWidget>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QStringListModel>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "explorer/after_first_frame.h"
#include "explorer/explorer_window.h"
#include "explorer/panels/figures_panel.h"
#include "explorer/panels/legend_panel.h"
#include "explorer/panels/open_list_model.h"
#include "explorer/panels/replay_panel.h"
#include "explorer/panels/tile_palette.h"
#include "explorer/panels/tile_swatch.h"
#include "explorer/commands/search_commands.h"
#include "pathfinder/map_geometry.h"
#include "searches/search_rules.h"
#include "tests/support/maps/bundled_map.h"

namespace {

// A guard only: the first frame comes within milliseconds.
constexpr int kDeadlineMs = 20000;

// A part of the window that a user sees from the first frame on, and where
// it stands in the window.
struct Part {
  std::string name;
  QRect place;
};

std::vector<Part> Parts(const CExplorerWindow& window) {
  std::vector<Part> parts;
  const auto add = [&](const QString& name, const QWidget* widget) {
    parts.push_back({name.toStdString(), QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size())});
  };
  add(QStringLiteral("menu bar"), window.menuBar());
  for (const QToolBar* bar : window.findChildren<QToolBar*>()) {
    add(QStringLiteral("tool bar ") + bar->objectName(), bar);
    for (const QToolButton* button : bar->findChildren<QToolButton*>()) {
      if (button->defaultAction() != nullptr && button->isVisibleTo(bar)) {
        add(bar->objectName() + QStringLiteral(" button ") + button->defaultAction()->text(), button);
      }
    }
  }
  for (const QDockWidget* dock : window.findChildren<QDockWidget*>()) add(dock->objectName(), dock);
  add(QStringLiteral("map"), window.ScrollArea()->viewport());
  add(QStringLiteral("status bar"), window.statusBar());
  return parts;
}

// Calls `seen` as `window` paints for the first time.
class CPaintWatch : public QObject {
 public:
  CPaintWatch(QWidget* window, std::function<void()> seen) : m_pWindow(window), m_seen(std::move(seen)) {
    window->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == m_pWindow && event->type() == QEvent::Paint && m_seen) std::exchange(m_seen, nullptr)();
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* m_pWindow;
  std::function<void()> m_seen;
};

bool ShowsAnything(const QIcon& icon, QSize size) {
  const QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) > 0) return true;
    }
  }
  return false;
}

// The window as a start with a map file makes it, until its first frame.
class FirstFrameTest : public testing::Test {
 protected:
  void SetUp() override {
    QSettings().clear();
    m_pWindow = std::make_unique<CExplorerWindow>();
    m_pFirstPaint = std::make_unique<CPaintWatch>(m_pWindow.get(), [this] { m_firstFrame = Parts(*m_pWindow); });
    m_pWindow->show();
    m_pWindow->OpenStartFile(QString::fromLocal8Bit(test_map::BundledMapPath()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_firstFrame.has_value(); }, kDeadlineMs)) << "no first frame";
  }
  // What the first frame left out has come once the legend shows.
  void AwaitTheRest() const {
    const auto* legend = m_pWindow->findChild<CLegendPanel*>();
    ASSERT_NE(legend, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return legend->isVisible(); }, kDeadlineMs)) << "the legend never came";
    // The layout requests of what came.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
  }

  std::unique_ptr<CExplorerWindow> m_pWindow;
  std::unique_ptr<CPaintWatch> m_pFirstPaint;
  // The parts as the window painted its first frame.
  std::optional<std::vector<Part>> m_firstFrame;
};

TEST_F(FirstFrameTest, StandsAsTheWindowStaysOnceTheRestHasCome) {
  AwaitTheRest();
  const std::vector<Part> first = *m_firstFrame;
  const std::vector<Part> settled = Parts(*m_pWindow);
  ASSERT_EQ(first.size(), settled.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    ASSERT_EQ(first[i].name, settled[i].name);
    EXPECT_EQ(first[i].place, settled[i].place) << first[i].name << " moved after the first frame";
  }
}

TEST_F(FirstFrameTest, WhatItLeavesOutComesUnasked) {
  AwaitTheRest();
  const auto* legend = m_pWindow->findChild<CLegendPanel*>();
  const std::vector<std::pair<const char*, const QWidget*>> panels = {
      {"legend", legend},
      {"figures", m_pWindow->Figures()},
      {"replay panel", m_pWindow->ReplayPanel()},
  };
  for (const auto& [name, panel] : panels) {
    ASSERT_NE(panel, nullptr) << name;
    EXPECT_TRUE(panel->isVisible()) << name;
  }
  for (const QToolBar* bar : m_pWindow->findChildren<QToolBar*>()) {
    for (const QToolButton* button : bar->findChildren<QToolButton*>()) {
      if (button->defaultAction() == nullptr) continue;
      EXPECT_TRUE(ShowsAnything(button->icon(), button->iconSize()))
          << button->defaultAction()->text().toStdString() << " has a blank icon";
    }
  }
  // Looked for rather than asked of the panel, whose accessor would make it.
  const auto* table = m_pWindow->ReplayPanel()->findChild<QTableView*>(QStringLiteral("openTable"));
  ASSERT_NE(table, nullptr) << "OPEN's table was never made";
  EXPECT_TRUE(table->isVisible());
  EXPECT_EQ(table->model(), static_cast<const QAbstractItemModel*>(m_pWindow->ReplayPanel()->OpenList()))
      << "the table lists something else";
  EXPECT_GT(table->model()->rowCount(), 0) << "OPEN's table is empty";
  // The legend is taller than its room in a window of this size: its
  // scroll bar is there to reach the rest.
  const auto* scroll = qobject_cast<const QScrollArea*>(m_pWindow->findChild<QDockWidget*>(QStringLiteral("legendDock"))->widget());
  ASSERT_NE(scroll, nullptr);
  EXPECT_EQ(scroll->verticalScrollBar()->isVisible(), legend->height() > scroll->viewport()->height())
      << "the legend's scroll bar does not follow the legend";
  for (const QLabel* sample : legend->findChildren<QLabel*>()) {
    if (!sample->objectName().startsWith(QStringLiteral("sample:"))) continue;
    EXPECT_TRUE(ShowsAnything(QIcon(sample->pixmap()), sample->pixmap().size()))
        << sample->objectName().toStdString() << " is blank";
  }
  const QStringList recent = QSettings().value(QStringLiteral("recentFiles")).toStringList();
  EXPECT_EQ(recent.value(0), QFileInfo(QString::fromLocal8Bit(test_map::BundledMapPath())).absoluteFilePath())
      << "the start file is not on the recent list in the settings";
}

// Rules kept in the settings that make tiles passable: the palette's swatches
// carry their costs, which came before the swatches did.
TEST(FirstFrameSwatchTest, CarryTheCostsOfTheRulesTheWindowStartedWith) {
  QSettings().clear();
  SearchRules rules;
  ASSERT_EQ(ReadTileCosts("2=2,8=3", rules), "");
  {
    QSettings settings;
    WriteSearchChoice(settings, QStringLiteral("search/this"), {SearchKind::kDijkstra, {}, 1.0, rules});
  }
  CExplorerWindow window;
  window.show();
  const auto* legend = window.findChild<CLegendPanel*>();
  ASSERT_NE(legend, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return legend->isVisible(); }, kDeadlineMs)) << "the legend never came";
  // Asked of the actions themselves: the palette's accessor would finish the
  // work at once.
  const auto shown = [&](int tile) {
    const QAction* action = window.findChild<CTilePalette*>()->TileAction(tile);
    return action->icon().pixmap(QSize(2 * kTileSize, 2 * kTileSize)).toImage().convertToFormat(QImage::Format_RGB32);
  };
  for (const auto& [tile, cost] : {std::pair{0, 0}, {1, 0}, {2, 2}, {8, 3}, {9, 0}}) {
    const QImage wanted = TileSwatch(tile, cost).convertToFormat(QImage::Format_RGB32);
    // A cost shows on its swatch, so that a swatch without it fails.
    if (cost > 0) {
      ASSERT_NE(wanted, TileSwatch(tile).convertToFormat(QImage::Format_RGB32)) << "tile " << tile;
    }
    EXPECT_EQ(shown(tile), wanted) << "tile " << tile;
  }
  QSettings().clear();
}

// The work itself, on a window of its own.
TEST(AfterFirstFrameTest, RunsOnceInOrderAfterThePaintAndKeepsTheRoomOfWhatItShowsLater) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* later = new QLabel(QStringLiteral("later"));
  auto* below = new QLabel(QStringLiteral("below"));
  layout->addWidget(later);
  layout->addWidget(below);
  auto* work = new CAfterFirstFrame(&window);
  std::vector<int> ran;
  work->Add([&] { ran.push_back(1); });
  work->ShowLater(later);
  work->Add([&] { ran.push_back(2); });
  std::optional<std::vector<int>> ranAtPaint;
  bool laterAtPaint = true;
  QRect roomAtPaint;
  const CPaintWatch watch(&window, [&] {
    ranAtPaint = ran;
    laterAtPaint = later->isVisible();
    roomAtPaint = below->geometry();
  });
  window.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return work->IsFinished(); }, kDeadlineMs));
  ASSERT_TRUE(ranAtPaint.has_value()) << "finished without a paint";
  EXPECT_TRUE(ranAtPaint->empty()) << "a step ran before the first paint";
  EXPECT_FALSE(laterAtPaint) << "what shows later showed in the first frame";
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  EXPECT_TRUE(later->isVisible());
  QCoreApplication::processEvents();
  EXPECT_EQ(below->geometry(), roomAtPaint) << "what was shown later took room it was not kept";
  // Once done, a step runs at once, and nothing runs twice.
  work->Add([&] { ran.push_back(3); });
  window.update();
  work->Finish();
  QCoreApplication::processEvents();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

// A panel that makes a part of itself when it first shows, as the replay
// panel makes OPEN's table.
class CMadeOnShow : public QWidget {
 public:
  explicit CMadeOnShow(std::function<void(QWidget*)> made) : m_made(std::move(made)) { new QVBoxLayout(this); }

 protected:
  void showEvent(QShowEvent* event) override {
    if (m_made) {
      auto* part = new QTableView(this);
      part->setModel(new QStringListModel({QStringLiteral("a row"), QStringLiteral("another")}, part));
      layout()->addWidget(part);
      part->show();
      std::exchange(m_made, nullptr)(part);
    }
    QWidget::showEvent(event);
  }

 private:
  std::function<void(QWidget*)> m_made;
};

// Shown after the first frame, such a part is painted where it stays.
TEST(AfterFirstFrameTest, WhatItShowsIsLaidOutBeforeItIsPainted) {
  // The panel two boxes down, as a dock holds a panel in a box of its own,
  // and a label that changes in the same turn as the panel shows.
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* label = new QLabel(QStringLiteral("there from the start"));
  layout->addWidget(label);
  auto* outer = new QWidget;
  auto* inner = new QWidget;
  new QVBoxLayout(outer);
  new QVBoxLayout(inner);
  layout->addWidget(outer, 1);
  outer->layout()->addWidget(inner);
  std::unique_ptr<CPaintWatch> watch;
  QWidget* part = nullptr;
  std::optional<QRect> paintedAt;
  auto* panel = new CMadeOnShow([&](QWidget* made) {
    part = made;
    watch = std::make_unique<CPaintWatch>(made, [&] { paintedAt = part->geometry(); });
  });
  inner->layout()->addWidget(panel);
  auto* work = new CAfterFirstFrame(&window);
  work->Add([label] { label->setText(QStringLiteral("changed after the first frame")); });
  work->ShowLater(panel);
  window.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return paintedAt.has_value(); }, kDeadlineMs)) << "never painted";
  QCoreApplication::processEvents();
  EXPECT_EQ(*paintedAt, part->geometry()) << "painted before it was laid out";
}

TEST(AfterFirstFrameTest, AskedBeforeTheFirstPaintItRunsAtOnce) {
  QWidget window;
  auto* work = new CAfterFirstFrame(&window);
  int runs = 0;
  work->Add([&] { ++runs; });
  work->Finish();
  EXPECT_EQ(runs, 1);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 1);
}

}  // namespace
