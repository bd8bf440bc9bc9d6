#include "bench_frame.h"

#include <QApplication>
#include <QWidget>

#include "framework/window.h"
#include "map/map_file.h"
#include "test_probe.h"
#include "tests/support/maps/test_map.h"

namespace {

// Room around the map, so that the client area holds all of it whatever the
// menu bar takes.
constexpr int kFrameMargin = 96;

// Until the frame has nothing left to paint and Qt has copied it to the
// screen: invalidation schedules the paint request on the loop, and the
// drawing schedules the copy, which one more pass delivers.
void DrainEvents(const CWindow& window) {
  while (!test_probe::InvalidRegion(window).isEmpty()) {
    QApplication::processEvents();
  }
  QApplication::processEvents();
}

}  // namespace

CBenchFrame::CBenchFrame(const std::string& mapText) {
  m_scratch.WriteFile(kMapFileName, mapText);
  m_pFrame = new CMapFrame;
  test_probe::FrameWidget(*m_pFrame)->resize(test_map::kMapWidth + kFrameMargin, test_map::kMapHeight + kFrameMargin);
  m_pFrame->ShowWindow(SW_SHOWNORMAL);
  m_pFrame->UpdateWindow();
  DrainEvents(*m_pFrame);
}

CBenchFrame::~CBenchFrame() {
  // The frame deletes itself with its window; after this only the event
  // loop may still hold on to parts of it.
  m_pFrame->DestroyWindow();
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  (void)test_probe::TakePendingQuit();
}

void CBenchFrame::Repaint() {
  const QWidget* client = test_probe::ClientWidget(*m_pFrame);
  test_probe::InvalidateRect(*m_pFrame, client->rect(), true);
  m_pFrame->UpdateWindow();
  DrainEvents(*m_pFrame);
}

void CBenchFrame::Press(std::int32_t x, std::int32_t y) {
  test_probe::Press(*m_pFrame, {x, y});
  DrainEvents(*m_pFrame);
}

QImage CBenchFrame::Surface() const { return test_probe::Surface(*m_pFrame); }
