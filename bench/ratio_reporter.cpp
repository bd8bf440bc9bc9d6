/*
 * Benchmark results pass through here on their way to the library's own display, and the timings
 * worth comparing are kept in a table by case and implementation. ReportRuns fills that table
 * while the benchmarks run. PrintSummary and PrintAgainst read it through Find afterwards, so they
 * have to come after the run. Cases marked as different and notes reach the output only if they
 * are added before PrintSummary.
 */
#include "ratio_reporter.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

constexpr const char* kMedian = "median";
constexpr const char* kDiffers = "differs";

// Brings every timing to one unit, so that benchmarks registered with different units can be
// divided by each other: 2.5 ms becomes 2500.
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

// The library picks the display from its --benchmark_format flag, so benchmark::Initialize has to
// run before a reporter is constructed.
CRatioReporter::CRatioReporter(std::string numerator, std::vector<Peer> peers)
    : m_pDisplay(benchmark::CreateDefaultDisplayReporter()),
      m_sNumerator(std::move(numerator)),
      m_peers(std::move(peers)) {}

// The key is the peer first, then the case, the order in which PrintSummary looks it up.
// PrintAgainst does not consult these marks.
void CRatioReporter::MarkDiffers(const std::string& peer, const std::string& caseName) {
  m_differs.emplace(peer, caseName);
}

void CRatioReporter::AddNote(std::string note) { m_notes.push_back(std::move(note)); }

bool CRatioReporter::ReportContext(const Context& context) { return m_pDisplay->ReportContext(context); }

void CRatioReporter::Finalize() { m_pDisplay->Finalize(); }

void CRatioReporter::ReportRuns(const std::vector<Run>& reports) {
  for (const Run& run : reports) {
    const std::string& name = run.run_name.function_name;
    const std::size_t slash = name.find('/');
    // A failed run gets no place in the table, but the display still receives it below.
    if (run.error_occurred) {
      continue;
    }
    // Of a repeated benchmark only the median aggregate is kept. One that ran once has no
    // aggregates, so its iteration run stands in.
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == kMedian;
    const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
    if (!median && !single) {
      continue;
    }
    // A name without a case is the yardstick, kept under the empty case.
    const std::string implementation = name.substr(0, slash);
    // Only the first slash splits: "FullRepaint/bundled" gives "FullRepaint" and "bundled".
    // Without a slash, npos + 1 would wrap to 0 and make the whole name the case, hence the test.
    const std::string caseName = slash == std::string::npos ? std::string() : name.substr(slash + 1);
    // Shuffled repetitions arrive in any order; the table keeps the order
    // in which the cases were registered.
    const auto known = m_caseOrder.find(caseName);
    if (known == m_caseOrder.end() || run.family_index < known->second) {
      m_caseOrder[caseName] = run.family_index;
    }
    // An iteration that served many requests is reduced to the time of one: 3 ms over 100 requests
    // is stored as 30 us.
    const auto requests = run.counters.find(kRequestsCounter);
    const bool manyRequests = requests != run.counters.end() && requests->second.value > 0;
    const double perIteration = manyRequests ? requests->second.value : 1.0;
    m_timings[caseName][implementation] = {
        ToMicroseconds(run.GetAdjustedRealTime(), run.time_unit) / perIteration, median, manyRequests};
  }
  m_pDisplay->ReportRuns(reports);
}

// Null when the pair was never timed. Looking up with find keeps the table free of empty entries.
const CRatioReporter::Timing* CRatioReporter::Find(const std::string& caseName,
                                                  const std::string& implementation) const {
  const auto timings = m_timings.find(caseName);
  if (timings == m_timings.end()) {
    return nullptr;
  }
  const auto found = timings->second.find(implementation);
  return found != timings->second.end() ? &found->second : nullptr;
}

// In a format other than the console's, stdout carries output meant for other programs, so the
// ratios go to stderr.
std::FILE* CRatioReporter::Out() const {
  return dynamic_cast<benchmark::ConsoleReporter*>(m_pDisplay) != nullptr ? stdout : stderr;
}

void CRatioReporter::PrintAgainst(const std::string& implementation, const std::string& peer, double bound) {
  std::FILE* out = Out();
  // Puts the display's buffered output ahead of these lines when they go to stderr.
  std::fflush(stdout);
  std::vector<std::pair<std::int64_t, std::string>> cases;
  for (const auto& [caseName, order] : m_caseOrder) cases.emplace_back(order, caseName);
  std::sort(cases.begin(), cases.end());
  double largest = 0;
  for (const auto& [order, caseName] : cases) {
    const Timing* own = Find(caseName, implementation);
    const Timing* theirs = Find(caseName, peer);
    // A peer not timed on this case is replaced by its yardstick, so one "RepaintFloor" serves
    // every "PressPair" case.
    if (theirs == nullptr) theirs = Find(std::string(), peer);
    if (own == nullptr || theirs == nullptr) continue;
    const double ratio = own->microseconds / theirs->microseconds;
    largest = std::max(largest, ratio);
    const std::string name = caseName.empty() ? implementation : implementation + "/" + caseName;
    std::fprintf(out, "%-24s %10.2f us %-14s %10.2f us  ratio %.2f\n", name.c_str(), own->microseconds, peer.c_str(),
                 theirs->microseconds, ratio);
  }
  if (largest == 0) {
    std::fprintf(out, "%s against %s: no ratio\n", implementation.c_str(), peer.c_str());
    return;
  }
  const bool within = largest <= bound;
  std::fprintf(out, "%s against %s: largest ratio %.2f, %s %.2f\n", implementation.c_str(), peer.c_str(), largest,
               within ? "at or below" : "above", bound);
}

void CRatioReporter::PrintSummary() {
  std::FILE* out = Out();
  std::fflush(stdout);
  std::fprintf(out, "\n%-12s %16s", "case", (m_sNumerator + " us").c_str());
  for (const Peer& peer : m_peers) {
    std::fprintf(out, " %16s %8s", (peer.name + " us").c_str(), "ratio");
  }
  std::fprintf(out, "\n");
  std::vector<std::pair<std::int64_t, std::string>> cases;
  for (const auto& [caseName, order] : m_caseOrder) {
    // The yardstick gets no row of its own; it only appears as a denominator.
    if (!caseName.empty()) {
      cases.emplace_back(order, caseName);
    }
  }
  std::sort(cases.begin(), cases.end());

  std::map<std::string, double> worst;  // peer -> largest ratio where the paths agree
  bool anySingle = false;
  for (const auto& [order, caseName] : cases) {
    const Timing* numerator = Find(caseName, m_sNumerator);
    if (numerator == nullptr) {
      continue;
    }
    anySingle = anySingle || !numerator->median;
    std::fprintf(out, "%-12s %16.2f", caseName.c_str(), numerator->microseconds);
    for (const Peer& peer : m_peers) {
      const Timing* own = Find(caseName, peer.name);
      const Timing* denominator = own != nullptr ? own : Find(std::string(), peer.name);
      if (denominator == nullptr) {
        std::fprintf(out, " %16s %8s", "-", "-");
        continue;
      }
      anySingle = anySingle || !denominator->median;
      std::fprintf(out, " %16.2f", denominator->microseconds);
      // The time is still shown, but a ratio between different paths must not enter the worst one.
      if (m_differs.contains({peer.name, caseName})) {
        std::fprintf(out, " %8s", kDiffers);
        continue;
      }
      const double ratio = numerator->microseconds / denominator->microseconds;
      // The first access creates the entry at 0, and a missing entry later means that no ratio
      // counted for this peer.
      if (peer.scope == kEveryCase || numerator->requests) {
        worst[peer.name] = std::max(worst[peer.name], ratio);
      }
      std::fprintf(out, " %8.2f", ratio);
    }
    std::fprintf(out, "\n");
  }
  for (const std::string& note : m_notes) {
    std::fprintf(out, "%s\n", note.c_str());
  }
  std::fprintf(out, "%s; ratio = %s / peer; \"%s\": the peer finds another path\n",
               anySingle ? "single runs (pass --benchmark_repetitions=N for medians)" : "medians of repetitions",
               m_sNumerator.c_str(), kDiffers);
  for (const Peer& peer : m_peers) {
    const bool anyDiffers = std::any_of(cases.begin(), cases.end(), [&](const auto& entry) {
      return m_differs.contains({peer.name, entry.second});
    });
    // A bound meant for the cases of many requests is judged there alone,
    // where no ratio is left out for another path.
    const bool requestCases = peer.scope == kRequestCases;
    const char* where = requestCases ? " on the cases of many requests" : anyDiffers ? " where the paths agree" : "";
    const auto largest = worst.find(peer.name);
    if (largest == worst.end()) {
      std::fprintf(out, "against %s: no ratio%s\n", peer.name.c_str(), where);
      continue;
    }
    // The unrounded ratio is compared: with a bound of 8, 8.004 prints as 8.00 yet counts as
    // above.
    const bool within = largest->second <= peer.bound;
    std::fprintf(out, "against %s: largest ratio %.2f%s, %s %.2f on %s\n", peer.name.c_str(), largest->second, where,
                 within ? "at or below" : "above", peer.bound, within ? "every case" : "some case");
  }
}

// The exit code is 0 even when a bound is exceeded; the verdict is only in the printed text.
int RunAndSummarise(CRatioReporter& reporter) {
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintSummary();
  benchmark::Shutdown();
  return 0;
}
