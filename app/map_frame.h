#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "framework/frame_window.h"
#include "pathfinder/pathfinder.h"

// The main frame window: holds the tile map, owns the pathfinder, paints the
// map and turns pairs of left presses into paths.
class CMapFrame : public CFrameWindow {
 public:
  // Creates the window; the map is read and the pathfinder built by the time
  // this returns.
  CMapFrame();
  ~CMapFrame() override;

 protected:
  const MessageTable* GetMessageTable() const override;

  int OnCreate(const CreateParams& params);
  void OnSize(unsigned sizeType, std::int32_t width, std::int32_t height);
  void OnPaint();
  void OnAbout();
  void OnLButtonDown(unsigned flags, Point point);

  // Answers the window's paint request by drawing `columns` x `rows` tiles
  // of `tileSize` pixels from the tile strip, value by value.
  void DrawTileMap(CWindow& window, const std::int32_t* values, std::int32_t columns,
                   std::int32_t rows, std::int32_t tileSize);

 private:
  friend struct CMapFrameTestAccess;

  std::array<std::int32_t, kMapTiles> m_map{};
  std::unique_ptr<CPathfinder> m_pPathfinder;
  std::int32_t m_nStartX = 0;  // client pixel of the press that chose the start
  std::int32_t m_nStartY = 0;
  std::int32_t m_bStartChosen = 0;  // 1: the next press is a destination
};
