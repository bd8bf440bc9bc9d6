// Painting the tile map: every tile is ANDed onto the window, so the white
// frames of the floor tiles let the background through and a dark mark
// already on the window stays dark.

#include "app/map_frame.h"
#include "framework/bitmap.h"
#include "framework/device_context.h"
#include "res/resource.h"

void CMapFrame::OnPaint() {
  DrawTileMap(*this, m_map.data(), CPathfinder::kMapColumns, CPathfinder::kMapRows,
              CPathfinder::kTileSize);
}

void CMapFrame::DrawTileMap(CWindow& window, const std::int32_t* values, std::int32_t columns,
                            std::int32_t rows, std::int32_t tileSize) {
  CPaintContext dc(window);
  CBitmap strip;
  strip.LoadBitmap(IDB_TILES);
  CMemoryContext memory;
  memory.CreateCompatibleDC(dc);
  CBitmap* previous = memory.SelectObject(&strip);

  const std::int32_t s = tileSize;
  std::int32_t i = 0;
  for (std::int32_t r = 0; r < rows; ++r) {
    for (std::int32_t c = 0; c < columns; ++c) {
      // Tile v is the strip's cell at x = v * s in its top row.
      dc.StretchBlt(c * s, r * s, s, s, memory, values[i] * s, 0, s, s, SRCAND);
      ++i;
    }
  }

  memory.SelectObject(previous);
  strip.DeleteObject();
  memory.DeleteDC();
}  // the paint request ends with `dc`
