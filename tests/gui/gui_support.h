#pragma once

// What the GUI tests share: a working directory of their own with the map
// file they need, the test maps, a frame on the screen, and watching the
// layer's default handling.

#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/map_frame.h"
#include "framework/message.h"
#include "scratch_directory.h"
#include "test_map_qt.h"

namespace gui_test {

using test_map::Cell;
using test_map::kBlack;
using test_map::kColumns;
using test_map::kMapHeight;
using test_map::kMapWidth;
using test_map::kRows;
using test_map::kTile;
using test_map::kWhite;
using test_map::MapValues;
using test_map::OpenMap;

// The test's own working directory (see scratch_directory.h).
using ::CScratchDirectory;
// Writes `values` as the directory's map file.
void WriteMap(const CScratchDirectory& directory, const MapValues& values);

// Sends standard error to a file for the object's lifetime; Text() reads
// what was written so far.
class CStderrCapture {
 public:
  CStderrCapture();
  ~CStderrCapture();
  CStderrCapture(const CStderrCapture&) = delete;
  CStderrCapture& operator=(const CStderrCapture&) = delete;
  [[nodiscard]] std::string Text() const;

 private:
  std::string m_path;
  int m_nSaved;
};

// Records the layer's default handling of create, size and left presses.
class CDefaultHandlingLog {
 public:
  CDefaultHandlingLog();
  ~CDefaultHandlingLog();
  CDefaultHandlingLog(const CDefaultHandlingLog&) = delete;
  CDefaultHandlingLog& operator=(const CDefaultHandlingLog&) = delete;

  struct Entry {
    unsigned kind;
    unsigned flags;  // size type for WM_SIZE
    Point point;     // width and height for WM_SIZE
  };
  [[nodiscard]] std::vector<Entry> Of(unsigned kind) const;
  void Clear() { m_entries.clear(); }

 private:
  std::vector<Entry> m_entries;
};

// Counts the frame objects that the layer deletes.
class CDeletionLog {
 public:
  CDeletionLog();
  ~CDeletionLog();
  CDeletionLog(const CDeletionLog&) = delete;
  CDeletionLog& operator=(const CDeletionLog&) = delete;
  [[nodiscard]] int Count(const void* frame) const;

 private:
  std::vector<const void*> m_deleted;
};

// Runs the event loop until nothing is left to do.
void Settle();

// A CMapFrame on the screen, its client area big enough for the whole map,
// painted once. Destroyed (and so deleted) with the fixture.
class MapFrameTest : public testing::Test {
 protected:
  void TearDown() override;
  // Writes `values` as map1.txt, creates the frame and shows it.
  void Open(const MapValues& values = OpenMap());
  void Press(Point at, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  [[nodiscard]] QImage Surface() const;

  CScratchDirectory m_scratch;
  CMapFrame* m_pFrame = nullptr;
};

// The first pixel where `a` and `b` differ within `area`, described; empty
// when they are equal there.
[[nodiscard]] std::string FirstDifference(const QImage& a, const QImage& b, const QRect& area);

}  // namespace gui_test

namespace gui_test {

// Runs `act` on the first modal window that opens from now on, from the
// event loop; `act` must close it. Returns a flag that is set once it ran.
std::shared_ptr<bool> WhenModalOpens(std::function<void(QWidget& modal)> act);

}  // namespace gui_test
