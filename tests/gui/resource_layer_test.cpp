// The layer reading the resource format, from a resource set of the test's
// own: what the program's one menu, one key and one box cannot show
// (several and nested popups, grayed and checked items, modifiers and other
// keys, other alignments, hidden controls, a default Cancel button), and
// the lookup by id in nested registrations.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <string>
#include <vector>

#include "framework/dialog.h"
#include "framework/dialog_layout.h"
#include "framework/frame_window.h"
#include "framework/resource_registry.h"
#include "gui_support.h"
#include "test_probe.h"

namespace gui_test {
namespace {

// Registers a resource set made of constant tables and checks the menu bar, the shortcuts and the
// modal box that the layer builds from it. The fixture holds the registration, and Open creates a
// frame by id and waits until it is active. Commands from menu items and keys reach the frame's
// message table and collect in m_commands, which the tests compare. The box tests arm
// WhenModalOpens first, since DoModal returns only when the box has ended.
constexpr int kFrameId = 7;
constexpr int kBoxId = 8;
constexpr int kBareId = 9;  // no resources at all

// A flat list read by level: MF_POPUP opens a level below the item and MF_END marks the last item
// of its own level. "Two" ends Recent, so "Print" is back in File, and "Wrap" ends File. "Help" is
// the last popup of the bar, yet its items still follow, and "About" ends them.
constexpr MenuItem kMenu[] = {
    {MF_POPUP, 0, "&File"},
    {0, 101, "&Open"},
    {MF_POPUP, 0, "&Recent"},
    {0, 102, "One"},
    {MF_END, 103, "Two"},
    {MF_GRAYED, 104, "&Print"},
    {MF_END | MF_CHECKED, 105, "&Wrap"},
    {MF_POPUP | MF_END, 0, "&Help"},
    {MF_END, 106, "&About\tF1"},
};

constexpr unsigned short kVirtualKeyDelete = 0x2E;

// F1 is listed plain and with Shift, so a lookup that ignored modifiers would send the wrong
// command. Function key codes are consecutive, which makes VK_F1 + 11 F12, and the virtual key of
// a letter or digit is its upper-case character code.
constexpr AccelEntry kKeys[] = {
    {FVIRTKEY, VK_F1, 201},
    {FVIRTKEY | FSHIFT, VK_F1, 202},
    {FVIRTKEY | FCONTROL, VK_F1 + 11, 203},  // F12
    {FVIRTKEY | FALT | FSHIFT, 'K', 204},
    {FVIRTKEY | FCONTROL, '7', 205},
    {0, 'q', 206},                 // a character, not a virtual key
    {FVIRTKEY, kVirtualKeyDelete, 207},  // a key the layer has no name for
};

// Labels have no WS_TABSTOP, unlike the button style below.
constexpr std::uint32_t kText = WS_CHILD | WS_VISIBLE;
constexpr std::uint32_t kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP;

// Each row gives class, id, text, then x, y, width and height in dialog units, not pixels.
// "Hidden" lacks WS_VISIBLE and "Other" lacks WS_TABSTOP. The default button is the second one, so
// that focus on the default can be told from focus on the first.
constexpr DialogControl kControls[] = {
    {"static", -1, "Left", 4, 4, 60, 8, kText | SS_LEFT, 0},
    {"static", -1, "Centre", 4, 14, 60, 8, kText | SS_CENTER, 0},
    {"static", -1, "Right", 4, 24, 60, 8, kText | SS_RIGHT, 0},
    {"static", -1, "Hidden", 4, 34, 60, 8, WS_CHILD | SS_LEFT, 0},
    {"button", IDOK, "OK", 4, 46, 30, 14, kButton | BS_PUSHBUTTON, 0},
    {"button", IDCANCEL, "Cancel", 40, 46, 30, 14, kButton | BS_DEFPUSHBUTTON, 0},
    {"button", 300, "Other", 76, 46, 30, 14, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0},
};

// No system menu, and a face that no system has.
constexpr DialogTemplate kBox = {
    WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT, 0, 0, 0, 110, 64,
    "Test box", 10, "No Such Face", kControls,
};

constexpr MenuResource kMenus[] = {{kFrameId, kMenu}};
constexpr AcceleratorResource kAccelerators[] = {{kFrameId, kKeys}};
constexpr DialogResource kDialogs[] = {{kBoxId, &kBox}};
// kBoxId names both a string and a dialog, so a lookup has to keep to its own kind.
constexpr StringResource kStrings[] = {{kFrameId, "Test frame"}, {kBoxId, "A string, not the box"}};
constexpr ResourceSet kSet = {kMenus, kAccelerators, kDialogs, kStrings, {}, {}, {}};

// A frame that notes the id of every command it receives.
class CCommandFrame : public CFrameWindow {
 public:
  // During this constructor virtual calls already reach CCommandFrame's own GetMessageTable, and
  // m_commands is constructed before the body runs, so a command sent while the window is being
  // created could be noted.
  explicit CCommandFrame(int id) { CreateFromResource(static_cast<unsigned>(id), WS_OVERLAPPEDWINDOW); }
  std::vector<unsigned> m_commands;

 protected:
  const MessageTable* GetMessageTable() const override {
    // One row takes the ids 0 to 0xFFFF sent with kCommandFromMenu. The key tests read the same
    // list, so shortcuts have to arrive under that code too.
    static constexpr MessageEntry kRows[] = {
        {WM_COMMAND, kCommandFromMenu, 0, 0xFFFF, &CCommandFrame::NoteCommand},
    };
    // Names CFrameWindow's table as the base. Both tables are static, as the caller keeps using
    // the returned pointer after this function ends.
    static constexpr MessageTable kTable{&CFrameWindow::s_messageTable, kRows};
    return &kTable;
  }

 private:
  static std::intptr_t NoteCommand(CWindow& window, const CMessage& message) {
    // The cast holds because only CCommandFrame hands out the table with this handler.
    static_cast<CCommandFrame&>(window).m_commands.push_back(message.CommandId());
    return 0;
  }
};

class ResourceLayerTest : public testing::Test {
 protected:
  void TearDown() override {
    // Destroying the window also deletes the frame object, so there is no delete here and m_pFrame
    // must not be used afterwards.
    if (m_pFrame != nullptr && m_pFrame->HasWindow()) m_pFrame->DestroyWindow();
    Settle();
  }
  // Creates the frame from `id` and makes it the active window.
  void Open(int id) {
    m_pFrame = new CCommandFrame(id);
    QWidget* frame = test_probe::FrameWidget(*m_pFrame);
    // An ASSERT here returns from Open only; the calling test goes on.
    ASSERT_NE(frame, nullptr);
    m_pFrame->ShowWindow(SW_SHOWNORMAL);
    // Qt shortcuts fire only in the active window, so a key sent earlier could be lost.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
  }
  [[nodiscard]] QMenuBar* MenuBar() const {
    return qobject_cast<QMainWindow*>(test_probe::FrameWidget(*m_pFrame))->menuBar();
  }
  // One level of the menu as text: items by their text, popups with their
  // items in brackets, each item with the command it sends and its state.
  std::string Describe(const QList<QAction*>& actions) {
    std::string text;
    for (QAction* action : actions) {
      if (!text.empty()) text += ' ';
      text += action->text().toStdString();
      // A popup is described by its items and is not triggered itself.
      if (action->menu() != nullptr) {
        text += " [" + Describe(action->menu()->actions()) + "]";
        continue;
      }
      if (!action->isEnabled()) text += " grayed";
      // Read before trigger(), which flips the state of a checkable action.
      if (action->isChecked()) text += " checked";
      // Cleared for each item, so that the ids listed after it are its own; an item that sent two
      // commands would show both.
      m_pFrame->m_commands.clear();
      action->trigger();
      for (const unsigned id : m_pFrame->m_commands) text += " =" + std::to_string(id);
    }
    return text;
  }

  // Made before the test body opens a frame and released only after TearDown has destroyed it, so
  // the frame's resources stay registered throughout its life.
  CResourceRegistration m_registration{kSet};
  CCommandFrame* m_pFrame = nullptr;
};

TEST_F(ResourceLayerTest, TheMenuBarHasEveryPopupWithItsItemsInOrder) {
  Open(kFrameId);
  // "Print" shows no "=104", because triggering a disabled action sends nothing.
  EXPECT_EQ(Describe(MenuBar()->actions()),
            "&File [&Open =101 &Recent [One =102 Two =103] &Print grayed &Wrap checked =105] "
            "&Help [&About\tF1 =106]");
}

struct KeyCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  int command;  // 0: none
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class AcceleratorTest : public ResourceLayerTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(AcceleratorTest, SendsItsCommandForExactlyItsKeyAndModifiers) {
  Open(kFrameId);
  const KeyCase& c = GetParam();
  QTest::keyClick(test_probe::FrameWidget(*m_pFrame), c.key, c.modifiers);
  // Comparing the whole list catches a command sent twice as well as a missing or wrong one.
  const std::vector<unsigned> expected =
      c.command != 0 ? std::vector<unsigned>{static_cast<unsigned>(c.command)} : std::vector<unsigned>{};
  EXPECT_EQ(m_pFrame->m_commands, expected);
}

// Control+F1 and plain F12 differ from a listed key only in their modifiers and must send nothing.
// Delete is in the table as 207, but a key without a name in the layer gets no shortcut, so none
// is expected there either. Command 0 can stand for none, as no table row uses it.
INSTANTIATE_TEST_SUITE_P(
    Keys, AcceleratorTest,
    testing::Values(KeyCase{"F1", Qt::Key_F1, Qt::NoModifier, 201},
                    KeyCase{"ShiftF1", Qt::Key_F1, Qt::ShiftModifier, 202},
                    KeyCase{"ControlF1", Qt::Key_F1, Qt::ControlModifier, 0},
                    KeyCase{"ControlF12", Qt::Key_F12, Qt::ControlModifier, 203},
                    KeyCase{"F12", Qt::Key_F12, Qt::NoModifier, 0},
                    KeyCase{"AltShiftK", Qt::Key_K, Qt::AltModifier | Qt::ShiftModifier, 204},
                    KeyCase{"AltK", Qt::Key_K, Qt::AltModifier, 0},
                    KeyCase{"Control7", Qt::Key_7, Qt::ControlModifier, 205},
                    KeyCase{"CharacterQ", Qt::Key_Q, Qt::NoModifier, 206},
                    KeyCase{"Delete", Qt::Key_Delete, Qt::NoModifier, 0}),
    [](const testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

TEST_F(ResourceLayerTest, AnIdWithoutResourcesGivesABareFrame) {
  Open(kBareId);
  const QWidget* frame = test_probe::FrameWidget(*m_pFrame);
  EXPECT_EQ(frame->windowTitle().toStdString(), "");
  // QMainWindow::menuBar() creates an empty bar when there is none, so the test looks for actions
  // and not for a null pointer.
  EXPECT_TRUE(MenuBar()->actions().isEmpty());
  EXPECT_TRUE(frame->findChildren<QShortcut*>().isEmpty());
  EXPECT_TRUE(frame->windowIcon().availableSizes().isEmpty());
}

TEST_F(ResourceLayerTest, TheNewestRegistrationIsSearchedAndTheOneBeforeComesBack) {
  ASSERT_NE(FindString(kFrameId), nullptr);
  // Static, because a constexpr set can refer only to arrays with static storage.
  static constexpr StringResource kOther[] = {{kBoxId, "other"}};
  static constexpr ResourceSet kOtherSet = {{}, {}, {}, kOther, {}, {}, {}};
  {
    // The end of the block destroys this registration, which makes the fixture's set the one
    // searched again.
    const CResourceRegistration inner(kOtherSet);
    EXPECT_EQ(std::string(FindString(kBoxId)), "other");
    EXPECT_EQ(FindString(kFrameId), nullptr) << "sets are not merged";
    EXPECT_TRUE(FindMenu(kFrameId).empty());
  }
  EXPECT_EQ(std::string(FindString(kBoxId)), "A string, not the box");
  // The size counts all nine rows, nested items included, not just the two popups of the bar.
  EXPECT_EQ(FindMenu(kFrameId).size(), std::size(kMenu));
  EXPECT_EQ(FindDialog(kFrameId), nullptr) << "an id names one resource of each kind";
  EXPECT_EQ(FindAccelerators(kBoxId).size(), 0u);
}

// What the test box showed, read while it was open.
struct BoxSeen {
  std::string caption;
  // Starts true, the opposite of what is expected, so a box that was never read fails.
  bool closeButton = true;
  QFont font;
  QSize size;
  std::vector<std::string> labels;  // text, alignment, visibility
  std::vector<QRect> places;        // of every control, in template order
  // Texts are appended, so two default buttons would show up as "OKCancel".
  std::string defaultButton, focus, tabStops;
};

BoxSeen Read(QWidget& box) {
  BoxSeen seen;
  seen.caption = box.windowTitle().toStdString();
  seen.closeButton = (box.windowFlags() & Qt::WindowCloseButtonHint) != 0;
  seen.font = box.font();
  seen.size = box.size();
  // Children come in the order they were created, which lets places be matched with the template
  // by index; children that are not widgets are skipped.
  for (QObject* child : box.children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (widget == nullptr) continue;
    seen.places.push_back(widget->geometry());
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      // The mask drops the vertical bits, which would spoil the comparisons.
      const Qt::Alignment horizontal = label->alignment() & Qt::AlignHorizontal_Mask;
      const char* side = horizontal == Qt::AlignLeft      ? "left"
                         : horizontal == Qt::AlignHCenter ? "centre"
                         : horizontal == Qt::AlignRight   ? "right"
                                                          : "?";
      // isVisibleTo asks whether the label would show if the box does, so the answer reflects the
      // label's own hidden state.
      seen.labels.push_back(label->text().toStdString() + " " + side +
                            (label->isVisibleTo(&box) ? "" : " hidden"));
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
      const std::string text = button->text().toStdString();
      if (button->isDefault()) seen.defaultButton += text;
      if (button->hasFocus()) seen.focus += text;
      if (button->focusPolicy() & Qt::TabFocus) seen.tabStops += (seen.tabStops.empty() ? "" : " ") + text;
    }
  }
  return seen;
}

TEST_F(ResourceLayerTest, TheBoxIsBuiltFromItsTemplate) {
  BoxSeen seen;
  const auto ran = WhenModalOpens([&](QWidget& box) {
    // The focus is the active window's.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
    // Read before Escape ends the box; afterwards neither focus nor visibility could be seen.
    seen = Read(box);
    QTest::keyClick(&box, Qt::Key_Escape);
  });
  CDialog box(kBoxId);
  EXPECT_EQ(box.DoModal(), IDCANCEL);
  ASSERT_TRUE(*ran);

  EXPECT_EQ(seen.caption, "Test box");
  EXPECT_FALSE(seen.closeButton) << "no system menu, no close box";
  EXPECT_EQ(seen.font.pointSize(), 10);
  EXPECT_EQ(seen.font.family(), QApplication::font().family()) << "the default face stands in";
  EXPECT_EQ(seen.labels, (std::vector<std::string>{"Left left", "Centre centre", "Right right",
                                                   "Hidden left hidden"}));
  EXPECT_EQ(seen.defaultButton, "Cancel");
  EXPECT_EQ(seen.focus, "Cancel") << "the default button has the focus, though it is not first";
  EXPECT_EQ(seen.tabStops, "OK Cancel");

  // Computed from the font the box really got, so the expected pixels hold whichever face the
  // system substitutes.
  const CDialogUnits units(seen.font);
  EXPECT_EQ(seen.size, QSize(units.X(110), units.Y(64)));
  // An ASSERT, since the loop below indexes places by the template's count.
  ASSERT_EQ(seen.places.size(), std::size(kControls));
  for (std::size_t i = 0; i < std::size(kControls); ++i) {
    const DialogControl& control = kControls[i];
    EXPECT_EQ(seen.places[i], units.Rect(control.x, control.y, control.cx, control.cy)) << control.text;
  }
}

struct EndingCase {
  const char* name;
  const char* button;  // clicked, or null for Enter
  int result;
};

void PrintTo(const EndingCase& c, std::ostream* out) { *out << c.name; }

// Takes the registered set from ResourceLayerTest; no frame is opened, so TearDown finds a null
// pointer and only settles.
class BoxEndingTest : public ResourceLayerTest, public testing::WithParamInterface<EndingCase> {};

TEST_P(BoxEndingTest, EndsWithTheIdOfTheButtonThatEndsIt) {
  const EndingCase& c = GetParam();
  bool stayedOpen = false;
  const auto ran = WhenModalOpens([&](QWidget& box) {
    // A button of another id ends nothing.
    for (QPushButton* button : box.findChildren<QPushButton*>())
      if (button->text() == QLatin1String("Other")) button->click();
    // Noted before the ending button is pressed, so it shows the effect of "Other" alone.
    stayedOpen = box.isVisible();
    if (c.button == nullptr) {
      // Sent to the box and not to a button, so the default button decides the result: Cancel,
      // although OK comes first.
      QTest::keyClick(&box, Qt::Key_Return);
      return;
    }
    for (QPushButton* button : box.findChildren<QPushButton*>())
      if (button->text() == QLatin1String(c.button)) button->click();
  });
  CDialog box(kBoxId);
  EXPECT_EQ(box.DoModal(), c.result);
  EXPECT_TRUE(*ran);
  EXPECT_TRUE(stayedOpen) << "the box ended on a button whose id is neither OK nor Cancel";
}

INSTANTIATE_TEST_SUITE_P(Buttons, BoxEndingTest,
                         testing::Values(EndingCase{"Ok", "OK", IDOK},
                                         EndingCase{"Cancel", "Cancel", IDCANCEL},
                                         EndingCase{"EnterPressesTheDefaultCancel", nullptr, IDCANCEL}),
                         [](const testing::TestParamInfo<EndingCase>& info) { return info.param.name; });

TEST_F(ResourceLayerTest, ABoxWithoutItsTemplateEndsAtOnceWithMinusOne) {
  bool opened = false;
  const auto ran = WhenModalOpens([&](QWidget& box) {
    opened = true;
    box.close();
  });
  // kFrameId has a menu, keys and a string but no dialog, so the template lookup fails.
  CDialog box(kFrameId);
  EXPECT_EQ(box.DoModal(), -1);
  Settle();
  // Checked before the second box, which sets `opened` too.
  EXPECT_FALSE(opened);
  // The poll is still waiting; give it a box so that it ends.
  CDialog(kBoxId).DoModal();
  // Once this is true the callback has run, so it cannot fire later and write to `opened` after
  // the test has returned.
  EXPECT_TRUE(*ran);
}

}  // namespace
}  // namespace gui_test
