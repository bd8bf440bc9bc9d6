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

CRatioReporter::CRatioReporter(std::string numerator, std::string denominator, double bound,
                               OutputOptions options)
    : ConsoleReporter(options),
      m_sNumerator(std::move(numerator)),
      m_sDenominator(std::move(denominator)),
      m_dBound(bound) {}

void CRatioReporter::ReportRuns(const std::vector<Run>& reports) {
  for (const Run& run : reports) {
    const std::string& name = run.run_name.function_name;
    const std::size_t slash = name.find('/');
    if (run.error_occurred) {
      continue;
    }
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == kMedian;
    const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
    if (!median && !single) {
      continue;
    }
    // A name without a case is the yardstick, kept under the empty case.
    const std::string implementation = name.substr(0, slash);
    const std::string caseName = slash == std::string::npos ? std::string() : name.substr(slash + 1);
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
    if (!caseName.empty()) {
      cases.emplace_back(order, caseName);
    }
  }
  const auto yardstick = [&]() -> const Timing* {
    const auto timings = m_timings.find(std::string());
    if (timings == m_timings.end()) {
      return nullptr;
    }
    const auto found = timings->second.find(m_sDenominator);
    return found != timings->second.end() ? &found->second : nullptr;
  }();
  std::sort(cases.begin(), cases.end());

  double worst = 0;
  bool anySingle = false;
  int rows = 0;
  for (const auto& [order, caseName] : cases) {
    const auto& timings = m_timings[caseName];
    const auto numerator = timings.find(m_sNumerator);
    const auto ownDenominator = timings.find(m_sDenominator);
    const Timing* denominator = ownDenominator != timings.end() ? &ownDenominator->second : yardstick;
    if (numerator == timings.end() || denominator == nullptr) {
      continue;
    }
    const double ratio = numerator->second.microseconds / denominator->microseconds;
    worst = std::max(worst, ratio);
    ++rows;
    anySingle = anySingle || !numerator->second.median || !denominator->median;
    std::fprintf(out, "%-12s %16.2f %16.2f %8.2f\n", caseName.c_str(), numerator->second.microseconds,
                 denominator->microseconds, ratio);
  }
  std::fprintf(out, "%s; ratio = %s / %s\n",
               anySingle ? "single runs (pass --benchmark_repetitions=N for medians)" : "medians of repetitions",
               m_sNumerator.c_str(), m_sDenominator.c_str());
  if (rows == 0) {
    std::fprintf(out, "no ratio: no case has both %s and %s measured\n", m_sNumerator.c_str(), m_sDenominator.c_str());
  } else {
    std::fprintf(out, "largest ratio %.2f: %s %.2f %s\n", worst, worst <= m_dBound ? "at or below" : "above",
                 m_dBound, worst <= m_dBound ? "on every case" : "on some case");
  }
  return worst;
}
