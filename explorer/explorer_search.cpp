// The search, its replay and the figures in the explorer's main window.

#include <QAction>
#include <QLabel>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QStatusBar>
#include <QStyle>
#include <algorithm>

#include "explorer_window.h"
#include "figures_panel.h"
#include "pathfinder/search_cell_recorder.h"
#include "render/search_picture.h"
#include "replay_model.h"
#include "replay_player.h"
#include "search_model.h"

// Takes a finished search into the window: figures first, then the status bar, then the slider,
// and last the shared position handler, which brings the actions and the view into line. The
// slider's range has to be set before that call, because QSlider clamps a value to the range it
// has.
void CExplorerWindow::OnSearched() {
  const SearchOutcome& outcome = m_pSearch->Outcome();
  m_pFigures->ShowOutcome(outcome);
  if (m_bDragging) ++m_nDragSearches;
  switch (outcome.Result()) {
    case SearchResult::kRefused:
      statusBar()->showMessage(tr("Refused: %1.").arg(outcome.Refusal()));
      // Remembers that a search put up the message, so that the next path found clears the status
      // bar once and otherwise leaves other messages alone.
      m_bRefusalShown = true;
      break;
    case SearchResult::kUnreachable:
      statusBar()->showMessage(tr("No path: the destination cannot reach the start."));
      m_bRefusalShown = true;
      break;
    case SearchResult::kFound:
      if (m_bRefusalShown) statusBar()->clearMessage();
      m_bRefusalShown = false;
      break;
  }
  {
    // A shorter range can pull the value down and emit valueChanged, as from 300 to 120; blocked,
    // or listeners would take it for a move by the user.
    const QSignalBlocker blocker(m_pPositionSlider);
    m_pPositionSlider->setRange(0, m_pSearch->Replay()->Length());
  }
  OnReplayPositionChanged();
}

void CExplorerWindow::OnSearchPainted(std::int64_t nanoseconds) {
  m_pFigures->ShowPaintTime(nanoseconds);
  if (!m_bDragging) return;
  // Only paints during the drag count; OnSearched counts the searches, and both totals start at
  // zero in OnMarkerDragStarted.
  m_nDragLongest = std::max(m_nDragLongest, nanoseconds);
  m_pFigures->ShowDrag(m_nDragSearches, m_nDragLongest);
}

void CExplorerWindow::OnMarkerDragStarted(Marker) {
  m_pPlayer->Pause();
  m_bDragging = true;
  m_nDragSearches = 0;
  m_nDragLongest = 0;
}

void CExplorerWindow::OnMarkerDragged(Marker marker, QPoint pixel) { m_pDocument->SetMarker(marker, pixel); }

void CExplorerWindow::OnMarkerDropped(Marker) {
  m_bDragging = false;
  if (m_nDragSearches > 0) m_pFigures->ShowDrag(m_nDragSearches, m_nDragLongest);
}

void CExplorerWindow::OnReplayPositionChanged() {
  const CReplayModel* replay = m_pSearch->Replay();
  {
    const QSignalBlocker blocker(m_pPositionSlider);
    m_pPositionSlider->setValue(replay->Position());
  }
  m_pStepBackAction->setEnabled(!replay->AtStart());
  m_pToStartAction->setEnabled(!replay->AtStart());
  m_pStepForwardAction->setEnabled(!replay->AtEnd());
  m_pToEndAction->setEnabled(!replay->AtEnd());
  m_pPlayAction->setEnabled(replay->Length() > 0);
  // The replay's step stays in sight; the end of a search, where a drag
  // or an edit puts it, is where the user already looks.
  if (const TraceEvent* step = replay->LastStep(); step != nullptr && !replay->AtEnd()) {
    const QPoint at = m_pView->ViewPointOf(CentreOf(MapCellOfGrid(step->tile)));
    // Two tiles at the current zoom, so the same surroundings of the step stay visible at each
    // zoom level.
    const int margin = 2 * kTileSize * m_pView->Zoom();
    m_pScroll->ensureVisible(at.x(), at.y(), margin, margin);
  }
}

void CExplorerWindow::OnPlayingChanged(bool playing) {
  m_pPlayAction->setText(playing ? tr("&Pause") : tr("&Play"));
  m_pPlayAction->setIcon(style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
}

void CExplorerWindow::OnPointerMoved(std::optional<QPoint> pixel) {
  if (!pixel) {
    m_pPointerLabel->clear();
    return;
  }
  const MapCell cell = SnappedCell(*pixel);
  // Both lookups below take a cell of the map, so a pointer beside it has to return first.
  if (!IsOnMap(cell)) {
    m_pPointerLabel->setText(tr("(%1, %2) beside the map").arg(cell.column).arg(cell.row));
    return;
  }
  const std::int32_t value = m_pDocument->Value(cell);
  QString text = tr("(%1, %2) %3").arg(cell.column).arg(cell.row).arg(value == kFloorTile ? tr("floor") : tr("wall %1").arg(value));
  const NodeRecord& node = m_pSearch->Replay()->State().Node(GridCellOf(cell));
  // The node is read as the replay has it at its present step, not as the search ended; a node on
  // neither list gets no figures.
  if (node.list != NodeList::kNone) {
    text += tr(", %1: g %2, h %3, f %4")
                .arg(node.list == NodeList::kOpen ? tr("OPEN") : tr("CLOSED"))
                .arg(node.g)
                .arg(node.h)
                .arg(node.f);
  }
  m_pPointerLabel->setText(text);
}

QImage CExplorerWindow::ExportImage() const {
  // The path command's picture, its lists as they stand at the replay's step.
  const SearchOutcome& outcome = m_pSearch->Outcome();
  CSearchCellRecorder cells;
  // A fresh recorder is fed the trace up to the replay's position, so the view's own state is left
  // untouched.
  outcome.trace.ReplayInto(cells, static_cast<std::size_t>(m_pSearch->Replay()->Position()));
  return RenderSearchPicture(m_pDocument->Values(), outcome.answer, cells);
}
