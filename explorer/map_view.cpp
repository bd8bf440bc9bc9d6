#include "map_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "replay_model.h"
#include "scene_image.h"
#include "path_search.h"
#include "search_model.h"

namespace {

constexpr int kTile = CPathfinder::kTileSize;
constexpr int kMapWidth = CPathfinder::kMapColumns * kTile;
constexpr int kMapHeight = CPathfinder::kMapRows * kTile;
// Room right of and below the map, where a marker can be put down and is
// refused as the window program refuses presses there: the grid's border.
constexpr int kBand = kTile;

const QColor kStartColour(27, 158, 75);
const QColor kDestinationColour(123, 50, 148);
const QColor kExpandingColour(255, 127, 0);
const QColor kOpenedColour(0, 160, 0);
const QColor kImprovedColour(220, 0, 160);
const QColor kPropagatedColour(0, 170, 220);
const QColor kRouteColour(60, 60, 60);

QColor StepColour(SearchStep step) {
  switch (step) {
    case SearchStep::kOpened:
      return kOpenedColour;
    case SearchStep::kExpanded:
      return kExpandingColour;
    case SearchStep::kImprovedOpen:
    case SearchStep::kImprovedClosed:
      return kImprovedColour;
    case SearchStep::kPropagated:
      return kPropagatedColour;
  }
  return kExpandingColour;
}

// Cells on the straight line between two cells, both ends included, so that
// a fast drag leaves no gaps in the stroke.
std::vector<MapCell> CellsBetween(MapCell from, MapCell to) {
  std::vector<MapCell> cells;
  const int steps = std::max(std::abs(to.column - from.column), std::abs(to.row - from.row));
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
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  connect(document, &CMapDocument::ValuesChanged, this, &CMapView::OnSceneChanged);
  connect(document, &CMapDocument::MarkersChanged, this, &CMapView::OnSceneChanged);
  connect(search, &CSearchModel::Searched, this, &CMapView::OnSearched);
  connect(search->Replay(), &CReplayModel::PositionChanged, this, &CMapView::OnSceneChanged);
}

void CMapView::SetZoom(int zoom) {
  zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
  if (zoom == m_nZoom) return;
  m_nZoom = zoom;
  updateGeometry();
  OnSceneChanged();
}

void CMapView::SetLayers(const ViewLayers& layers) {
  if (layers == m_layers) return;
  m_layers = layers;
  OnSceneChanged();
}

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
  update();
}

void CMapView::OnSearched() {
  m_bFreshSearch = true;
  OnSceneChanged();
}

void CMapView::Compose() {
  const CReplayModel& replay = *m_pSearch->Replay();
  const SearchOutcome& outcome = m_pSearch->Outcome();
  // The path appears when the replay has come to the end of the search.
  const std::vector<QPoint> none;
  const SceneContent content{&m_pDocument->Values(), replay.AtEnd() ? &outcome.path : &none,
                             m_layers.search ? &replay.State() : nullptr};
  const QImage scene = SceneImage(content);
  m_frame = scene.scaled(scene.size() * m_nZoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  QPainter painter(&m_frame);
  PaintOverlays(painter);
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
  if (m_layers.search && !replay.AtEnd()) {
    // The route the node being expanded has now, back to the destination.
    const std::int32_t expanding = state.Expanding();
    if (expanding >= 0) {
      QPainterPath route;
      const std::vector<std::int32_t> chain = state.ChainFrom(expanding);
      for (std::size_t i = 0; i < chain.size(); ++i) {
        if (i == 0) {
          route.moveTo(ViewCentreOf(chain[i]));
        } else {
          route.lineTo(ViewCentreOf(chain[i]));
        }
      }
      painter.setPen(QPen(kRouteColour, std::max(1, m_nZoom), Qt::DashLine));
      painter.drawPath(route);
      painter.setPen(QPen(kExpandingColour, 2.0 * m_nZoom));
      painter.setBrush(Qt::NoBrush);
      const QPointF centre = ViewCentreOf(expanding);
      painter.drawRect(QRectF(centre - QPointF(tile / 2 - m_nZoom, tile / 2 - m_nZoom),
                              QSizeF(tile - 2.0 * m_nZoom, tile - 2.0 * m_nZoom)));
    }
    if (const TraceEvent* step = replay.LastStep(); step != nullptr && step->step != SearchStep::kExpanded) {
      const QPointF centre = ViewCentreOf(step->tile);
      painter.setPen(QPen(StepColour(step->step), 2.0 * m_nZoom));
      if (step->parent >= 0) painter.drawLine(centre, ViewCentreOf(step->parent));
      painter.drawEllipse(centre, tile * 0.3, tile * 0.3);
    }
  }
  if (m_layers.search && m_layers.places) {
    QFont font = painter.font();
    font.setPixelSize(std::max(6, static_cast<int>(tile * 0.45)));
    painter.setFont(font);
    painter.setPen(Qt::black);
    const std::vector<std::int32_t>& open = state.Open();
    for (std::size_t place = 0; place < open.size(); ++place) {
      const QPointF centre = ViewCentreOf(open[place]);
      painter.drawText(QRectF(centre - QPointF(tile / 2, tile / 2), QSizeF(tile, tile)), Qt::AlignCenter,
                       QString::number(place + 1));
    }
  }
  PaintMarker(painter, Marker::kStart);
  PaintMarker(painter, Marker::kDestination);
}

void CMapView::PaintMarker(QPainter& painter, Marker marker) const {
  const QPoint pixel = m_pDocument->MarkerAt(marker);
  const MapCell cell = SnappedCell(pixel);
  const double tile = kTile * m_nZoom;
  const QPointF centre((cell.column + 0.5) * tile, (cell.row + 0.5) * tile);
  const bool start = marker == Marker::kStart;
  const double pen = 1.5 * m_nZoom;
  painter.setPen(QPen(Qt::white, pen));
  painter.setBrush(start ? kStartColour : kDestinationColour);
  // Inside its tile, pen included: a marker never covers a neighbour.
  const double reach = tile / 2 - pen / 2 - 0.5;
  if (start) {
    painter.drawEllipse(centre, reach * 0.9, reach * 0.9);
  } else {
    // A diamond, so that the two markers differ by more than their colour.
    const QPointF corners[] = {centre + QPointF(0, -reach), centre + QPointF(reach, 0), centre + QPointF(0, reach),
                               centre + QPointF(-reach, 0)};
    painter.drawPolygon(corners, 4);
  }
  if (m_nZoom >= 2) {
    QFont font = painter.font();
    font.setPixelSize(static_cast<int>(tile * 0.45));
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRectF(centre - QPointF(tile / 2, tile / 2), QSizeF(tile, tile)), Qt::AlignCenter,
                     start ? tr("S") : tr("D"));
  }
}

void CMapView::paintEvent(QPaintEvent* event) {
  if (m_bStale) Compose();
  QPainter painter(this);
  for (const QRect& rect : event->region()) {
    painter.fillRect(rect, Qt::white);
    const QRect onFrame = rect.intersected(m_frame.rect());
    if (!onFrame.isEmpty()) painter.drawImage(onFrame.topLeft(), m_frame, onFrame);
  }
  painter.end();
  if (m_bFreshSearch) {
    m_bFreshSearch = false;
    emit SearchPainted(m_pSearch->NanosecondsSinceSearch());
  }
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
  const QPoint last = MapPixelAt(QPoint(width() - 1, height() - 1));
  return {std::clamp(pixel.x(), 0, std::max(0, last.x())), std::clamp(pixel.y(), 0, std::max(0, last.y()))};
}

void CMapView::mousePressEvent(QMouseEvent* event) {
  const QPoint pixel = ClampedMapPixel(event->position().toPoint());
  if (m_dragged || m_strokeCell) return;  // a second button during a drag
  if (event->button() == Qt::LeftButton) {
    if (const std::optional<Marker> marker = MarkerUnder(pixel)) {
      m_dragged = marker;
      setCursor(Qt::ClosedHandCursor);
      emit MarkerDragStarted(*marker);
      return;
    }
  }
  if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) return;
  const MapCell cell = SnappedCell(pixel);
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
    if (centre != m_pDocument->MarkerAt(*m_dragged)) emit MarkerDragged(*m_dragged, centre);
    return;
  }
  if (m_strokeCell) {
    PaintStroke(SnappedCell(pixel));
    return;
  }
  UpdateCursor(pixel);
}

void CMapView::PaintStroke(MapCell to) {
  if (to == *m_strokeCell) return;
  for (const MapCell cell : CellsBetween(*m_strokeCell, to)) {
    if (IsOnMap(cell)) emit CellPainted(cell, m_bStrokeFloor, m_nStroke);
  }
  m_strokeCell = to;
}

void CMapView::mouseReleaseEvent(QMouseEvent* event) {
  if (m_dragged && event->button() == Qt::LeftButton) {
    const Marker marker = *m_dragged;
    m_dragged.reset();
    emit MarkerDropped(marker);
  } else if (m_strokeCell && event->button() == (m_bStrokeFloor ? Qt::RightButton : Qt::LeftButton)) {
    m_strokeCell.reset();
  }
  UpdateCursor(ClampedMapPixel(event->position().toPoint()));
}

void CMapView::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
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
