#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The console output as usual, and afterwards one line per case with the
// median time of each implementation and the ratio of the first one's time
// to each peer's. Benchmarks are named "<implementation>/<case>"; below 1.0
// the first implementation is faster. A peer registered without a case
// ("<name>" alone) is a yardstick that every case is divided by. For each
// peer a last line says whether every ratio stayed at or below its bound.
class CRatioReporter : public benchmark::ConsoleReporter {
 public:
  struct Peer {
    std::string name;
    double bound;  // the largest ratio the measurement is meant to show
  };

  CRatioReporter(std::string numerator, std::vector<Peer> peers, OutputOptions options);

  // On this case the peer finds another path than the first
  // implementation: the table says "differs" instead of a ratio.
  void MarkDiffers(const std::string& peer, const std::string& caseName);

  void ReportRuns(const std::vector<Run>& reports) override;

  // Prints the summary table and one verdict line per peer.
  void PrintSummary();

 private:
  struct Timing {
    double microseconds = 0;
    bool median = false;  // the median of repetitions, not a single run
  };

  [[nodiscard]] const Timing* Find(const std::string& caseName, const std::string& implementation) const;

  std::string m_sNumerator;
  std::vector<Peer> m_peers;
  std::set<std::pair<std::string, std::string>> m_differs;         // (peer, case)
  std::map<std::string, std::int64_t> m_caseOrder;                // case -> first registration index
  std::map<std::string, std::map<std::string, Timing>> m_timings;  // case -> implementation -> time
};
