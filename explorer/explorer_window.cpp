#include "explorer/explorer_window.h"

#include <algorithm>
#include <array>
#include <utility>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include "explorer/after_first_frame.h"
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
#include "explorer/document/recent_files.h"
#include "explorer/commands/replay_commands.h"
#include "explorer/model/replay_cursor.h"
#include "explorer/panels/replay_panel.h"
#include "explorer/model/replay_player.h"
#include "explorer/commands/search_commands.h"
#include "explorer/model/search_map.h"
#include "explorer/model/search_model.h"
#include "explorer/model/survey_model.h"
#include "explorer/search_pane.h"
#include "explorer/tile_costs_shown.h"
#include "explorer/tool_bar_style.h"
#include "render/side_by_side.h"
#include "explorer/panels/tile_palette.h"
#include "explorer/commands/view_commands.h"

namespace {

const QString kGeometryKey = QStringLiteral("geometry");
const QString kStateKey = QStringLiteral("windowState");
// Raised when the panels move, so that an older layout gives way to the new.
constexpr int kLayoutVersion = 3;

// Room for the map at 1x with the panels beside it, on a screen that has
// it; compare mode fits the two maps to the room, and makes the window
// larger for them as far as the screen allows.
constexpr QSize kDefaultSize(1360, 800);
// What a window manager's frame may add to the window, for a first size
// that fits the screen before the frame is known.
constexpr QSize kFrameAllowance(16, 48);
// The right panels are wide enough for OPEN's columns without a scroll bar;
// the legend beside the map is narrower. Both from the start, so that the
// map does not move once the window shows.
constexpr int kRightDockWidth = 370;
constexpr int kLegendDockWidth = 220;
// Beneath a map the width goes to the figures and OPEN in these shares,
// whatever their texts ask: the figures' values have no width of their own.
constexpr int kFiguresShare = 2;
constexpr int kReplayShare = 3;
// Room beside the figures' names for their values, in the widest a value
// usually is.
const QString kWidestValue = QStringLiteral("0000.00 ms ");

// The figures beneath a map: as wide as their names and a value beside each.
void FitFiguresBelow(QWidget* figures, bool below) {
  figures->setMinimumWidth(0);
  if (below) {
    figures->setMinimumWidth(figures->minimumSizeHint().width() + figures->fontMetrics().horizontalAdvance(kWidestValue));
  }
}
// The settings' note of the panels a user had shown before compare mode
// moved them beneath the maps.
const QString kDocksBeforeCompareKey = QStringLiteral("docksBeforeCompare");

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
  // A column a search: its map, and in compare mode its figures and OPEN
  // beneath it, so that OPEN has the height of the window's lower part and
  // each search's figures stand level with the other's.
  m_pMaps = new QSplitter(Qt::Horizontal, this);
  m_pMaps->setChildrenCollapsible(false);
  for (std::size_t i = 0; i < m_columns.size(); ++i) {
    CSearchPane* pane = i == 0 ? m_pPane : m_pSecondPane;
    auto* column = new QSplitter(Qt::Vertical);
    column->setChildrenCollapsible(false);
    column->addWidget(pane->MapArea());
    auto* below = new QWidget;
    auto* row = new QHBoxLayout(below);
    row->setContentsMargins(0, 0, 0, 0);
    // What only compare mode shows (the second column, the first's room
    // below its map) is hidden before the splitters take it, so that they
    // size only what shows.
    (i == 0 ? below : static_cast<QWidget*>(column))->hide();
    column->addWidget(below);
    column->setStretchFactor(0, 1);
    column->setStretchFactor(1, 0);
    m_columns[i] = column;
    m_below[i] = row;
    m_pMaps->addWidget(column);
    m_pMaps->setStretchFactor(static_cast<int>(i), 1);
  }
  m_below[1]->addWidget(m_pSecondPane->Figures(), kFiguresShare, Qt::AlignTop);
  m_below[1]->addWidget(m_pSecondPane->ReplayPanel(), kReplayShare);
  setCentralWidget(m_pMaps);
  setAcceptDrops(true);
  m_pCursor->SetReplays({m_pPane->Replay()});

  CreateMenus();
  CreateToolBars();
  CreateDocks();
  CreateStatusBar();
  // What the first frame does without comes in the frame after it, in the
  // room kept for it: the tools' icons, and what the panels beside the map
  // show, whose text and tables take the first frame longer than the rest.
  m_pAfterFirstFrame = new CAfterFirstFrame(this);
  m_pAfterFirstFrame->Add([this] {
    m_pFile->LoadIcons();
    m_pEdit->LoadIcons();
    m_pReplay->LoadIcons();
  });
  auto* legend = qobject_cast<QScrollArea*>(m_pLegendDock->widget());
  m_pAfterFirstFrame->Add([panel = qobject_cast<CLegendPanel*>(legend->widget())] { panel->PaintSamples(); });
  for (QWidget* panel : {legend->widget(), static_cast<QWidget*>(m_pPane->Figures()),
                         static_cast<QWidget*>(m_pPane->ReplayPanel())}) {
    m_pAfterFirstFrame->ShowLater(panel);
  }
  // The legend's scroll bar with the legend, which it scrolls.
  legend->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_pAfterFirstFrame->Add([legend] { legend->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded); });
  // The start map's file goes on the recent list at once, into the settings
  // after the first frame.
  RecentFiles()->HoldWrites(true);
  m_pAfterFirstFrame->Add([this] { RecentFiles()->HoldWrites(false); });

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
    connect(pane->Survey(), &CSurveyModel::Changed, this, &CExplorerWindow::ShareHeatScale);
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
CTilePalette* CExplorerWindow::Palette() const {
  m_pAfterFirstFrame->Finish();
  return m_pEdit->Palette();
}
CRecentFiles* CExplorerWindow::RecentFiles() const { return m_pFile->RecentFiles(); }
bool CExplorerWindow::LoadFile(const QString& path) { return m_pFile->LoadFile(path); }
bool CExplorerWindow::SaveTo(const QString& path) { return m_pFile->SaveTo(path); }
bool CExplorerWindow::ExportTo(const QString& path) { return m_pFile->ExportTo(path); }
void CExplorerWindow::OpenStartMap() { m_pFile->OpenStartMap(); }
void CExplorerWindow::OpenStartFile(const QString& path) { m_pFile->OpenStartFile(path); }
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
  // Fusion's bars as Fusion draws them, sooner (tool_bar_style.h).
  if (style()->inherits("QFusionStyle")) {
    auto* barStyle = new CToolBarStyle;
    barStyle->setParent(this);
    for (QToolBar* bar : {file, static_cast<QToolBar*>(m_pEdit->Palette()), replay}) bar->setStyle(barStyle);
  }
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
  auto* legendPanel = new CLegendPanel(legend);
  legend->setWidget(legendPanel);
  new CTileCostsShown(m_pSearchCommands, m_pPane->Search(), m_pSecondPane->Search(), legendPanel, m_pEdit->Palette(),
                      this);
  legend->setWidgetResizable(true);
  legend->setFrameShape(QFrame::NoFrame);
  legend->setMinimumWidth(kLegendDockWidth);
  m_pPane->ReplayPanel()->setMinimumWidth(kRightDockWidth);
  m_pLegendDock = dock(tr("Legend"), QStringLiteral("legendDock"), legend, Qt::LeftDockWidgetArea);
  // The first search's figures and OPEN stand here while it is alone.
  const auto home = [](QWidget* panel) {
    auto* widget = new QWidget;
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(panel);
    return widget;
  };
  QWidget* figures = home(m_pPane->Figures());
  figures->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  m_pFiguresDock = dock(tr("Figures"), QStringLiteral("figuresDock"), figures, Qt::RightDockWidgetArea);
  m_pReplayDock = dock(tr("Replay"), QStringLiteral("replayDock"), home(m_pPane->ReplayPanel()), Qt::RightDockWidgetArea);
}

void CExplorerWindow::PlacePanels(bool below) {
  if (below == m_bPanelsBelow) return;
  m_bPanelsBelow = below;
  CFiguresPanel* figures = m_pPane->Figures();
  CReplayPanel* replay = m_pPane->ReplayPanel();
  QLayout* figuresHome = m_pFiguresDock->widget()->layout();
  QLayout* replayHome = m_pReplayDock->widget()->layout();
  if (below) {
    m_docksBeforeCompare = {!m_pFiguresDock->isHidden(), !m_pReplayDock->isHidden()};
    FitFiguresBelow(figures, true);
    // The second search's stand there always, and show only now.
    FitFiguresBelow(m_pSecondPane->Figures(), true);
    m_below[0]->addWidget(figures, kFiguresShare, Qt::AlignTop);
    m_below[0]->addWidget(replay, kReplayShare);
    replay->setMinimumWidth(0);
  } else {
    FitFiguresBelow(figures, false);
    figuresHome->addWidget(figures);
    replayHome->addWidget(replay);
    replay->setMinimumWidth(kRightDockWidth);
  }
  // Emptied while compare mode has their panels; as they were after.
  m_pFiguresDock->setVisible(!below && m_docksBeforeCompare[0]);
  m_pReplayDock->setVisible(!below && m_docksBeforeCompare[1]);
  for (QDockWidget* dock : {m_pFiguresDock, m_pReplayDock}) dock->toggleViewAction()->setEnabled(!below);
  figures->show();
  replay->show();
}

void CExplorerWindow::OnComparingChanged(bool comparing) {
  PlacePanels(comparing);
  m_columns[1]->setVisible(comparing);
  m_columns[0]->widget(1)->setVisible(comparing);
  m_pPane->SetTitleShown(comparing);
  m_pSecondPane->SetTitleShown(comparing);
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
  ShareHeatScale();
  // Once the second column has its share of the room.
  if (comparing) QTimer::singleShot(0, this, &CExplorerWindow::ArrangeColumns);
}

void CExplorerWindow::ArrangeColumns() {
  // The columns alike: figures as wide in both, whatever the searches' names.
  const int figures = std::max(m_pPane->Figures()->minimumWidth(), m_pSecondPane->Figures()->minimumWidth());
  for (CSearchPane* pane : {m_pPane, m_pSecondPane}) pane->Figures()->setMinimumWidth(figures);
  // Half the room each, whatever the panels beneath asked of the divider.
  constexpr int kShare = 1 << 20;
  m_pMaps->setSizes({kShare, kShare});
  // The panels beneath each map as high as they ask, up to half the
  // column; the rest goes to the map, and so does any height added later.
  for (QSplitter* column : m_columns) {
    const int total = column->height();
    const int below = std::min(column->widget(1)->sizeHint().height(), total / 2);
    column->setSizes({total - below, below});
  }
  // Once the maps have the room the panels leave them.
  QTimer::singleShot(0, this, &CExplorerWindow::MakeRoomForBothMaps);
}

void CExplorerWindow::ShareHeatScale() {
  // Side by side, one colour means one excess in both views.
  const bool comparing = m_pSearchCommands->IsComparing();
  const double first = m_pPane->Survey()->Largest();
  const double second = m_pSecondPane->Survey()->Largest();
  m_pPane->Survey()->SetScaleAtLeast(comparing ? second : 0);
  m_pSecondPane->Survey()->SetScaleAtLeast(comparing ? first : 0);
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
  // Whichever view the pointer is over.
  for (CSearchPane* pane : {m_pPane, m_pSecondPane}) {
    connect(pane, &CSearchPane::PointerText, m_pPointerLabel, &CPointerLabel::SetText);
  }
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
  if (!m_columns[1]->isVisible() || isMaximized() || isFullScreen() || screen() == nullptr) return;
  // What the smaller view lacks of the whole map at 1x, across and down.
  // Across both views get it, and a pixel more, as the divider may split
  // the width unevenly.
  const QSize room = m_pPane->ScrollArea()->maximumViewportSize().boundedTo(
      m_pSecondPane->ScrollArea()->maximumViewportSize());
  const QSize map = m_pPane->View()->UnzoomedSize();
  const int lackingWidth = std::max(0, map.width() - room.width());
  const int lackingHeight = std::max(0, map.height() - room.height());
  if (lackingWidth == 0 && lackingHeight == 0) return;
  // As far as the screen allows, and moved where it would run off it.
  const QRect screenRoom = screen()->availableGeometry();
  const QSize decorations = frameGeometry().size() - size();
  const QSize wanted(std::min(width() + (lackingWidth > 0 ? 2 * (lackingWidth + 1) : 0),
                              std::max(width(), screenRoom.width() - decorations.width())),
                     std::min(height() + lackingHeight, std::max(height(), screenRoom.height() - decorations.height())));
  if (wanted == size()) return;
  QRect frame = frameGeometry();
  frame.setSize(wanted + decorations);
  if (frame.right() > screenRoom.right()) frame.moveRight(screenRoom.right());
  if (frame.bottom() > screenRoom.bottom()) frame.moveBottom(screenRoom.bottom());
  move(frame.topLeft());
  resize(wanted);
}

void CExplorerWindow::ReadSettings() {
  QSettings settings;
  if (!restoreGeometry(settings.value(kGeometryKey).toByteArray())) {
    // A first start: the first size, or the screen's where that is less.
    QSize first = kDefaultSize;
    if (const QScreen* shown = screen()) first = first.boundedTo(shown->availableGeometry().size() - kFrameAllowance);
    resize(first);
  }
  if (!restoreState(settings.value(kStateKey).toByteArray(), kLayoutVersion)) {
    // Once the window is laid out.
    QTimer::singleShot(0, this, &CExplorerWindow::ArrangeDocks);
  }
  m_pEdit->ReadSettings(settings);
  m_pReplay->ReadSettings(settings);
  m_pViewCommands->ReadSettings(settings);
  m_pSearchCommands->ReadSettings(settings);
  // Kept in compare mode, whose layout leaves those panels out.
  if (m_bPanelsBelow && settings.contains(kDocksBeforeCompareKey)) {
    const QList<QVariant> shown = settings.value(kDocksBeforeCompareKey).toList();
    for (qsizetype i = 0; i < std::min<qsizetype>(shown.size(), 2); ++i) m_docksBeforeCompare[i] = shown[i].toBool();
  }
  m_pAnimation->ReadSettings(settings);
}

void CExplorerWindow::WriteSettings() const {
  QSettings settings;
  settings.setValue(kGeometryKey, saveGeometry());
  settings.setValue(kStateKey, saveState(kLayoutVersion));
  if (m_bPanelsBelow) {
    settings.setValue(kDocksBeforeCompareKey, QList<QVariant>{m_docksBeforeCompare[0], m_docksBeforeCompare[1]});
  } else {
    settings.remove(kDocksBeforeCompareKey);
  }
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

// A drop is taken as a copy whatever the source proposes: a source that
// deletes what was moved would delete the map file.
void CExplorerWindow::KeepForNextStart() {
  m_pReplay->Player()->Pause();
  m_pFile->KeepForRecovery();
  WriteSettings();
}

void CExplorerWindow::EndWithoutAsking() {
  KeepForNextStart();
  // Every loop ends, a dialog's too: what it was asking is not asked.
  QCoreApplication::exit(0);
}

void CExplorerWindow::OfferRecovery() { m_pFile->OfferRecovery(); }

void CExplorerWindow::AfterFirstFrame(std::function<void()> step) { m_pAfterFirstFrame->Add(std::move(step)); }

void CExplorerWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (CFileCommands::DroppedFiles(event->mimeData()).isEmpty() || !(event->possibleActions() & Qt::CopyAction)) return;
  event->setDropAction(Qt::CopyAction);
  event->accept();
}

void CExplorerWindow::dragMoveEvent(QDragMoveEvent* event) {
  if (!(event->possibleActions() & Qt::CopyAction)) return;
  event->setDropAction(Qt::CopyAction);
  event->accept();
}

void CExplorerWindow::dropEvent(QDropEvent* event) {
  const QStringList paths = CFileCommands::DroppedFiles(event->mimeData());
  if (paths.isEmpty() || !(event->possibleActions() & Qt::CopyAction)) return;
  event->setDropAction(Qt::CopyAction);
  event->accept();
  // Once the drop is over: asking about unsaved changes inside it would
  // keep the dragging program waiting.
  QMetaObject::invokeMethod(
      this, [this, paths] { m_pFile->OnFilesDropped(paths); }, Qt::QueuedConnection);
}
