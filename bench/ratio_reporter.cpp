#include "ratio_reporter.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

constexpr const char* kMedian = "median";

double ToMicroseconds(double value, benchmark::TimeUnit unit) {
  switch (unit) {
    case benchmark::kNanosecond:
      return value / 1e3;
    case benchmark::kMicrosecond:
      return value;
    case benchmark::kMillisecond:
      return value * 1e3;
    case benchmark::kSecond:
      return value * 1e6;
  }
  return value;
}

}  // namespace

CRatioReporter::CRatioReporter(std::string numerator, std::string denominator, OutputOptions options)
    : ConsoleReporter(options), m_sNumerator(std::move(numerator)), m_sDenominator(std::move(denominator)) {}

void CRatioReporter::ReportRuns(const std::vector<Run>& reports) {
  for (const Run& run : reports) {
    const std::string& name = run.run_name.function_name;
    const std::size_t slash = name.find('/');
    if (run.error_occurred || slash == std::string::npos) {
      continue;
    }
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == kMedian;
    const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
    if (!median && !single) {
      continue;
    }
    const std::string implementation = name.substr(0, slash);
    const std::string caseName = name.substr(slash + 1);
    // Shuffled repetitions arrive in any order; the table keeps the order
    // in which the cases were registered.
    const auto known = m_caseOrder.find(caseName);
    if (known == m_caseOrder.end() || run.family_index < known->second) {
      m_caseOrder[caseName] = run.family_index;
    }
    m_timings[caseName][implementation] = {ToMicroseconds(run.GetAdjustedRealTime(), run.time_unit), median};
  }
  ConsoleReporter::ReportRuns(reports);
}

double CRatioReporter::PrintSummary() {
  std::FILE* out = stdout;
  std::fflush(out);
  std::fprintf(out, "\n%-12s %16s %16s %8s\n", "case", (m_sNumerator + " us").c_str(),
               (m_sDenominator + " us").c_str(), "ratio");
  std::vector<std::pair<std::int64_t, std::string>> cases;
  for (const auto& [caseName, order] : m_caseOrder) {
    cases.emplace_back(order, caseName);
  }
  std::sort(cases.begin(), cases.end());

  double worst = 0;
  bool anySingle = false;
  for (const auto& [order, caseName] : cases) {
    const auto& timings = m_timings[caseName];
    const auto numerator = timings.find(m_sNumerator);
    const auto denominator = timings.find(m_sDenominator);
    if (numerator == timings.end() || denominator == timings.end()) {
      continue;
    }
    const double ratio = numerator->second.microseconds / denominator->second.microseconds;
    worst = std::max(worst, ratio);
    anySingle = anySingle || !numerator->second.median || !denominator->second.median;
    std::fprintf(out, "%-12s %16.2f %16.2f %8.2f\n", caseName.c_str(), numerator->second.microseconds,
                 denominator->second.microseconds, ratio);
  }
  std::fprintf(out, "%s; ratio = %s / %s, below 1.00 means %s is faster\n",
               anySingle ? "single runs (pass --benchmark_repetitions=N for medians)" : "medians of repetitions",
               m_sNumerator.c_str(), m_sDenominator.c_str(), m_sNumerator.c_str());
  std::fprintf(out, "largest ratio %.2f: %s\n", worst,
               worst <= 1.0 ? "at or below 1.00 on every case" : "above 1.00 on some case");
  return worst;
}
