/*
 * Shared support for the window tests: it gives frames their map file, records what they do and
 * drives the modal boxes that block them. MapFrameTest::Open writes the map first, then creates,
 * sizes and shows the frame; TearDown destroys it and settles the event queue. The logs and the
 * stderr capture work by scope, hooking in when constructed and unhooking when destroyed.
 * WhenModalOpens has to be called before the action that opens a box, since such an action returns
 * only once the box has closed.
 */
#include "gui_support.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "map/map_file.h"
#include "recording_window_defaults.h"
#include "test_probe.h"
#include "tests/support/maps/map_text.h"

namespace gui_test {

void WriteMap(const CScratchDirectory& directory, const MapValues& values) {
  directory.WriteFile(kMapFileName, test_map::MapText(values));
}

CStderrCapture::CStderrCapture() {
  char name[] = "/tmp/gui_stderr_XXXXXX";
  const int file = mkstemp(name);
  m_path = name;
  // Text buffered so far belongs to the old stderr and must go out before the descriptor is
  // switched.
  std::fflush(stderr);
  m_nSaved = dup(STDERR_FILENO);
  dup2(file, STDERR_FILENO);
  // Descriptor 2 now refers to the same open file, so this one is no longer needed.
  close(file);
}

CStderrCapture::~CStderrCapture() {
  // Flushed while stderr is still the file, so captured text does not turn up on the real one.
  std::fflush(stderr);
  dup2(m_nSaved, STDERR_FILENO);
  close(m_nSaved);
  std::remove(m_path.c_str());
}

// Reads through its own stream from the start, so it can be called repeatedly without disturbing
// the writing.
std::string CStderrCapture::Text() const {
  std::fflush(stderr);
  std::ifstream in(m_path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

CDefaultHandlingLog::CDefaultHandlingLog() {
  // The observer holds `this`, so the destructor has to remove it. Kinds other than the two below
  // are logged with zero flags and point.
  ObserveDefaultHandling([this](CWindow&, const CMessage& message) {
    Entry entry{message.Kind(), 0, {}};
    if (message.Kind() == WM_SIZE) {
      entry.flags = message.SizeType();
      entry.point = {message.Width(), message.Height()};
    } else if (message.Kind() == WM_LBUTTONDOWN) {
      entry.flags = message.KeyFlags();
      entry.point = message.Position();
    }
    m_entries.push_back(entry);
  });
}

CDefaultHandlingLog::~CDefaultHandlingLog() { ObserveDefaultHandling({}); }

// Keeps the order of arrival, so back() is the latest message of that kind.
std::vector<CDefaultHandlingLog::Entry> CDefaultHandlingLog::Of(unsigned kind) const {
  std::vector<Entry> found;
  for (const Entry& entry : m_entries)
    if (entry.kind == kind) found.push_back(entry);
  return found;
}

CDeletionLog::CDeletionLog() {
  ObserveFrameDeletion([this](const void* frame) { m_deleted.push_back(frame); });
}

CDeletionLog::~CDeletionLog() { ObserveFrameDeletion({}); }

// Compares addresses only and never follows them, as the frame may be gone.
int CDeletionLog::Count(const void* frame) const {
  return static_cast<int>(std::count(m_deleted.begin(), m_deleted.end(), frame));
}

void Settle() {
  // Handling an event can post more, hence several rounds. Deferred deletions are sent explicitly
  // because processEvents alone may leave them waiting.
  for (int round = 0; round < 3; ++round) {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

void MapFrameTest::TearDown() {
  if (m_pFrame != nullptr && m_pFrame->HasWindow()) m_pFrame->DestroyWindow();
  m_pFrame = nullptr;
  Settle();
  (void)test_probe::TakePendingQuit();
}

void MapFrameTest::Open(const MapValues& values) {
  WriteMap(m_scratch, values);
  m_pFrame = new CMapFrame;
  QWidget* frame = test_probe::FrameWidget(*m_pFrame);
  ASSERT_NE(frame, nullptr);
  // The default size follows the screen; these tests want the whole map and
  // some window colour beside it.
  frame->resize(kMapWidth + 64, kMapHeight + 96);
  m_pFrame->ShowWindow(SW_SHOWNORMAL);
  m_pFrame->UpdateWindow();
  Settle();
  const QWidget* client = test_probe::ClientWidget(*m_pFrame);
  // Leaves at least 16 pixels of window colour beside and below the map for tests that sample
  // there.
  ASSERT_GE(client->width(), kMapWidth + 16);
  ASSERT_GE(client->height(), kMapHeight + 16);
}

void MapFrameTest::Press(Point at, Qt::KeyboardModifiers modifiers) {
  test_probe::Press(*m_pFrame, at, modifiers);
}

QImage MapFrameTest::Surface() const { return test_probe::Surface(*m_pFrame); }

// Scans row by row and returns an empty string when the area matches. The area must lie inside
// both images, as their sizes are not compared.
std::string FirstDifference(const QImage& a, const QImage& b, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) {
        std::ostringstream text;
        text << "pixel (" << x << ", " << y << ") is " << std::hex << a.pixel(x, y) << " against "
             << b.pixel(x, y);
        return text.str();
      }
    }
  }
  return {};
}

}  // namespace gui_test

namespace gui_test {

std::shared_ptr<bool> WhenModalOpens(std::function<void(QWidget& modal)> act) {
  auto ran = std::make_shared<bool>(false);
  auto* poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, ran, act = std::move(act)] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    // Stopped before act runs, because act may process events and a further timeout would call it
    // again.
    poll->stop();
    poll->deleteLater();
    *ran = true;
    act(*modal);
  });
  poll->start();
  return ran;
}

}  // namespace gui_test
