/*
 * Steers a replay from menu entries, shortcuts and tool bar sliders. Requests go to the cursor,
 * which holds the position, or to the player, which moves it in time; the widgets are then updated
 * from the signals these send back, not by the request itself. The tool bar widgets are null until
 * FillToolBar has run, so code that touches them checks first. While deferred, signals from the
 * cursor leave the position slider and the actions as they are, and SetDeferred(false) makes up
 * for it.
 */
#include "explorer/commands/replay_commands.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QToolBar>
#include <QWidget>

#include "explorer/commands/make_action.h"
#include "explorer/model/replay_cursor.h"
#include "explorer/model/replay_player.h"
#include "explorer/model/speed_stops.h"
#include "explorer/panels/blank_icon.h"

namespace {

// Read and written under this one name; after a change of it, speeds already saved are no longer
// found and kDefaultSpeed is used.
const QString kSpeedKey = QStringLiteral("speed");
constexpr int kPositionSliderWidth = 240;
constexpr int kSpeedSliderWidth = 160;

}  // namespace

CReplayCommands::CReplayCommands(CReplayCursor* cursor, QWidget* window)
    : QObject(window), m_pReplay(cursor), m_pWindow(window), m_pPlayer(new CReplayPlayer(cursor, this)) {
  m_pPlayAction = MakeAction(this, QStringLiteral("play"), tr("&Play"), tr("Replay the search step by step"));
  m_pPlayAction->setShortcut(QKeySequence(Qt::Key_Space));
  connect(m_pPlayAction, &QAction::triggered, m_pPlayer, &CReplayPlayer::TogglePlay);
  m_pStepForwardAction = MakeAction(this, QStringLiteral("stepForward"), tr("Step &Forward"), tr("One step on"));
  m_pStepForwardAction->setShortcut(QKeySequence(Qt::Key_Right));
  m_pStepBackAction = MakeAction(this, QStringLiteral("stepBack"), tr("Step &Back"), tr("One step back"));
  m_pStepBackAction->setShortcut(QKeySequence(Qt::Key_Left));
  m_pToStartAction = MakeAction(this, QStringLiteral("toStart"), tr("To &Start"), tr("Before the first step"));
  m_pToStartAction->setShortcut(QKeySequence(Qt::Key_Home));
  m_pToEndAction = MakeAction(this, QStringLiteral("toEnd"), tr("To &End"), tr("The search as it ended"));
  m_pToEndAction->setShortcut(QKeySequence(Qt::Key_End));
  for (QAction* action : {m_pPlayAction, m_pStepForwardAction, m_pStepBackAction, m_pToStartAction, m_pToEndAction}) {
    action->setIcon(BlankIcon());
  }
  // The target is worked out when the action fires, from where the cursor then stands. It is not
  // clamped here; OnPositionChanged disables the two forward actions at the end and the two
  // backward ones at the start.
  connect(m_pStepForwardAction, &QAction::triggered, this, [this] { MoveByHand(m_pReplay->Position() + 1); });
  connect(m_pStepBackAction, &QAction::triggered, this, [this] { MoveByHand(m_pReplay->Position() - 1); });
  connect(m_pToStartAction, &QAction::triggered, this, [this] { MoveByHand(0); });
  connect(m_pToEndAction, &QAction::triggered, this, [this] { MoveByHand(m_pReplay->Length()); });

  connect(cursor, &CReplayCursor::TraceChanged, this, &CReplayCommands::OnTraceChanged);
  connect(cursor, &CReplayCursor::PositionChanged, this, &CReplayCommands::OnPositionChanged);
  connect(m_pPlayer, &CReplayPlayer::PlayingChanged, this, &CReplayCommands::OnPlayingChanged);
  // Called by hand, as no signal has come yet: it gives the actions their first enabled state. The
  // sliders do not exist at this point and are passed over.
  OnPositionChanged();
}

void CReplayCommands::LoadIcons() {
  // Set before the icons are fetched, because ShowPlayIcon, called last, does nothing while it is
  // false.
  m_bIconsLoaded = true;
  const QStyle* style = m_pWindow->style();
  m_pStepForwardAction->setIcon(style->standardIcon(QStyle::SP_MediaSeekForward));
  m_pStepBackAction->setIcon(style->standardIcon(QStyle::SP_MediaSeekBackward));
  m_pToStartAction->setIcon(style->standardIcon(QStyle::SP_MediaSkipBackward));
  m_pToEndAction->setIcon(style->standardIcon(QStyle::SP_MediaSkipForward));
  ShowPlayIcon(m_pPlayer->IsPlaying());
}

// The common way in for the four step actions and the position slider. The player's own moves must
// not come through here, or the first of them would pause it.
void CReplayCommands::MoveByHand(int position) {
  // Stepping by hand stops the playing.
  m_pPlayer->Pause();
  m_pReplay->SetPosition(position);
}

void CReplayCommands::FillMenu(QMenu* menu) const {
  menu->addAction(m_pPlayAction);
  menu->addAction(m_pStepBackAction);
  menu->addAction(m_pStepForwardAction);
  menu->addAction(m_pToStartAction);
  menu->addAction(m_pToEndAction);
}

void CReplayCommands::FillToolBar(QToolBar* toolBar) {
  toolBar->addAction(m_pToStartAction);
  toolBar->addAction(m_pStepBackAction);
  toolBar->addAction(m_pPlayAction);
  toolBar->addAction(m_pStepForwardAction);
  toolBar->addAction(m_pToEndAction);
  m_pPositionSlider = new QSlider(Qt::Horizontal, toolBar);
  m_pPositionSlider->setObjectName(QStringLiteral("position"));
  m_pPositionSlider->setToolTip(tr("The step of the replay"));
  // A click on the slider leaves the keyboard focus where it was.
  m_pPositionSlider->setFocusPolicy(Qt::NoFocus);
  m_pPositionSlider->setMinimumWidth(kPositionSliderWidth);
  // Acts on changes made by the user. The code that follows the cursor blocks the slider's
  // signals, and the comparison drops a value the cursor already has, which would otherwise pause
  // the playing for nothing.
  connect(m_pPositionSlider, &QSlider::valueChanged, this, [this](int position) {
    if (position != m_pReplay->Position()) MoveByHand(position);
  });
  toolBar->addWidget(m_pPositionSlider);
  toolBar->addSeparator();
  toolBar->addWidget(new QLabel(tr(" Speed "), toolBar));
  m_pSpeedSlider = new QSlider(Qt::Horizontal, toolBar);
  m_pSpeedSlider->setObjectName(QStringLiteral("speed"));
  // The slider's value is an index into kSpeedStops, not a speed; StopOfSpeed and SpeedOfStop
  // convert between the two.
  m_pSpeedSlider->setRange(0, static_cast<int>(kSpeedStops.size()) - 1);
  m_pSpeedSlider->setPageStep(1);
  m_pSpeedSlider->setFocusPolicy(Qt::NoFocus);
  m_pSpeedSlider->setMaximumWidth(kSpeedSliderWidth);
  m_pSpeedSlider->setToolTip(tr("Steps a second while playing"));
  toolBar->addWidget(m_pSpeedSlider);
  m_pSpeedLabel = new QLabel(toolBar);
  // Reserves the width of four digits, so that the label keeps its size as the number grows from
  // one digit to four.
  m_pSpeedLabel->setMinimumWidth(m_pSpeedLabel->fontMetrics().horizontalAdvance(tr("0000 steps/s ")));
  toolBar->addWidget(m_pSpeedLabel);
  connect(m_pSpeedSlider, &QSlider::valueChanged, this, &CReplayCommands::OnSpeedChanged);
  m_pSpeedSlider->setValue(StopOfSpeed(m_pPlayer->Speed()));
  // Needed when the speed belongs to stop 0: the new slider already stands there, setValue emits
  // nothing, and the label would stay empty. The call also brings the player's speed to that of
  // the stop.
  OnSpeedChanged(m_pSpeedSlider->value());
  OnTraceChanged();
}

// Works before or after FillToolBar. Before it, the player alone takes the speed and FillToolBar
// sets the slider from there; after it, a move of the slider runs OnSpeedChanged, which sets the
// player to the speed of the stop.
void CReplayCommands::ReadSettings(const QSettings& settings) {
  m_pPlayer->SetSpeed(settings.value(kSpeedKey, CReplayPlayer::kDefaultSpeed).toInt());
  if (m_pSpeedSlider != nullptr) m_pSpeedSlider->setValue(StopOfSpeed(m_pPlayer->Speed()));
}

void CReplayCommands::WriteSettings(QSettings& settings) const { settings.setValue(kSpeedKey, m_pPlayer->Speed()); }

void CReplayCommands::SetDeferred(bool deferred) {
  m_bDeferred = deferred;
  if (deferred) {
    m_pPlayer->Pause();
  } else {
    // Both handlers returned early during the drag. The first brings the slider's range up to
    // date, the second the enabled state of the actions.
    OnTraceChanged();
    OnPositionChanged();
  }
}

void CReplayCommands::OnTraceChanged() {
  // Comes before the check for deferral, since the unit in the text depends on InStep, which may
  // change with the trace.
  if (m_pSpeedLabel != nullptr) m_pSpeedLabel->setText(SpeedText());
  if (m_pPositionSlider == nullptr || m_bDeferred) return;
  m_pPositionSlider->setToolTip(m_pReplay->InStep() ? tr("Nodes expanded by each search: the two replays go in step")
                                                    : tr("The step of the replay"));
  // A shorter range moves the slider's value by itself. With the slider at 50 and a new length of
  // 20, setRange makes it 20; unblocked, that would pass for a move by hand and send the cursor to
  // 20. The range is set before the value, because a value above the old maximum would be cut down
  // to it.
  const QSignalBlocker blocker(m_pPositionSlider);
  m_pPositionSlider->setRange(0, m_pReplay->Length());
  m_pPositionSlider->setValue(m_pReplay->Position());
}

void CReplayCommands::OnPositionChanged() {
  if (m_bDeferred) return;
  if (m_pPositionSlider != nullptr) {
    const QSignalBlocker blocker(m_pPositionSlider);
    m_pPositionSlider->setValue(m_pReplay->Position());
  }
  m_pStepBackAction->setEnabled(!m_pReplay->AtStart());
  m_pToStartAction->setEnabled(!m_pReplay->AtStart());
  m_pStepForwardAction->setEnabled(!m_pReplay->AtEnd());
  m_pToEndAction->setEnabled(!m_pReplay->AtEnd());
  // Play depends on the length alone, so it stays enabled at the end of a replay and is disabled
  // for an empty one.
  m_pPlayAction->setEnabled(m_pReplay->Length() > 0);
}

// Follows the player's signal, not the click, so the action also turns back to Play when
// MoveByHand or SetDeferred pauses the player.
void CReplayCommands::OnPlayingChanged(bool playing) {
  m_pPlayAction->setText(playing ? tr("&Pause") : tr("&Play"));
  ShowPlayIcon(playing);
}

void CReplayCommands::ShowPlayIcon(bool playing) {
  if (!m_bIconsLoaded) return;
  m_pPlayAction->setIcon(m_pWindow->style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
}

void CReplayCommands::OnSpeedChanged(int stop) {
  // The label is written after this, since SpeedText reads the speed back from the player.
  m_pPlayer->SetSpeed(SpeedOfStop(stop));
  if (m_pSpeedLabel != nullptr) m_pSpeedLabel->setText(SpeedText());
}

QString CReplayCommands::SpeedText() const {
  return m_pReplay->InStep() ? tr("%1 exp./s").arg(m_pPlayer->Speed()) : tr("%1 steps/s").arg(m_pPlayer->Speed());
}
