// The program under a real window manager, openbox on Xvfb: the title bar
// with the title and the icon, closing by the close button and by Alt+F4,
// maximising, and the captions of the About box and the error box.

#include <QFont>
#include <QFontMetrics>
#include <algorithm>

#include "program_test.h"
#include "screen_checks.h"
#include "window_manager.h"

namespace e2e {
namespace {

// openbox's default theme draws the active window's title in white, sans
// 8 point bold (its rc.xml), on a blue gradient.
QFont TitleFont() {
  QFont font(QStringLiteral("sans"));
  font.setPointSize(8);
  font.setBold(true);
  return font;
}

// The columns of `area` from the first to the last with white ink: the
// width of one line of white text.
std::optional<QRect> WhiteText(const QImage& shot, const QRect& area) {
  constexpr int kWhiteLevel = 225;  // the gradient behind the text stays below
  QRect text;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (qGray(shot.pixel(x, y)) > kWhiteLevel) text |= QRect(x, y, 1, 1);
  return text.isNull() ? std::nullopt : std::optional<QRect>(text);
}

// Where the icon's pure blue shows; nothing when it does not.
std::optional<QRect> BlueArea(const QImage& shot, const QRect& area) {
  QRect blue;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb p = shot.pixel(x, y);
      if (qBlue(p) > 200 && qRed(p) < 40 && qGreen(p) < 40) blue |= QRect(x, y, 1, 1);
    }
  return blue.isNull() ? std::nullopt : std::optional<QRect>(blue);
}

int DarkPixels(const QImage& shot, const QRect& area) {
  int dark = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) dark += qGray(shot.pixel(x, y)) < 60;
  return dark;
}

class WindowManagerTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    if (!CWindowManager::Installed())
      GTEST_SKIP() << "openbox is not installed, so there is no window manager to test under "
                      "(scripts/setup installs it)";
    m_pWindowManager = std::make_unique<CWindowManager>(*m_pDisplay, *m_pDesktop);
    ASSERT_TRUE(m_pWindowManager->IsUp()) << m_pWindowManager->Problem().toStdString();
  }

  void StartOnTheBundledMap() {
    const std::optional<MapValues> values = BundledMap();
    ASSERT_TRUE(values.has_value()) << "cannot read " << BundledMapPath();
    Start(*values);
  }

  // The title bar of the window titled `title` at `client`, once openbox
  // has framed it. Use with ASSERT_NO_FATAL_FAILURE.
  void FindTitleBar(const QString& title, const QRect& client, QRect& titleBar) {
    const std::optional<QString> id = m_pDesktop->WindowIdTitled(title);
    ASSERT_TRUE(id.has_value()) << "no window titled \"" << title.toStdString() << "\"";
    std::optional<QRect> bar;
    const auto framed = [&](const QImage&) { return (bar = m_pWindowManager->TitleBar(*id, client)).has_value(); };
    (void)m_pDesktop->WaitForScreen(framed, kReactionTimeout);
    ASSERT_TRUE(bar.has_value()) << "openbox draws no title bar above \"" << title.toStdString() << "\"";
    titleBar = *bar;
  }

  // Whether the title bar of `window` shows `title`. openbox takes the
  // window's name from its property and renders it through its own font
  // library, hinted otherwise than Qt does, so the letters cannot be
  // compared pixel by pixel: the line of white text between the icon and
  // the buttons must be as wide as the title in openbox's font.
  void ExpectTitleShown(const QImage& shot, const QString& window, const QRect& titleBar, const QString& title) {
    // xprop quotes the name. (Quoting it with QString keeps GCC 12 at -O3
    // from a false -Wrestrict in std::string's operator+.)
    EXPECT_EQ(m_pDesktop->Property(window, QStringLiteral("_NET_WM_NAME")).value_or(QString()).toStdString(),
              QStringLiteral("\"%1\"").arg(title).toStdString());
    const std::vector<QRect> buttons = TitleBarButtons(shot, titleBar);
    ASSERT_FALSE(buttons.empty()) << "no buttons in the title bar at " << Describe(titleBar);
    // The icon's square comes first, the theme's own where the window has none.
    const int left = titleBar.left() + titleBar.height();
    const QRect label(QPoint(left, titleBar.top() + 2), QPoint(buttons.back().left() - 2, titleBar.bottom() - 2));
    const std::optional<QRect> text = WhiteText(shot, label);
    ASSERT_TRUE(text.has_value()) << "no title in the title bar at " << Describe(titleBar);
    // Its hinting makes a line some pixels wider or narrower, a few in a
    // hundred: 332 pixels for the frame's 327 here.
    const int expected = QFontMetrics(TitleFont()).tightBoundingRect(title).width();
    EXPECT_NEAR(text->width(), expected, std::max(4, expected / 40))
        << "the title bar at " << Describe(titleBar) << " does not read \"" << title.toStdString() << "\"";
  }

  // Presses a key once openbox has made the window titled `title` the
  // active one: keys go to the window with the focus, which openbox gives a
  // new window some time after it shows it. Use with ASSERT_NO_FATAL_FAILURE.
  void PressKeyInWindow(const QString& title, const QString& key) {
    const std::optional<QString> id = m_pDesktop->WindowIdTitled(title);
    ASSERT_TRUE(id.has_value()) << "no window titled \"" << title.toStdString() << "\"";
    ASSERT_TRUE(m_pWindowManager->WaitUntilActive(*id, kStartTimeout))
        << "openbox did not make \"" << title.toStdString() << "\" the active window; "
        << m_pDesktop->Problem().toStdString();
    ASSERT_NO_FATAL_FAILURE(PressKey(key));
  }

  void ExpectEndsWithZero() {
    const ExitResult exit = m_program.WaitForExit(kReactionTimeout);
    ASSERT_TRUE(exit.finished) << "the program is still running";
    EXPECT_FALSE(exit.crashed);
    EXPECT_EQ(exit.code, 0);
    EXPECT_EQ(m_program.ReadAllError().toStdString(), "CTheApp::InitInstance\n") << "nothing else to say";
  }

  std::unique_ptr<CWindowManager> m_pWindowManager;
};

TEST_F(WindowManagerTest, TheTitleBarShowsTheTitleAndTheIcon) {
  ASSERT_NO_FATAL_FAILURE(StartOnTheBundledMap());
  QRect titleBar;
  ASSERT_NO_FATAL_FAILURE(FindTitleBar(kFrameTitle, m_frame, titleBar));
  const auto iconShown = [&](const QImage& shot) { return BlueArea(shot, titleBar).has_value(); };
  const QImage shot = m_pDesktop->WaitForScreen(iconShown, kReactionTimeout);
  Keep(shot, QStringLiteral("openbox-frame"));

  // The icon: the figure in black on the small image's plain blue, scaled
  // to the title bar, at its left end.
  const std::optional<QRect> icon = BlueArea(shot, titleBar);
  ASSERT_TRUE(icon.has_value()) << "no icon in the title bar at " << Describe(titleBar);
  EXPECT_LT(icon->left() - titleBar.left(), titleBar.height()) << "the icon at " << Describe(*icon);
  EXPECT_GE(icon->width(), 10);
  EXPECT_GE(icon->height(), 10);
  EXPECT_LE(icon->height(), titleBar.height());
  EXPECT_GE(DarkPixels(shot, *icon), 10) << "no figure on the icon at " << Describe(*icon);

  ExpectTitleShown(shot, *m_pDesktop->WindowIdTitled(kFrameTitle), titleBar, kFrameTitle);
  EXPECT_EQ(TitleBarButtons(shot, titleBar).size(), 3u) << "iconify, maximise and close";
}

struct CloseCase {
  const char* name;
  bool closeButton;  // else Alt+F4
};

void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

class WindowManagerCloseTest : public WindowManagerTest, public testing::WithParamInterface<CloseCase> {};

TEST_P(WindowManagerCloseTest, EndsTheProgramWithZero) {
  ASSERT_NO_FATAL_FAILURE(StartOnTheBundledMap());
  if (GetParam().closeButton) {
    QRect titleBar;
    ASSERT_NO_FATAL_FAILURE(FindTitleBar(kFrameTitle, m_frame, titleBar));
    const std::vector<QRect> buttons = TitleBarButtons(Screenshot(), titleBar);
    ASSERT_FALSE(buttons.empty()) << "no close button in the title bar at " << Describe(titleBar);
    ASSERT_TRUE(m_pDesktop->Click(buttons.front().center())) << m_pDesktop->Problem().toStdString();
  } else {
    ASSERT_NO_FATAL_FAILURE(PressKeyInWindow(kFrameTitle, QStringLiteral("alt+F4")));
    // Under load openbox can lose a key pressed as it settles a window it has
    // just mapped: the window active and focused, the press without effect,
    // the next one closing it. A user presses again, and so does the test
    // while the window stays; the program must still end with 0.
    constexpr int kPresses = 3;
    constexpr Milliseconds kPressTakes(3000);
    for (int press = 1; press < kPresses && !m_pDesktop->WaitUntilNoWindow(kFrameTitle, kPressTakes); ++press)
      ASSERT_NO_FATAL_FAILURE(PressKey(QStringLiteral("alt+F4")));
  }
  ExpectEndsWithZero();
  EXPECT_TRUE(m_pDesktop->WaitUntilNoWindow(kFrameTitle, kReactionTimeout));
}

INSTANTIATE_TEST_SUITE_P(Ways, WindowManagerCloseTest,
                         testing::Values(CloseCase{"CloseButton", true}, CloseCase{"AltF4", false}),
                         [](const testing::TestParamInfo<CloseCase>& info) { return info.param.name; });

TEST_F(WindowManagerTest, MaximisingRepaintsTheMapAtTheClientOriginWithoutThePath) {
  ASSERT_NO_FATAL_FAILURE(StartOnTheBundledMap());
  // Row 7 of the bundled map is floor from column 0 to 8.
  ASSERT_NO_FATAL_FAILURE(ClickClient(CentrePoint({0, 7})));
  ASSERT_NO_FATAL_FAILURE(ClickClient(CentrePoint({8, 7})));
  const auto drawn = [&](const QImage& shot) { return shot.pixel(ToScreen(CentrePoint({4, 7}))) == kBlack; };
  ASSERT_TRUE(drawn(m_pDesktop->WaitForScreen(drawn, kReactionTimeout))) << "no path drawn";

  // The buttons as openbox draws them on the active window's title bar,
  // which it may not have drawn yet when the map first shows.
  QRect titleBar;
  ASSERT_NO_FATAL_FAILURE(FindTitleBar(kFrameTitle, m_frame, titleBar));
  std::vector<QRect> buttons;
  const auto buttonsShown = [&](const QImage& shot) { return (buttons = TitleBarButtons(shot, titleBar)).size() >= 2; };
  (void)m_pDesktop->WaitForScreen(buttonsShown, kReactionTimeout);
  ASSERT_GE(buttons.size(), 2u) << "no maximise button in the title bar at " << Describe(titleBar);
  ASSERT_TRUE(m_pDesktop->Click(buttons[1].center())) << m_pDesktop->Problem().toStdString();

  // The frame grows to the screen; the map is painted afresh at the new
  // client origin, the path is gone, and the grown client area is white.
  // The program paints all of it at once, but the screen may be caught
  // half-way through the copy, map first: the wait is for the whole end
  // state, and the checks are made on the screenshot that shows it.
  const QRect before = m_frame;
  std::vector<std::string> differences = {"not maximised"};
  const auto maximised = [&](const QImage& image) {
    const auto windows = m_pDesktop->WindowsTitled(kFrameTitle);
    if (!windows || windows->empty() || windows->front().width() <= before.width()) return false;
    m_frame = windows->front();
    const std::optional<int> top = ClientTop(image, m_frame);
    if (!top) return false;
    m_clientOrigin = QPoint(m_frame.left(), *top);
    differences = MapDifferences(image, m_clientOrigin, m_values);
    return differences.empty() && m_frame.width() > ScreenSize().width() * 9 / 10 &&
           image.pixel(m_frame.bottomRight()) == kWhite;
  };
  const QImage shot = m_pDesktop->WaitForScreen(maximised, kStartTimeout);
  Keep(shot, QStringLiteral("openbox-maximised"));
  EXPECT_GT(m_frame.width(), ScreenSize().width() * 9 / 10) << "the frame at " << Describe(m_frame);
  EXPECT_EQ(differences, std::vector<std::string>()) << "the map after maximising, path erased";
  EXPECT_EQ(shot.pixel(m_frame.bottomRight()), kWhite) << "window colour in the grown client area";
}

struct DialogCase {
  const char* name;
  QString caption;
  MapValues values;
  std::vector<Cell> clicks;  // none: F1
};

void PrintTo(const DialogCase& c, std::ostream* out) { *out << c.name; }

class WindowManagerDialogTest : public WindowManagerTest, public testing::WithParamInterface<DialogCase> {};

TEST_P(WindowManagerDialogTest, TheBoxIsFramedWithItsCaption) {
  const DialogCase& dialog = GetParam();
  ASSERT_NO_FATAL_FAILURE(Start(dialog.values));
  if (dialog.clicks.empty()) {
    ASSERT_NO_FATAL_FAILURE(PressKeyInWindow(kFrameTitle, QStringLiteral("F1")));
  }
  for (const Cell& cell : dialog.clicks) ASSERT_NO_FATAL_FAILURE(ClickClient(CentrePoint(cell)));
  const std::optional<QRect> box = m_pDesktop->WaitForWindow(dialog.caption, kReactionTimeout);
  ASSERT_TRUE(box.has_value()) << "no window titled \"" << dialog.caption.toStdString() << "\"";
  QRect titleBar;
  ASSERT_NO_FATAL_FAILURE(FindTitleBar(dialog.caption, *box, titleBar));
  const auto buttonsShown = [&](const QImage& shot) { return !TitleBarButtons(shot, titleBar).empty(); };
  const QImage shot = m_pDesktop->WaitForScreen(buttonsShown, kReactionTimeout);
  Keep(shot, QStringLiteral("openbox-") + QString::fromLatin1(dialog.name));
  ExpectTitleShown(shot, *m_pDesktop->WindowIdTitled(dialog.caption), titleBar, dialog.caption);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, WindowManagerDialogTest,
    testing::Values(DialogCase{"AboutBox", kAboutTitle, OpenMap(), {}},
                    DialogCase{"ErrorBox", kErrorTitle, test_map::WalledInCorner(), {{0, 0}, {5, 5}}}),
    [](const testing::TestParamInfo<DialogCase>& info) { return info.param.name; });

}  // namespace
}  // namespace e2e
