#include "explorer/explorer_window.h"

#include <algorithm>
#include <array>

#include <QCloseEvent>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include "explorer/commands/animation_commands.h"
#include "explorer/commands/edit_commands.h"
#include "explorer/panels/figures_panel.h"
#include "explorer/commands/file_commands.h"
#include "explorer/commands/help_commands.h"
#include "explorer/panels/legend_panel.h"
#include "explorer/document/map_document.h"
#include "explorer/view/map_view.h"
#include "explorer/panels/pointer_label.h"
#include "explorer/document/marker_placement.h"
#include "explorer/commands/replay_commands.h"
#include "explorer/model/replay_cursor.h"
#include "explorer/panels/replay_panel.h"
#include "explorer/model/replay_player.h"
#include "explorer/commands/search_commands.h"
#include "explorer/model/search_map.h"
#include "explorer/model/search_model.h"
#include "explorer/search_pane.h"
#include "render/side_by_side.h"
#include "explorer/panels/tile_palette.h"
#include "explorer/commands/view_commands.h"

namespace {

const QString kGeometryKey = QStringLiteral("geometry");
const QString kStateKey = QStringLiteral("windowState");
// Raised when the panels move, so that an older layout gives way to the new.
constexpr int kLayoutVersion = 3;

// Room for the map at 1x with the panels beside it; compare mode fits the
// two maps to the room, and widens the window for them as far as the screen
// allows.
constexpr QSize kDefaultSize(1360, 800);
// The right panels are wide enough for OPEN's columns without a scroll bar;
// the legend beside the map is narrower. Both from the start, so that the
// map does not move once the window shows.
constexpr int kRightDockWidth = 370;
constexpr int kLegendDockWidth = 220;
// In compare mode two sets of figures stand side by side.
constexpr int kCompareDockWidth = 600;

}  // namespace

CExplorerWindow::CExplorerWindow(QWidget* parent)
    : QMainWindow(parent),
      m_pDocument(new CMapDocument(this)),
      // Before the panes, so that an edit reaches the searched map first.
      m_pSearchMap(new CSearchMap(m_pDocument, this)),
      m_pPane(new CSearchPane(m_pDocument, m_pSearchMap, this)),
      m_pSecondPane(new CSearchPane(m_pDocument, m_pSearchMap, this)),
      m_pFile(new CFileCommands(m_pDocument, [this] { return ExportImage(); }, this)),
      m_pEdit(new CEditCommands(m_pDocument, this)),
      m_pViewCommands(new CViewCommands(this)),
      m_pSearchCommands(new CSearchCommands(m_pPane->Search(), m_pSecondPane->Search(), this)),
      m_pCursor(new CReplayCursor(this)),
      m_pReplay(new CReplayCommands(m_pCursor, this)),
      m_pHelp(new CHelpCommands(this)),
      m_pAnimation(new CAnimationCommands(
          m_pDocument,
          [this] {
            return m_pSearchCommands->IsComparing() ? std::vector<const CSearchPane*>{m_pPane, m_pSecondPane}
                                                    : std::vector<const CSearchPane*>{m_pPane};
          },
          this)) {
  m_pMaps = new QSplitter(Qt::Horizontal, this);
  m_pMaps->setChildrenCollapsible(false);
  m_pMaps->addWidget(m_pPane->MapArea());
  m_pMaps->addWidget(m_pSecondPane->MapArea());
  m_pMaps->setStretchFactor(0, 1);
  m_pMaps->setStretchFactor(1, 1);
  setCentralWidget(m_pMaps);
  setAcceptDrops(true);
  m_pCursor->SetReplays({m_pPane->Replay()});

  CreateMenus();
  CreateToolBars();
  CreateDocks();
  CreateStatusBar();

  for (CSearchPane* pane : {m_pPane, m_pSecondPane}) {
    m_pViewCommands->AddPane(pane);
    connect(pane->View(), &CMapView::CellPainted, m_pEdit, &CEditCommands::Paint);
    // A drag in either view: every pane follows it, and the replay waits.
    connect(pane, &CSearchPane::MarkerDragStarted, this, [this] {
      m_pPane->FollowDrag(true);
      m_pSecondPane->FollowDrag(true);
      m_pReplay->SetDeferred(true);
    });
    connect(pane, &CSearchPane::MarkerDropped, this, [this] {
      m_pPane->FollowDrag(false);
      m_pSecondPane->FollowDrag(false);
      m_pReplay->SetDeferred(false);
    });
    connect(pane, &CSearchPane::PanelsShown, this, &CExplorerWindow::MarkFigureDifferences);
  }
  connect(m_pSearchCommands, &CSearchCommands::ComparingChanged, this, &CExplorerWindow::OnComparingChanged);
  connect(m_pEdit, &CEditCommands::StatusMessage, this, [this](const QString& text) { statusBar()->showMessage(text); });

  OnComparingChanged(false);
  ReadSettings();
  m_pDocument->Reset({}, {});
  PlaceMarkersOnFloor(*m_pDocument);
  m_pPane->View()->setFocus();
}

CExplorerWindow::~CExplorerWindow() = default;

CSearchModel* CExplorerWindow::Search() const { return m_pPane->Search(); }
CMapView* CExplorerWindow::View() const { return m_pPane->View(); }
QScrollArea* CExplorerWindow::ScrollArea() const { return m_pPane->ScrollArea(); }
CFiguresPanel* CExplorerWindow::Figures() const { return m_pPane->Figures(); }
CReplayPanel* CExplorerWindow::ReplayPanel() const { return m_pPane->ReplayPanel(); }
CReplayPlayer* CExplorerWindow::Player() const { return m_pReplay->Player(); }
CTilePalette* CExplorerWindow::Palette() const { return m_pEdit->Palette(); }
CRecentFiles* CExplorerWindow::RecentFiles() const { return m_pFile->RecentFiles(); }
bool CExplorerWindow::LoadFile(const QString& path) { return m_pFile->LoadFile(path); }
bool CExplorerWindow::SaveTo(const QString& path) { return m_pFile->SaveTo(path); }
void CExplorerWindow::OpenStartMap() { m_pFile->OpenStartMap(); }
QImage CExplorerWindow::ExportImage() const {
  if (!m_pSearchCommands->IsComparing()) return m_pPane->ExportImage();
  const std::array pictures = {m_pPane->ExportImage(true), m_pSecondPane->ExportImage(true)};
  return SideBySide(pictures);
}
QString CExplorerWindow::PointerText() const { return m_pPointerLabel->Text(); }

void CExplorerWindow::CreateMenus() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  m_pFile->FillMenu(file);
  // Beside Export Image, which the file commands put before their last
  // separator.
  const QList<QAction*> entries = file->actions();
  const auto image = std::find_if(entries.begin(), entries.end(),
                                  [](const QAction* action) { return action->objectName() == QStringLiteral("export"); });
  file->insertAction(image != entries.end() && image + 1 != entries.end() ? *(image + 1) : nullptr,
                     m_pAnimation->ExportAction());
  m_pEdit->FillMenu(menuBar()->addMenu(tr("&Edit")));
  QMenu* view = menuBar()->addMenu(tr("&View"));
  m_pViewCommands->FillMenu(view);
  view->addSeparator();
  m_pSearchCommands->FillMenu(view);
  view->addSeparator();
  m_pPanelsMenu = view->addMenu(tr("&Panels"));
  m_pReplay->FillMenu(menuBar()->addMenu(tr("&Replay")));
  m_pHelp->FillMenu(menuBar()->addMenu(tr("&Help")));
}

void CExplorerWindow::CreateToolBars() {
  QToolBar* file = addToolBar(tr("File"));
  file->setObjectName(QStringLiteral("fileToolBar"));
  m_pFile->FillToolBar(file);
  file->addSeparator();
  m_pEdit->FillToolBar(file);
  addToolBar(m_pEdit->Palette());
  addToolBarBreak();
  QToolBar* replay = addToolBar(tr("Replay"));
  replay->setObjectName(QStringLiteral("replayToolBar"));
  m_pReplay->FillToolBar(replay);
}

void CExplorerWindow::CreateDocks() {
  const auto dock = [this](const QString& title, const QString& name, QWidget* content, Qt::DockWidgetArea area) {
    auto* widget = new QDockWidget(title, this);
    widget->setObjectName(name);
    widget->setWidget(content);
    addDockWidget(area, widget);
    m_pPanelsMenu->addAction(widget->toggleViewAction());
    return widget;
  };
  // Scrolled, so that the long legend asks for no height of its own.
  auto* legend = new QScrollArea;
  legend->setWidget(new CLegendPanel(legend));
  legend->setWidgetResizable(true);
  legend->setFrameShape(QFrame::NoFrame);
  legend->setMinimumWidth(kLegendDockWidth);
  m_pPane->ReplayPanel()->setMinimumWidth(kRightDockWidth);
  m_pLegendDock = dock(tr("Legend"), QStringLiteral("legendDock"), legend, Qt::LeftDockWidgetArea);
  // Side by side, so that a figure and the other search's stand level.
  auto* figures = new QWidget;
  figures->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  auto* row = new QHBoxLayout(figures);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(m_pPane->Figures());
  row->addWidget(m_pSecondPane->Figures());
  m_pFiguresDock = dock(tr("Figures"), QStringLiteral("figuresDock"), figures, Qt::RightDockWidgetArea);
  m_pReplays = new QSplitter(Qt::Vertical);
  m_pReplays->setChildrenCollapsible(false);
  m_pReplays->addWidget(m_pPane->ReplayPanel());
  m_pReplays->addWidget(m_pSecondPane->ReplayPanel());
  m_pReplayDock = dock(tr("Replay"), QStringLiteral("replayDock"), m_pReplays, Qt::RightDockWidgetArea);
}

void CExplorerWindow::OnComparingChanged(bool comparing) {
  for (QWidget* widget : {m_pSecondPane->MapArea(), static_cast<QWidget*>(m_pSecondPane->Figures()),
                          static_cast<QWidget*>(m_pSecondPane->ReplayPanel())}) {
    widget->setVisible(comparing);
  }
  m_pPane->SetTitleShown(comparing);
  m_pSecondPane->SetTitleShown(comparing);
  m_pReplays->setMinimumWidth(comparing ? kCompareDockWidth : kRightDockWidth);
  // The two views show the same part of the map; a hidden one's bars would
  // hold the other's back.
  for (const QMetaObject::Connection& connection : m_scrollSync) disconnect(connection);
  m_scrollSync.clear();
  for (const auto bar : {&QScrollArea::horizontalScrollBar, &QScrollArea::verticalScrollBar}) {
    if (!comparing) break;
    QScrollBar* first = (m_pPane->ScrollArea()->*bar)();
    QScrollBar* second = (m_pSecondPane->ScrollArea()->*bar)();
    m_scrollSync.push_back(connect(first, &QScrollBar::valueChanged, second, &QScrollBar::setValue));
    m_scrollSync.push_back(connect(second, &QScrollBar::valueChanged, first, &QScrollBar::setValue));
  }
  if (comparing) {
    // Half the room each, now and when the window grows, whatever a drag of
    // the divider left before: the sizes count only as shares.
    constexpr int kShare = 1 << 20;
    m_pMaps->setSizes({kShare, kShare});
  }
  m_pCursor->SetReplays(comparing ? std::vector{m_pPane->Replay(), m_pSecondPane->Replay()}
                                  : std::vector{m_pPane->Replay()});
  MarkFigureDifferences();
  // Once the second view has its share of the room.
  if (comparing) QTimer::singleShot(0, this, &CExplorerWindow::MakeRoomForBothMaps);
}

void CExplorerWindow::MarkFigureDifferences() {
  const bool comparing = m_pSearchCommands->IsComparing();
  m_pPane->Figures()->MarkDifferences(comparing ? m_pSecondPane->Figures() : nullptr);
  m_pSecondPane->Figures()->MarkDifferences(comparing ? m_pPane->Figures() : nullptr);
}

void CExplorerWindow::CreateStatusBar() {
  m_pPointerLabel = new CPointerLabel(this);
  m_pPointerLabel->setObjectName(QStringLiteral("pointerText"));
  statusBar()->addPermanentWidget(m_pPointerLabel);
  connect(m_pPane, &CSearchPane::PointerText, m_pPointerLabel, &CPointerLabel::SetText);
  connect(m_pPane, &CSearchPane::SearchNote, this, [this](const QString& text) {
    // Shown once: a drag along a wall is refused at every tile it crosses.
    if (text.isEmpty()) {
      statusBar()->clearMessage();
    } else if (text != statusBar()->currentMessage()) {
      statusBar()->showMessage(text);
    }
  });
}

void CExplorerWindow::ArrangeDocks() {
  // The figures take what they need; the rest of the height goes to OPEN.
  const int figures = m_pPane->Figures()->sizeHint().height();
  resizeDocks({m_pFiguresDock, m_pReplayDock}, {figures, height() - figures}, Qt::Vertical);
}

void CExplorerWindow::MakeRoomForBothMaps() {
  if (!m_pSecondPane->MapArea()->isVisible() || isMaximized() || isFullScreen() || screen() == nullptr) return;
  // What the narrower view lacks of the whole map at 1x; both views get it,
  // and a pixel more, as the divider may split the width unevenly.
  const int room = std::min(m_pPane->ScrollArea()->maximumViewportSize().width(),
                            m_pSecondPane->ScrollArea()->maximumViewportSize().width());
  const int lacking = m_pPane->View()->UnzoomedSize().width() - room;
  if (lacking <= 0) return;
  // As far as the screen allows, and moved left where it would run off it.
  const QRect screenRoom = screen()->availableGeometry();
  const int decorations = frameGeometry().width() - width();
  const int wanted = std::min(width() + 2 * (lacking + 1), screenRoom.width() - decorations);
  if (wanted <= width()) return;
  QRect frame = frameGeometry();
  frame.setWidth(wanted + decorations);
  if (frame.right() > screenRoom.right()) frame.moveRight(screenRoom.right());
  move(frame.topLeft());
  resize(wanted, height());
}

void CExplorerWindow::ReadSettings() {
  QSettings settings;
  if (!restoreGeometry(settings.value(kGeometryKey).toByteArray())) resize(kDefaultSize);
  if (!restoreState(settings.value(kStateKey).toByteArray(), kLayoutVersion)) {
    // Once the window is laid out.
    QTimer::singleShot(0, this, &CExplorerWindow::ArrangeDocks);
  }
  m_pEdit->ReadSettings(settings);
  m_pReplay->ReadSettings(settings);
  m_pViewCommands->ReadSettings(settings);
  m_pSearchCommands->ReadSettings(settings);
  m_pAnimation->ReadSettings(settings);
}

void CExplorerWindow::WriteSettings() const {
  QSettings settings;
  settings.setValue(kGeometryKey, saveGeometry());
  settings.setValue(kStateKey, saveState(kLayoutVersion));
  m_pEdit->WriteSettings(settings);
  m_pReplay->WriteSettings(settings);
  m_pViewCommands->WriteSettings(settings);
  m_pSearchCommands->WriteSettings(settings);
  m_pAnimation->WriteSettings(settings);
}

void CExplorerWindow::closeEvent(QCloseEvent* event) {
  if (!m_pFile->MaybeSave()) {
    event->ignore();
    return;
  }
  m_pReplay->Player()->Pause();
  WriteSettings();
  event->accept();
}

void CExplorerWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!CFileCommands::DroppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void CExplorerWindow::dropEvent(QDropEvent* event) {
  const QString path = CFileCommands::DroppedFile(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  // Once the drop is over: asking about unsaved changes inside it would
  // keep the dragging program waiting.
  QMetaObject::invokeMethod(
      this, [this, path] { m_pFile->OnOpenRequested(path); }, Qt::QueuedConnection);
}
