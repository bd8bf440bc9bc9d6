#include "explorer/view/map_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "explorer/document/map_pixels.h"
#include "explorer/view/overlay_painting.h"
#include "render/step_marks.h"
#include "render/layer_style.h"
#include "explorer/model/path_search.h"
#include "render/map_picture.h"
#include "explorer/model/replay_model.h"
#include "explorer/model/search_model.h"
#include "explorer/model/survey_model.h"

namespace {

// Room right of and below the map, where a marker can be put down and is
// refused as the window program refuses presses there: the grid's border.
constexpr int kBand = kTileSize;
// One notch of a mouse wheel.
constexpr double kWheelNotch = 120.0;

// The shortest path runs beside the search's, shifted by this much of a
// tile: a shift along no step direction keeps the two lines apart however
// they run.
constexpr double kGhostShiftX = 0.375;
constexpr double kGhostShiftY = 0.1875;

// Tiles on the straight line between two tiles, both ends included, so that
// a fast drag leaves no gaps in the stroke.
std::vector<MapTile> TilesBetween(MapTile from, MapTile to) {
  std::vector<MapTile> tiles;
  const int steps = std::max(std::abs(to.column - from.column), std::abs(to.row - from.row));
  for (int i = 1; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    tiles.push_back({static_cast<int>(std::lround(from.column + t * (to.column - from.column))),
                     static_cast<int>(std::lround(from.row + t * (to.row - from.row)))});
  }
  if (steps == 0) tiles.push_back(to);
  return tiles;
}

}  // namespace

CMapView::CMapView(const CMapDocument* document, const CSearchModel* search, const CSurveyModel* survey,
                   QWidget* parent)
    : QWidget(parent), m_pDocument(document), m_pSearch(search), m_pSurvey(survey) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  // After the search model's own handlers, which were connected first: the
  // view paints the search that the change gave.
  connect(document, &CMapDocument::ValuesChanged, this, [this] {
    m_bMapChanged = true;
    OnSceneChanged();
  });
  connect(document, &CMapDocument::MarkersChanged, this, &CMapView::OnSceneChanged);
  connect(search, &CSearchModel::Searched, this, &CMapView::OnSearched);
  connect(search->Replay(), &CReplayModel::PositionChanged, this, &CMapView::OnSceneChanged);
  connect(survey, &CSurveyModel::Changed, this, [this] {
    if (m_layers.survey) OnSceneChanged();
  });
}

void CMapView::SetZoom(double zoom) {
  zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
  if (zoom == m_dZoom) return;
  m_dZoom = zoom;
  updateGeometry();
  OnSceneChanged();
}

void CMapView::SetLayers(const ViewLayers& layers) {
  if (layers == m_layers) return;
  const bool resized = layers.survey != m_layers.survey;
  m_layers = layers;
  if (resized) updateGeometry();
  OnSceneChanged();
}

bool CMapView::ShowsPath() const { return !m_layers.pathAtEnd || m_pSearch->Replay()->AtEnd(); }

QPoint CMapView::MapPixelAt(QPoint viewPoint) const {
  // Floor division: the view starts at map pixel 0, and points left of or
  // above it belong to no map pixel of their own.
  return {static_cast<int>(std::floor(viewPoint.x() / m_dZoom)),
          static_cast<int>(std::floor(viewPoint.y() / m_dZoom))};
}

QPoint CMapView::ViewPointOf(QPoint mapPixel) const {
  // The first view point whose map pixel this is.
  return {static_cast<int>(std::ceil(mapPixel.x() * m_dZoom)), static_cast<int>(std::ceil(mapPixel.y() * m_dZoom))};
}

QSize CMapView::UnzoomedSize() const {
  return {kMapWidth + kBand, kMapHeight + kBand + (m_layers.survey ? kHeatStripHeight : 0)};
}

QRect CMapView::SurveyStrip() { return {0, kMapHeight + kBand, kMapWidth, kHeatStripHeight}; }

QSize CMapView::sizeHint() const { return minimumSizeHint(); }

QSize CMapView::minimumSizeHint() const {
  const QSize size = UnzoomedSize();
  return {static_cast<int>(std::ceil(size.width() * m_dZoom)), static_cast<int>(std::ceil(size.height() * m_dZoom))};
}

void CMapView::OnSceneChanged() {
  m_bStale = true;
  update();
  RetellPointer();
}

void CMapView::OnSearched() {
  m_bFreshSearch = true;
  OnSceneChanged();
}

bool CMapView::PathInScene() const { return m_dZoom == 1.0 && ShowsPath(); }

void CMapView::ComposeScene() {
  if (m_bMapChanged) m_composer.SetMap(m_pDocument->Values());
  m_bMapChanged = false;
  const CReplayModel& replay = *m_pSearch->Replay();
  // At 1x the path is the window program's line, pixel for pixel; zoomed,
  // it is drawn smooth over the scene instead of scaled with it.
  const std::vector<PathPoint>* path = PathInScene() ? &m_pSearch->Outcome().Path() : nullptr;
  m_pScene = m_layers.survey ? &m_composer.ComposeHeat(m_pSurvey->Tiles(), m_pSurvey->Scale(), m_pSurvey->Serial(), path)
                             : &m_composer.Compose(m_layers.search ? &replay.State() : nullptr, path);
  m_bStale = false;
}

QPointF CMapView::ViewCentreOf(std::int32_t cell) const { return ZoomedCentre(TileOfCell(cell), m_dZoom); }

void CMapView::PaintOverlays(QPainter& painter) const {
  painter.setRenderHint(QPainter::Antialiasing);
  const double tile = kTileSize * m_dZoom;
  const CReplayModel& replay = *m_pSearch->Replay();
  const CSearchState& state = replay.State();
  if (!PathInScene() && ShowsPath()) {
    QPolygonF line;
    for (const PathPoint& point : m_pSearch->Outcome().Path()) {
      line << QPointF((point.x + 0.5) * m_dZoom, (point.y + 0.5) * m_dZoom);
    }
    painter.setPen(PathPen(m_dZoom));
    painter.drawPolyline(line);
  }
  if (m_layers.shortest) {
    QPolygonF line;
    for (const PathPoint& point : m_pSearch->ShortestPath()) {
      line << QPointF((point.x + 0.5) * m_dZoom + kGhostShiftX * tile, (point.y + 0.5) * m_dZoom + kGhostShiftY * tile);
    }
    painter.setPen(ShortestPen(m_dZoom));
    painter.drawPolyline(line);
  }
  if (m_layers.search && !m_layers.survey && !replay.AtEnd()) {
    // The route the node being expanded has now, back to the destination.
    if (const std::int32_t expanding = state.Expanding(); expanding >= 0) {
      QPolygonF route;
      for (const std::int32_t cell : state.ChainFrom(expanding, state.ExpandingSide())) route << ViewCentreOf(cell);
      painter.setPen(RoutePen(m_dZoom));
      painter.drawPolyline(route);
      PaintExpandingFrame(painter, ViewCentreOf(expanding), m_dZoom);
    }
    for (const std::int32_t child : replay.CurrentPushDown().children) {
      PaintPushedDownRing(painter, ViewCentreOf(child), m_dZoom);
    }
    if (const TraceEvent* step = replay.LastStep(); step != nullptr && step->step != SearchStep::kExpanded) {
      PaintStepRing(painter, ViewCentreOf(step->cell),
                    step->parent >= 0 ? std::optional(ViewCentreOf(step->parent)) : std::nullopt,
                    StepRingColour(step->step), m_dZoom);
    }
  }
  if (m_layers.search && !m_layers.survey && m_layers.places) {
    QFont font = painter.font();
    font.setPixelSize(std::max(6, static_cast<int>(tile * 0.45)));
    painter.setFont(font);
    painter.setPen(layer_style::kPlaceNumber);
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
  PaintMarkerAt(painter, marker, ZoomedCentre(TileAtPixel(m_pDocument->MarkerAt(marker)), m_dZoom), m_dZoom);
}

void CMapView::paintEvent(QPaintEvent* event) {
  if (m_bStale) ComposeScene();
  QPainter painter(this);
  painter.setClipRegion(event->region());
  painter.fillRect(event->rect(), Qt::white);
  painter.save();
  // Without smoothing the painter repeats pixels, nearest neighbour: at a
  // whole-number zoom each map pixel is a square of zoom x zoom.
  painter.scale(m_dZoom, m_dZoom);
  painter.drawImage(QPoint(0, 0), *m_pScene);
  if (m_layers.survey) {
    // The strip's text at the zoom, smooth.
    painter.setRenderHint(QPainter::TextAntialiasing);
    DrawHeatStrip(painter, SurveyStrip(), m_pSurvey->Scale(), m_pSurvey->FigureLine(), m_pSurvey->Start().has_value());
  }
  painter.restore();
  PaintOverlays(painter);
  painter.end();
  // The window's first paint sets up far more than a search's picture.
  if (m_bFreshSearch && m_bPaintedBefore) emit SearchPainted(m_pSearch->NanosecondsSinceSearch());
  m_bFreshSearch = false;
  m_bPaintedBefore = true;
}

std::optional<Marker> CMapView::MarkerUnder(QPoint mapPixel) const {
  // The destination is painted last, on top: where both stand on one tile,
  // a press takes the one that shows.
  for (const Marker marker : {Marker::kDestination, Marker::kStart}) {
    if (TileAtPixel(m_pDocument->MarkerAt(marker)) == TileAtPixel(mapPixel)) return marker;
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
  if (m_dragged || m_strokeTile) return;  // a second button during a drag
  if (event->button() == Qt::LeftButton) {
    if (const std::optional<Marker> marker = MarkerUnder(pixel)) {
      m_dragged = marker;
      setCursor(Qt::ClosedHandCursor);
      emit MarkerDragStarted(*marker);
      return;
    }
  }
  if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) return;
  const MapTile tile = TileAtPixel(pixel);
  if (!IsOnMap(tile)) return;
  // Ctrl and a click put the destination there, in one move: on the survey
  // layer, the way to see where a destination leads. A plain press paints,
  // on any layer, so that a wall painted with the survey on moves its heat.
  if (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier)) {
    emit DestinationChosen(tile);
    return;
  }
  m_bStrokeFloor = event->button() == Qt::RightButton;
  m_strokeTile = tile;
  emit CellPainted(tile, m_bStrokeFloor, true);
}

void CMapView::mouseMoveEvent(QMouseEvent* event) {
  m_pointer = event->globalPosition();
  const QPoint pixel = ClampedMapPixel(event->position().toPoint());
  if (m_dragged) {
    const QPoint centre = CentrePixel(TileAtPixel(pixel));
    if (centre != m_pDocument->MarkerAt(*m_dragged)) emit MarkerDragged(*m_dragged, centre);
  } else if (m_strokeTile) {
    ContinueStroke(TileAtPixel(pixel));
  } else {
    UpdateCursor(pixel);
  }
  // After the change the move made, so that the text tells what is there now.
  emit PointerMoved(pixel);
}

void CMapView::ContinueStroke(MapTile to) {
  if (to == *m_strokeTile) return;
  for (const MapTile tile : TilesBetween(*m_strokeTile, to)) {
    if (IsOnMap(tile)) emit CellPainted(tile, m_bStrokeFloor, false);
  }
  m_strokeTile = to;
}

void CMapView::mouseReleaseEvent(QMouseEvent* event) {
  if (m_dragged && event->button() == Qt::LeftButton) {
    const Marker marker = *m_dragged;
    m_dragged.reset();
    emit MarkerDropped(marker);
  } else if (m_strokeTile && event->button() == (m_bStrokeFloor ? Qt::RightButton : Qt::LeftButton)) {
    m_strokeTile.reset();
  }
  UpdateCursor(ClampedMapPixel(event->position().toPoint()));
}

void CMapView::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  if (m_dragged || m_strokeTile) return;
  m_pointer.reset();
  emit PointerMoved(std::nullopt);
}

void CMapView::wheelEvent(QWheelEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier)) {
    QWidget::wheelEvent(event);  // the scroll area scrolls
    return;
  }
  event->accept();
  emit ZoomWheeled(event->angleDelta().y() / kWheelNotch, event->position().toPoint());
}

void CMapView::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  RetellPointer();  // scrolled beneath the pointer
}

void CMapView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  RetellPointer();
}

void CMapView::RetellPointer() {
  if (!m_pointer) return;
  const QPoint at = mapFromGlobal(*m_pointer).toPoint();
  if (!rect().contains(at)) return;
  emit PointerMoved(ClampedMapPixel(at));
}

void CMapView::UpdateCursor(QPoint mapPixel) {
  if (MarkerUnder(mapPixel)) {
    setCursor(Qt::OpenHandCursor);
  } else if (IsOnMap(TileAtPixel(mapPixel))) {
    setCursor(Qt::CrossCursor);
  } else {
    unsetCursor();
  }
}
