#include "explorer_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QScrollArea>
#include <QSettings>
#include <QSlider>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>

#include "random_map_dialog.h"
#include "replay_model.h"
#include "replay_player.h"
#include "search_model.h"
#include "speed_stops.h"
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

void CExplorerWindow::ReadSettings() {
  QSettings settings;
  if (!restoreGeometry(settings.value(kGeometryKey).toByteArray())) resize(kDefaultSize);
  if (!restoreState(settings.value(kStateKey).toByteArray())) {
    // Once the window is laid out.
    QTimer::singleShot(0, this, &CExplorerWindow::ArrangeDocks);
  }
  const int zoom = settings.value(kZoomKey, 0).toInt();
  m_pSearchLayersAction->setChecked(settings.value(kSearchLayersKey, true).toBool());
  m_pPlacesAction->setChecked(settings.value(kPlacesKey, false).toBool());
  m_pShortestAction->setChecked(settings.value(kShortestKey, false).toBool());
  m_pPalette->SetTile(settings.value(kTileKey, kWalkThreshold).toInt());
  m_nRandomDensity = settings.value(kDensityKey, CRandomMapDialog::kDefaultDensity).toInt();
  m_nRandomSeed = settings.value(kSeedKey, 1).toUInt();
  m_pSpeedSlider->setValue(StopOfSpeed(settings.value(kSpeedKey, CReplayPlayer::kDefaultSpeed).toInt()));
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
  m_pPlayer->SetSpeed(SpeedOfStop(sliderValue));
  m_pSpeedLabel->setText(tr("%1 steps/s").arg(m_pPlayer->Speed()));
}
