#pragma once

#include <QDialog>

#include "searches/search_choice.h"

class QComboBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;

// Asks for a search, with its estimate and weight where it takes them, and
// the rules a textbook search walks by: the moves, the corner rule, what a
// diagonal costs and which tiles are passable at what cost. This program's
// search keeps its own rules and jump point search takes only its own, so
// for them the rules are shown and cannot be changed. The dialog says
// whether the estimate never overestimates under the rules chosen.
class CSearchChoiceDialog : public QDialog {
  Q_OBJECT

 public:
  CSearchChoiceDialog(const QString& title, QWidget* parent = nullptr);

  [[nodiscard]] SearchChoice Choice() const;
  void SetChoice(const SearchChoice& choice);

 private:
  void OnSearchChanged();
  // The rules as the fields give them; empty costs where they do not read.
  [[nodiscard]] SearchRules RulesShown(QString* problem = nullptr) const;
  void ShowRules(const SearchRules& rules);
  void OnRulesChanged();

  QComboBox* m_pSearch;
  QComboBox* m_pEstimate;
  QDoubleSpinBox* m_pWeight;
  QComboBox* m_pMoves;
  QComboBox* m_pCorners;
  QComboBox* m_pDiagonal;
  QLineEdit* m_pCosts;
  QLabel* m_pVerdict;  // whether the estimate overestimates, or why the costs do not read
  QDialogButtonBox* m_pButtons;
};
