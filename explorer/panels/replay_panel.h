#pragma once

#include <QWidget>

class CReplayModel;
class COpenListModel;
class QLabel;
class QTableView;

// The replay at its position in words, and OPEN in order with the costs of
// its nodes.
class CReplayPanel : public QWidget {
  Q_OBJECT

 public:
  explicit CReplayPanel(const CReplayModel* replay, QWidget* parent = nullptr);

  [[nodiscard]] QString StepText() const;
  // The search whose OPEN it lists.
  void SetSearchName(const QString& name);
  [[nodiscard]] const COpenListModel* OpenList() const { return m_pOpenList; }
  // The table of OPEN, made when the panel first shows: a table's first
  // making takes a start's first frame longer than most of what it shows.
  [[nodiscard]] QTableView* OpenTable();

  // While deferred, the panel leaves the replay's changes until it is told
  // to catch up or is no longer deferred.
  void SetDeferred(bool deferred);
  void CatchUp();

 protected:
  // The headers' tips, wrapped.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void OnTraceChanged();
  void OnPositionChanged();
  // OPEN's head or the last step's row in sight, as the position asks.
  void ScrollTable();
  void ShowSideColumn();

  const CReplayModel* m_pReplay;
  QLabel* m_pStep;
  QLabel* m_pTitle;
  COpenListModel* m_pOpenList;
  QTableView* m_pTable = nullptr;
  bool m_bNewTrace = false;
  bool m_bDeferred = false;
  bool m_bBehind = false;
};
