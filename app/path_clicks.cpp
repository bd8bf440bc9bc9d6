// Left presses: the first chooses the start, the second the destination of
// a path, drawn at once over the map.

#include <array>

#include "app/map_frame.h"
#include "framework/device_context.h"

void CMapFrame::OnLButtonDown(unsigned flags, Point point) {
  if (m_bStartChosen == 0) {
    m_nStartX = point.x;
    m_nStartY = point.y;
    m_bStartChosen = 1;
    // A fresh map: the erase removes the previous path.
    Invalidate(1);
  } else if (m_pPathfinder->RequestPath(m_nStartX, m_nStartY, point.x, point.y) != 0) {
    // A path visits each cell at most once, so it fits; the bound only
    // guards against a cursor that never reaches its end.
    std::array<Point, CPathfinder::kMapCells> points;
    std::int32_t n = 0;
    points[0] = {m_pPathfinder->PathX(), m_pPathfinder->PathY()};
    while (m_pPathfinder->AtPathEnd() == 0 && n + 1 < CPathfinder::kMapCells) {
      m_pPathfinder->StepPath();
      ++n;
      points[n] = {m_pPathfinder->PathX(), m_pPathfinder->PathY()};
    }
    m_bStartChosen = 0;
    CClientContext dc(*this);
    dc.Polyline(points.data(), n + 1);
  }
  DefaultLButtonDown(flags, point);
}
