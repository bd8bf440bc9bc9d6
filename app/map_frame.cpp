#include "app/map_frame.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "framework/bitmap.h"
#include "framework/device_context.h"
#include "framework/dialog.h"
#include "map/map_file.h"
#include "pathfinder/path_points.h"
#include "res/resource.h"

namespace {

// The reader keeps to the file's own size, which is the map's.
static_assert(kMapFileCells == kMapTiles);

constexpr const char* kProgramName = "zandrel";

std::string WorkingDirectory() {
  std::error_code error;
  const std::filesystem::path directory = std::filesystem::current_path(error);
  return error ? "the working directory" : directory.string();
}

// Why a reading stopped short, for the line that says so.
std::string WhatEndedTheReading(const MapReadReport& report) {
  const char* byte = nullptr;
  switch (report.end) {
    case MapReadEnd::kZeroByte:
      byte = "a byte 0x00";
      break;
    case MapReadEnd::kHighByte:
      byte = "a byte from 0x80 up";
      break;
    default:
      return "the file ends there";
  }
  return std::string(byte) + " at offset " + std::to_string(report.endOffset) + " ends the reading";
}

// The one line a user gets about a map file that gives less than a full
// map: the window opens all the same, on floor where the file said nothing.
void ReportMapReading(const MapReadReport& report) {
  if (report.opened && report.digits == kMapFileCells) return;
  const std::string directory = WorkingDirectory();
  if (!report.opened) {
    std::fprintf(stderr, "%s: cannot open %s in %s: %s; the map is all floor\n", kProgramName,
                 kMapFileName, directory.c_str(), report.error.c_str());
  } else {
    std::fprintf(stderr, "%s: read %d of %d digits from %s in %s (%s); the other tiles are floor\n",
                 kProgramName, report.digits, kMapFileCells, kMapFileName, directory.c_str(),
                 WhatEndedTheReading(report).c_str());
  }
}

}  // namespace

CMapFrame::CMapFrame() { CreateFromResource(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE); }

CMapFrame::~CMapFrame() { m_pPathfinder.reset(); }

const MessageTable* CMapFrame::GetMessageTable() const {
  static constexpr MessageEntry kRows[] = {
      CreateRow<&CMapFrame::OnCreate>(),
      SizeRow<&CMapFrame::OnSize>(),
      PaintRow<&CMapFrame::OnPaint>(),
      CommandRangeRow<&CMapFrame::OnAbout>(kCommandFromMenu, ID_APP_ABOUT, ID_APP_ABOUT),
      LButtonDownRow<&CMapFrame::OnLButtonDown>(),
  };
  static constexpr MessageTable kTable{&CFrameWindow::s_messageTable, kRows};
  return &kTable;
}

int CMapFrame::OnCreate(const CreateParams& params) {
  // Cells the file does not supply stay floor.
  m_map.fill(0);
  ReportMapReading(ReadMapFile(kMapFileName, m_map.data()));
  m_bStartChosen = 0;
  m_pPathfinder = std::make_unique<CPathfinder>(m_map.data(), kWalkThreshold);
  return DefaultCreate(params);
}

void CMapFrame::OnSize(unsigned sizeType, std::int32_t width, std::int32_t height) {
  DefaultSize(sizeType, width, height);
}

void CMapFrame::OnPaint() { DrawTileMap(*this, m_map.data(), kMapColumns, kMapRows, kTileSize); }

// Every tile is ANDed onto the window, so the white frames of the floor
// tiles let the background through and a dark mark already there stays dark.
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

void CMapFrame::OnAbout() {
  CDialog about(IDD_ABOUTBOX);
  about.DoModal();
}

// The first press chooses the start, the second the destination of a path,
// drawn at once over the map.
void CMapFrame::OnLButtonDown(unsigned flags, Point point) {
  if (m_bStartChosen == 0) {
    m_nStartX = point.x;
    m_nStartY = point.y;
    m_bStartChosen = 1;
    // A fresh map: the erase removes the previous path.
    Invalidate(1);
  } else if (m_pPathfinder->RequestPath(m_nStartX, m_nStartY, point.x, point.y) != 0) {
    // The walk stops after kMapTiles positions, so they fit.
    std::array<Point, kMapTiles> points;
    std::int32_t n = 0;
    WalkPath(*m_pPathfinder, [&](PathPoint p) { points[static_cast<std::size_t>(n++)] = {p.x, p.y}; });
    m_bStartChosen = 0;
    CClientContext dc(*this);
    dc.Polyline(points.data(), n);
  }
  DefaultLButtonDown(flags, point);
}
