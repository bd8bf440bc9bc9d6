#pragma once

#include <QImage>
#include <QObject>
#include <QTimer>
#include <QPoint>
#include <cstdint>
#include <optional>

#include "explorer/document/map_document.h"

class CFiguresPanel;
class CMapView;
class CSearchMap;
class QLabel;
class CReplayModel;
class CReplayPanel;
class CSearchModel;
class CSurveyModel;
struct ViewLayers;
class QScrollArea;
class QWidget;

// One search on the document's map with everything that shows it: the map
// view in its scroll area under the search's name, the replay panel with
// OPEN, and the figures. The window lays the widgets out; the pane keeps
// them in step with the search. Panes share the document and its searched
// map, so that markers and edits reach each; none holds another's state.
class CSearchPane : public QObject {
  Q_OBJECT

 public:
  // The widgets are made as children of `host`, which places them in its
  // layout, docks and splitters, and which they go with.
  CSearchPane(CMapDocument* document, CSearchMap* map, QWidget* host);

  [[nodiscard]] CSearchModel* Search() const { return m_pSearch; }
  [[nodiscard]] CSurveyModel* Survey() const { return m_pSurvey; }
  [[nodiscard]] CReplayModel* Replay() const;
  [[nodiscard]] CMapView* View() const { return m_pView; }
  [[nodiscard]] QScrollArea* ScrollArea() const { return m_pScroll; }
  // The scroll area with the search's name above it, which shows only
  // where it tells panes apart.
  [[nodiscard]] QWidget* MapArea() const { return m_pMapArea; }
  void SetTitleShown(bool shown);
  [[nodiscard]] CReplayPanel* ReplayPanel() const { return m_pReplayPanel; }
  [[nodiscard]] CFiguresPanel* Figures() const { return m_pFigures; }

  // The picture of what the view shows, for File > Export Image, in the
  // renderer's picture of a search at the replay's step. `beside`: the
  // pane stands beside another, whose replay goes in step by expansions;
  // the strip counts them and names the search.
  [[nodiscard]] QImage ExportImage(bool beside = false) const;

  // While a marker is dragged in this pane's view or another's, the panels
  // catch up a few times a second and at the drop.
  void FollowDrag(bool dragging);
  // What the view shows; the survey is made only while it shows.
  void SetLayers(const ViewLayers& layers);

 signals:
  // Why the last request found no path; empty once one is found again.
  void SearchNote(const QString& text);
  // What lies under the pointer; empty when it is not over the map.
  void PointerText(const QString& text);
  // A marker drag begins and ends: a replay under way stops, and what
  // follows every search may follow the drag's at a slower pace.
  void MarkerDragStarted();
  void MarkerDropped();
  // The figures and the replay panel show the search as it stands.
  void PanelsShown();

 private:
  // The figures and the replay panel as the search stands now.
  void ShowPanels();
  void OnSearched();
  void OnSearchPainted(std::int64_t nanoseconds);
  void OnMarkerDragged(Marker marker, QPoint pixel);
  void OnChoiceChanged();
  void OnReplayPositionChanged();
  void OnPointerMoved(std::optional<QPoint> pixel);

  CMapDocument* m_pDocument;
  CSearchModel* m_pSearch;
  CSurveyModel* m_pSurvey;
  QWidget* m_pMapArea;
  QScrollArea* m_pScroll;
  CMapView* m_pView;
  QLabel* m_pTitle;
  CReplayPanel* m_pReplayPanel;
  CFiguresPanel* m_pFigures;
  QTimer m_panelTimer;
  bool m_bFiguresStale = false;
  std::int64_t m_nPaintNanoseconds = -1;  // of the last search painted, not shown yet; -1: none
  bool m_bDragging = false;
  int m_nDragSearches = 0;
  std::int64_t m_nDragLongest = 0;
  bool m_bNoteShown = false;
};
