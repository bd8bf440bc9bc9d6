/*
 * Joins one search to its map view, replay panel and figures, and passes the view's signals on to
 * the document or the window. Outside a drag, each finished search and each paint brings the
 * panels up to date at once through ShowPanels. During a drag both only start a timer, and
 * ShowPanels runs when it fires and once more when the drag ends. The stale flag and the paint
 * time record what the panels have yet to show.
 */
#include "explorer/search_pane.h"

#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "explorer/panels/figures_panel.h"
#include "explorer/document/map_pixels.h"
#include "explorer/view/map_view.h"
#include "explorer/panels/pointer_text.h"
#include "explorer/model/replay_model.h"
#include "explorer/panels/replay_panel.h"
#include "explorer/model/search_model.h"
#include "searches/search_choice.h"
#include "explorer/model/survey_model.h"
#include "render/replay_picture.h"
#include "render/search_caption.h"

namespace {

// Tiles kept in sight around the node being expanded.
constexpr int kFollowMargin = 3;
// How often the panels catch up with a marker drag: its frames go to the
// search and the map, and the figures and OPEN follow a few times a second.
constexpr int kDragPanelMilliseconds = 100;

}  // namespace

// The members are made in the order the header declares them, and each relies on earlier ones: the
// survey and the view take the search, the view sits in the scroll area, and the replay panel asks
// the search for its replay.
CSearchPane::CSearchPane(CMapDocument* document, CSearchMap* map, QWidget* host)
    : QObject(host),
      m_pDocument(document),
      m_pSearch(new CSearchModel(document, map, this)),
      m_pSurvey(new CSurveyModel(document, map, m_pSearch, this)),
      m_pMapArea(new QWidget(host)),
      m_pScroll(new QScrollArea(m_pMapArea)),
      m_pView(new CMapView(document, m_pSearch, m_pSurvey, m_pScroll)),
      m_pTitle(new QLabel(m_pMapArea)),
      m_pReplayPanel(new CReplayPanel(m_pSearch->Replay(), host)),
      m_pFigures(new CFiguresPanel(host)) {
  m_pScroll->setWidget(m_pView);
  m_pScroll->setWidgetResizable(true);
  m_pScroll->setBackgroundRole(QPalette::Base);
  auto* layout = new QVBoxLayout(m_pMapArea);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  m_pTitle->setObjectName(QStringLiteral("searchTitle"));
  m_pTitle->setContentsMargins(6, 2, 6, 2);
  m_pTitle->hide();
  layout->addWidget(m_pTitle);
  // The stretch of 1 gives the map all the height the title leaves, and the whole of it while the
  // title is hidden.
  layout->addWidget(m_pScroll, 1);
  connect(m_pSearch, &CSearchModel::ChoiceChanged, this, &CSearchPane::OnChoiceChanged);
  // Called by hand so that the title and the panels have a name before any change of choice is
  // signalled.
  OnChoiceChanged();

  m_panelTimer.setSingleShot(true);
  m_panelTimer.setInterval(kDragPanelMilliseconds);
  connect(&m_panelTimer, &QTimer::timeout, this, &CSearchPane::ShowPanels);
  connect(m_pSearch, &CSearchModel::Searched, this, &CSearchPane::OnSearched);
  connect(m_pSearch->Replay(), &CReplayModel::PositionChanged, this, &CSearchPane::OnReplayPositionChanged);
  connect(m_pView, &CMapView::MarkerDragStarted, this, &CSearchPane::MarkerDragStarted);
  connect(m_pView, &CMapView::MarkerDragged, this, &CSearchPane::OnMarkerDragged);
  connect(m_pView, &CMapView::MarkerDropped, this, &CSearchPane::MarkerDropped);
  connect(m_pView, &CMapView::SearchPainted, this, &CSearchPane::OnSearchPainted);
  connect(m_pView, &CMapView::PointerMoved, this, &CSearchPane::OnPointerMoved);
  // The document places markers by pixel, so the chosen tile is passed on as the pixel at its
  // centre.
  connect(m_pView, &CMapView::DestinationChosen, this,
          [this](MapTile tile) { m_pDocument->SetMarker(Marker::kDestination, CentrePixel(tile)); });
}

CReplayModel* CSearchPane::Replay() const { return m_pSearch->Replay(); }

QImage CSearchPane::ExportImage(bool beside) const {
  const SearchOutcome& outcome = m_pSearch->Outcome();
  const std::size_t position = static_cast<std::size_t>(m_pSearch->Replay()->Position());
  CReplayPictures pictures(m_pDocument->Values(), outcome.answer, outcome.trace,
                           SearchCaption(m_pSearch->Choice(), beside));
  // Alone, the picture is that of the exact trace step. Beside another pane the position is turned
  // into a count of expansions, the measure both replays go by, since their traces may differ in
  // length.
  if (!beside) return pictures.AtStep(position, m_pView->ShowsPath());
  return pictures.AfterExpansions(CExpansionSteps(outcome.trace.Events()).ExpansionsBefore(position),
                                  m_pView->ShowsPath());
}

void CSearchPane::ShowPanels() {
  // A direct call does the work a pending timeout would have done, so that timeout is dropped.
  m_panelTimer.stop();
  // Fresh figures need a timed request, which the flag limits to once for each search shown; a
  // call that only brings a paint time skips it. A refused request is not timed and shows 0.
  if (m_bFiguresStale) {
    const SearchOutcome& outcome = m_pSearch->Outcome();
    m_pFigures->ShowOutcome(outcome, outcome.Result() == PathOutcome::kRefused ? 0 : m_pSearch->SearchNanoseconds());
    m_bFiguresStale = false;
  }
  if (m_nPaintNanoseconds >= 0) m_pFigures->ShowPaintTime(m_nPaintNanoseconds);
  // Back to none, so that a later call does not show the same paint time again.
  m_nPaintNanoseconds = -1;
  // The count is zeroed only when a drag begins, so the last drag's figures go on being shown
  // after the drop.
  if (m_nDragSearches > 0) m_pFigures->ShowDrag(m_nDragSearches, m_nDragLongest);
  m_pReplayPanel->CatchUp();
  emit PanelsShown();
}

void CSearchPane::SetTitleShown(bool shown) { m_pTitle->setVisible(shown); }

void CSearchPane::SetLayers(const ViewLayers& layers) {
  // The survey is switched before the view takes the layers that show it.
  m_pSurvey->SetActive(layers.survey);
  m_pView->SetLayers(layers);
}

void CSearchPane::OnChoiceChanged() {
  const QString name = QString::fromStdString(DescribeSearchAndRules(m_pSearch->Choice()));
  // The label reads its text as markup, so the name is escaped here; the panels get it plain.
  m_pTitle->setText(tr("<b>%1</b>").arg(name.toHtmlEscaped()));
  m_pFigures->SetSearchName(name);
  m_pReplayPanel->SetSearchName(name);
}

void CSearchPane::OnSearched() {
  const SearchOutcome& outcome = m_pSearch->Outcome();
  m_bFiguresStale = true;
  if (m_bDragging) {
    ++m_nDragSearches;
    // A running timer is left alone. Restarted at each search, it would never fire while searches
    // come less than 100 ms apart; as it is, the panels follow 100 ms after the first change they
    // have not shown.
    if (!m_panelTimer.isActive()) m_panelTimer.start();
  } else {
    // The paint that follows calls ShowPanels again with its time; the figures are no longer stale
    // by then, so the request is not timed twice.
    ShowPanels();
  }
  switch (outcome.Result()) {
    case PathOutcome::kRefused:
      emit SearchNote(tr("Refused: %1.").arg(outcome.Refusal()));
      m_bNoteShown = true;
      break;
    case PathOutcome::kUnreachable:
      emit SearchNote(tr("No path: %1.").arg(QString::fromLatin1(kUnreachableWords)));
      m_bNoteShown = true;
      break;
    case PathOutcome::kFound:
      // The note is cleared once, at the first path found after a failure, so a drag over open
      // ground does not send an empty note at each search.
      if (m_bNoteShown) emit SearchNote({});
      m_bNoteShown = false;
      break;
  }
}

void CSearchPane::OnSearchPainted(std::int64_t nanoseconds) {
  m_nPaintNanoseconds = nanoseconds;
  if (!m_bDragging) {
    ShowPanels();
    return;
  }
  // Keeps the slowest search and paint of the drag: after 4, 9 and 6 ms it stands at 9 ms.
  m_nDragLongest = std::max(m_nDragLongest, nanoseconds);
  if (!m_panelTimer.isActive()) m_panelTimer.start();
}

void CSearchPane::FollowDrag(bool dragging) {
  // A repeated call changes nothing; otherwise a second start would zero the counts in the middle
  // of a drag.
  if (dragging == m_bDragging) return;
  m_bDragging = dragging;
  m_pReplayPanel->SetDeferred(dragging);
  if (dragging) {
    m_nDragSearches = 0;
    m_nDragLongest = 0;
  } else {
    // Comes after the replay panel has stopped deferring, and shows at once what the timer still
    // held back.
    ShowPanels();
  }
}

void CSearchPane::OnMarkerDragged(Marker marker, QPoint pixel) { m_pDocument->SetMarker(marker, pixel); }

void CSearchPane::OnReplayPositionChanged() {
  // The node being expanded stays in sight while the replay runs; the end
  // of a search, where a drag or an edit puts it, is where the user looks.
  const CReplayModel* replay = m_pSearch->Replay();
  const std::int32_t expanding = replay->State().Expanding();
  // Nothing is being expanded before the first expansion, where the cell is -1 and has no tile.
  if (expanding < 0 || replay->AtEnd()) return;
  const QPointF at = ZoomedCentre(TileOfCell(expanding), m_pView->Zoom());
  // The margin is in the view's pixels, so it grows with the zoom: at zoom 2 three tiles are six
  // times kTileSize.
  const int margin = static_cast<int>(kFollowMargin * kTileSize * m_pView->Zoom());
  m_pScroll->ensureVisible(static_cast<int>(at.x()), static_cast<int>(at.y()), margin, margin);
}

void CSearchPane::OnPointerMoved(std::optional<QPoint> pixel) {
  if (!pixel) {
    emit PointerText({});
  } else if (m_pView->Layers().survey) {
    emit PointerText(DescribeSurveyTileAt(*pixel, m_pDocument->Values(), m_pSurvey->Tiles(), m_pSurvey->Start(),
                                          m_pSearch->Choice()));
  } else {
    emit PointerText(
        DescribeTileAt(*pixel, m_pDocument->Values(), m_pSearch->Replay()->State(), m_pSearch->Choice()));
  }
}
