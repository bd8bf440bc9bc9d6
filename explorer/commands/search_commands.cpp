/*
 * Lets the user pick the search of the main view and of a second one beside it, and keeps both
 * picks in the settings. The two models hold the choices and the check mark of the Compare action
 * holds whether the second is in use; nothing is stored twice. Menu, dialogs and settings all go
 * through the same setters, so a change has the same effect wherever it comes from. Choices are
 * stored as names, and those that no longer read give way to defaults.
 */
#include "explorer/commands/search_commands.h"

#include <QAction>
#include <QMenu>
#include <QSettings>
#include <QWidget>

#include "explorer/commands/make_action.h"
#include "explorer/commands/search_choice_dialog.h"
#include "explorer/model/search_model.h"

namespace {

// Group names, to which the key of each part is added, as in "search/this/name".
const QString kFirstGroup = QStringLiteral("search/this");
const QString kSecondGroup = QStringLiteral("search/compare");
const QString kComparingKey = QStringLiteral("search/comparing");

// What a first start compares this search with: the textbook A* whose paths
// are always shortest.
constexpr SearchChoice kDefaultSecond{SearchKind::kAStar, EstimateKind::kChebyshev, 1.0};

}  // namespace

// Stores names instead of enum numbers, so that reordering an enum leaves saved settings valid,
// while renaming a value makes them unknown. All parts are written, also those the search does not
// use. Keys must match the ones in ReadSearchChoice and ReadRules.
void WriteSearchChoice(QSettings& settings, const QString& group, const SearchChoice& choice) {
  settings.setValue(group + QStringLiteral("/name"), QString::fromLatin1(SearchName(choice.kind)));
  settings.setValue(group + QStringLiteral("/estimate"), QString::fromLatin1(EstimateName(choice.estimate)));
  settings.setValue(group + QStringLiteral("/weight"), QString::fromStdString(WeightText(choice.weight)));
  settings.setValue(group + QStringLiteral("/moves"), QString::fromLatin1(MovesName(choice.rules.moves)));
  settings.setValue(group + QStringLiteral("/corners"), QString::fromLatin1(CornersName(choice.rules.corners)));
  settings.setValue(group + QStringLiteral("/diagonal"), QString::fromLatin1(DiagonalName(choice.rules.diagonal)));
  settings.setValue(group + QStringLiteral("/costs"), QString::fromStdString(TileCostsText(choice.rules)));
}

namespace {

// The rules kept under `group`; what is missing or unknown there is the
// default's.
SearchRules ReadRules(const QSettings& settings, const QString& group) {
  SearchRules rules;
  const auto text = [&](const char* key) { return settings.value(group + QLatin1Char('/') + QLatin1String(key)).toString().toStdString(); };
  // Each part falls back on its own: an unknown corner rule does not cost the user the saved
  // moves.
  rules.moves = MovesNamed(text("moves")).value_or(rules.moves);
  rules.corners = CornersNamed(text("corners")).value_or(rules.corners);
  rules.diagonal = DiagonalNamed(text("diagonal")).value_or(rules.diagonal);
  // Four moves leave corners and diagonals without meaning, so saved values for them are dropped,
  // as the dialog does too. The assignment replaces the whole set of rules, costs included, and so
  // has to come before the costs are read.
  if (rules.moves == MoveSet::kFour) rules = {MoveSet::kFour, CornerRule::kCut, DiagonalCost::kOne, {1}};
  if (const std::string costs = text("costs"); !costs.empty()) static_cast<void>(ReadTileCosts(costs, rules));
  return rules;
}

}  // namespace

SearchChoice ReadSearchChoice(const QSettings& settings, const QString& group, const SearchChoice& fallback) {
  const std::optional<SearchKind> kind =
      SearchKindNamed(settings.value(group + QStringLiteral("/name")).toString().toStdString());
  // The fallback counts only as a whole, when the name is missing or unknown. Once the name is
  // known, other missing parts come from the defaults of SearchChoice: a group with just a name
  // does not take its estimate from the fallback.
  if (!kind) return fallback;
  SearchChoice choice{*kind};
  if (const std::optional<EstimateKind> estimate =
          EstimateKindNamed(settings.value(group + QStringLiteral("/estimate")).toString().toStdString())) {
    choice.estimate = *estimate;
  }
  if (const std::optional<double> weight =
          ReadWeight(settings.value(group + QStringLiteral("/weight")).toString().toStdString())) {
    choice.weight = *weight;
  }
  // zandrel keeps its own rules and jps its own, whatever the settings say.
  if (choice.kind == SearchKind::kJumpPoint) {
    choice.rules = JumpPointRules();
  } else if (TakesRules(choice.kind)) {
    choice.rules = ReadRules(settings, group);
  }
  return choice;
}

CSearchCommands::CSearchCommands(CSearchModel* first, CSearchModel* second, QWidget* window)
    : QObject(window), m_pWindow(window), m_pFirst(first), m_pSecond(second) {
  m_pChooseAction = MakeAction(this, QStringLiteral("chooseSearch"), tr("Choose &Search..."),
                               tr("The search of the map's own view: this program's, or a textbook search"));
  connect(m_pChooseAction, &QAction::triggered, this, &CSearchCommands::OnChooseFirst);
  m_pCompareAction = MakeAction(this, QStringLiteral("compare"), tr("&Compare"),
                                tr("A second search beside this one, on the same map and markers"));
  m_pCompareAction->setCheckable(true);
  m_pCompareAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
  // Listens to toggled, not triggered, so that SetComparing has the same effect as a click. The
  // model is switched before the signal goes out, so whoever receives it finds the second search
  // in its new state.
  connect(m_pCompareAction, &QAction::toggled, this, [this](bool comparing) {
    m_pSecond->SetActive(comparing);
    emit ComparingChanged(comparing);
  });
  m_pCompareWithAction = MakeAction(this, QStringLiteral("compareWith"), tr("Compare &With..."),
                                    tr("The search shown beside this one"));
  connect(m_pCompareWithAction, &QAction::triggered, this, &CSearchCommands::OnChooseSecond);
  // Put away before its first choice, which it would otherwise search with.
  m_pSecond->SetActive(false);
  m_pSecond->SetChoice(kDefaultSecond);
}

void CSearchCommands::FillMenu(QMenu* menu) const {
  menu->addAction(m_pChooseAction);
  menu->addAction(m_pCompareAction);
  menu->addAction(m_pCompareWithAction);
}

// The choices come before the comparing, so that a second search still put away has its saved
// choice when it is switched on and need not start with another.
void CSearchCommands::ReadSettings(const QSettings& settings) {
  SetFirstChoice(ReadSearchChoice(settings, kFirstGroup, {}));
  SetSecondChoice(ReadSearchChoice(settings, kSecondGroup, kDefaultSecond));
  SetComparing(settings.value(kComparingKey, false).toBool());
}

void CSearchCommands::WriteSettings(QSettings& settings) const {
  WriteSearchChoice(settings, kFirstGroup, m_pFirst->Choice());
  WriteSearchChoice(settings, kSecondGroup, m_pSecond->Choice());
  settings.setValue(kComparingKey, IsComparing());
}

bool CSearchCommands::IsComparing() const { return m_pCompareAction->isChecked(); }

// Setting the state it already has emits nothing, so repeated calls do not switch the model or
// signal again.
void CSearchCommands::SetComparing(bool comparing) { m_pCompareAction->setChecked(comparing); }

void CSearchCommands::SetFirstChoice(const SearchChoice& choice) { m_pFirst->SetChoice(choice); }

void CSearchCommands::SetSecondChoice(const SearchChoice& choice) { m_pSecond->SetChoice(choice); }

void CSearchCommands::OnChooseFirst() {
  CSearchChoiceDialog dialog(tr("Choose Search"), m_pWindow);
  dialog.SetChoice(m_pFirst->Choice());
  // The dialog works on a copy of the choice; on Cancel the model is not touched.
  if (dialog.exec() == QDialog::Accepted) SetFirstChoice(dialog.Choice());
}

void CSearchCommands::OnChooseSecond() {
  CSearchChoiceDialog dialog(tr("Compare With"), m_pWindow);
  dialog.SetChoice(m_pSecond->Choice());
  if (dialog.exec() != QDialog::Accepted) return;
  SetSecondChoice(dialog.Choice());
  // Choosing a search to compare with also turns the comparing on. It comes last, so the second
  // search becomes active with the new choice; if it was on already, this does nothing.
  SetComparing(true);
}
