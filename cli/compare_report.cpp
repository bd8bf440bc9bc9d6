/*
 * Renders the answers of one comparison as an aligned text table or as one JSON object on a line.
 * Both keep the entries in the order given and tell costs when the rules' steps do not all cost 1.
 * The table is made as text cells first, then measured, then printed, so no column width is fixed
 * beforehand. SkippedUnder chooses the searches to leave out before the others are run, and its
 * result is passed back in as `skipped` to be explained after the answers.
 */
#include "cli/compare_report.h"

#include <algorithm>
#include <array>
#include <vector>

#include "cli/answer_report.h"
#include "cli/output_text.h"

namespace {

constexpr int kCostDecimals = 4;
// Each list must match in length and order the row that RowOf returns for the same `costs`: the
// table sizes its widths by the headings and indexes them by the cells of every row.
constexpr std::array<const char*, 7> kHeadings = {"search",   "steps",    "shortest",    "expanded",
                                                  "inserted", "open_max", "microseconds"};
constexpr std::array<const char*, 8> kCostHeadings = {"search",   "steps",    "cost",     "least",
                                                      "expanded", "inserted", "open_max", "microseconds"};

std::vector<std::string> RowOf(const CompareEntry& entry, bool costs) {
  const SearchAnswer& answer = entry.answer;
  const auto number = [](std::int64_t value) {
    std::string text;
    AppendInteger(text, value);
    return text;
  };
  std::string microseconds;
  AppendMicroseconds(microseconds, answer.elapsed);
  if (costs) {
    // Whole costs as they are, others to four places in the table; the
    // least column is told exactly.
    std::string cost;
    if (answer.cost.roots == 0) {
      AppendCost(cost, answer.cost);
    } else {
      AppendDecimal(cost, answer.cost.Value(), kCostDecimals);
    }
    const char* least = !answer.found ? "-" : answer.Cheapest() ? "yes" : "no";
    return {DescribeSearch(entry.choice),   number(answer.Steps()),         cost,
            least,                          number(answer.counts.expanded), number(answer.counts.inserted),
            number(answer.counts.openMax), microseconds};
  }
  // Without a path there is nothing to judge, hence "-". Otherwise 12 steps against a fewest of 12
  // gives "yes" and 14 gives "no"; an empty `shortestSteps` equals no number and gives "no" too.
  const char* shortest = !answer.found ? "-" : answer.shortestSteps == answer.Steps() ? "yes" : "no";
  return {DescribeSearch(entry.choice),      number(answer.Steps()),           shortest,
          number(answer.counts.expanded),    number(answer.counts.inserted), number(answer.counts.openMax),
          microseconds};
}

// The answer that tells the request's outcome under the rules: a textbook
// search's, which walks by them.
const SearchAnswer& OutcomeAnswer(std::span<const CompareEntry> entries) {
  // A search that does not take the rules may be refused or measured differently, so its answer
  // serves only when no other was run. The fallback needs at least one entry, which
  // AppendCompareTable makes sure of before it calls.
  const auto textbook =
      std::find_if(entries.begin(), entries.end(), [](const CompareEntry& e) { return TakesRules(e.choice.kind); });
  return textbook != entries.end() ? textbook->answer : entries.front().answer;
}

// The first case that holds wins: a refusal, then the least cost if costs are told, then the
// fewest steps, and only with none of these is there no path.
void AppendOutcome(std::string& out, const SearchAnswer& answer, bool costs) {
  if (const char* refusal = RefusalName(answer.cells.refusal)) {
    out += "refused: ";
    out += refusal;
  } else if (costs && answer.leastCost) {
    out += "least possible cost: ";
    AppendCost(out, *answer.leastCost);
  } else if (answer.shortestSteps) {
    out += "fewest possible steps: ";
    AppendInteger(out, *answer.shortestSteps);
  } else {
    out += "no path: ";
    out += kUnreachableWords;
  }
  out += '\n';
}

// Why a search is left out: it does not walk by the rules.
bool Skipped(SearchKind kind, const SearchRules& rules) {
  // Only the kind and the rules come from the caller; the estimate and weight are fixed. A search
  // that takes no rules is never skipped: it stays in the comparison under its own.
  return TakesRules(kind) && !RulesProblem({kind, {}, 1.0, rules}).empty();
}

// Only jump point search has rules of its own that it will not leave; the
// reason names them as the options that choose them, all of them, so that
// a user who gave some of them sees which are missing.
std::string WhySkipped(SearchKind /*kind*/) {
  // The text is the same for any kind, so a further search that Skipped rejects for other reasons
  // would need its own words here.
  return "it walks only by its own rules (--moves 8 --corners no-cut --diagonal sqrt2, no --cost)";
}

}  // namespace

std::vector<SearchKind> SkippedUnder(const SearchRules& rules) {
  std::vector<SearchKind> skipped;
  for (const SearchKind kind : AllSearchKinds()) {
    if (Skipped(kind, rules)) skipped.push_back(kind);
  }
  return skipped;
}

void AppendCompareTable(std::string& out, std::span<const CompareEntry> entries, const SearchRules& rules,
                        std::span<const SearchKind> skipped) {
  if (entries.empty()) {
    return;
  }
  const bool costs = !rules.UnitSteps();
  if (!rules.IsDefault()) out += "rules: " + DescribeRules(rules) + '\n';
  AppendOutcome(out, OutcomeAnswer(entries), costs);
  const std::span<const char* const> headings = costs ? std::span<const char* const>(kCostHeadings)
                                                      : std::span<const char* const>(kHeadings);
  // The headings are the first row, so they count towards the widths and are aligned like the
  // figures.
  std::vector<std::vector<std::string>> rows{std::vector<std::string>(headings.begin(), headings.end())};
  for (const CompareEntry& entry : entries) {
    rows.push_back(RowOf(entry, costs));
  }
  std::vector<std::size_t> widths(headings.size());
  for (const auto& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      widths[i] = std::max(widths[i], row[i].size());
    }
  }
  // The name to the left, the figures to the right, two blanks between.
  for (const auto& row : rows) {
    // Each width is the largest size in its column, so these unsigned subtractions cannot wrap.
    // Under "steps", 5 wide, the figure 12 gets 2 + 5 - 2 = 5 blanks before it.
    out += row[0];
    out.append(widths[0] - row[0].size(), ' ');
    for (std::size_t i = 1; i < row.size(); ++i) {
      out.append(2 + widths[i] - row[i].size(), ' ');
      out += row[i];
    }
    out += '\n';
  }
  const bool withZandrel = std::any_of(entries.begin(), entries.end(),
                                       [](const CompareEntry& e) { return e.choice.kind == SearchKind::kZandrel; });
  if (withZandrel && !rules.IsDefault()) {
    out += "zandrel: under its own rules (eight moves, corners cut, every step 1, floor alone); "
           "its row measured by them\n";
  }
  for (const SearchKind kind : skipped) {
    out += std::string(SearchName(kind)) + ": not run, as " + WhySkipped(kind) + '\n';
  }
}

// Unlike the table, this writes a whole object even for no entries, with an empty "searches"
// array.
void AppendCompareJson(std::string& out, std::span<const CompareEntry> entries, const SearchRules& rules,
                       std::span<const SearchKind> skipped) {
  out += '{';
  if (!rules.IsDefault()) {
    out += "\"rules\":";
    AppendJsonString(out, DescribeRules(rules));
    out += ',';
  }
  out += "\"searches\":[";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const SearchChoice& choice = entries[i].choice;
    // Every member put in `first` ends with a comma, because the answer's own keys follow it
    // directly.
    std::string first = "\"search\":";
    AppendJsonString(first, SearchName(choice.kind));
    first += ',';
    if (UsesEstimate(choice.kind)) {
      first += "\"estimate\":";
      AppendJsonString(first, EstimateName(choice.estimate));
      first += ',';
    }
    if (UsesWeight(choice.kind)) {
      first += "\"weight\":" + WeightText(choice.weight) + ",";
    }
    out += i > 0 ? "," : "";
    // The cost flag is passed outright so that all entries get the same choice of keys, even one
    // whose answer was made under other rules than the comparison's.
    AppendJsonObject(out, entries[i].answer, first, !rules.UnitSteps());
  }
  out += ']';
  if (!skipped.empty()) {
    out += ",\"skipped\":[";
    for (std::size_t i = 0; i < skipped.size(); ++i) {
      out += i > 0 ? ",{\"search\":" : "{\"search\":";
      AppendJsonString(out, SearchName(skipped[i]));
      out += ",\"why\":";
      AppendJsonString(out, WhySkipped(skipped[i]));
      out += '}';
    }
    out += ']';
  }
  out += "}\n";
}
