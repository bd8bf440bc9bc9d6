#pragma once

#include <QObject>

class CReplayCursor;
class CReplayPlayer;
class QAction;
class QLabel;
class QMenu;
class QSettings;
class QSlider;
class QToolBar;
class QWidget;

// The replay commands: Play and Pause, a step back or forward, to the start
// or the end, the position slider and the speed, on the replay cursor: one
// replay, or in compare mode both panes' replays in step by expansions.
// They stay enabled where they can do something.
class CReplayCommands : public QObject {
  Q_OBJECT

 public:
  CReplayCommands(CReplayCursor* cursor, QWidget* window);

  void FillMenu(QMenu* menu) const;
  // The buttons, the position slider and the speed.
  void FillToolBar(QToolBar* toolBar);
  // The style's icons in place of the blank ones the actions start with:
  // looking them up reads the icon theme, which the first frame does
  // without.
  void LoadIcons();

  void ReadSettings(const QSettings& settings);
  void WriteSettings(QSettings& settings) const;

  [[nodiscard]] CReplayPlayer* Player() const { return m_pPlayer; }
  // While a marker is dragged: the playing stops, and the slider catches up
  // with the drag's searches only once it ends.
  void SetDeferred(bool deferred);

 private:
  void MoveByHand(int position);
  void OnTraceChanged();
  void OnPositionChanged();
  void OnPlayingChanged(bool playing);
  void ShowPlayIcon(bool playing);
  void OnSpeedChanged(int stop);
  [[nodiscard]] QString SpeedText() const;

  CReplayCursor* m_pReplay;
  QWidget* m_pWindow;
  CReplayPlayer* m_pPlayer;
  QAction* m_pPlayAction;
  QAction* m_pStepForwardAction;
  QAction* m_pStepBackAction;
  QAction* m_pToStartAction;
  QAction* m_pToEndAction;
  QSlider* m_pPositionSlider = nullptr;
  QSlider* m_pSpeedSlider = nullptr;
  QLabel* m_pSpeedLabel = nullptr;
  bool m_bDeferred = false;
  bool m_bIconsLoaded = false;
};
