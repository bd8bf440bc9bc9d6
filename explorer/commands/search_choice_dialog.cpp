/*
 * Turns a search choice into form fields and back, and judges the chosen rules while they are
 * edited. SetChoice fills the fields with signals blocked and then runs OnSearchChanged, which
 * enables the fields the search uses and goes on to OnRulesChanged, which writes the verdict and
 * switches OK on or off. A change by the user enters the same chain at one of these two points.
 * Choice reads the fields back, leaving what the search does not use at its default. Combo boxes
 * carry the enum value as item data, so the order and wording of their entries can change freely.
 */
#include "explorer/commands/search_choice_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// As many decimals as a double has, so that the box rounds no weight; it
// shows the shortest text that reads back as the weight instead.
constexpr int kWeightDecimals = 323;
constexpr int kTitleRoom = 60;  // characters

// Uses the dialog's tr, as a free function has none, so the texts belong to the dialog's
// translation context. The switch has no default: a compiler that warns of unhandled enumerators
// then points to a kind added without a tip, which would get an empty one.
QString SearchTip(SearchKind kind) {
  switch (kind) {
    case SearchKind::kZandrel:
      return CSearchChoiceDialog::tr("This program's search: A* with the squared pixel distance, OPEN a list in "
                                     "order of f, shorter routes pushed down; its rules are its own");
    case SearchKind::kBreadthFirst:
      return CSearchChoiceDialog::tr("Breadth-first on a queue: always the fewest steps");
    case SearchKind::kDijkstra:
      return CSearchChoiceDialog::tr("Uniform cost on a binary heap ordered by g: always the least cost");
    case SearchKind::kAStar:
      return CSearchChoiceDialog::tr("A* on a binary heap, f = g + weight \u00d7 h");
    case SearchKind::kGreedy:
      return CSearchChoiceDialog::tr("Best-first on the estimate alone; a tile keeps its first route");
    case SearchKind::kBidirectionalBfs:
      return CSearchChoiceDialog::tr("Breadth-first from both ends at once, taking turns: the fewest steps");
    case SearchKind::kBidirectionalAStar:
      return CSearchChoiceDialog::tr("A* from both ends at once, taking turns, each toward the other end");
    case SearchKind::kJumpPoint:
      return CSearchChoiceDialog::tr("Jump point search: A* that skips along straight and diagonal lines to the "
                                     "tiles where a route may turn; under its own rules only");
  }
  return {};
}

// The corner rules in the words of the grid visualisers learners know.
QString CornersTip(CornerRule corners) {
  // The rules differ in how many of the two tiles beside a diagonal may be blocked: both for kCut,
  // one for kNoSqueeze, none for kNoCut.
  switch (corners) {
    case CornerRule::kCut:
      return CSearchChoiceDialog::tr("A diagonal whatever lies beside it, even between two walls that touch at a "
                                     "corner");
    case CornerRule::kNoSqueeze:
      return CSearchChoiceDialog::tr("No diagonal between two blocked tiles; one blocked tile beside it is passed "
                                     "(\u201cdon't cross corners\u201d off, squeezing through forbidden)");
    case CornerRule::kNoCut:
      return CSearchChoiceDialog::tr("No diagonal past any blocked tile (\u201cdon't cut corners\u201d): a "
                                     "diagonal only where both tiles beside it are free");
  }
  return {};
}

// The names are taken as UTF-8, unlike the Latin-1 names elsewhere in the dialog, because the root
// sign in one of them is not in Latin-1.
void AddItems(QComboBox* box, std::initializer_list<std::pair<const char*, int>> items) {
  for (const auto& [name, value] : items) box->addItem(QString::fromUtf8(name), value);
}

// The weight as the command line writes it, "0.001" or "1e-09", and read
// as it reads it: a weight the box shows is the weight it gives.
class CWeightBox : public QDoubleSpinBox {
 public:
  explicit CWeightBox(QWidget* parent) : QDoubleSpinBox(parent) {}

  // The base class would write out all the decimals the box is set to, so that 0.25 would trail
  // hundreds of zeros.
  [[nodiscard]] QString textFromValue(double value) const override {
    return QString::fromStdString(WeightText(value));
  }
  [[nodiscard]] double valueFromText(const QString& text) const override {
    // Text that does not read as a weight leaves the box at the value it has.
    return ReadWeight(text.trimmed().toStdString()).value_or(value());
  }
  // Replaces the base class's check, which knows nothing of ReadWeight. Text that ReadWeight takes
  // is acceptable at once; the rest is either unfinished, and may stay while the user types, or
  // refused.
  QValidator::State validate(QString& text, int& /*position*/) const override {
    const std::string typed = text.trimmed().toStdString();
    if (ReadWeight(typed)) return QValidator::Acceptable;
    // On the way to a number: digits, a point, an exponent being written.
    const bool partial = typed.find_first_not_of("0123456789.eE-+") == std::string::npos;
    // An unfinished text such as "1e-" has only allowed characters and may stay. One whose problem
    // contains the word "above" is refused even so, as typing on is not expected to mend it. This
    // ties the check to the wording of WeightProblem's message: a change there must keep the word
    // or change this line too.
    return partial && WeightProblem(typed).find("above") == std::string::npos ? QValidator::Intermediate
                                                                                 : QValidator::Invalid;
  }
};

}  // namespace

CSearchChoiceDialog::CSearchChoiceDialog(const QString& title, QWidget* parent)
    : QDialog(parent), m_pSearch(new QComboBox(this)), m_pEstimate(new QComboBox(this)),
      m_pWeight(new CWeightBox(this)), m_pMoves(new QComboBox(this)), m_pCorners(new QComboBox(this)),
      m_pDiagonal(new QComboBox(this)), m_pCosts(new QLineEdit(this)), m_pVerdict(new QLabel(this)),
      m_pButtons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
  setWindowTitle(title);
  setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * kTitleRoom);
  auto* form = new QFormLayout(this);
  m_pSearch->setObjectName(QStringLiteral("search"));
  // Fills the list from AllSearchKinds, so a kind added there appears here as well. The tip
  // belongs to the single entry, not to the whole box.
  for (const SearchKind kind : AllSearchKinds()) {
    m_pSearch->addItem(QString::fromLatin1(SearchName(kind)), static_cast<int>(kind));
    m_pSearch->setItemData(m_pSearch->count() - 1, SearchTip(kind), Qt::ToolTipRole);
  }
  m_pEstimate->setObjectName(QStringLiteral("estimate"));
  for (const EstimateKind kind : AllEstimateKinds()) {
    m_pEstimate->addItem(QString::fromLatin1(EstimateName(kind)), static_cast<int>(kind));
  }
  m_pEstimate->setToolTip(tr("h, the estimate of the cost from a tile to the goal; below, whether it never "
                             "overestimates under the rules chosen"));
  m_pWeight->setObjectName(QStringLiteral("weight"));
  m_pWeight->setRange(0, kMaxWeight);
  // The box rounds what it is given to its decimals. With the usual two, a weight of 0.001 would
  // be stored as 0.
  m_pWeight->setDecimals(kWeightDecimals);
  m_pWeight->setSingleStep(0.25);
  m_pWeight->setToolTip(tr("W in f = g + W \u00d7 h, from 0 to %1: above 1 the search trusts the estimate more")
                            .arg(QString::fromStdString(WeightText(kMaxWeight))));
  m_pMoves->setObjectName(QStringLiteral("moves"));
  AddItems(m_pMoves, {{"8", static_cast<int>(MoveSet::kEight)}, {"4", static_cast<int>(MoveSet::kFour)}});
  m_pMoves->setToolTip(tr("Eight moves, the diagonals too, or the four straight ones"));
  m_pCorners->setObjectName(QStringLiteral("corners"));
  // The corner rules are listed by hand. One that is missing here cannot be chosen, and ShowRules
  // would not find it and would leave the box without a selection.
  for (const CornerRule corners : {CornerRule::kCut, CornerRule::kNoSqueeze, CornerRule::kNoCut}) {
    m_pCorners->addItem(QString::fromLatin1(CornersName(corners)), static_cast<int>(corners));
    m_pCorners->setItemData(m_pCorners->count() - 1, CornersTip(corners), Qt::ToolTipRole);
  }
  m_pCorners->setToolTip(tr("What a diagonal may pass, for eight moves"));
  m_pDiagonal->setObjectName(QStringLiteral("diagonal"));
  AddItems(m_pDiagonal, {{"1", static_cast<int>(DiagonalCost::kOne)},
                         {"\u221a2", static_cast<int>(DiagonalCost::kSqrt2)}});
  m_pDiagonal->setToolTip(tr("What a diagonal step costs beside a straight one, for eight moves"));
  m_pCosts->setObjectName(QStringLiteral("tileCosts"));
  m_pCosts->setPlaceholderText(tr("floor alone, or e.g. 3=5,4=2"));
  m_pCosts->setToolTip(tr("Tiles of digit D passable at cost N for a step onto them, as D=N, comma between, N from "
                          "1 to %1; floor's steps cost 1, other digits stay blocked")
                           .arg(kMostTileCost));
  m_pVerdict->setObjectName(QStringLiteral("verdict"));
  m_pVerdict->setWordWrap(true);
  // The buddy makes the letter marked with & in the label lead to the field beside it.
  const auto row = [&](const QString& text, QWidget* field) {
    auto* label = new QLabel(text, this);
    label->setBuddy(field);
    form->addRow(label, field);
  };
  row(tr("&Search:"), m_pSearch);
  row(tr("&Estimate:"), m_pEstimate);
  row(tr("&Weight:"), m_pWeight);
  row(tr("&Moves:"), m_pMoves);
  row(tr("&Corners:"), m_pCorners);
  row(tr("&Diagonal cost:"), m_pDiagonal);
  row(tr("&Tile costs:"), m_pCosts);
  form->addRow(m_pVerdict);
  connect(m_pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(m_pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(m_pButtons);
  // Connected once the boxes are filled: the first item added moves a box's index from -1 to 0,
  // which would run the handlers while other boxes are still empty.
  connect(m_pSearch, &QComboBox::currentIndexChanged, this, &CSearchChoiceDialog::OnSearchChanged);
  // The weight is not connected, because the verdict does not depend on its value; the text names
  // the condition "at weight 1 or less" instead.
  for (QComboBox* box : {m_pEstimate, m_pMoves, m_pCorners, m_pDiagonal}) {
    connect(box, &QComboBox::currentIndexChanged, this, &CSearchChoiceDialog::OnRulesChanged);
  }
  connect(m_pCosts, &QLineEdit::textChanged, this, &CSearchChoiceDialog::OnRulesChanged);
  // Shows the default choice and, through OnSearchChanged, gives the fields their first enabled
  // state and the verdict its first text.
  SetChoice({});
}

// Writes to problem only when the costs do not read, so the caller passes in an empty string and
// tests whether it stayed empty. Choice passes nothing and gets the rules without the costs.
SearchRules CSearchChoiceDialog::RulesShown(QString* problem) const {
  SearchRules rules;
  rules.moves = static_cast<MoveSet>(m_pMoves->currentData().toInt());
  rules.corners = static_cast<CornerRule>(m_pCorners->currentData().toInt());
  rules.diagonal = static_cast<DiagonalCost>(m_pDiagonal->currentData().toInt());
  const QString costs = m_pCosts->text().trimmed();
  if (!costs.isEmpty()) {
    // Read into a copy that already has the other rules. If the reading fails, the copy is dropped
    // with whatever was written to it, and the costs stay at their default.
    SearchRules read = rules;
    const std::string why = ReadTileCosts(costs.toStdString(), read);
    if (why.empty()) {
      rules = read;
    } else if (problem != nullptr) {
      *problem = tr("Tile costs: %1.").arg(QString::fromStdString(why));
    }
  }
  // Corners and diagonals mean nothing without diagonal moves.
  if (rules.moves == MoveSet::kFour) {
    // The boxes may still show an earlier selection while they are disabled; it must not get into
    // the result. Tile costs are kept, as they count for straight moves too.
    rules.corners = CornerRule::kCut;
    rules.diagonal = DiagonalCost::kOne;
  }
  return rules;
}

// An estimate or weight the search does not use stays at its default, whatever the disabled field
// shows.
SearchChoice CSearchChoiceDialog::Choice() const {
  SearchChoice choice;
  choice.kind = static_cast<SearchKind>(m_pSearch->currentData().toInt());
  if (UsesEstimate(choice.kind)) choice.estimate = static_cast<EstimateKind>(m_pEstimate->currentData().toInt());
  if (UsesWeight(choice.kind)) choice.weight = m_pWeight->value();
  // Asked before TakesRules, so that jump point search gets its own rules without a look at the
  // fields. A search that takes no rules falls through both branches and keeps the default ones.
  if (choice.kind == SearchKind::kJumpPoint) {
    choice.rules = JumpPointRules();
  } else if (TakesRules(choice.kind)) {
    choice.rules = RulesShown();
  }
  return choice;
}

void CSearchChoiceDialog::ShowRules(const SearchRules& rules) {
  // Without the blockers each of the four changes would run OnRulesChanged on a mix of old and new
  // rules. The caller must therefore see to it that OnRulesChanged runs afterwards, as both
  // callers here do.
  const QSignalBlocker moves(m_pMoves), corners(m_pCorners), diagonal(m_pDiagonal), costs(m_pCosts);
  m_pMoves->setCurrentIndex(m_pMoves->findData(static_cast<int>(rules.moves)));
  m_pCorners->setCurrentIndex(m_pCorners->findData(static_cast<int>(rules.corners)));
  m_pDiagonal->setCurrentIndex(m_pDiagonal->findData(static_cast<int>(rules.diagonal)));
  m_pCosts->setText(QString::fromStdString(TileCostsText(rules)));
}

void CSearchChoiceDialog::SetChoice(const SearchChoice& choice) {
  {
    const QSignalBlocker search(m_pSearch), estimate(m_pEstimate);
    m_pSearch->setCurrentIndex(m_pSearch->findData(static_cast<int>(choice.kind)));
    m_pEstimate->setCurrentIndex(m_pEstimate->findData(static_cast<int>(choice.estimate)));
  }
  // The box holds the weight to the range from 0 to kMaxWeight, so a choice outside it does not
  // come back unchanged.
  m_pWeight->setValue(choice.weight);
  ShowRules(choice.rules);
  // Called by hand, as the blocked boxes did not report their change.
  OnSearchChanged();
}

void CSearchChoiceDialog::OnSearchChanged() {
  const auto kind = static_cast<SearchKind>(m_pSearch->currentData().toInt());
  m_pEstimate->setEnabled(UsesEstimate(kind));
  m_pWeight->setEnabled(UsesWeight(kind));
  // The rules of this program's search and of jump point search are fixed:
  // shown, not chosen.
  const bool fixed = !TakesRules(kind) || kind == SearchKind::kJumpPoint;
  // Has to come before OnRulesChanged, which reads the rules back from the fields. The rules shown
  // until now are overwritten and not kept: after a change from jump point search to one with free
  // rules, the fields start from the jump point rules.
  if (kind == SearchKind::kJumpPoint) ShowRules(JumpPointRules());
  if (kind == SearchKind::kZandrel) ShowRules({});
  m_pMoves->setEnabled(!fixed);
  m_pCosts->setEnabled(!fixed);
  OnRulesChanged();
  if (fixed) {
    m_pCorners->setEnabled(false);
    m_pDiagonal->setEnabled(false);
  }
}

void CSearchChoiceDialog::OnRulesChanged() {
  const auto kind = static_cast<SearchKind>(m_pSearch->currentData().toInt());
  const bool eight = static_cast<MoveSet>(m_pMoves->currentData().toInt()) == MoveSet::kEight;
  const bool fixed = !TakesRules(kind) || kind == SearchKind::kJumpPoint;
  // Corners and diagonal cost can be chosen when there are diagonal moves and the search leaves
  // its rules open.
  m_pCorners->setEnabled(eight && !fixed);
  m_pDiagonal->setEnabled(eight && !fixed);
  QString problem;
  const SearchRules rules = RulesShown(&problem);
  // Costs that do not read keep the dialog from being accepted, so Choice is not taken with the
  // costs silently left out.
  m_pButtons->button(QDialogButtonBox::Ok)->setEnabled(problem.isEmpty());
  // The problem goes first: while there is one, the rules lack the costs typed, and a verdict on
  // them would be about other rules than the user meant.
  if (!problem.isEmpty()) {
    m_pVerdict->setText(problem);
  } else if (kind == SearchKind::kZandrel) {
    m_pVerdict->setText(tr("This program's search walks by its own rules: eight moves, a diagonal whatever lies "
                           "beside it, every step 1, floor alone."));
  } else if (kind == SearchKind::kJumpPoint) {
    m_pVerdict->setText(tr("Jump point search walks only by the rules it was built for: eight moves, no diagonal "
                           "past a blocked tile, \u221a2 diagonals, floor alone. Its octile estimate is exact "
                           "over open floor: it finds the least cost."));
  } else if (UsesEstimate(kind)) {
    const auto estimate = static_cast<EstimateKind>(m_pEstimate->currentData().toInt());
    m_pVerdict->setText(NeverOverestimates(estimate, rules)
                            ? tr("%1 never overestimates under these rules: at weight 1 or less the search finds "
                                 "the least cost.")
                                  .arg(QString::fromLatin1(EstimateName(estimate)))
                            : tr("%1 can overestimate under these rules: the search may find a dearer path than "
                                 "the least.")
                                  .arg(QString::fromLatin1(EstimateName(estimate))));
  } else {
    // The fewest steps are the least cost only when steps cost the same. With 3=5, two steps
    // across a tile of digit 3 to a floor tile cost 5 + 1 = 6, while a detour of four floor steps
    // costs 4; a search that counts steps takes the first. Where no such warning applies, the
    // verdict is left empty.
    m_pVerdict->setText(CountsSteps(kind) && !rules.UnitSteps()
                            ? tr("It counts steps, not costs: its path has the fewest steps, not always the least "
                                 "cost.")
                            : QString());
  }
}
