// The main window's actions, menus, tool bars and panels.

#include <QActionGroup>
#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QSlider>
#include <QStyle>
#include <QToolBar>
#include <QUndoStack>

#include "explorer_window.h"
#include "figures_panel.h"
#include "legend_panel.h"
#include "recent_files.h"
#include "replay_model.h"
#include "replay_panel.h"
#include "replay_player.h"
#include "search_model.h"
#include "speed_stops.h"
#include "tile_palette.h"

namespace {

// Wide enough for OPEN's five columns without a scroll bar; most of the
// height goes to OPEN, which grows longest.
constexpr int kDockWidth = 330;
// The height for the figures dock; ArrangeDocks asks for the rest of the window's height for the
// replay dock.
constexpr int kFiguresHeight = 270;

// The parent owns the action. The object name gives code a fixed handle that does not change with
// the translated text, and the window's status bar shows the tip while the pointer is on the menu
// entry.
QAction* MakeAction(QObject* parent, const QString& name, const QString& text, const QString& statusTip) {
  auto* action = new QAction(text, parent);
  action->setObjectName(name);
  action->setStatusTip(statusTip);
  return action;
}

}  // namespace

// Runs before CreateMenus and CreateToolBars, which add these actions by pointer. The document,
// the search and the player must exist already: the edit actions come from the document's undo
// stack, and the replay actions connect to the other two.
void CExplorerWindow::CreateActions() {
  CreateFileActions();
  CreateEditActions();
  CreateViewActions();
  CreateReplayActions();
  m_pAboutAction = MakeAction(this, QStringLiteral("about"), tr("&About Zandrel Explorer"),
                              tr("What the explorer is, and its version"));
  m_pAboutAction->setShortcut(QKeySequence::HelpContents);
  // On macOS the role moves the entry to the application menu, whatever menu it was added to.
  m_pAboutAction->setMenuRole(QAction::AboutRole);
  connect(m_pAboutAction, &QAction::triggered, this, &CExplorerWindow::OnAbout);
}

// These actions carry no question about unsaved changes; OnNew and OnOpen ask through MaybeSave
// when they run.
void CExplorerWindow::CreateFileActions() {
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
  // OnSave's bool is meant for MaybeSave; a signal connection simply drops it.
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
  // Quitting goes through close(), so the window gets its close event as it does from the title
  // bar, and may still refuse.
  connect(m_pQuitAction, &QAction::triggered, this, &QWidget::close);
}

void CExplorerWindow::CreateEditActions() {
  QStyle* style = this->style();
  QUndoStack* stack = m_pDocument->UndoStack();
  // Actions made by the stack enable and disable themselves as commands come and go, and show the
  // prefix followed by the text of the command they would undo or redo. No slot is connected here
  // for that reason.
  m_pUndoAction = stack->createUndoAction(this, tr("&Undo"));
  m_pUndoAction->setObjectName(QStringLiteral("undo"));
  m_pUndoAction->setShortcut(QKeySequence::Undo);
  m_pUndoAction->setIcon(style->standardIcon(QStyle::SP_ArrowBack));
  m_pRedoAction = stack->createRedoAction(this, tr("&Redo"));
  m_pRedoAction->setObjectName(QStringLiteral("redo"));
  // Both key pairs work on every platform; the first, Ctrl+Y, is the one menus show.
  m_pRedoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  m_pRedoAction->setIcon(style->standardIcon(QStyle::SP_ArrowForward));

  m_pClearAction = MakeAction(this, QStringLiteral("clear"), tr("&Clear Map"), tr("Make every tile floor"));
  m_pClearAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
  connect(m_pClearAction, &QAction::triggered, this, &CExplorerWindow::OnClearMap);

  m_pRandomAction = MakeAction(this, QStringLiteral("random"), tr("&Random Map..."),
                               tr("Fill the map with walls at random, from a density and a seed"));
  m_pRandomAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  connect(m_pRandomAction, &QAction::triggered, this, &CExplorerWindow::OnRandomMap);
}

void CExplorerWindow::CreateViewActions() {
  m_pZoomInAction = MakeAction(this, QStringLiteral("zoomIn"), tr("Zoom &In"), tr("Show the map larger"));
  // Ctrl+= is added because on many keyboards plus is Shift on the = key, and zooming in should
  // not need Shift.
  m_pZoomInAction->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  // The zoom is read when the action fires, so the step starts from the view's zoom at that
  // moment.
  connect(m_pZoomInAction, &QAction::triggered, this, [this] { SetZoom(m_pView->Zoom() + 1); });
  m_pZoomOutAction = MakeAction(this, QStringLiteral("zoomOut"), tr("Zoom &Out"), tr("Show the map smaller"));
  m_pZoomOutAction->setShortcut(QKeySequence::ZoomOut);
  connect(m_pZoomOutAction, &QAction::triggered, this, [this] { SetZoom(m_pView->Zoom() - 1); });
  // The group is exclusive by default, so checking one zoom unchecks the one before. Fit to Window
  // stays outside it and can be checked along with a zoom.
  auto* zoomGroup = new QActionGroup(this);
  for (int zoom = CMapView::kMinZoom; zoom <= CMapView::kMaxZoom; ++zoom) {
    QAction* action = MakeAction(this, QStringLiteral("zoom%1").arg(zoom), tr("%1\u00d7").arg(zoom),
                                 tr("Show every map pixel as %1 by %1 screen pixels").arg(zoom));
    action->setCheckable(true);
    // The digit key is computed from the zoom: 3 gives Key_0 + 3, which is Key_3, so Ctrl+3. This
    // holds for zooms from 0 to 9; beyond that the sum is no longer a digit key.
    action->setShortcut(QKeySequence(Qt::CTRL | (Qt::Key_0 + zoom)));
    zoomGroup->addAction(action);
    // Connected to triggered, which fires when the user picks the action but not on setChecked, so
    // code can move the check mark without setting the zoom again.
    connect(action, &QAction::triggered, this, [this, zoom] { SetZoom(zoom); });
    // Slot 0 holds kMinZoom, so the array must have room for kMaxZoom - kMinZoom + 1 actions.
    // CreateMenus lists them in this order.
    m_zoomActions[static_cast<std::size_t>(zoom - CMapView::kMinZoom)] = action;
  }
  m_pFitAction = MakeAction(this, QStringLiteral("fit"), tr("&Fit to Window"),
                            tr("The largest whole-number zoom at which the map fits the window"));
  m_pFitAction->setCheckable(true);
  m_pFitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
  // Connected to toggled, unlike the zooms above, so a change of the check mark made by code
  // reaches OnFitToWindow too.
  connect(m_pFitAction, &QAction::toggled, this, &CExplorerWindow::OnFitToWindow);

  m_pSearchLayersAction = MakeAction(this, QStringLiteral("searchLayers"), tr("Show &Search"),
                                     tr("Show CLOSED, OPEN, the node being expanded and the last step"));
  m_pSearchLayersAction->setCheckable(true);
  // Checked before the connection below is made, so setting this first state does not call
  // OnLayersChanged.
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
}

void CExplorerWindow::CreateReplayActions() {
  QStyle* style = this->style();
  // The stepping lambdas keep this pointer, so the search must hold on to the same replay model
  // for as long as the actions can fire.
  CReplayModel* replay = m_pSearch->Replay();
  m_pPlayAction = MakeAction(this, QStringLiteral("play"), tr("&Play"), tr("Replay the search step by step"));
  // The replay keys have no modifier and act for the whole window, so a new widget that wants
  // Space, the arrows, Home or End for itself competes with them.
  m_pPlayAction->setShortcut(QKeySequence(Qt::Key_Space));
  m_pPlayAction->setIcon(style->standardIcon(QStyle::SP_MediaPlay));
  // Goes straight to the player, without the pause that the other replay actions make first,
  // because this one action both starts and stops the playing.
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
    // Takes a member function of the replay model and returns the slot for it. The pointer is
    // captured by value, since the parameter is gone by the time the action fires; the pause comes
    // before the move, so the player does not step on from the new position.
    return [this, replay, move] {
      m_pPlayer->Pause();
      (replay->*move)();
    };
  };
  connect(m_pStepForwardAction, &QAction::triggered, this, manual(&CReplayModel::StepForward));
  connect(m_pStepBackAction, &QAction::triggered, this, manual(&CReplayModel::StepBack));
  connect(m_pToStartAction, &QAction::triggered, this, manual(&CReplayModel::ToStart));
  connect(m_pToEndAction, &QAction::triggered, this, manual(&CReplayModel::ToEnd));
}

// Needs the actions from CreateActions, and must itself run before CreateDocks, which fills the
// Panels menu made here.
void CExplorerWindow::CreateMenus() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  file->addAction(m_pNewAction);
  file->addAction(m_pOpenAction);
  m_pRecentMenu = file->addMenu(tr("Open &Recent"));
  m_pRecentMenu->setObjectName(QStringLiteral("recentMenu"));
  // LoadFile and SaveTo use this list without testing it, so the menus must be built before the
  // first map is opened or saved.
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
  // Left empty here, because the entries belong to docks that do not exist yet.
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
  // Qt's saveState and restoreState recognise tool bars and docks by object name, so a renamed one
  // would lose its stored place.
  file->setObjectName(QStringLiteral("fileToolBar"));
  file->addAction(m_pNewAction);
  file->addAction(m_pOpenAction);
  file->addAction(m_pSaveAction);
  file->addSeparator();
  file->addAction(m_pUndoAction);
  file->addAction(m_pRedoAction);

  m_pPalette = new CTilePalette(this);
  addToolBar(m_pPalette);

  // Starts a second row, so that the replay bar with its two sliders gets the window's full width.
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
  // A focused slider uses the arrow keys, Home and End itself, the same keys that step the replay;
  // without focus it leaves them alone.
  m_pPositionSlider->setFocusPolicy(Qt::NoFocus);
  m_pPositionSlider->setMinimumWidth(240);
  connect(m_pPositionSlider, &QSlider::valueChanged, this, [this](int position) {
    // valueChanged also fires when code moves the slider. If the replay is at step 12 and the
    // slider is set to 12, nothing happens and playing goes on; if the user drags it to 40,
    // playing pauses and the replay goes to 40.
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
  // The slider's value is an index into kSpeedStops, not a speed: eight stops would give 0 to 7.
  m_pSpeedSlider->setRange(0, static_cast<int>(kSpeedStops.size()) - 1);
  // A click beside the handle moves one stop; Qt's default page step of 10 could jump across the
  // whole range.
  m_pSpeedSlider->setPageStep(1);
  m_pSpeedSlider->setFocusPolicy(Qt::NoFocus);
  m_pSpeedSlider->setMaximumWidth(160);
  m_pSpeedSlider->setToolTip(tr("Steps a second while playing"));
  replay->addWidget(m_pSpeedSlider);
  m_pSpeedLabel = new QLabel(replay);
  // Room for four digits is reserved, so the label does not change width as the speed changes.
  m_pSpeedLabel->setMinimumWidth(m_pSpeedLabel->fontMetrics().horizontalAdvance(tr("0000 steps/s ")));
  replay->addWidget(m_pSpeedLabel);
  connect(m_pSpeedSlider, &QSlider::valueChanged, this, &CExplorerWindow::OnSpeedChanged);
}

// Runs after CreateMenus, whose Panels menu gets the entries for showing and hiding the docks.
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
  // Lets the legend follow the scroll area's width instead of staying at its own preferred size.
  legendScroll->setWidgetResizable(true);
  legendScroll->setFrameShape(QFrame::NoFrame);
  legend->setWidget(legendScroll);
  addDockWidget(Qt::RightDockWidgetArea, legend);
  // The legend shares the place of the figures as a second tab; raising the figures afterwards
  // makes theirs the tab in front.
  tabifyDockWidget(figures, legend);
  figures->raise();

  // Each dock supplies its own checkable action, which stays in step when the user closes the dock
  // by its button.
  m_pViewPanelsMenu->addAction(figures->toggleViewAction());
  m_pViewPanelsMenu->addAction(legend->toggleViewAction());
  m_pViewPanelsMenu->addAction(replay->toggleViewAction());
  // Kept for ArrangeDocks. The legend is not, since it takes its size from the tab group it shares
  // with the figures.
  m_pFiguresDock = figures;
  m_pReplayDock = replay;
}

// Needs the docks from CreateDocks and a window that already has its size, because height() is
// read here. At a height of 900 it asks for 270 for the figures and 630 for the replay; Qt then
// fits these wishes to the room there is and to the panels' minimum sizes.
void CExplorerWindow::ArrangeDocks() {
  resizeDocks({m_pFiguresDock, m_pReplayDock}, {kDockWidth, kDockWidth}, Qt::Horizontal);
  resizeDocks({m_pFiguresDock, m_pReplayDock}, {kFiguresHeight, height() - kFiguresHeight}, Qt::Vertical);
}
