/*
 * Keeps one zoom and one set of layers and pushes both to every pane added. A zoom command or the
 * wheel goes through SetZoom, which ends the fitting, to ApplyZoom, the one place that changes
 * m_dZoom, the views and the state of the zoom actions. While Fit to Window is checked, FitZoom
 * works the zoom out again whenever a viewport is resized or the layers change. The checkable
 * actions are themselves the state: there are no separate flags, and the settings are read into
 * them and written from them.
 */
#include "explorer/commands/view_commands.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <algorithm>
#include <cmath>

#include "explorer/commands/make_action.h"
#include "explorer/view/map_view.h"
#include "explorer/search_pane.h"

namespace {

// These names are what is stored on disk: a renamed key is no longer found, and its setting falls
// back to the default given in ReadSettings.
const QString kZoomKey = QStringLiteral("zoom");  // 0: fit to window
const QString kSearchLayersKey = QStringLiteral("layers/search");
const QString kPlacesKey = QStringLiteral("layers/places");
const QString kShortestKey = QStringLiteral("layers/shortest");
const QString kPathAtEndKey = QStringLiteral("layers/pathAtEnd");
const QString kSurveyKey = QStringLiteral("layers/survey");

// One notch of the wheel zooms by this factor; a zoom this close to a whole
// number is taken as it, so that the tiles come back crisp.
constexpr double kWheelFactor = 1.25;
constexpr double kSnapToWhole = 0.03;

// A distance of 0.03 or more is left alone: 2.98 becomes 3, while 2.96 stays.
double Snapped(double zoom) {
  const double whole = std::round(zoom);
  return std::abs(zoom - whole) < kSnapToWhole ? whole : zoom;
}

}  // namespace

CViewCommands::CViewCommands(QWidget* window) : QObject(window) {
  m_pZoomInAction = MakeAction(this, QStringLiteral("zoomIn"), tr("Zoom &In"), tr("Show the map larger"));
  m_pZoomInAction->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  // Goes to the next whole zoom: 1.5 gives 2, and 2 gives 3. The added tolerance makes 2.98 count
  // as 3 and go to 4, where a plain floor would move it by a barely visible 0.02. ApplyZoom holds
  // the result to the maximum.
  connect(m_pZoomInAction, &QAction::triggered, this, [this] { SetZoom(std::floor(m_dZoom + kSnapToWhole) + 1); });
  m_pZoomOutAction = MakeAction(this, QStringLiteral("zoomOut"), tr("Zoom &Out"), tr("Show the map smaller"));
  m_pZoomOutAction->setShortcut(QKeySequence::ZoomOut);
  connect(m_pZoomOutAction, &QAction::triggered, this, [this] {
    // The mirror of zooming in: 2.5 gives 2, 2 gives 1, and 2.02 counts as 2 and gives 1. From 1
    // the result is 0, which is no zoom, so the smallest one is taken instead.
    const double whole = std::ceil(m_dZoom - kSnapToWhole) - 1;
    SetZoom(whole >= 1 ? whole : CMapView::kMinZoom);
  });
  auto* zoomGroup = new QActionGroup(this);
  for (int zoom = 1; zoom <= kWholeZooms; ++zoom) {
    QAction* action = MakeAction(this, QStringLiteral("zoom%1").arg(zoom), tr("%1\u00d7").arg(zoom),
                                 tr("Show every map pixel as %1 by %1 screen pixels").arg(zoom));
    action->setCheckable(true);
    // Key_0 to Key_9 have consecutive codes, so zoom 3 gets Ctrl+3; this holds for kWholeZooms up
    // to 9.
    action->setShortcut(QKeySequence(Qt::CTRL | (Qt::Key_0 + zoom)));
    zoomGroup->addAction(action);
    // Connected to triggered, which setChecked doesn't emit: ApplyZoom can set the check marks
    // without starting another zoom.
    connect(action, &QAction::triggered, this, [this, zoom] { SetZoom(zoom); });
    m_zoomActions[static_cast<std::size_t>(zoom - 1)] = action;
  }
  m_pFitAction = MakeAction(this, QStringLiteral("fit"), tr("&Fit to Window"),
                            tr("The largest zoom at which the whole map fits the window"));
  m_pFitAction->setCheckable(true);
  m_pFitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
  // Connected to toggled, so that a change made in code counts too; when SetZoom unchecks it,
  // OnFitToWindow gets false and does nothing.
  connect(m_pFitAction, &QAction::toggled, this, &CViewCommands::OnFitToWindow);

  m_pSearchLayersAction = MakeAction(this, QStringLiteral("searchLayers"), tr("Show &Search"),
                                     tr("Show CLOSED, OPEN, the node being expanded and the last step"));
  m_pSearchLayersAction->setCheckable(true);
  // Checked before toggled is connected below, so OnLayersChanged doesn't run in the middle of
  // construction.
  m_pSearchLayersAction->setChecked(true);
  m_pPlacesAction = MakeAction(this, QStringLiteral("places"), tr("Show OPEN &Places"),
                               tr("Number the tiles on OPEN by their place in the list"));
  m_pPlacesAction->setCheckable(true);
  m_pShortestAction = MakeAction(this, QStringLiteral("shortest"), tr("Show S&hortest Path"),
                                 tr("Draw one shortest path as a ghost line beside the search's path"));
  m_pShortestAction->setCheckable(true);
  m_pPathAtEndAction = MakeAction(this, QStringLiteral("pathAtEnd"), tr("Path Only at the &End"),
                                  tr("Keep the path hidden while the replay runs, until it reaches the end"));
  m_pPathAtEndAction->setCheckable(true);
  m_pSurveyAction = MakeAction(this, QStringLiteral("survey"), tr("Show Sur&vey"),
                               tr("Colour every destination from the start by the steps its path takes beyond the "
                                  "fewest; a click on a tile makes it the destination"));
  m_pSurveyAction->setCheckable(true);
  m_pSurveyAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
  for (QAction* action :
       {m_pSearchLayersAction, m_pPlacesAction, m_pShortestAction, m_pPathAtEndAction, m_pSurveyAction}) {
    connect(action, &QAction::toggled, this, &CViewCommands::OnLayersChanged);
  }
}

void CViewCommands::AddPane(CSearchPane* pane) {
  m_panes.push_back(pane);
  // The viewport's resize events pass through eventFilter, which keeps a fitted map fitted.
  pane->ScrollArea()->viewport()->installEventFilter(this);
  connect(pane->View(), &CMapView::ZoomWheeled, this,
          [this, pane](double steps, QPoint viewPoint) { OnWheel(pane, steps, viewPoint); });
  // Needed for a zoom that isn't fitted: OnLayersChanged applies a zoom only while fitting.
  pane->View()->SetZoom(m_dZoom);
  OnLayersChanged();
}

void CViewCommands::FillMenu(QMenu* menu) const {
  menu->addAction(m_pZoomInAction);
  menu->addAction(m_pZoomOutAction);
  for (QAction* action : m_zoomActions) menu->addAction(action);
  menu->addAction(m_pFitAction);
  menu->addSeparator();
  menu->addAction(m_pSearchLayersAction);
  menu->addAction(m_pPlacesAction);
  menu->addAction(m_pShortestAction);
  menu->addAction(m_pPathAtEndAction);
  menu->addAction(m_pSurveyAction);
}

// A missing or unreadable zoom comes out as 0 and so means fitting.
void CViewCommands::ReadSettings(const QSettings& settings) {
  m_pSearchLayersAction->setChecked(settings.value(kSearchLayersKey, true).toBool());
  m_pPlacesAction->setChecked(settings.value(kPlacesKey, false).toBool());
  m_pShortestAction->setChecked(settings.value(kShortestKey, false).toBool());
  m_pPathAtEndAction->setChecked(settings.value(kPathAtEndKey, false).toBool());
  m_pSurveyAction->setChecked(settings.value(kSurveyKey, false).toBool());
  const double zoom = settings.value(kZoomKey, 0.0).toDouble();
  if (zoom <= 0) {
    m_pFitAction->setChecked(true);
    // Called directly because setChecked emits nothing when the action was checked already.
    OnFitToWindow(true);
  } else {
    SetZoom(zoom);
  }
  // The toggles above report only changes; this passes the layers on even when every value read
  // was the one already set.
  OnLayersChanged();
}

void CViewCommands::WriteSettings(QSettings& settings) const {
  settings.setValue(kZoomKey, Fits() ? 0.0 : m_dZoom);
  settings.setValue(kSearchLayersKey, m_pSearchLayersAction->isChecked());
  settings.setValue(kPlacesKey, m_pPlacesAction->isChecked());
  settings.setValue(kShortestKey, m_pShortestAction->isChecked());
  settings.setValue(kPathAtEndKey, m_pPathAtEndAction->isChecked());
  settings.setValue(kSurveyKey, m_pSurveyAction->isChecked());
}

bool CViewCommands::Fits() const { return m_pFitAction->isChecked(); }

void CViewCommands::SetZoom(double zoom) {
  // Must come before ApplyZoom, which reads Fits() to decide whether a whole zoom gets its check
  // mark.
  m_pFitAction->setChecked(false);
  ApplyZoom(zoom);
}

void CViewCommands::ApplyZoom(double zoom) {
  m_dZoom = std::clamp(zoom, CMapView::kMinZoom, CMapView::kMaxZoom);
  for (CSearchPane* pane : m_panes) pane->View()->SetZoom(m_dZoom);
  for (int whole = 1; whole <= kWholeZooms; ++whole) {
    // Exact comparison works because whole zooms are set as whole numbers, by the commands or by
    // snapping. A fitted zoom of exactly 2 leaves 2× unchecked.
    m_zoomActions[static_cast<std::size_t>(whole - 1)]->setChecked(!Fits() && m_dZoom == whole);
  }
  m_pZoomInAction->setEnabled(m_dZoom < CMapView::kMaxZoom);
  m_pZoomOutAction->setEnabled(m_dZoom > CMapView::kMinZoom);
}

double CViewCommands::FitZoom() const {
  if (m_panes.empty()) return 1.0;
  // Scroll bars come and go with the zoom; the room without them decides,
  // the smallest of the views shown (two split the width, one may be a
  // pixel narrower).
  QSize room = m_panes.front()->ScrollArea()->maximumViewportSize();
  // Hidden panes don't narrow the room, though the first one's size is the starting value, and the
  // only one while no pane is visible.
  for (const CSearchPane* pane : m_panes) {
    if (pane->ScrollArea()->isVisible()) room = room.boundedTo(pane->ScrollArea()->maximumViewportSize());
  }
  // The tighter side decides: a room of 800 by 600 for a map of 300 by 200 gives the smaller of
  // 2.67 and 3, so 2.67.
  const QSize unit = m_panes.front()->View()->UnzoomedSize();
  const double zoom = std::min(static_cast<double>(room.width()) / unit.width(),
                               static_cast<double>(room.height()) / unit.height());
  // A whole number when one is within reach of the room: tiles stay crisp.
  const double whole = std::floor(zoom + 1e-9);
  // Only rounds down, so the map doesn't outgrow the room: 3.01 becomes 3, but 2.98 stays. The
  // 1e-9 above lets a quotient a rounding error short of 3 count as 3. Below 1 nothing is rounded,
  // since the whole number would be 0.
  return whole >= 1 && zoom - whole < kSnapToWhole ? whole : zoom;
}

void CViewCommands::OnFitToWindow(bool fit) {
  if (fit) ApplyZoom(FitZoom());
}

bool CViewCommands::eventFilter(QObject* watched, QEvent* event) {
  // Any view's room decides, the smallest: side by side, the views are
  // resized one after the other, and the last one's room is the last word.
  if (event->type() == QEvent::Resize && Fits() &&
      std::any_of(m_panes.begin(), m_panes.end(),
                  [watched](const CSearchPane* pane) { return watched == pane->ScrollArea()->viewport(); })) {
    // This can't chase its own tail: a scroll bar that appears or goes resizes the viewport, but
    // FitZoom measures the room without scroll bars and finds the same zoom.
    ApplyZoom(FitZoom());
  }
  return QObject::eventFilter(watched, event);
}

void CViewCommands::OnWheel(CSearchPane* pane, double steps, QPoint viewPoint) {
  CMapView* view = pane->View();
  QScrollArea* scroll = pane->ScrollArea();
  // Both points are taken before the zoom changes. At zoom 2, view point (200, 100) is map pixel
  // (100, 50); one notch gives 2.5 and puts it at (250, 125). If the pointer is at (80, 40) on the
  // viewport, the bars go to 170 and 85.
  const QPointF mapPoint = QPointF(viewPoint) / view->Zoom();
  const QPoint onViewport = view->mapTo(scroll->viewport(), viewPoint);
  SetZoom(Snapped(m_dZoom * std::pow(kWheelFactor, steps)));
  // The view takes its new size at once, so that the scroll bars can be set.
  view->resize(view->sizeHint().expandedTo(scroll->viewport()->size()));
  const QPointF after = mapPoint * view->Zoom();
  // A scroll bar holds the value to its range, so near the map's edges the pixel may still shift.
  scroll->horizontalScrollBar()->setValue(static_cast<int>(after.x()) - onViewport.x());
  scroll->verticalScrollBar()->setValue(static_cast<int>(after.y()) - onViewport.y());
}

void CViewCommands::OnLayersChanged() {
  // Only greys the action out; its check mark stays and is still passed on and saved.
  m_pPlacesAction->setEnabled(m_pSearchLayersAction->isChecked() && !m_pSurveyAction->isChecked());
  // Filled by position with five bools, so a swapped pair would compile and switch the wrong
  // layer.
  const ViewLayers layers{m_pSearchLayersAction->isChecked(), m_pPlacesAction->isChecked(),
                          m_pShortestAction->isChecked(), m_pPathAtEndAction->isChecked(),
                          m_pSurveyAction->isChecked()};
  for (CSearchPane* pane : m_panes) pane->SetLayers(layers);
  // The survey's strip changes the room the map needs.
  if (Fits()) ApplyZoom(FitZoom());
}
