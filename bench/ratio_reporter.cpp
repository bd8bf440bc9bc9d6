#include "ratio_reporter.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* kMedian = "median";
constexpr const char* kDiffers = "differs";
constexpr double kParity = 1.0;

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

CRatioReporter::CRatioReporter(std::string numerator, std::vector<std::string> peers, OutputOptions options)
    : ConsoleReporter(options), m_sNumerator(std::move(numerator)), m_peers(std::move(peers)) {}

void CRatioReporter::MarkDiffers(const std::string& peer, const std::string& caseName) {
  m_differs.emplace(peer, caseName);
}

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

void CRatioReporter::PrintSummary() {
  std::FILE* out = stdout;
  std::fflush(out);
  std::fprintf(out, "\n%-12s %16s", "case", (m_sNumerator + " us").c_str());
  for (const std::string& peer : m_peers) {
    std::fprintf(out, " %16s %8s", (peer + " us").c_str(), "ratio");
  }
  std::fprintf(out, "\n");
  std::vector<std::pair<std::int64_t, std::string>> cases;
  for (const auto& [caseName, order] : m_caseOrder) {
    cases.emplace_back(order, caseName);
  }
  std::sort(cases.begin(), cases.end());

  std::map<std::string, double> worst;  // peer -> largest ratio where the paths agree
  bool anySingle = false;
  for (const auto& [order, caseName] : cases) {
    const auto& timings = m_timings[caseName];
    const auto numerator = timings.find(m_sNumerator);
    if (numerator == timings.end()) {
      continue;
    }
    anySingle = anySingle || !numerator->second.median;
    std::fprintf(out, "%-12s %16.2f", caseName.c_str(), numerator->second.microseconds);
    for (const std::string& peer : m_peers) {
      const auto denominator = timings.find(peer);
      if (denominator == timings.end()) {
        std::fprintf(out, " %16s %8s", "-", "-");
        continue;
      }
      anySingle = anySingle || !denominator->second.median;
      std::fprintf(out, " %16.2f", denominator->second.microseconds);
      if (m_differs.contains({peer, caseName})) {
        std::fprintf(out, " %8s", kDiffers);
        continue;
      }
      const double ratio = numerator->second.microseconds / denominator->second.microseconds;
      worst[peer] = std::max(worst[peer], ratio);
      std::fprintf(out, " %8.2f", ratio);
    }
    std::fprintf(out, "\n");
  }
  std::fprintf(out, "%s; ratio = %s / peer, below %.2f means %s is faster; \"%s\": the peer finds another path\n",
               anySingle ? "single runs (pass --benchmark_repetitions=N for medians)" : "medians of repetitions",
               m_sNumerator.c_str(), kParity, m_sNumerator.c_str(), kDiffers);
  for (const std::string& peer : m_peers) {
    const auto largest = worst.find(peer);
    const bool anyDiffers = std::any_of(cases.begin(), cases.end(), [&](const auto& entry) {
      return m_differs.contains({peer, entry.second});
    });
    const char* scope = anyDiffers ? " where the paths agree" : "";
    if (largest == worst.end()) {
      std::fprintf(out, "against %s: no ratio%s\n", peer.c_str(), scope);
      continue;
    }
    std::fprintf(out, "against %s: largest ratio %.2f, %s%s\n", peer.c_str(), largest->second,
                 largest->second <= kParity ? "at or below 1.00 on every case" : "above 1.00 on some case", scope);
  }
}
