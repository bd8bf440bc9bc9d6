#include "cli/compare_report.h"

#include <algorithm>
#include <array>
#include <vector>

#include "cli/answer_report.h"
#include "cli/output_text.h"

namespace {

constexpr std::array<const char*, 7> kHeadings = {"search",   "steps",    "shortest",    "expanded",
                                                  "inserted", "open_max", "microseconds"};

std::vector<std::string> RowOf(const CompareEntry& entry) {
  const PathAnswer& answer = entry.answer;
  const auto number = [](std::int64_t value) {
    std::string text;
    AppendInteger(text, value);
    return text;
  };
  std::string microseconds;
  AppendMicroseconds(microseconds, answer.elapsed);
  const char* shortest = !answer.found ? "-" : answer.shortestSteps == answer.Steps() ? "yes" : "no";
  return {DescribeSearch(entry.choice),      number(answer.Steps()),           shortest,
          number(answer.counts.expanded),    number(answer.counts.inserted), number(answer.counts.openMax),
          microseconds};
}

void AppendOutcome(std::string& out, const PathAnswer& answer) {
  if (const char* refusal = RefusalName(answer.cells.refusal)) {
    out += "refused: ";
    out += refusal;
  } else if (answer.shortestSteps) {
    out += "fewest possible steps: ";
    AppendInteger(out, *answer.shortestSteps);
  } else {
    out += "no path: ";
    out += kUnreachableWords;
  }
  out += '\n';
}

}  // namespace

void AppendCompareTable(std::string& out, std::span<const CompareEntry> entries) {
  if (entries.empty()) {
    return;
  }
  AppendOutcome(out, entries.front().answer);
  std::vector<std::vector<std::string>> rows{std::vector<std::string>(kHeadings.begin(), kHeadings.end())};
  for (const CompareEntry& entry : entries) {
    rows.push_back(RowOf(entry));
  }
  std::array<std::size_t, kHeadings.size()> widths{};
  for (const auto& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      widths[i] = std::max(widths[i], row[i].size());
    }
  }
  // The name to the left, the figures to the right, two blanks between.
  for (const auto& row : rows) {
    out += row[0];
    out.append(widths[0] - row[0].size(), ' ');
    for (std::size_t i = 1; i < row.size(); ++i) {
      out.append(2 + widths[i] - row[i].size(), ' ');
      out += row[i];
    }
    out += '\n';
  }
}

void AppendCompareJson(std::string& out, std::span<const CompareEntry> entries) {
  out += "{\"searches\":[";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const SearchChoice& choice = entries[i].choice;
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
    AppendJsonObject(out, entries[i].answer, first);
  }
  out += "]}\n";
}
