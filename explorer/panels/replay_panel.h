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
  [[nodiscard]] QTableView* OpenTable() const { return m_pTable; }

  // While deferred, the panel leaves the replay's changes until it is told
  // to catch up or is no longer deferred.
  void SetDeferred(bool deferred);
  void CatchUp();

 protected:
  // The headers' tips, wrapped.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnTraceChanged();
  void OnPositionChanged();

  const CReplayModel* m_pReplay;
  QLabel* m_pStep;
  QLabel* m_pTitle;
  COpenListModel* m_pOpenList;
  QTableView* m_pTable;
  bool m_bNewTrace = false;
  bool m_bDeferred = false;
  bool m_bBehind = false;
};
