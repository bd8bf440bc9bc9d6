// The Help menu, F1 and the About box.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QTimer>

#include "framework/application.h"
#include "framework/dialog.h"
#include "framework/dialog_layout.h"
#include "pathfinder/window_system.h"
#include "gui_support.h"
#include "map_frame_test_access.h"
#include "res/resource.h"
#include "test_probe.h"

namespace gui_test {
namespace {

// Drives the frame's Help menu, its F1 shortcut and the modal box they open, then checks the box's
// layout and the result each way of closing it gives. The fixture opens the frame and registers it
// as the application's main window, which ties a parentless box to that frame. A modal box holds
// the call that opens it, so each test that expects one first queues a handler with
// WhenModalOpens; the handler inspects the box and ends it from inside. What it saw is kept in
// variables or fixture members and checked once the opening call has returned.
constexpr int kFocusWaitMs = 2000;

using Access = CMapFrameTestAccess;

// Boxes without a parent belong to the application's main window.
class CTestApp : public CApplication {
 public:
  // Sets the inherited pointer directly, so that a test can attach a frame and, with null, detach
  // it again.
  void SetMainWindow(CWindow* window) { m_pMainWindow = window; }
};

class AboutBoxTest : public MapFrameTest {
 protected:
  // Tests call this in place of Open(), since the checks that the frame is disabled under a box
  // depend on the frame being the main window.
  void OpenAsMainWindow() {
    Open();
    m_app.SetMainWindow(m_pFrame);
  }
  void TearDown() override {
    // Detach first: the base teardown may then dispose of the frame while the application holds no
    // pointer to it.
    m_app.SetMainWindow(nullptr);
    MapFrameTest::TearDown();
  }
  [[nodiscard]] QMenuBar* MenuBar() const {
    auto* frame = qobject_cast<QMainWindow*>(test_probe::FrameWidget(*m_pFrame));
    return frame != nullptr ? frame->menuBar() : nullptr;
  }
  // Null unless the bar holds exactly one menu with exactly one entry, so a caller's null check
  // also catches an added menu, item or separator. The menu bar itself must exist.
  [[nodiscard]] QAction* AboutItem() const {
    const QList<QAction*> bar = MenuBar()->actions();
    if (bar.size() != 1 || bar[0]->menu() == nullptr) return nullptr;
    const QList<QAction*> items = bar[0]->menu()->actions();
    return items.size() == 1 ? items[0] : nullptr;
  }
  // Opens the box with `open`; returns the caption seen, after closing it
  // with Esc, and notes whether the frame was disabled meanwhile.
  std::string OpenAndCancel(const std::function<void()>& open) {
    std::string caption;
    QWidget* frame = test_probe::FrameWidget(*m_pFrame);
    // Queued before open() runs, because open() does not return until something closes the box.
    const auto ran = WhenModalOpens([&](QWidget& box) {
      caption = box.windowTitle().toStdString();
      // The disabled state lasts only as long as the box, so it is noted here and checked by the
      // test later.
      m_bFrameWasDisabled = !frame->isEnabled();
      QTest::keyClick(&box, Qt::Key_Escape);
    });
    open();
    Settle();
    EXPECT_TRUE(*ran) << "no box opened";
    EXPECT_TRUE(frame->isEnabled()) << "the frame works again after the box";
    return caption;
  }
  bool m_bFrameWasDisabled = false;
  CTestApp m_app;
};

TEST_F(AboutBoxTest, TheHelpMenuHoldsTheOneItemWithItsShortcutText) {
  OpenAsMainWindow();
  QMenuBar* bar = MenuBar();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->actions().size(), 1);
  EXPECT_EQ(bar->actions()[0]->text().toStdString(), "&Help");
  QAction* about = AboutItem();
  ASSERT_NE(about, nullptr);
  // The tab only sets off the shortcut text within the item's label; the key itself is a separate
  // QShortcut on the frame.
  EXPECT_EQ(about->text().toStdString(), "&About Zandrel...\tF1");
  EXPECT_TRUE(about->isEnabled());
  EXPECT_FALSE(about->isChecked());
}

TEST_F(AboutBoxTest, TheMenuItemAndF1OpenTheSameBox) {
  OpenAsMainWindow();
  QAction* about = AboutItem();
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(OpenAndCancel([&] { about->trigger(); }), "About Zandrel");
  EXPECT_TRUE(m_bFrameWasDisabled);
  // Cleared so that the F1 half cannot pass on what the menu half noted.
  m_bFrameWasDisabled = false;
  QWidget* frame = test_probe::FrameWidget(*m_pFrame);
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame)) << "F1 works while the frame is active";
  EXPECT_EQ(OpenAndCancel([&] { QTest::keyClick(frame, Qt::Key_F1); }), "About Zandrel");
  EXPECT_TRUE(m_bFrameWasDisabled);
}

TEST_F(AboutBoxTest, OnlyTheAboutCommandReachesAHandler) {
  OpenAsMainWindow();
  // Any box that opened would be closed and noted here.
  bool opened = false;
  // One handler serves the whole test: it must stay unused through the commands that are ignored,
  // and then close the box that the last command opens.
  const auto ran = WhenModalOpens([&](QWidget& box) {
    opened = true;
    QTest::keyClick(&box, Qt::Key_Escape);
  });
  // The two ids on either side of the About command, and zero.
  for (const unsigned id : {57663u, 57665u, 0u})
    m_pFrame->WindowProc(CMessage::Command(id, kCommandFromMenu));
  m_pFrame->WindowProc(CMessage::Command(57664, 1));  // not from a menu or accelerator
  Settle();
  EXPECT_FALSE(opened);
  EXPECT_FALSE(*ran);
  // The About command is 57664; the poll is still waiting for its box.
  m_pFrame->WindowProc(CMessage::Command(57664, kCommandFromMenu));
  EXPECT_TRUE(opened);
}

TEST_F(AboutBoxTest, F1IsTheOneKeyAndOnlyWithoutModifiers) {
  OpenAsMainWindow();
  QWidget* frame = test_probe::FrameWidget(*m_pFrame);
  // The search goes through all descendants, so a shortcut added to a child widget would break the
  // count too.
  const QList<QShortcut*> keys = frame->findChildren<QShortcut*>();
  ASSERT_EQ(keys.size(), 1) << "one accelerator";
  EXPECT_EQ(keys[0]->key(), QKeySequence(Qt::Key_F1));
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
  bool opened = false;
  const auto ran = WhenModalOpens([&](QWidget& box) {
    opened = true;
    QTest::keyClick(&box, Qt::Key_Escape);
  });
  // Each modifier is tried alone, with the frame already active, so that an inactive window cannot
  // be why nothing opens.
  for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::ShiftModifier),
                                                Qt::KeyboardModifiers(Qt::ControlModifier),
                                                Qt::KeyboardModifiers(Qt::AltModifier)})
    QTest::keyClick(frame, Qt::Key_F1, modifiers);
  Settle();
  EXPECT_FALSE(opened) << "F1 with a modifier opened the box";
  EXPECT_FALSE(*ran);
  QTest::keyClick(frame, Qt::Key_F1);  // the poll is still waiting
  EXPECT_TRUE(opened);
}

TEST_F(AboutBoxTest, TheBoxShowsItsTextsCentredAboveTheDefaultOkButton) {
  OpenAsMainWindow();
  QWidget* frame = test_probe::FrameWidget(*m_pFrame);
  // Filled in while the box is open and compared after it has closed, so no check touches a widget
  // that may be gone.
  struct Seen {
    std::vector<std::string> texts;
    std::vector<QRect> places;
    std::vector<bool> centred;
    QSize size;
    QPoint centre;
    std::string button;
    QRect buttonPlace;
    bool isDefault = false;
    bool hasFocus = false;
    bool tabStop = false;
    bool closeButton = false;
    QFont font;
  } seen;
  WhenModalOpens([&](QWidget& box) {
    seen.size = box.size();
    seen.closeButton = (box.windowFlags() & Qt::WindowCloseButtonHint) != 0;
    seen.centre = box.frameGeometry().center();
    seen.font = box.font();
    // Direct children only, in child order, so the expected lists below fix the order of the texts
    // as well as their wording.
    for (QObject* child : box.children()) {
      if (auto* label = qobject_cast<QLabel*>(child)) {
        seen.texts.push_back(label->text().toStdString());
        seen.places.push_back(label->geometry());
        seen.centred.push_back((label->alignment() & Qt::AlignHCenter) != 0);
      } else if (auto* button = qobject_cast<QPushButton*>(child)) {
        seen.button = button->text().toStdString();
        seen.buttonPlace = button->geometry();
        seen.isDefault = button->isDefault();
        // The box may be shown a moment before the window system makes it
        // active and hands the focus on; a slow build (the sanitizers) sees
        // that moment. A box that never gives OK the focus still fails.
        seen.hasFocus = QTest::qWaitFor([button] { return button->hasFocus(); }, kFocusWaitMs);
        seen.tabStop = (button->focusPolicy() & Qt::TabFocus) != 0;
      }
    }
    QTest::keyClick(&box, Qt::Key_Escape);
  });
  m_pFrame->WindowProc(CMessage::Command(ID_APP_ABOUT, kCommandFromMenu));

  // In dialog units of the box's font (dialog_units_test.cpp checks them).
  const CDialogUnits units(seen.font);
  // Converting with the box's own font keeps the expected pixels right whichever face was found.
  const auto x = [&](int n) { return units.X(n); };
  const auto y = [&](int n) { return units.Y(n); };
  EXPECT_EQ(seen.font.pointSize(), 8);
  if (!QFontDatabase::hasFamily(QStringLiteral("Helv"))) {
    EXPECT_EQ(seen.font.family(), QApplication::font().family()) << "the default face stands in for Helv";
  }
  EXPECT_TRUE(seen.closeButton) << "the box has a system menu";

  EXPECT_EQ(seen.size, QSize(x(144), y(75)));
  const std::vector<std::string> texts = {"Microsoft Windows", "Microsoft Foundation Classes",
                                          "Zandrel, Windows!", "Version 3.0"};
  EXPECT_EQ(seen.texts, texts);
  // Tops of the four labels, each 8 units high: the first three are 9 apart, and the version line
  // follows after 13.
  const int rows[] = {5, 14, 23, 36};
  // The size checks above do not stop the test, so the loop is bounded by both the labels seen and
  // the four rows.
  for (std::size_t i = 0; i < seen.places.size() && i < 4; ++i) {
    EXPECT_EQ(seen.places[i], QRect(x(0), y(rows[i]), x(144), y(8))) << texts[i];
    EXPECT_TRUE(seen.centred[i]) << texts[i];
  }
  EXPECT_EQ(seen.button, "OK");
  // Centred across the box: 56 units left, 32 of button and 56 right make 144. Its bottom edge is
  // at 53 + 14 = 67 of 75.
  EXPECT_EQ(seen.buttonPlace, QRect(x(56), y(53), x(32), y(14)));
  EXPECT_TRUE(seen.isDefault);
  EXPECT_TRUE(seen.hasFocus) << "OK has the focus when the box opens";
  EXPECT_TRUE(seen.tabStop) << "OK is a tab stop";
  // Horizontal and vertical offsets are added, so one pixel off in both directions still passes,
  // which leaves room for rounding.
  EXPECT_LE((seen.centre - frame->frameGeometry().center()).manhattanLength(), 2)
      << "centred over the frame: box centre " << seen.centre.x() << ", " << seen.centre.y();
}

// One way to close the box, paired with the value DoModal must then return.
struct Ending {
  const char* name;
  std::function<void(QWidget& box)> end;
  int result;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

class AboutBoxEndingTest : public AboutBoxTest, public testing::WithParamInterface<Ending> {};

// Runs the dialog directly instead of through the command, because the result is only visible as
// DoModal's return value. A start is chosen beforehand so that there is frame state the box could
// disturb.
TEST_P(AboutBoxEndingTest, EndsTheBoxWithItsResultAndKeepsTheChosenStart) {
  OpenAsMainWindow();
  Press({3, 5});
  Settle();
  const auto ran = WhenModalOpens(GetParam().end);
  CDialog about(IDD_ABOUTBOX);
  EXPECT_EQ(about.DoModal(), GetParam().result);
  EXPECT_TRUE(*ran);
  EXPECT_TRUE(test_probe::FrameWidget(*m_pFrame)->isEnabled());
  EXPECT_EQ(Access::StartChosen(*m_pFrame), 1) << "the box changes nothing in the frame";
}

// Enter and a click on the button must give IDOK, Escape and closing the window IDCANCEL. The
// names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Box, AboutBoxEndingTest,
    testing::Values(
        Ending{"Enter", [](QWidget& box) { QTest::keyClick(&box, Qt::Key_Return); }, IDOK},
        Ending{"ClickOk",
               [](QWidget& box) { box.findChild<QPushButton*>()->click(); }, IDOK},
        Ending{"Escape", [](QWidget& box) { QTest::keyClick(&box, Qt::Key_Escape); }, IDCANCEL},
        Ending{"CloseBox", [](QWidget& box) { box.close(); }, IDCANCEL}),
    [](const testing::TestParamInfo<Ending>& info) { return info.param.name; });

}  // namespace
}  // namespace gui_test
