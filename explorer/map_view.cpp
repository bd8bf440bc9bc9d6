/*
 * Shows the map, a search's state and the markers at a whole-number zoom, and turns mouse input
 * into signals. Changes in the document, search or replay only mark the scene stale; the next
 * paint composes it at 1x, enlarges the exposed parts and draws lines, rings, numbers and markers
 * over them at view resolution. A press begins either a marker drag or a brush stroke, held in
 * m_dragged or m_strokeCell but not both; moves continue it until its own button is released.
 */
#include "map_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "overlay_painting.h"
#include "overlay_style.h"
#include "path_search.h"
#include "render/map_picture.h"
#include "replay_model.h"
#include "scene_image.h"
#include "search_model.h"

namespace {

constexpr int kTile = kTileSize;
// Room right of and below the map, where a marker can be put down and is
// refused as the window program refuses presses there: the grid's border.
constexpr int kBand = kTile;

// The shortest path runs beside the search's, shifted by this much of a
// tile: a shift along no step direction keeps the two lines apart however
// they run.
constexpr double kGhostShiftX = 0.375;
constexpr double kGhostShiftY = 0.1875;

QColor StepColour(SearchStep step) {
  switch (step) {
    case SearchStep::kOpened:
      return overlay_style::kOpened;
    case SearchStep::kImprovedOpen:
    case SearchStep::kImprovedClosed:
      return overlay_style::kImproved;
    case SearchStep::kPropagated:
      return overlay_style::kPropagated;
    case SearchStep::kExpanded:
      break;
  }
  return overlay_style::kExpandingFill;
}

// Cells on the straight line between two cells, both ends included, so that
// a fast drag leaves no gaps in the stroke.
std::vector<MapCell> CellsBetween(MapCell from, MapCell to) {
  std::vector<MapCell> cells;
  // The longer axis sets the number of steps, so neighbouring cells touch at a side or corner.
  // From (2,3) to (6,5) there are 4 steps: (3,4), (4,4), (5,5), (6,5).
  const int steps = std::max(std::abs(to.column - from.column), std::abs(to.row - from.row));
  // Counting from 1 leaves out `from`, which the press or the previous move has already reported.
  for (int i = 1; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    cells.push_back({static_cast<int>(std::lround(from.column + t * (to.column - from.column))),
                     static_cast<int>(std::lround(from.row + t * (to.row - from.row)))});
  }
  if (steps == 0) cells.push_back(to);
  return cells;
}

}  // namespace

CMapView::CMapView(const CMapDocument* document, const CSearchModel* search, QWidget* parent)
    : QWidget(parent), m_pDocument(document), m_pSearch(search) {
  // Qt no longer clears the background, so paintEvent must fill every exposed rectangle itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Without tracking, moves arrive only while a button is held, and neither the cursor nor
  // PointerMoved would follow a hovering pointer.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  connect(document, &CMapDocument::ValuesChanged, this, [this] {
    // A null image makes ComposeScene render the tiles again; marker and replay changes leave it
    // in place and reuse it.
    m_tiles = QImage();
    OnSceneChanged();
  });
  connect(document, &CMapDocument::MarkersChanged, this, &CMapView::OnSceneChanged);
  connect(search, &CSearchModel::Searched, this, &CMapView::OnSearched);
  connect(search->Replay(), &CReplayModel::PositionChanged, this, &CMapView::OnSceneChanged);
}

void CMapView::SetZoom(int zoom) {
  zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
  if (zoom == m_nZoom) return;
  m_nZoom = zoom;
  // The size hints grow with the zoom, so the layout has to ask for them again.
  updateGeometry();
  OnSceneChanged();
}

void CMapView::SetLayers(const ViewLayers& layers) {
  if (layers == m_layers) return;
  m_layers = layers;
  OnSceneChanged();
}

// At zoom 3, view x 7 lies in map pixel 2 and view x -1 in pixel -1; integer division would put
// the latter in pixel 0.
QPoint CMapView::MapPixelAt(QPoint viewPoint) const {
  // Floor division: the view starts at map pixel 0, and points left of or
  // above it belong to no map pixel of their own.
  return {static_cast<int>(std::floor(static_cast<double>(viewPoint.x()) / m_nZoom)),
          static_cast<int>(std::floor(static_cast<double>(viewPoint.y()) / m_nZoom))};
}

QPoint CMapView::ViewPointOf(QPoint mapPixel) const { return mapPixel * m_nZoom; }

QSize CMapView::sizeHint() const { return minimumSizeHint(); }

QSize CMapView::minimumSizeHint() const { return QSize(kMapWidth + kBand, kMapHeight + kBand) * m_nZoom; }

void CMapView::OnSceneChanged() {
  m_bStale = true;
  // Only schedules a paint, so several changes before it cost one composition.
  update();
}

void CMapView::OnSearched() {
  m_bFreshSearch = true;
  OnSceneChanged();
}

void CMapView::ComposeScene() {
  if (m_tiles.isNull()) m_tiles = RenderMap(m_pDocument->Values());
  const CReplayModel& replay = *m_pSearch->Replay();
  // The path is passed whatever the layers; only the replay's state depends on the search layer.
  m_scene = SceneImage({&m_tiles, &m_pSearch->Outcome().Path(), m_layers.search ? &replay.State() : nullptr});
  m_bStale = false;
}

QPointF CMapView::ViewCentreOf(std::int32_t gridCell) const {
  const MapCell cell = MapCellOfGrid(gridCell);
  const double tile = kTile * m_nZoom;
  return {(cell.column + 0.5) * tile, (cell.row + 0.5) * tile};
}

void CMapView::PaintOverlays(QPainter& painter) const {
  painter.setRenderHint(QPainter::Antialiasing);
  const double tile = kTile * m_nZoom;
  const CReplayModel& replay = *m_pSearch->Replay();
  const CSearchState& state = replay.State();
  if (m_layers.shortest) {
    const std::vector<PathPoint>& shortest = m_pSearch->Outcome().shortestPath;
    QPolygonF line;
    for (const PathPoint& point : shortest) {
      // Half a pixel leads to the middle of the map pixel before zooming; the sideways shift is a
      // share of the zoomed tile, so it grows with the zoom.
      line << QPointF((point.x + 0.5) * m_nZoom + kGhostShiftX * tile, (point.y + 0.5) * m_nZoom + kGhostShiftY * tile);
    }
    painter.setPen(ShortestPen(m_nZoom));
    painter.drawPolyline(line);
  }
  // At the end of the replay nothing is being expanded, so the route, frame and ring are left out.
  if (m_layers.search && !replay.AtEnd()) {
    // The route the node being expanded has now, back to the destination.
    if (const std::int32_t expanding = state.Expanding(); expanding >= 0) {
      QPolygonF route;
      for (const std::int32_t cell : state.ChainFrom(expanding)) route << ViewCentreOf(cell);
      painter.setPen(RoutePen(m_nZoom));
      painter.drawPolyline(route);
      PaintExpandingFrame(painter, ViewCentreOf(expanding), m_nZoom);
    }
    // An expansion gets no ring, as the frame already marks its node.
    if (const TraceEvent* step = replay.LastStep(); step != nullptr && step->step != SearchStep::kExpanded) {
      PaintStepRing(painter, ViewCentreOf(step->tile),
                    step->parent >= 0 ? std::optional(ViewCentreOf(step->parent)) : std::nullopt,
                    StepColour(step->step), m_nZoom);
    }
  }
  if (m_layers.search && m_layers.places) {
    QFont font = painter.font();
    font.setPixelSize(std::max(6, static_cast<int>(tile * 0.45)));
    painter.setFont(font);
    painter.setPen(Qt::black);
    const std::vector<std::int32_t>& open = state.Open();
    // `place` is the index in the OPEN list, shown from 1: the entry at index 0 is numbered 1.
    for (std::size_t place = 0; place < open.size(); ++place) {
      const QPointF centre = ViewCentreOf(open[place]);
      painter.drawText(QRectF(centre - QPointF(tile / 2, tile / 2), QSizeF(tile, tile)), Qt::AlignCenter,
                       QString::number(place + 1));
    }
  }
  // MarkerUnder tests the markers in the reverse of this order; change both together, or a press
  // on a shared cell picks the hidden marker.
  PaintMarker(painter, Marker::kStart);
  PaintMarker(painter, Marker::kDestination);
}

void CMapView::PaintMarker(QPainter& painter, Marker marker) const {
  const MapCell cell = SnappedCell(m_pDocument->MarkerAt(marker));
  const double tile = kTile * m_nZoom;
  PaintMarkerAt(painter, marker, QPointF((cell.column + 0.5) * tile, (cell.row + 0.5) * tile), m_nZoom);
}

void CMapView::paintEvent(QPaintEvent* event) {
  if (m_bStale) ComposeScene();
  QPainter painter(this);
  const QRect map(QPoint(0, 0), m_scene.size() * m_nZoom);
  for (const QRect& rect : event->region()) {
    painter.fillRect(rect, Qt::white);
    // Only the map pixels under the area, each as a square of zoom x zoom:
    // without smoothing the painter repeats pixels, nearest neighbour.
    const QRect onMap = rect.intersected(map);
    if (onMap.isEmpty()) continue;
    // Widens the area to whole map pixels. At zoom 3, view columns 4 to 7 touch map pixels 1 and
    // 2, which are drawn to columns 3 to 8, so the squares stay aligned between partial paints.
    const QRect source(MapPixelAt(onMap.topLeft()), MapPixelAt(onMap.bottomRight()));
    painter.drawImage(QRect(source.topLeft() * m_nZoom, source.size() * m_nZoom), m_scene, source);
  }
  PaintOverlays(painter);
  painter.end();
  // The window's first paint sets up far more than a search's picture.
  if (m_bFreshSearch && m_bPaintedBefore) emit SearchPainted(m_pSearch->NanosecondsSinceSearch());
  // Cleared even when nothing was emitted, so a search shown by the first paint is not reported by
  // a later one.
  m_bFreshSearch = false;
  m_bPaintedBefore = true;
}

std::optional<Marker> CMapView::MarkerUnder(QPoint mapPixel) const {
  // The destination is painted last, on top.
  for (const Marker marker : {Marker::kDestination, Marker::kStart}) {
    if (SnappedCell(m_pDocument->MarkerAt(marker)) == SnappedCell(mapPixel)) return marker;
  }
  return std::nullopt;
}

QPoint CMapView::ClampedMapPixel(QPoint viewPoint) const {
  const QPoint pixel = MapPixelAt(viewPoint);
  // The limit comes from the widget's size, so a drag beyond an edge keeps acting on the outermost
  // pixel. The max with 0 keeps the clamp's bounds in order when the widget has no width or
  // height.
  const QPoint last = MapPixelAt(QPoint(width() - 1, height() - 1));
  return {std::clamp(pixel.x(), 0, std::max(0, last.x())), std::clamp(pixel.y(), 0, std::max(0, last.y()))};
}

void CMapView::mousePressEvent(QMouseEvent* event) {
  const QPoint pixel = ClampedMapPixel(event->position().toPoint());
  if (m_dragged || m_strokeCell) return;  // a second button during a drag
  if (event->button() == Qt::LeftButton) {
    // A marker takes the left press before the brush does; a right press goes on to paint floor
    // under it.
    if (const std::optional<Marker> marker = MarkerUnder(pixel)) {
      m_dragged = marker;
      setCursor(Qt::ClosedHandCursor);
      emit MarkerDragStarted(*marker);
      return;
    }
  }
  if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) return;
  const MapCell cell = SnappedCell(pixel);
  // A press in the band starts no stroke, so moving from there onto the map paints nothing.
  if (!IsOnMap(cell)) return;
  ++m_nStroke;
  m_bStrokeFloor = event->button() == Qt::RightButton;
  m_strokeCell = cell;
  emit CellPainted(cell, m_bStrokeFloor, m_nStroke);
}

void CMapView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pixel = ClampedMapPixel(event->position().toPoint());
  emit PointerMoved(pixel);
  if (m_dragged) {
    const QPoint centre = CentreOf(SnappedCell(pixel));
    // Compared with the document's own position, so moves within a tile are silent once the marker
    // stands at its centre.
    if (centre != m_pDocument->MarkerAt(*m_dragged)) emit MarkerDragged(*m_dragged, centre);
    return;
  }
  if (m_strokeCell) {
    ContinueStroke(SnappedCell(pixel));
    return;
  }
  UpdateCursor(pixel);
}

void CMapView::ContinueStroke(MapCell to) {
  if (to == *m_strokeCell) return;
  for (const MapCell cell : CellsBetween(*m_strokeCell, to)) {
    // Cells in the band are skipped, yet the stroke's last cell still goes there, so the line
    // resumes from where the pointer really was.
    if (IsOnMap(cell)) emit CellPainted(cell, m_bStrokeFloor, m_nStroke);
  }
  m_strokeCell = to;
}

void CMapView::mouseReleaseEvent(QMouseEvent* event) {
  if (m_dragged && event->button() == Qt::LeftButton) {
    const Marker marker = *m_dragged;
    m_dragged.reset();
    // The drag is cleared before the signal, so a move handled while a receiver runs no longer
    // drags the marker.
    emit MarkerDropped(marker);
  } else if (m_strokeCell && event->button() == (m_bStrokeFloor ? Qt::RightButton : Qt::LeftButton)) {
    m_strokeCell.reset();
  }
  UpdateCursor(ClampedMapPixel(event->position().toPoint()));
}

void CMapView::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  // During a drag or stroke the moves keep coming with clamped positions, so the pointer still
  // counts as on the view.
  if (!m_dragged && !m_strokeCell) emit PointerMoved(std::nullopt);
}

void CMapView::UpdateCursor(QPoint mapPixel) {
  if (MarkerUnder(mapPixel)) {
    setCursor(Qt::OpenHandCursor);
  } else if (IsOnMap(SnappedCell(mapPixel))) {
    setCursor(Qt::CrossCursor);
  } else {
    unsetCursor();
  }
}
