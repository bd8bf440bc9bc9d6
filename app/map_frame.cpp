#include "app/map_frame.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "map/map_file.h"
#include "res/resource.h"

namespace {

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
