// The editing commands of the explorer's main window.

#include <QStatusBar>
#include <QUndoStack>
#include <algorithm>
#include <array>

#include "explorer_window.h"
#include "paint_cells_command.h"
#include "path_search.h"
#include "random_map.h"
#include "random_map_dialog.h"
#include "replace_map_command.h"
#include "tile_palette.h"

void CExplorerWindow::OnCellPainted(MapCell cell, bool floor, int stroke) {
  const std::int32_t value = floor ? kFloorTile : m_pPalette->Tile();
  if (m_pDocument->Value(cell) == value) return;
  m_pDocument->UndoStack()->push(new CPaintCellsCommand(m_pDocument, stroke, cell, value));
}

void CExplorerWindow::OnClearMap() {
  const MapTiles floor{};
  if (m_pDocument->Values() == floor) {
    statusBar()->showMessage(tr("The map is all floor already."));
    return;
  }
  m_pDocument->UndoStack()->push(new CReplaceMapCommand(m_pDocument, floor, tr("Clear Map")));
}

void CExplorerWindow::OnRandomMap() {
  CRandomMapDialog dialog(this);
  dialog.SetDensity(m_nRandomDensity);
  dialog.SetSeed(m_nRandomSeed);
  if (dialog.exec() != QDialog::Accepted) return;
  m_nRandomDensity = dialog.Density();
  // The next map is another one, unless the seed is chosen again.
  m_nRandomSeed = dialog.Seed() + 1;
  const std::int32_t wall = IsWall(m_pPalette->Tile()) ? m_pPalette->Tile() : kWalkThreshold;
  // The markers stand on floor, so that the new map has a search to show.
  const std::array<MapCell, 2> markers = {SnappedCell(m_pDocument->MarkerAt(Marker::kStart)),
                                          SnappedCell(m_pDocument->MarkerAt(Marker::kDestination))};
  const MapTiles values = RandomMap(m_nRandomDensity, dialog.Seed(), wall, markers);
  m_pDocument->UndoStack()->push(new CReplaceMapCommand(
      m_pDocument, values, tr("Random Map (%1 %, seed %2)").arg(m_nRandomDensity).arg(dialog.Seed())));
}

void CExplorerWindow::PlaceMarkersOnFloor() {
  const MapTiles& values = m_pDocument->Values();
  const auto isFloor = [&](MapCell cell) { return IsOnMap(cell) && !IsWall(values[IndexOf(cell)]); };
  std::vector<MapCell> floor;
  for (int row = 0; row < kMapRows; ++row) {
    for (int column = 0; column < kMapColumns; ++column) {
      if (isFloor({column, row})) floor.push_back({column, row});
    }
  }
  if (floor.empty()) return;
  // The start goes to the first floor tile from the top left, the
  // destination to the last one.
  MapCell start = SnappedCell(m_pDocument->MarkerAt(Marker::kStart));
  if (!isFloor(start)) start = floor.front();
  MapCell destination = SnappedCell(m_pDocument->MarkerAt(Marker::kDestination));
  if (!isFloor(destination) || destination == start) {
    destination = start == floor.back() ? floor.front() : floor.back();
  }
  m_pDocument->SetMarker(Marker::kStart, CentreOf(start));
  m_pDocument->SetMarker(Marker::kDestination, CentreOf(destination));
}
