#pragma once

#include <QMainWindow>
#include <QPoint>
#include <array>
#include <cstdint>
#include <optional>

#include "map_document.h"
#include "map_tiles.h"
#include "map_view.h"

class CFiguresPanel;
class CRecentFiles;
class CReplayPanel;
class CReplayPlayer;
class CSearchModel;
class CTilePalette;
class QDockWidget;
class QLabel;
class QScrollArea;
class QSlider;

// The explorer's main window: the map view in a scroll area, the tile
// palette, the replay controls, the figures and OPEN beside the map, and
// the file, edit and view commands that act on them.
class CExplorerWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit CExplorerWindow(QWidget* parent = nullptr);
  ~CExplorerWindow() override;

  // Opens a map file without asking about unsaved changes; false, with a
  // message box, when it cannot be read.
  bool LoadFile(const QString& path);
  // Writes the map to `path`; false, with a message box, when it could not.
  bool SaveTo(const QString& path);

  [[nodiscard]] CMapDocument* Document() const { return m_pDocument; }
  [[nodiscard]] CSearchModel* Search() const { return m_pSearch; }
  [[nodiscard]] CReplayPlayer* Player() const { return m_pPlayer; }
  [[nodiscard]] CMapView* View() const { return m_pView; }
  [[nodiscard]] CTilePalette* Palette() const { return m_pPalette; }
  [[nodiscard]] CFiguresPanel* Figures() const { return m_pFigures; }
  [[nodiscard]] CReplayPanel* ReplayPanel() const { return m_pReplayPanel; }
  [[nodiscard]] CRecentFiles* RecentFiles() const { return m_pRecent; }
  [[nodiscard]] QScrollArea* ScrollArea() const { return m_pScroll; }

  // The picture File > Export Image writes: the renderer's, with the
  // search at the replay's position.
  [[nodiscard]] QImage ExportImage() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateActions();
  void CreateFileActions();
  void CreateEditActions();
  void CreateViewActions();
  void CreateReplayActions();
  void CreateMenus();
  void CreateToolBars();
  void CreateDocks();
  // Sizes the panels for a first start, with no layout saved.
  void ArrangeDocks();
  void ReadSettings();
  void WriteSettings() const;

  // Files.
  void OnNew();
  void OnOpen();
  bool OnSave();
  bool OnSaveAs();
  void OnExport();
  // A recent file or a dropped one.
  void OnOpenRequested(const QString& path);
  // True when the edits are saved, or may go.
  bool MaybeSave();
  void OnTitleChanged();

  // Editing.
  void OnCellPainted(MapCell cell, bool floor, int stroke);
  void OnClearMap();
  void OnRandomMap();
  // Markers on a wall or beside the map move to floor, where there is any.
  void PlaceMarkersOnFloor();

  // The search and its replay.
  void OnSearched();
  void OnSearchPainted(std::int64_t nanoseconds);
  void OnMarkerDragStarted(Marker marker);
  void OnMarkerDragged(Marker marker, QPoint pixel);
  void OnMarkerDropped(Marker marker);
  void OnReplayPositionChanged();
  void OnPlayingChanged(bool playing);
  void OnSpeedChanged(int sliderValue);
  void OnPointerMoved(std::optional<QPoint> pixel);

  // The view.
  void SetZoom(int zoom);
  void OnFitToWindow(bool fit);
  [[nodiscard]] int FitZoom() const;
  void OnLayersChanged();
  void OnAbout();

  CMapDocument* m_pDocument;
  CSearchModel* m_pSearch;
  CReplayPlayer* m_pPlayer;
  CMapView* m_pView;
  QScrollArea* m_pScroll;
  CTilePalette* m_pPalette = nullptr;
  CFiguresPanel* m_pFigures = nullptr;
  CReplayPanel* m_pReplayPanel = nullptr;
  CRecentFiles* m_pRecent = nullptr;
  QSlider* m_pPositionSlider = nullptr;
  QSlider* m_pSpeedSlider = nullptr;
  QLabel* m_pSpeedLabel = nullptr;
  QLabel* m_pPointerLabel = nullptr;

  QAction* m_pNewAction = nullptr;
  QAction* m_pOpenAction = nullptr;
  QAction* m_pSaveAction = nullptr;
  QAction* m_pSaveAsAction = nullptr;
  QAction* m_pExportAction = nullptr;
  QAction* m_pQuitAction = nullptr;
  QAction* m_pUndoAction = nullptr;
  QAction* m_pRedoAction = nullptr;
  QAction* m_pClearAction = nullptr;
  QAction* m_pRandomAction = nullptr;
  QAction* m_pZoomInAction = nullptr;
  QAction* m_pZoomOutAction = nullptr;
  std::array<QAction*, CMapView::kMaxZoom> m_zoomActions{};  // 1x to 4x
  QAction* m_pFitAction = nullptr;
  QAction* m_pSearchLayersAction = nullptr;
  QAction* m_pPlacesAction = nullptr;
  QAction* m_pShortestAction = nullptr;
  QAction* m_pPlayAction = nullptr;
  QAction* m_pStepForwardAction = nullptr;
  QAction* m_pStepBackAction = nullptr;
  QAction* m_pToStartAction = nullptr;
  QAction* m_pToEndAction = nullptr;
  QAction* m_pAboutAction = nullptr;
  QMenu* m_pRecentMenu = nullptr;
  QMenu* m_pViewPanelsMenu = nullptr;
  QDockWidget* m_pFiguresDock = nullptr;
  QDockWidget* m_pReplayDock = nullptr;

  bool m_bDragging = false;
  int m_nDragSearches = 0;
  std::int64_t m_nDragLongest = 0;
  bool m_bRefusalShown = false;  // the status bar says why the last request was refused
  int m_nRandomDensity;
  std::uint32_t m_nRandomSeed = 1;
};
