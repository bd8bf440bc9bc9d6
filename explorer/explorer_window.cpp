#include "explorer_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSlider>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QUndoStack>
#include <algorithm>
#include <array>

#include "figures_panel.h"
#include "legend_panel.h"
#include "random_map_dialog.h"
#include "recent_files.h"
#include "replay_model.h"
#include "replay_panel.h"
#include "replay_player.h"
#include "search_model.h"
#include "tile_palette.h"

namespace {

// Settings keys.
const QString kGeometryKey = QStringLiteral("geometry");
const QString kStateKey = QStringLiteral("windowState");
const QString kZoomKey = QStringLiteral("zoom");  // 0: fit to window
const QString kSpeedKey = QStringLiteral("speed");
const QString kSearchLayersKey = QStringLiteral("layers/search");
const QString kPlacesKey = QStringLiteral("layers/places");
const QString kShortestKey = QStringLiteral("layers/shortest");
const QString kTileKey = QStringLiteral("tile");
const QString kDensityKey = QStringLiteral("random/density");
const QString kSeedKey = QStringLiteral("random/seed");

// Room for the map at 1x with the panels beside it.
constexpr QSize kDefaultSize(1180, 760);
constexpr int kDockWidth = 330;
constexpr int kFiguresHeight = 270;

// The speed slider's stops, steps a second: round numbers, each about twice
// the one before.
constexpr std::array kSpeeds = {1, 2, 5, 10, 20, 30, 60, 100, 200, 500, 1000, 2000};
static_assert(kSpeeds.front() == CReplayPlayer::kMinSpeed && kSpeeds.back() == CReplayPlayer::kMaxSpeed);

int SpeedOfSlider(int value) { return kSpeeds.at(static_cast<std::size_t>(value)); }

int SliderOfSpeed(int speed) {
  const auto* at = std::lower_bound(kSpeeds.begin(), kSpeeds.end(), speed);
  return static_cast<int>(std::min(at, kSpeeds.end() - 1) - kSpeeds.begin());
}

QAction* MakeAction(QObject* parent, const QString& name, const QString& text, const QString& statusTip) {
  auto* action = new QAction(text, parent);
  action->setObjectName(name);
  action->setStatusTip(statusTip);
  return action;
}

}  // namespace

CExplorerWindow::CExplorerWindow(QWidget* parent)
    : QMainWindow(parent),
      m_pDocument(new CMapDocument(this)),
      m_pSearch(new CSearchModel(m_pDocument, this)),
      m_pPlayer(new CReplayPlayer(m_pSearch->Replay(), this)),
      m_pView(new CMapView(m_pDocument, m_pSearch)),
      m_pScroll(new QScrollArea(this)),
      m_nRandomDensity(CRandomMapDialog::kDefaultDensity) {
  m_pScroll->setWidget(m_pView);
  m_pScroll->setWidgetResizable(true);
  m_pScroll->setBackgroundRole(QPalette::Base);
  m_pScroll->viewport()->installEventFilter(this);
  setCentralWidget(m_pScroll);
  setAcceptDrops(true);

  CreateActions();
  CreateMenus();
  CreateToolBars();
  CreateDocks();
  m_pPointerLabel = new QLabel(this);
  statusBar()->addPermanentWidget(m_pPointerLabel);

  connect(m_pDocument, &CMapDocument::FilePathChanged, this, &CExplorerWindow::OnTitleChanged);
  connect(m_pDocument, &CMapDocument::ModifiedChanged, this, &CExplorerWindow::OnTitleChanged);
  connect(m_pSearch, &CSearchModel::Searched, this, &CExplorerWindow::OnSearched);
  connect(m_pSearch->Replay(), &CReplayModel::PositionChanged, this, &CExplorerWindow::OnReplayPositionChanged);
  connect(m_pPlayer, &CReplayPlayer::PlayingChanged, this, &CExplorerWindow::OnPlayingChanged);
  connect(m_pView, &CMapView::CellPainted, this, &CExplorerWindow::OnCellPainted);
  connect(m_pView, &CMapView::MarkerDragStarted, this, &CExplorerWindow::OnMarkerDragStarted);
  connect(m_pView, &CMapView::MarkerDragged, this, &CExplorerWindow::OnMarkerDragged);
  connect(m_pView, &CMapView::MarkerDropped, this, &CExplorerWindow::OnMarkerDropped);
  connect(m_pView, &CMapView::SearchPainted, this, &CExplorerWindow::OnSearchPainted);
  connect(m_pView, &CMapView::PointerMoved, this, &CExplorerWindow::OnPointerMoved);

  ReadSettings();
  m_pDocument->Reset({}, {});
  PlaceMarkersOnFloor();
  m_pView->setFocus();
}

CExplorerWindow::~CExplorerWindow() = default;

void CExplorerWindow::CreateActions() {
  QStyle* style = this->style();
  m_pNewAction = MakeAction(this, QStringLiteral("new"), tr("&New"), tr("Start a new map, all floor"));
  m_pNewAction->setShortcut(QKeySequence::New);
  m_pNewAction->setIcon(style->standardIcon(QStyle::SP_FileIcon));
  connect(m_pNewAction, &QAction::triggered, this, &CExplorerWindow::OnNew);

  m_pOpenAction = MakeAction(this, QStringLiteral("open"), tr("&Open..."), tr("Open a map file"));
  m_pOpenAction->setShortcut(QKeySequence::Open);
  m_pOpenAction->setIcon(style->standardIcon(QStyle::SP_DialogOpenButton));
  connect(m_pOpenAction, &QAction::triggered, this, &CExplorerWindow::OnOpen);

  m_pSaveAction = MakeAction(this, QStringLiteral("save"), tr("&Save"), tr("Save the map"));
  m_pSaveAction->setShortcut(QKeySequence::Save);
  m_pSaveAction->setIcon(style->standardIcon(QStyle::SP_DialogSaveButton));
  connect(m_pSaveAction, &QAction::triggered, this, &CExplorerWindow::OnSave);

  m_pSaveAsAction = MakeAction(this, QStringLiteral("saveAs"), tr("Save &As..."), tr("Save the map under a new name"));
  m_pSaveAsAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  connect(m_pSaveAsAction, &QAction::triggered, this, &CExplorerWindow::OnSaveAs);

  m_pExportAction = MakeAction(this, QStringLiteral("export"), tr("&Export Image..."),
                               tr("Save the map with the search as it stands now as a PNG image"));
  m_pExportAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  connect(m_pExportAction, &QAction::triggered, this, &CExplorerWindow::OnExport);

  m_pQuitAction = MakeAction(this, QStringLiteral("quit"), tr("&Quit"), tr("Close the explorer"));
  m_pQuitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  m_pQuitAction->setMenuRole(QAction::QuitRole);
  connect(m_pQuitAction, &QAction::triggered, this, &QWidget::close);

  QUndoStack* stack = m_pDocument->UndoStack();
  m_pUndoAction = stack->createUndoAction(this, tr("&Undo"));
  m_pUndoAction->setObjectName(QStringLiteral("undo"));
  m_pUndoAction->setShortcut(QKeySequence::Undo);
  m_pUndoAction->setIcon(style->standardIcon(QStyle::SP_ArrowBack));
  m_pRedoAction = stack->createRedoAction(this, tr("&Redo"));
  m_pRedoAction->setObjectName(QStringLiteral("redo"));
  m_pRedoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  m_pRedoAction->setIcon(style->standardIcon(QStyle::SP_ArrowForward));

  m_pClearAction = MakeAction(this, QStringLiteral("clear"), tr("&Clear Map"), tr("Make every tile floor"));
  m_pClearAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
  connect(m_pClearAction, &QAction::triggered, this, &CExplorerWindow::OnClearMap);

  m_pRandomAction = MakeAction(this, QStringLiteral("random"), tr("&Random Map..."),
                               tr("Fill the map with walls at random, from a density and a seed"));
  m_pRandomAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  connect(m_pRandomAction, &QAction::triggered, this, &CExplorerWindow::OnRandomMap);

  m_pZoomInAction = MakeAction(this, QStringLiteral("zoomIn"), tr("Zoom &In"), tr("Show the map larger"));
  m_pZoomInAction->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  connect(m_pZoomInAction, &QAction::triggered, this, [this] { SetZoom(m_pView->Zoom() + 1); });
  m_pZoomOutAction = MakeAction(this, QStringLiteral("zoomOut"), tr("Zoom &Out"), tr("Show the map smaller"));
  m_pZoomOutAction->setShortcut(QKeySequence::ZoomOut);
  connect(m_pZoomOutAction, &QAction::triggered, this, [this] { SetZoom(m_pView->Zoom() - 1); });
  auto* zoomGroup = new QActionGroup(this);
  for (int zoom = CMapView::kMinZoom; zoom <= CMapView::kMaxZoom; ++zoom) {
    QAction* action = MakeAction(this, QStringLiteral("zoom%1").arg(zoom), tr("%1\u00d7").arg(zoom),
                                 tr("Show every map pixel as %1 by %1 screen pixels").arg(zoom));
    action->setCheckable(true);
    action->setShortcut(QKeySequence(Qt::CTRL | (Qt::Key_0 + zoom)));
    zoomGroup->addAction(action);
    connect(action, &QAction::triggered, this, [this, zoom] { SetZoom(zoom); });
    m_zoomActions[static_cast<std::size_t>(zoom - CMapView::kMinZoom)] = action;
  }
  m_pFitAction = MakeAction(this, QStringLiteral("fit"), tr("&Fit to Window"),
                            tr("The largest whole-number zoom at which the map fits the window"));
  m_pFitAction->setCheckable(true);
  m_pFitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
  connect(m_pFitAction, &QAction::toggled, this, &CExplorerWindow::OnFitToWindow);

  m_pSearchLayersAction = MakeAction(this, QStringLiteral("searchLayers"), tr("Show &Search"),
                                     tr("Show CLOSED, OPEN, the node being expanded and the last step"));
  m_pSearchLayersAction->setCheckable(true);
  m_pSearchLayersAction->setChecked(true);
  m_pPlacesAction = MakeAction(this, QStringLiteral("places"), tr("Show OPEN &Places"),
                               tr("Number the cells on OPEN by their place in the list"));
  m_pPlacesAction->setCheckable(true);
  m_pShortestAction = MakeAction(this, QStringLiteral("shortest"), tr("Show S&hortest Path"),
                                 tr("Draw one shortest path as a ghost line beside the search's path"));
  m_pShortestAction->setCheckable(true);
  for (QAction* action : {m_pSearchLayersAction, m_pPlacesAction, m_pShortestAction}) {
    connect(action, &QAction::toggled, this, &CExplorerWindow::OnLayersChanged);
  }

  CReplayModel* replay = m_pSearch->Replay();
  m_pPlayAction = MakeAction(this, QStringLiteral("play"), tr("&Play"), tr("Replay the search step by step"));
  m_pPlayAction->setShortcut(QKeySequence(Qt::Key_Space));
  m_pPlayAction->setIcon(style->standardIcon(QStyle::SP_MediaPlay));
  connect(m_pPlayAction, &QAction::triggered, m_pPlayer, &CReplayPlayer::TogglePlay);
  m_pStepForwardAction = MakeAction(this, QStringLiteral("stepForward"), tr("Step &Forward"), tr("One step on"));
  m_pStepForwardAction->setShortcut(QKeySequence(Qt::Key_Right));
  m_pStepForwardAction->setIcon(style->standardIcon(QStyle::SP_MediaSeekForward));
  m_pStepBackAction = MakeAction(this, QStringLiteral("stepBack"), tr("Step &Back"), tr("One step back"));
  m_pStepBackAction->setShortcut(QKeySequence(Qt::Key_Left));
  m_pStepBackAction->setIcon(style->standardIcon(QStyle::SP_MediaSeekBackward));
  m_pToStartAction = MakeAction(this, QStringLiteral("toStart"), tr("To &Start"), tr("Before the first step"));
  m_pToStartAction->setShortcut(QKeySequence(Qt::Key_Home));
  m_pToStartAction->setIcon(style->standardIcon(QStyle::SP_MediaSkipBackward));
  m_pToEndAction = MakeAction(this, QStringLiteral("toEnd"), tr("To &End"), tr("The search as it ended"));
  m_pToEndAction->setShortcut(QKeySequence(Qt::Key_End));
  m_pToEndAction->setIcon(style->standardIcon(QStyle::SP_MediaSkipForward));
  // Stepping by hand stops the playing.
  const auto manual = [this, replay](void (CReplayModel::*move)()) {
    return [this, replay, move] {
      m_pPlayer->Pause();
      (replay->*move)();
    };
  };
  connect(m_pStepForwardAction, &QAction::triggered, this, manual(&CReplayModel::StepForward));
  connect(m_pStepBackAction, &QAction::triggered, this, manual(&CReplayModel::StepBack));
  connect(m_pToStartAction, &QAction::triggered, this, manual(&CReplayModel::ToStart));
  connect(m_pToEndAction, &QAction::triggered, this, manual(&CReplayModel::ToEnd));

  m_pAboutAction = MakeAction(this, QStringLiteral("about"), tr("&About Zandrel Explorer"),
                              tr("What the explorer is, and its version"));
  m_pAboutAction->setShortcut(QKeySequence::HelpContents);
  m_pAboutAction->setMenuRole(QAction::AboutRole);
  connect(m_pAboutAction, &QAction::triggered, this, &CExplorerWindow::OnAbout);
}

void CExplorerWindow::CreateMenus() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  file->addAction(m_pNewAction);
  file->addAction(m_pOpenAction);
  m_pRecentMenu = file->addMenu(tr("Open &Recent"));
  m_pRecentMenu->setObjectName(QStringLiteral("recentMenu"));
  m_pRecent = new CRecentFiles(m_pRecentMenu, this);
  connect(m_pRecent, &CRecentFiles::OpenRequested, this, &CExplorerWindow::OnOpenRequested);
  file->addAction(m_pSaveAction);
  file->addAction(m_pSaveAsAction);
  file->addSeparator();
  file->addAction(m_pExportAction);
  file->addSeparator();
  file->addAction(m_pQuitAction);

  QMenu* edit = menuBar()->addMenu(tr("&Edit"));
  edit->addAction(m_pUndoAction);
  edit->addAction(m_pRedoAction);
  edit->addSeparator();
  edit->addAction(m_pClearAction);
  edit->addAction(m_pRandomAction);

  QMenu* view = menuBar()->addMenu(tr("&View"));
  view->addAction(m_pZoomInAction);
  view->addAction(m_pZoomOutAction);
  for (QAction* action : m_zoomActions) view->addAction(action);
  view->addAction(m_pFitAction);
  view->addSeparator();
  view->addAction(m_pSearchLayersAction);
  view->addAction(m_pPlacesAction);
  view->addAction(m_pShortestAction);
  view->addSeparator();
  m_pViewPanelsMenu = view->addMenu(tr("&Panels"));

  QMenu* replay = menuBar()->addMenu(tr("&Replay"));
  replay->addAction(m_pPlayAction);
  replay->addAction(m_pStepBackAction);
  replay->addAction(m_pStepForwardAction);
  replay->addAction(m_pToStartAction);
  replay->addAction(m_pToEndAction);

  QMenu* help = menuBar()->addMenu(tr("&Help"));
  help->addAction(m_pAboutAction);
  help->addAction(tr("About &Qt"), qApp, &QApplication::aboutQt);
}

void CExplorerWindow::CreateToolBars() {
  QToolBar* file = addToolBar(tr("File"));
  file->setObjectName(QStringLiteral("fileToolBar"));
  file->addAction(m_pNewAction);
  file->addAction(m_pOpenAction);
  file->addAction(m_pSaveAction);
  file->addSeparator();
  file->addAction(m_pUndoAction);
  file->addAction(m_pRedoAction);

  m_pPalette = new CTilePalette(this);
  addToolBar(m_pPalette);

  addToolBarBreak();
  QToolBar* replay = addToolBar(tr("Replay"));
  replay->setObjectName(QStringLiteral("replayToolBar"));
  replay->addAction(m_pToStartAction);
  replay->addAction(m_pStepBackAction);
  replay->addAction(m_pPlayAction);
  replay->addAction(m_pStepForwardAction);
  replay->addAction(m_pToEndAction);
  m_pPositionSlider = new QSlider(Qt::Horizontal, replay);
  m_pPositionSlider->setObjectName(QStringLiteral("position"));
  m_pPositionSlider->setToolTip(tr("The step of the replay"));
  m_pPositionSlider->setFocusPolicy(Qt::NoFocus);
  m_pPositionSlider->setMinimumWidth(240);
  connect(m_pPositionSlider, &QSlider::valueChanged, this, [this](int position) {
    if (position != m_pSearch->Replay()->Position()) {
      m_pPlayer->Pause();
      m_pSearch->Replay()->SetPosition(position);
    }
  });
  replay->addWidget(m_pPositionSlider);
  replay->addSeparator();
  replay->addWidget(new QLabel(tr(" Speed "), replay));
  m_pSpeedSlider = new QSlider(Qt::Horizontal, replay);
  m_pSpeedSlider->setObjectName(QStringLiteral("speed"));
  m_pSpeedSlider->setRange(0, static_cast<int>(kSpeeds.size()) - 1);
  m_pSpeedSlider->setPageStep(1);
  m_pSpeedSlider->setFocusPolicy(Qt::NoFocus);
  m_pSpeedSlider->setMaximumWidth(160);
  m_pSpeedSlider->setToolTip(tr("Steps a second while playing"));
  replay->addWidget(m_pSpeedSlider);
  m_pSpeedLabel = new QLabel(replay);
  m_pSpeedLabel->setMinimumWidth(m_pSpeedLabel->fontMetrics().horizontalAdvance(tr("0000 steps/s ")));
  replay->addWidget(m_pSpeedLabel);
  connect(m_pSpeedSlider, &QSlider::valueChanged, this, &CExplorerWindow::OnSpeedChanged);
}

void CExplorerWindow::CreateDocks() {
  m_pFigures = new CFiguresPanel(this);
  auto* figures = new QDockWidget(tr("Figures"), this);
  figures->setObjectName(QStringLiteral("figuresDock"));
  figures->setWidget(m_pFigures);
  addDockWidget(Qt::RightDockWidgetArea, figures);

  m_pReplayPanel = new CReplayPanel(m_pSearch->Replay(), this);
  auto* replay = new QDockWidget(tr("Replay"), this);
  replay->setObjectName(QStringLiteral("replayDock"));
  replay->setWidget(m_pReplayPanel);
  addDockWidget(Qt::RightDockWidgetArea, replay);

  auto* legend = new QDockWidget(tr("Legend"), this);
  legend->setObjectName(QStringLiteral("legendDock"));
  // Scrolled, so that the long legend asks for no height of its own.
  auto* legendScroll = new QScrollArea(legend);
  legendScroll->setWidget(new CLegendPanel(legendScroll));
  legendScroll->setWidgetResizable(true);
  legendScroll->setFrameShape(QFrame::NoFrame);
  legend->setWidget(legendScroll);
  addDockWidget(Qt::RightDockWidgetArea, legend);
  tabifyDockWidget(figures, legend);
  figures->raise();

  m_pViewPanelsMenu->addAction(figures->toggleViewAction());
  m_pViewPanelsMenu->addAction(legend->toggleViewAction());
  m_pViewPanelsMenu->addAction(replay->toggleViewAction());
  m_pFiguresDock = figures;
  m_pReplayDock = replay;
}

void CExplorerWindow::ReadSettings() {
  QSettings settings;
  if (!restoreGeometry(settings.value(kGeometryKey).toByteArray())) resize(kDefaultSize);
  if (!restoreState(settings.value(kStateKey).toByteArray())) {
    // Once the window is laid out: wide enough for OPEN's five columns
    // without a scroll bar, and most of the height for OPEN, which grows
    // longest.
    QTimer::singleShot(0, this, [this] {
      resizeDocks({m_pFiguresDock, m_pReplayDock}, {kDockWidth, kDockWidth}, Qt::Horizontal);
      resizeDocks({m_pFiguresDock, m_pReplayDock}, {kFiguresHeight, height() - kFiguresHeight}, Qt::Vertical);
    });
  }
  const int zoom = settings.value(kZoomKey, 0).toInt();
  m_pSearchLayersAction->setChecked(settings.value(kSearchLayersKey, true).toBool());
  m_pPlacesAction->setChecked(settings.value(kPlacesKey, false).toBool());
  m_pShortestAction->setChecked(settings.value(kShortestKey, false).toBool());
  m_pPalette->SetTile(settings.value(kTileKey, kWalkThreshold).toInt());
  m_nRandomDensity = settings.value(kDensityKey, CRandomMapDialog::kDefaultDensity).toInt();
  m_nRandomSeed = settings.value(kSeedKey, 1).toUInt();
  m_pSpeedSlider->setValue(SliderOfSpeed(settings.value(kSpeedKey, CReplayPlayer::kDefaultSpeed).toInt()));
  OnSpeedChanged(m_pSpeedSlider->value());
  if (zoom == 0) {
    m_pFitAction->setChecked(true);
  } else {
    SetZoom(zoom);
  }
  OnLayersChanged();
}

void CExplorerWindow::WriteSettings() const {
  QSettings settings;
  settings.setValue(kGeometryKey, saveGeometry());
  settings.setValue(kStateKey, saveState());
  settings.setValue(kZoomKey, m_pFitAction->isChecked() ? 0 : m_pView->Zoom());
  settings.setValue(kSpeedKey, m_pPlayer->Speed());
  settings.setValue(kSearchLayersKey, m_pSearchLayersAction->isChecked());
  settings.setValue(kPlacesKey, m_pPlacesAction->isChecked());
  settings.setValue(kShortestKey, m_pShortestAction->isChecked());
  settings.setValue(kTileKey, m_pPalette->Tile());
  settings.setValue(kDensityKey, m_nRandomDensity);
  settings.setValue(kSeedKey, m_nRandomSeed);
}

void CExplorerWindow::closeEvent(QCloseEvent* event) {
  if (!MaybeSave()) {
    event->ignore();
    return;
  }
  m_pPlayer->Pause();
  WriteSettings();
  event->accept();
}

bool CExplorerWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_pScroll->viewport() && event->type() == QEvent::Resize && m_pFitAction->isChecked()) {
    m_pView->SetZoom(FitZoom());
  }
  return QMainWindow::eventFilter(watched, event);
}

void CExplorerWindow::SetZoom(int zoom) {
  m_pFitAction->setChecked(false);
  m_pView->SetZoom(zoom);
  for (int i = CMapView::kMinZoom; i <= CMapView::kMaxZoom; ++i) {
    m_zoomActions[static_cast<std::size_t>(i - CMapView::kMinZoom)]->setChecked(i == m_pView->Zoom());
  }
  m_pZoomInAction->setEnabled(m_pView->Zoom() < CMapView::kMaxZoom);
  m_pZoomOutAction->setEnabled(m_pView->Zoom() > CMapView::kMinZoom);
}

int CExplorerWindow::FitZoom() const {
  // Scroll bars come and go with the zoom; the room without them decides.
  const QSize room = m_pScroll->maximumViewportSize();
  const QSize unit = m_pView->minimumSizeHint() / m_pView->Zoom();
  return std::clamp(std::min(room.width() / unit.width(), room.height() / unit.height()), CMapView::kMinZoom,
                    CMapView::kMaxZoom);
}

void CExplorerWindow::OnFitToWindow(bool fit) {
  if (!fit) return;
  m_pView->SetZoom(FitZoom());
  for (QAction* action : m_zoomActions) action->setChecked(false);
  m_pZoomInAction->setEnabled(true);
  m_pZoomOutAction->setEnabled(true);
}

void CExplorerWindow::OnLayersChanged() {
  m_pPlacesAction->setEnabled(m_pSearchLayersAction->isChecked());
  m_pView->SetLayers({m_pSearchLayersAction->isChecked(), m_pPlacesAction->isChecked(),
                      m_pShortestAction->isChecked()});
}

void CExplorerWindow::OnAbout() {
  QMessageBox::about(
      this, tr("About Zandrel Explorer"),
      tr("<h3>Zandrel Explorer %1</h3>"
         "<p>Edit tile maps and watch the search of Zandrel step by step: the same pathfinder, map reader and "
         "tile strip as the window program, so that what you see here is what it computes.</p>"
         "<p>Drag the start (S) and the destination (D); paint with the chosen tile, floor with the right "
         "button. Space plays the search, the arrow keys step through it.</p>")
          .arg(QApplication::applicationVersion()));
}

void CExplorerWindow::OnSpeedChanged(int sliderValue) {
  m_pPlayer->SetSpeed(SpeedOfSlider(sliderValue));
  m_pSpeedLabel->setText(tr("%1 steps/s").arg(m_pPlayer->Speed()));
}
