#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <vector>

class QLabel;
struct SearchOutcome;

// The figures of the last search: what it found, how much work it took and
// how long, beside the fewest steps possible.
class CFiguresPanel : public QWidget {
  Q_OBJECT

 public:
  explicit CFiguresPanel(QWidget* parent = nullptr);

  // `searchNanoseconds`: the request alone, with nothing watching it.
  void ShowOutcome(const SearchOutcome& outcome, std::int64_t searchNanoseconds);
  // How long the last search took up to its picture on the screen.
  void ShowPaintTime(std::int64_t nanoseconds);
  // The searches of the last marker drag and the longest of them, with
  // their painting.
  void ShowDrag(int searches, std::int64_t longestNanoseconds);

  [[nodiscard]] QString Message() const;

  // The search the figures are of, named above them.
  void SetSearchName(const QString& name);
  // Marks the figures of the search's work that differ from `other`'s, and
  // says in each one's tool tip what the other has; none when null.
  void MarkDifferences(const CFiguresPanel* other);
  // The figures that MarkDifferences compares, and which of them it marked.
  [[nodiscard]] std::vector<QString> ComparedFigures() const;
  [[nodiscard]] std::vector<bool> MarkedFigures() const;

 private:
  // The figures of the search's work, which two searches compare.
  // The costs show only where the search's steps do not all cost 1.
  enum Compared {
    kPathSteps,
    kShortestSteps,
    kExpanded,
    kInserted,
    kImproved,
    kPropagated,
    kOpenMax,
    kPathCost,
    kLeastCost,
    kComparedCount
  };
  // A compared figure as the panel holds it; its label only shows it.
  struct Figure {
    QLabel* label = nullptr;
    QString what;  // what the figure is: its tool tip's first line
    QString text;  // its value as shown
    bool marked = false;
  };

  // A row of the form: the figure's name beside its value's label, found by
  // `objectName`.
  QLabel* AddRow(const QString& name, const char* objectName, const QString& toolTip);
  void ShowCosts(bool shown);
  void AddCompared(Compared figure, const QString& name, const char* objectName, const QString& toolTip);
  void SetFigure(Compared figure, const QString& text);
  // What the figure is, in its tool tip, where the rules change it.
  void SetWhat(Compared figure, const QString& what);

  QString m_name;
  QLabel* m_pName;
  QLabel* m_pMessage;
  bool m_bCostsShown = true;
  bool m_bOwnCosts = false;  // this search's rules call for costs
  std::array<Figure, kComparedCount> m_figures;
  QLabel* m_pSearchTime;
  QLabel* m_pPaintTime;
  QLabel* m_pDrag;
  class QFormLayout* m_pForm;
};
