#pragma once

#include <QDialog>

#include "searches/search_choice.h"

class QComboBox;
class QDoubleSpinBox;

// Asks for a search, with its estimate and weight where it takes them.
class CSearchChoiceDialog : public QDialog {
  Q_OBJECT

 public:
  CSearchChoiceDialog(const QString& title, QWidget* parent = nullptr);

  [[nodiscard]] SearchChoice Choice() const;
  void SetChoice(const SearchChoice& choice);

 private:
  void OnSearchChanged();

  QComboBox* m_pSearch;
  QComboBox* m_pEstimate;
  QDoubleSpinBox* m_pWeight;
};
