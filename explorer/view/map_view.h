#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <optional>

#include "explorer/document/map_document.h"
#include "explorer/document/map_tiles.h"
#include "explorer/view/scene_composer.h"

class CSearchModel;
class CSurveyModel;

// Which layers the view adds to the map and the path.
struct ViewLayers {
  bool search = true;     // CLOSED, OPEN, the node being expanded and the last step
  bool places = false;    // each OPEN cell's place in the list
  bool shortest = false;  // a shortest path, as a ghost line beside the search's path
  bool pathAtEnd = false;  // the path shows only once the replay has reached the end
  bool survey = false;    // a survey's heat in place of the lists, its scale and figures below the map
  friend bool operator==(const ViewLayers&, const ViewLayers&) = default;
};

// The map at a zoom, with the search at the replay's position and the two
// markers. It paints what the document and the search model hold and
// changes neither: presses and drags come out as signals.
class CMapView : public QWidget {
  Q_OBJECT

 public:
  static constexpr double kMinZoom = 0.5;
  static constexpr double kMaxZoom = 4.0;

  CMapView(const CMapDocument* document, const CSearchModel* search, const CSurveyModel* survey,
           QWidget* parent = nullptr);

  [[nodiscard]] double Zoom() const { return m_dZoom; }
  // Clamped to kMinZoom .. kMaxZoom.
  void SetZoom(double zoom);
  [[nodiscard]] const ViewLayers& Layers() const { return m_layers; }
  void SetLayers(const ViewLayers& layers);
  // Whether the view draws the search's path now.
  [[nodiscard]] bool ShowsPath() const;

  // Map pixels under a point of the view, and back (the top-left corner of
  // the zoomed map pixel).
  [[nodiscard]] QPoint MapPixelAt(QPoint viewPoint) const;
  [[nodiscard]] QPoint ViewPointOf(QPoint mapPixel) const;
  // The view's size at 1x; the survey's strip below the map when it shows.
  [[nodiscard]] QSize UnzoomedSize() const;
  // Where the survey's strip lies, in map pixels.
  [[nodiscard]] static QRect SurveyStrip();

  [[nodiscard]] QSize sizeHint() const override;
  [[nodiscard]] QSize minimumSizeHint() const override;

 signals:
  void MarkerDragStarted(Marker marker);
  // The pointer dragging a marker reached another tile; `pixel` is its centre.
  void MarkerDragged(Marker marker, QPoint pixel);
  void MarkerDropped(Marker marker);
  // A press or a drag of the brush reached a tile: the left button paints
  // the chosen tile, the right one floor. `strokeBegins` for the press's
  // own tile, and not for the tiles its drag reaches after.
  void CellPainted(MapTile tile, bool floor, bool strokeBegins);
  // The map pixel under the pointer, again whenever what lies under it may
  // have changed; nothing when the pointer is not over the map.
  void PointerMoved(std::optional<QPoint> pixel);
  // A fresh search has been painted, `nanoseconds` after it began.
  void SearchPainted(std::int64_t nanoseconds);
  // Ctrl and a left press on a tile that holds no marker: the tile to make
  // the destination.
  void DestinationChosen(MapTile tile);
  // Ctrl and the wheel: `steps` notches, up positive, at `viewPoint`.
  void ZoomWheeled(double steps, QPoint viewPoint);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void OnSceneChanged();
  void OnSearched();
  void ComposeScene();
  [[nodiscard]] bool PathInScene() const;
  void PaintOverlays(QPainter& painter) const;
  void PaintMarker(QPainter& painter, Marker marker) const;
  void ContinueStroke(MapTile to);
  [[nodiscard]] std::optional<Marker> MarkerUnder(QPoint mapPixel) const;
  [[nodiscard]] QPointF ViewCentreOf(std::int32_t cell) const;
  [[nodiscard]] QPoint ClampedMapPixel(QPoint viewPoint) const;
  void UpdateCursor(QPoint mapPixel);
  // Tells again what lies under the pointer, which stays where it is while
  // the map, the search or the zoom changes beneath it.
  void RetellPointer();

  const CMapDocument* m_pDocument;
  const CSearchModel* m_pSearch;
  const CSurveyModel* m_pSurvey;
  double m_dZoom = 1.0;
  ViewLayers m_layers;
  CSceneComposer m_composer;
  bool m_bMapChanged = true;
  const QImage* m_pScene = nullptr;  // the composer's, at 1x; composed again when stale
  bool m_bStale = true;
  bool m_bFreshSearch = false;  // the next paint shows a search not painted yet
  bool m_bPaintedBefore = false;
  std::optional<QPointF> m_pointer;  // global position of the pointer while it is over the view
  std::optional<Marker> m_dragged;
  std::optional<MapTile> m_strokeTile;  // last tile the brush reached in this press
  bool m_bStrokeFloor = false;
};
