#pragma once

#include <QImage>
#include <QMainWindow>
#include <array>
#include <functional>
#include <vector>

class CAfterFirstFrame;
class CAnimationCommands;
class CEditCommands;
class CFiguresPanel;
class CFileCommands;
class CHelpCommands;
class CMapDocument;
class CMapView;
class CPointerLabel;
class CRecentFiles;
class CReplayCommands;
class CReplayCursor;
class CReplayPanel;
class CReplayPlayer;
class CSearchModel;
class CSearchCommands;
class CSearchMap;
class CSearchPane;
class CTilePalette;
class CViewCommands;
class QDockWidget;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QSplitter;

// The explorer's main window: the map view of the search pane in the
// middle, the legend on the left, the figures and the replay with OPEN on
// the right, and the tool bars. In compare mode a second pane's view stands
// beside the first, its figures beside the first's and its OPEN below.
// The commands belong to their collaborators (files, editing, view,
// searches, replay, help); the window lays out what they give and wires
// them to the document and the panes.
class CExplorerWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit CExplorerWindow(QWidget* parent = nullptr);
  ~CExplorerWindow() override;

  // Opens a map file without asking about unsaved changes; false, with a
  // message box, when it cannot be read.
  bool LoadFile(const QString& path);
  // Writes the map to `path`; false, with a message box, when it did not.
  bool SaveTo(const QString& path);
  // Writes File > Export Image's picture to `path`, as SaveTo writes the map.
  bool ExportTo(const QString& path);
  // What a start without a file opens: map1.txt from the working directory,
  // else the example that comes with the program.
  void OpenStartMap();
  // What a start with a file opens: that file, or a new map of its name
  // when there is none.
  void OpenStartFile(const QString& path);

  [[nodiscard]] CMapDocument* Document() const { return m_pDocument; }
  [[nodiscard]] CSearchPane* Pane() const { return m_pPane; }
  // The search beside this one in compare mode.
  [[nodiscard]] CSearchPane* SecondPane() const { return m_pSecondPane; }
  [[nodiscard]] CSearchCommands* SearchCommands() const { return m_pSearchCommands; }
  [[nodiscard]] CReplayCursor* Cursor() const { return m_pCursor; }
  [[nodiscard]] CSearchModel* Search() const;
  [[nodiscard]] CMapView* View() const;
  [[nodiscard]] QScrollArea* ScrollArea() const;
  [[nodiscard]] CFiguresPanel* Figures() const;
  [[nodiscard]] CReplayPanel* ReplayPanel() const;
  [[nodiscard]] CReplayPlayer* Player() const;
  // The palette with its swatches, which the first frame does without.
  [[nodiscard]] CTilePalette* Palette() const;
  [[nodiscard]] CRecentFiles* RecentFiles() const;
  [[nodiscard]] CEditCommands* EditCommands() const { return m_pEdit; }
  [[nodiscard]] CViewCommands* ViewCommands() const { return m_pViewCommands; }
  [[nodiscard]] CAnimationCommands* AnimationCommands() const { return m_pAnimation; }
  // The status bar's note on the tile under the pointer.
  [[nodiscard]] QString PointerText() const;

  // What an end without the question leaves: unsaved edits kept for the
  // next start to offer, and the settings written.
  void KeepForNextStart();
  // Ends without the question before edits are lost, as when the system
  // asks: KeepForNextStart, then the program ends with 0.
  void EndWithoutAsking();
  // Offers the edits that an end without asking kept.
  void OfferRecovery();
  // Runs `step` once the window's first frame is on the screen, with what
  // that frame leaves out; at once when it is already there.
  void AfterFirstFrame(std::function<void()> step);

  // The picture File > Export Image writes: the view's, or in compare mode
  // both views' side by side.
  [[nodiscard]] QImage ExportImage() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void CreateMenus();
  void CreateToolBars();
  void CreateDocks();
  void CreateStatusBar();
  // Sizes the panels for a first start, with no layout saved.
  void ArrangeDocks();
  void OnComparingChanged(bool comparing);
  // The first search's figures and OPEN beneath its map, as the second's
  // are, or back in their panels.
  void PlacePanels(bool below);
  // Compare mode's columns: the panels beneath the maps as high as they ask.
  void ArrangeColumns();
  // Makes the window larger, when it can, until both maps fit at 1x.
  void MakeRoomForBothMaps();
  void MarkFigureDifferences();
  // In compare mode both surveys colour by one scale, the larger.
  void ShareHeatScale();
  void ReadSettings();
  void WriteSettings() const;

  CMapDocument* m_pDocument;
  CSearchMap* m_pSearchMap;
  CSearchPane* m_pPane;
  CSearchPane* m_pSecondPane;
  CFileCommands* m_pFile;
  CEditCommands* m_pEdit;
  CViewCommands* m_pViewCommands;
  CSearchCommands* m_pSearchCommands;
  CReplayCursor* m_pCursor;
  CReplayCommands* m_pReplay;
  CHelpCommands* m_pHelp;
  CAnimationCommands* m_pAnimation;
  CAfterFirstFrame* m_pAfterFirstFrame = nullptr;
  QMenu* m_pPanelsMenu = nullptr;
  QDockWidget* m_pLegendDock = nullptr;
  QDockWidget* m_pFiguresDock = nullptr;
  QDockWidget* m_pReplayDock = nullptr;
  CPointerLabel* m_pPointerLabel = nullptr;
  QSplitter* m_pMaps = nullptr;
  std::array<QSplitter*, 2> m_columns{};  // a search's map over its panels
  std::array<QHBoxLayout*, 2> m_below{};  // beneath each map, its figures and OPEN in compare mode
  bool m_bPanelsBelow = false;
  // Which of the figures and the replay panels showed before compare mode.
  std::array<bool, 2> m_docksBeforeCompare{true, true};
  std::vector<QMetaObject::Connection> m_scrollSync;
};
