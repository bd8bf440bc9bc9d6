#pragma once

#include "app/map_frame.h"

// Reads the frame's fields, which the program keeps to itself.
struct CMapFrameTestAccess {
  static const std::int32_t* Map(const CMapFrame& frame) { return frame.m_map.data(); }
  static const CPathfinder* Pathfinder(const CMapFrame& frame) { return frame.m_pPathfinder.get(); }
  static std::int32_t StartChosen(const CMapFrame& frame) { return frame.m_bStartChosen; }
  static Point Start(const CMapFrame& frame) { return {frame.m_nStartX, frame.m_nStartY}; }
};
