#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <optional>

#include "map_document.h"
#include "map_tiles.h"

class CSearchModel;

// Which layers the view adds to the map and the path.
struct ViewLayers {
  bool search = true;     // CLOSED, OPEN, the node being expanded and the last step
  bool places = false;    // each OPEN cell's place in the list
  bool shortest = false;  // a shortest path, as a ghost line beside the search's path
  friend bool operator==(const ViewLayers&, const ViewLayers&) = default;
};

// The map at a whole-number zoom, with the search at the replay's position
// and the two markers. It paints what the document and the search model
// hold and changes neither: presses and drags come out as signals.
class CMapView : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kMinZoom = 1;
  static constexpr int kMaxZoom = 4;

  CMapView(const CMapDocument* document, const CSearchModel* search, QWidget* parent = nullptr);

  [[nodiscard]] int Zoom() const { return m_nZoom; }
  void SetZoom(int zoom);
  [[nodiscard]] const ViewLayers& Layers() const { return m_layers; }
  void SetLayers(const ViewLayers& layers);

  // Map pixels under a point of the view, and back (the top-left pixel of
  // the zoomed map pixel).
  [[nodiscard]] QPoint MapPixelAt(QPoint viewPoint) const;
  [[nodiscard]] QPoint ViewPointOf(QPoint mapPixel) const;

  [[nodiscard]] QSize sizeHint() const override;
  [[nodiscard]] QSize minimumSizeHint() const override;

 signals:
  void MarkerDragStarted(Marker marker);
  // The pointer dragging a marker reached another tile; `pixel` is its centre.
  void MarkerDragged(Marker marker, QPoint pixel);
  void MarkerDropped(Marker marker);
  // A press or a drag of the brush reached a cell: the left button paints
  // the chosen tile, the right one floor. `stroke` is the same for every
  // cell of one press.
  void CellPainted(MapCell cell, bool floor, int stroke);
  // The map pixel under the pointer; nothing when it left the view.
  void PointerMoved(std::optional<QPoint> pixel);
  // A fresh search has been painted, `nanoseconds` after it began.
  void SearchPainted(std::int64_t nanoseconds);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void OnSceneChanged();
  void OnSearched();
  void ComposeScene();
  void PaintOverlays(QPainter& painter) const;
  void PaintMarker(QPainter& painter, Marker marker) const;
  void ContinueStroke(MapCell to);
  [[nodiscard]] std::optional<Marker> MarkerUnder(QPoint mapPixel) const;
  [[nodiscard]] QPointF ViewCentreOf(std::int32_t gridCell) const;
  [[nodiscard]] QPoint ClampedMapPixel(QPoint viewPoint) const;
  void UpdateCursor(QPoint mapPixel);

  const CMapDocument* m_pDocument;
  const CSearchModel* m_pSearch;
  int m_nZoom = kMinZoom;
  ViewLayers m_layers;
  QImage m_tiles;  // the map alone at 1x; null when the map changed
  QImage m_scene;  // the map with its layers at 1x; rebuilt when stale
  bool m_bStale = true;
  bool m_bFreshSearch = false;  // the next paint shows a search not painted yet
  bool m_bPaintedBefore = false;
  std::optional<Marker> m_dragged;
  std::optional<MapCell> m_strokeCell;  // last cell the brush reached in this press
  bool m_bStrokeFloor = false;
  int m_nStroke = 0;
};
