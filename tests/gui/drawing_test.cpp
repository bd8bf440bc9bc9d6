// The layer's drawing on its own: loaded bitmaps, apart from one another
// and freed by the rules of selection.

#include <functional>

#include "framework/bitmap.h"
#include "framework/device_context.h"
#include "gui_support.h"
#include "res/resource.h"
#include "test_probe.h"

namespace gui_test {
namespace {

using DrawingTest = MapFrameTest;

// Something drawn on a bitmap that is selected into `memory`; `other` holds
// another load of the same resource.
struct BitmapDrawing {
  const char* name;
  // The lambdas return void because ASSERT_EQ needs it. A failed assertion leaves only the lambda,
  // and the test body carries on after the call.
  std::function<void(CMemoryContext& memory, CMemoryContext& other)> draw;
};

const BitmapDrawing kBitmapDrawings[] = {
    {"a polyline",
     [](CMemoryContext& memory, CMemoryContext&) {
       // Stays inside the first tile, from its left edge to its last column.
       const Point across[] = {{0, 5}, {kTile - 1, 5}};
       ASSERT_EQ(memory.Polyline(across, 2), 1);
     }},
    {"a stretch-copy of the red tile over the floor tile",
     [](CMemoryContext& memory, CMemoryContext& other) {
       // Source and target are both one tile in size, so nothing is scaled. SRCAND combines the
       // source with the pixels already there instead of replacing them.
       ASSERT_EQ(memory.StretchBlt(0, 0, kTile, kTile, other, 4 * kTile, 0, kTile, kTile, SRCAND), 1);
     }},
};

TEST_F(DrawingTest, DrawingOnALoadedBitmapReachesNoOtherLoadOfIt) {
  Open();
  CClientContext dc(*m_pFrame);
  CBitmap reference;
  ASSERT_EQ(reference.LoadBitmap(IDB_TILES), 1);
  // The reference pixels are read before any drawing, so a change that leaks into shared pixels
  // cannot alter what the others are compared with.
  const QImage pristine = test_probe::BitmapPixels(reference);
  ASSERT_EQ(reference.DeleteObject(), 1);

  for (const BitmapDrawing& drawing : kBitmapDrawings) {
    SCOPED_TRACE(drawing.name);
    // Loaded afresh for each drawing, so marks from the previous one cannot satisfy the check that
    // something changed.
    CBitmap drawnOn;
    CBitmap other;
    ASSERT_EQ(drawnOn.LoadBitmap(IDB_TILES), 1);
    ASSERT_EQ(other.LoadBitmap(IDB_TILES), 1);
    // Declared after the bitmaps, so the contexts are destroyed first, even when an assertion
    // leaves the test early.
    CMemoryContext memory;
    CMemoryContext otherMemory;
    ASSERT_EQ(memory.CreateCompatibleDC(dc), 1);
    ASSERT_EQ(otherMemory.CreateCompatibleDC(dc), 1);
    CBitmap* previous = memory.SelectObject(&drawnOn);
    CBitmap* otherPrevious = otherMemory.SelectObject(&other);
    drawing.draw(memory, otherMemory);
    // Selecting the earlier bitmap back releases drawnOn, which could not be freed while a context
    // held it.
    memory.SelectObject(previous);
    otherMemory.SelectObject(otherPrevious);

    ASSERT_NE(FirstDifference(test_probe::BitmapPixels(drawnOn), pristine, pristine.rect()), "")
        << "the drawing changed nothing, so the test shows nothing";
    EXPECT_EQ(FirstDifference(test_probe::BitmapPixels(other), pristine, pristine.rect()), "")
        << "a load made before the drawing";
    // Catches a drawing that reached a copy kept for later loads, which the load made beforehand
    // might not show.
    CBitmap later;
    ASSERT_EQ(later.LoadBitmap(IDB_TILES), 1);
    EXPECT_EQ(FirstDifference(test_probe::BitmapPixels(later), pristine, pristine.rect()), "")
        << "a load made after the drawing";
  }
}

TEST_F(DrawingTest, ALoadedBitmapIsFreedOnlyWhileNoContextHoldsIt) {
  Open();
  CClientContext dc(*m_pFrame);
  CMemoryContext memory;
  ASSERT_EQ(memory.CreateCompatibleDC(dc), 1);
  CBitmap strip;
  EXPECT_EQ(strip.DeleteObject(), 0) << "nothing loaded yet";
  ASSERT_EQ(strip.LoadBitmap(IDB_TILES), 1);
  CBitmap* previous = memory.SelectObject(&strip);
  ASSERT_NE(previous, nullptr);
  EXPECT_EQ(strip.DeleteObject(), 0) << "selected into a context";
  EXPECT_EQ(memory.SelectObject(previous), &strip);
  EXPECT_EQ(strip.DeleteObject(), 1);
  EXPECT_EQ(strip.DeleteObject(), 0) << "freed already";
  EXPECT_EQ(memory.SelectObject(&strip), nullptr) << "a freed bitmap cannot be selected";
  ASSERT_EQ(strip.LoadBitmap(IDB_TILES), 1) << "loading again after the free";
  // Getting `previous` back shows that the refused selection above left the context unchanged.
  EXPECT_EQ(memory.SelectObject(&strip), previous);
  // strip is declared after memory and so destroyed first; it must be out of the context by then.
  memory.SelectObject(previous);
}

}  // namespace
}  // namespace gui_test
