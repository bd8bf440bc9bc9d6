#include "explorer/commands/search_choice_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>

namespace {

// As many decimals as a double has, so that the box rounds no weight; it
// shows the shortest text that reads back as the weight instead.
constexpr int kWeightDecimals = 323;
constexpr int kTitleRoom = 60;  // characters

QString SearchTip(SearchKind kind) {
  switch (kind) {
    case SearchKind::kZandrel:
      return CSearchChoiceDialog::tr("This program's search: A* with the squared pixel distance, OPEN a list in "
                                     "order of f, shorter routes pushed down");
    case SearchKind::kBreadthFirst:
      return CSearchChoiceDialog::tr("Breadth-first on a queue: always the fewest steps");
    case SearchKind::kDijkstra:
      return CSearchChoiceDialog::tr("Uniform cost on a binary heap ordered by g");
    case SearchKind::kAStar:
      return CSearchChoiceDialog::tr("A* on a binary heap, f = g + weight \u00d7 h");
    case SearchKind::kGreedy:
      return CSearchChoiceDialog::tr("Best-first on the estimate alone; a tile keeps its first route");
  }
  return {};
}

// The weight as the command line writes it, "0.001" or "1e-09", and read
// as it reads it: a weight the box shows is the weight it gives.
class CWeightBox : public QDoubleSpinBox {
 public:
  explicit CWeightBox(QWidget* parent) : QDoubleSpinBox(parent) {}

  [[nodiscard]] QString textFromValue(double value) const override {
    return QString::fromStdString(WeightText(value));
  }
  [[nodiscard]] double valueFromText(const QString& text) const override {
    return ReadWeight(text.trimmed().toStdString()).value_or(value());
  }
  QValidator::State validate(QString& text, int& /*position*/) const override {
    const std::string typed = text.trimmed().toStdString();
    if (ReadWeight(typed)) return QValidator::Acceptable;
    // On the way to a number: digits, a point, an exponent being written.
    const bool partial = typed.find_first_not_of("0123456789.eE-+") == std::string::npos;
    return partial && WeightProblem(typed).find("above") == std::string::npos ? QValidator::Intermediate
                                                                                 : QValidator::Invalid;
  }
};

}  // namespace

CSearchChoiceDialog::CSearchChoiceDialog(const QString& title, QWidget* parent)
    : QDialog(parent), m_pSearch(new QComboBox(this)), m_pEstimate(new QComboBox(this)),
      m_pWeight(new CWeightBox(this)) {
  setWindowTitle(title);
  setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * kTitleRoom);
  auto* form = new QFormLayout(this);
  m_pSearch->setObjectName(QStringLiteral("search"));
  for (const SearchKind kind : AllSearchKinds()) {
    m_pSearch->addItem(QString::fromLatin1(SearchName(kind)), static_cast<int>(kind));
    m_pSearch->setItemData(m_pSearch->count() - 1, SearchTip(kind), Qt::ToolTipRole);
  }
  m_pEstimate->setObjectName(QStringLiteral("estimate"));
  for (const EstimateKind kind : AllEstimateKinds()) {
    m_pEstimate->addItem(QString::fromLatin1(EstimateName(kind)), static_cast<int>(kind));
  }
  m_pEstimate->setToolTip(tr("h, the estimate of the steps from a tile to the start; only chebyshev never "
                             "overestimates"));
  m_pWeight->setObjectName(QStringLiteral("weight"));
  m_pWeight->setRange(0, kMaxWeight);
  m_pWeight->setDecimals(kWeightDecimals);
  m_pWeight->setSingleStep(0.25);
  m_pWeight->setToolTip(tr("W in f = g + W \u00d7 h, from 0 to %1: above 1 the search trusts the estimate more")
                            .arg(QString::fromStdString(WeightText(kMaxWeight))));
  const auto row = [&](const QString& text, QWidget* field) {
    auto* label = new QLabel(text, this);
    label->setBuddy(field);
    form->addRow(label, field);
  };
  row(tr("&Search:"), m_pSearch);
  row(tr("&Estimate:"), m_pEstimate);
  row(tr("&Weight:"), m_pWeight);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(buttons);
  connect(m_pSearch, &QComboBox::currentIndexChanged, this, &CSearchChoiceDialog::OnSearchChanged);
  SetChoice({});
}

SearchChoice CSearchChoiceDialog::Choice() const {
  SearchChoice choice;
  choice.kind = static_cast<SearchKind>(m_pSearch->currentData().toInt());
  if (UsesEstimate(choice.kind)) choice.estimate = static_cast<EstimateKind>(m_pEstimate->currentData().toInt());
  if (UsesWeight(choice.kind)) choice.weight = m_pWeight->value();
  return choice;
}

void CSearchChoiceDialog::SetChoice(const SearchChoice& choice) {
  m_pSearch->setCurrentIndex(m_pSearch->findData(static_cast<int>(choice.kind)));
  m_pEstimate->setCurrentIndex(m_pEstimate->findData(static_cast<int>(choice.estimate)));
  m_pWeight->setValue(choice.weight);
  OnSearchChanged();
}

void CSearchChoiceDialog::OnSearchChanged() {
  const auto kind = static_cast<SearchKind>(m_pSearch->currentData().toInt());
  m_pEstimate->setEnabled(UsesEstimate(kind));
  m_pWeight->setEnabled(UsesWeight(kind));
}
