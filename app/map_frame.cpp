#include "app/map_frame.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "map/map_file.h"
#include "res/resource.h"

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
  if (LoadMapFile(m_map.data()) == 0) {
    // Without its map the window still opens, on an all-floor map.
    std::error_code error;
    const std::string directory = std::filesystem::current_path(error).string();
    std::fprintf(stderr, "zandrel: cannot open %s in %s; the map is empty\n", kMapFileName,
                 error ? "the working directory" : directory.c_str());
  }
  m_bStartChosen = 0;
  m_pPathfinder = std::make_unique<CPathfinder>(m_map.data(), kWalkThreshold);
  return DefaultCreate(params);
}

void CMapFrame::OnSize(unsigned sizeType, std::int32_t width, std::int32_t height) {
  DefaultSize(sizeType, width, height);
}
